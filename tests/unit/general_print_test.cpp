// The T1 GENERAL printout and the Ontario pages from a record filled
// directly: which pages come out and in what order, the progress lines on
// the screen, and the lines that depend on the return.

#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"
#include "print/general_pages_print.h"
#include "print/general_print.h"
#include "print/ontario_print.h"
#include "printout.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::line_with;
using testing::lines_of;
using testing::printout_of;
using testing::row_of;
using testing::StepHarness;
using Lines = std::vector<std::string>;

// Takes a whole printout such as GeneralPrint or a single page such as GeneralPage4Print, since
// both have this signature. The form feed comes back as a line of its own, so a single page ends
// with "\f" in the result.
Lines printed(StepHarness& h, void (*print)(Session&, LineBuilder&)) { return testing::printed_lines(h, print); }

// The printed pages, each without its form-feed line.
std::vector<Lines> pages_of(const Lines& lines) {
  // Starts with one open page, and each form feed closes it and opens the next. The lines A, "\f",
  // B, "\f" give {A}, {B} and an empty page, which is dropped at the end.
  std::vector<Lines> pages(1);
  for (const std::string& line : lines) {
    if (line == "\f") {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void. If
  // lines follow the last form feed, the test fails here and those lines are then dropped with the
  // open page.
  EXPECT_TRUE(pages.back().empty()) << "the printout ends with a form feed";
  pages.pop_back();
  return pages;
}

// The index of the first line that starts with `start`, or -1.
int line_starting(const Lines& lines, std::string_view start) {
  // The index counts from 0 and the match must begin in the first column, so an indented line is
  // only found when the blanks are part of `start`.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].starts_with(start)) return static_cast<int>(i);
  return -1;
}

// Sets the flags of the eight schedules and of the bond interest page. The flags for the Ontario
// credits stay as they are, because each test picks the standard or the seniors' form itself. The
// pointers are to members of CompletionFlags and are applied to a TaxReturn.
void set_every_optional_page(TaxReturn& r) {
  for (float CompletionFlags::*flag :
       {&CompletionFlags::sched1_done, &CompletionFlags::sched2_done, &CompletionFlags::sched3_done,
        &CompletionFlags::sched4_done, &CompletionFlags::sched5_done, &CompletionFlags::sched6_used,
        &CompletionFlags::sched7_done, &CompletionFlags::sched8_done, &CompletionFlags::csb_chart_needed})
    r.*flag = 1;
}

// The five pages every GENERAL return has here: pages 1 to 4 of the form and then the Ontario
// income tax page. The counts leave out the form feeds, which pages_of removes.
TEST(GeneralPrint, AReturnWithoutSchedulesIsFivePages) {
  StepHarness h("");
  h.ret().return_form = "GENERAL";
  h.ret().show_print_progress = 1;
  const std::vector<Lines> pages = pages_of(printed(h, GeneralPrint));
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(pages[0].size(), 58u);
  // Indexes into a page count from 0, so this is the 28th line of page 1.
  EXPECT_EQ(pages[0][27], "STEP 3 - CALCULATION OF TOTAL INCOME");
  // Each pair gives a column, counted from 1, and the text that begins there.
  EXPECT_EQ(pages[1][0], line_with("STEP 4 - CALCULATION OF TAXABLE INCOME", {{70, "PAGE 2"}}));
  EXPECT_EQ(pages[2][0], line_with("", {{70, "PAGE 3"}}));
  EXPECT_EQ(pages[3][0], line_with("STEP 6 - SUMMARY OF TAX CREDITS", {{70, "PAGE 4"}}));
  EXPECT_EQ(pages[4][0], line_with("", {{31, "ONTARIO INCOME TAX"}, {70, "T1C(ONT)"}}));
  // Only the Ontario income tax page announces itself.
  EXPECT_NE(find_row(h.screen(), "PRINTING ONTARIO INCOME TAX"), 0);
  // Rows on the screen count from 1, so a result of 0 from find_row means that no row holds the
  // text.
  EXPECT_EQ(find_row(h.screen(), "PRINTING SCHEDULE"), 0);
}

// Checks two orders against each other: the pages in the printout and the progress lines on the
// screen, first with the standard credits form and then with the seniors' form.
TEST(GeneralPrint, EveryOptionalPageInOrderEachAnnouncedOnTheScreen) {
  struct Case {
    const char* credits;
    std::vector<std::string_view> titles;  // how pages 6 on begin
  };
  const std::vector<std::string_view> schedules = {
      "Schedule 1 - Detailed Tax Calculation", "Schedule 2 - Amounts transferred from Spouse",
      "Schedule 3 - Summary of Dispositions", "Schedule 4 - Medical Expenses",
      "Schedule 5 - Statement of Investment Income", "Schedule 6 - Additional Personal Amounts",
      "Schedule 7 - Child Tax Credit", "Schedule 8 - Self-Employment Report"};
  const std::vector<std::string_view> progress = {
      "PRINTING ONTARIO INCOME TAX", "PRINTING SCHEDULE 1", "PRINTING SCHEDULE 2", "PRINTING SCHEDULE 3",
      "PRINTING SCHEDULE 4", "PRINTING SCHEDULE 5", "PRINTING SCHEDULE 6", "PRINTING SCHEDULE 7",
      "PRINTING SCHEDULE 8"};

  // The standard credits: 15 pages.
  StepHarness standard("");
  standard.ret().return_form = "GENERAL";
  standard.ret().show_print_progress = 1;
  set_every_optional_page(standard.ret());
  standard.ret().ontario_credits_done = 1;
  std::vector<Lines> pages = pages_of(printed(standard, GeneralPrint));
  // 5 pages of the basic printout, 8 schedules, 1 page of Ontario credits and 1 page of bond
  // interest. It must be an ASSERT, because the lines below index up to pages[14].
  ASSERT_EQ(pages.size(), 15u);
  // The schedules follow the five basic pages: i = 0 looks at pages[5], the sixth page, and i = 7
  // at pages[12].
  for (std::size_t i = 0; i < schedules.size(); ++i)
    EXPECT_TRUE(pages[5 + i][0].starts_with(schedules[i])) << pages[5 + i][0];
  EXPECT_EQ(pages[13][0], line_with("", {{30, "ONTARIO TAX CREDITS"}}));
  EXPECT_EQ(pages[14][0], line_with("", {{20, "ANNUAL ACCRUAL FORM FOR COMPOUND INTEREST"}}));

  // Each progress line on its own row, in the order of the pages.
  std::vector<std::string_view> shown = progress;
  // The nine lines above and these two make eleven, so they fill the rows from `first` to `first`
  // + 10.
  shown.insert(shown.end(), {"PRINTING ONTARIO TAX CREDITS", "PRINTING CANADA SAVINGS BONDS INFORMATION"});
  const Screen& screen = standard.screen();
  const int first = find_row(screen, "PRINTING ONTARIO INCOME TAX");
  ASSERT_NE(first, 0);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int row = first + static_cast<int>(i);
    // Columns count from 1 and substr from 0, hence the - 1. The comparison runs from the text to
    // the end of the row, so anything printed after the announcement would fail it.
    EXPECT_EQ(row_of(screen, row).substr(static_cast<std::size_t>(column_of(screen, row, shown[i]) - 1)), shown[i]);
  }
  // The start columns fit text centred on 80 columns, with half a column rounded up. The 27
  // characters of the Ontario income tax line leave 53, which gives column 27; 28 characters leave
  // 52 and give 26; 41 leave 39 and give 20.
  EXPECT_EQ(column_of(screen, first, "PRINTING"), 27);
  EXPECT_EQ(column_of(screen, first + 1, "PRINTING"), 31);
  EXPECT_EQ(column_of(screen, first + 9, "PRINTING"), 26);
  EXPECT_EQ(column_of(screen, first + 10, "PRINTING"), 20);

  // The seniors' form with the O.H.O.S.P. credit: 16 pages, the standard
  // page after the seniors' page.
  StepHarness seniors("");
  seniors.ret().return_form = "GENERAL";
  set_every_optional_page(seniors.ret());
  seniors.ret().seniors_credits_done = 1;
  seniors.ret().ohosp_done = 1;
  pages = pages_of(printed(seniors, GeneralPrint));
  // 5 basic pages, 8 schedules, 2 pages of credits and 1 page of bond interest.
  // ontario_credits_done is not set, so the standard credits page comes out here because of
  // ohosp_done.
  ASSERT_EQ(pages.size(), 16u);
  EXPECT_EQ(pages[13][0], line_with("", {{25, "ONTARIO TAX CREDITS FOR SENIORS"}}));
  EXPECT_EQ(pages[14][0], line_with("", {{30, "ONTARIO TAX CREDITS"}}));
  EXPECT_EQ(find_row(seniors.screen(), "PRINTING"), 0) << "no progress lines for a text file";
}

// Sends one record down both routes, to text and to a printer, and expects the same bytes from
// each.
TEST(GeneralPrint, TheTextFileHoldsTheSamePrintoutAsThePrinter) {
  StepHarness h("");
  h.ret().return_form = "GENERAL";
  set_every_optional_page(h.ret());
  h.ret().ontario_credits_done = 1;
  h.ret().line101 = 35210.37;
  const std::string file = printout_of(h.session(), GeneralPrint);

  testing::FailingPrinter& printer = h.printer();
  {
    // The channel is closed and both objects are gone before the jobs are read below. The whole
    // printout has to arrive as a single job, not one job for each page.
    OutputChannel out(printer, [](const DeviceFailure&) {});
    LineBuilder line(out);
    GeneralPrint(h.session(), line);
    out.close();
  }
  ASSERT_EQ(printer.jobs().size(), 1u);
  EXPECT_EQ(printer.jobs()[0], file);
  // One form feed for each of the 15 pages, the last one included.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\f'), 15);
  // Nothing but CR LF line ends and the form feeds.
  for (char c : file) {
    // A plain char can be signed, and then a character above 127 would be negative and fail the
    // test for 32 or more.
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 32 || c == '\r' || c == '\n' || c == '\f') << static_cast<int>(byte);
  }
}

TEST(GeneralPage2Print, WithoutMarriedAmountOrChildrenSaysSo) {
  StepHarness h("");
  const Lines page = printed(h, GeneralPage2Print);
  ASSERT_GE(page.size(), 8u);
  // The last eight lines include the form feed, since this page has not gone through pages_of. The
  // size check above keeps end() - 8 from pointing before the first line.
  const Lines end(page.end() - 8, page.end());
  EXPECT_EQ(end, (Lines{"CALCULATION OF PERSONAL AMOUNTS", "",
                        line_with("", {{21, "YOU HAVE NOT CLAIMED FOR MARRIED AMOUNT"}}), "", "", "",
                        line_with("", {{16, "YOU HAVE NOT MADE A CLAIM FOR DEPENDENT CHILDREN"}}), "\f"}));
}

// Each field holds its own line number as its amount, so the printed amount tells which field it
// came from. The line marked 250 must show $147.00, which proves that it prints line147.
TEST(GeneralPrint, LinesThatRepeatAnotherLinesAmount) {
  StepHarness h("");
  TaxReturn& r = h.ret();
  r.line147 = 147;
  r.line260 = 260;
  r.line350 = 350;
  r.line310 = 310;
  r.line235 = 235;
  r.line401 = 401;  // the short federal calculation
  const Lines page2 = printed(h, GeneralPage2Print);
  const Lines page4 = printed(h, GeneralPage4Print);
  // Holds a reference to the page, so the printed lines must stay in named variables that outlive
  // the loop.
  struct Case {
    const Lines& page;
    std::string line;
  };
  for (const Case& c : {
           Case{page2, line_with("Other payments deduction    (line 250)", {{55, "     $147.00"}})},
           Case{page4, line_with("", {{27, "Taxable Income (line 400)"}, {55, "     $260.00"}})},
           Case{page4, line_with("", {{8, "Federal Income Tax                (line 401)"}, {67, "     $401.00"}})},
           Case{page4, line_with("", {{8, "Total non-refundable Tax credits  (line 402)"}, {67, "     $350.00"}})},
           Case{page4, line_with("", {{8, "Self employed C.P.P. payable      (line 421)"}, {67, "     $310.00"}})},
           Case{page4, line_with("", {{8, "Repayment of Social Benefits      (line 422)"}, {67, "     $235.00"}})},
       })
    EXPECT_NE(std::find(c.page.begin(), c.page.end(), c.line), c.page.end()) << c.line;
}

TEST(GeneralPage4Print, LinesFourHundredOneAndTwoOnlyFromTheShortCalculation) {
  StepHarness h("");
  const Lines after_schedule1 = printed(h, GeneralPage4Print);
  EXPECT_EQ(after_schedule1[3], "");
  EXPECT_EQ(after_schedule1[4], "");
  EXPECT_EQ(after_schedule1[5], line_with("", {{29, "Federal Tax  (line 406)"}, {67, "       $0.00"}}));
  h.ret().line401 = 1;
  const Lines short_path = printed(h, GeneralPage4Print);
  EXPECT_EQ(short_path.size(), after_schedule1.size() + 2);
  // Seven blanks before the text are the same position as column 8 in line_with.
  EXPECT_TRUE(short_path[5].starts_with("       Federal Income Tax"));
  EXPECT_TRUE(short_path[6].starts_with("       Total non-refundable Tax credits"));
}

// The two totals decide between refund and balance, while the amount printed is the one kept in
// refund_or_balance. With 1000 payable and 1001.50 in credits the kept amount is 0, so the amount
// alone could not tell which wording is right.
TEST(GeneralPage4Print, RefundOrBalanceFromTheTwoTotals) {
  struct Case {
    double payable, credits, kept;
    std::string last_line;
  };
  const Case cases[] = {
      // A refund under 2 dollars: settled to 0 and still a refund.
      {1000, 1001.5, 0, line_with("", {{10, "Refund Due  (line 484)       $0.00"}})},
      {1000, 1150, 150, line_with("", {{10, "Refund Due  (line 484)     $150.00"}})},
      {1000.5, 1000, 0, line_with("", {{42, "Balance Due (line 485)"}, {67, "       $0.00"}})},
      {1250, 1000, 250, line_with("", {{42, "Balance Due (line 485)"}, {67, "     $250.00"}})},
  };
  for (const Case& c : cases) {
    StepHarness h("");
    h.ret().line435 = c.payable;
    h.ret().line482 = c.credits;
    h.ret().refund_or_balance = c.kept;
    const Lines page = printed(h, GeneralPage4Print);
    ASSERT_GE(page.size(), 5u);
    const std::string kept = format_amount(h.session().year.mask_amount, c.kept);
    // Counted from the end, so changes higher up the page do not matter: the form feed is last,
    // the refund or balance line is second from last, and the difference is fifth from last.
    EXPECT_EQ(page[page.size() - 5], line_with("", {{41, "Difference is"}, {67, kept}})) << c.payable;
    EXPECT_EQ(page[page.size() - 2], c.last_line) << c.payable << " " << c.credits;
    EXPECT_EQ(page.back(), "\f");
  }
}

TEST(OntarioTaxPrint, TheGeneralFormsExtraLinesAndSectionThree) {
  StepHarness h("");
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  // The two federal amounts differ on purpose, so the line "Basic Federal tax" shows its source:
  // line406 without Schedule 1, and sched1_line506 once sched1_done is set.
  r.line406 = 1000;
  r.sched1_line506 = 2000;
  r.ontario_tax_after_reduction = 545;
  r.line428 = 545;
  Lines page = printed(h, OntarioTaxPrint);
  EXPECT_EQ(page[5], line_with("Basic Federal tax", {{57, "   $1,000.00"}}));
  r.sched1_done = 1;
  page = printed(h, OntarioTaxPrint);
  EXPECT_EQ(page[5], line_with("Basic Federal tax", {{57, "   $2,000.00"}}));
  EXPECT_NE(line_starting(page, "                                                 Sub-Total"), -1);
  const int section3 = line_starting(page, "SECTION III");
  ASSERT_NE(section3, -1);
  // Skips the heading of the section and the line below it, then compares everything to the end of
  // the page, form feed included.
  EXPECT_EQ(Lines(page.begin() + section3 + 2, page.end()),
            (Lines{line_with("Ontario Labour-Sponsored Investment Fund Credit", {{52, "       $0.00"}}),
                   line_with("Ontario Employee Ownership Credit", {{52, "       $0.00"}}),
                   line_with("Unused 1991 Credit", {{52, "       $0.00"}}),
                   line_with("Total Investment and Ownership Credit", {{52, "       $0.00"}, {67, "       $0.00"}}),
                   "", line_with("Ontario Tax: - enter on line 428 of return", {{67, "     $545.00"}}), "\f"}));
  EXPECT_EQ(page[section3 - 4], line_with("Ontario Tax:", {{67, "     $545.00"}}));

  // The Special form ends after "Ontario Tax:" and has none of them.
  r.return_form = "SPECIAL";
  const Lines special = printed(h, OntarioTaxPrint);
  // Eleven of the 14 lines are those between "Ontario Tax:" and the form feed of the General page.
  // The other three are missing from the part above "Ontario Tax:".
  EXPECT_EQ(special.size(), page.size() - 14);
  EXPECT_EQ(line_starting(special, "Basic Federal tax"), -1);
  EXPECT_EQ(line_starting(special, "Subtract: Provincial"), -1);
  EXPECT_EQ(special[special.size() - 2], line_with("Ontario Tax:", {{67, "     $545.00"}}));
}

TEST(OntarioCreditsPrint, TheOhospFactorAndThePoliticalTiers) {
  StepHarness h("");
  TaxReturn& r = h.ret();
  Lines page = printed(h, OntarioCreditsPrint);
  const int factor = line_starting(page, "Tax credit factor");
  ASSERT_NE(factor, -1);
  EXPECT_EQ(page[factor], line_with("Tax credit factor - from reverse side of form", {{57, ".000 (I)"}}));
  // The three tiers join up: the first 200 and the next 600 make the 800 above which the last one
  // applies.
  EXPECT_EQ(page[factor + 6], line_with("     75% of first $200.00", {{55, "       $0.00"}}));
  EXPECT_EQ(page[factor + 7], line_with("     50% of next  $600.00", {{55, "       $0.00"}}));
  EXPECT_EQ(page[factor + 8], line_with("     33 1/3% exceeding $800.00", {{55, "       $0.00"}}));
  r.t1c_lineI = 0.25;
  r.t1c_line555 = 4800;
  r.t1c_rent_part = 960;
  r.t1c_line566 = 2;
  page = printed(h, OntarioCreditsPrint);
  // A factor of 0 and a real one are laid out differently, but "(I)" lands in column 62 both
  // times: 57 + 5 and 54 + 8. The index found on the first printing still fits only because the
  // lines above it keep their number.
  EXPECT_EQ(page[factor], line_with("Tax credit factor - from reverse side of form", {{54, ".250    (I)"}}));
  EXPECT_EQ(page[13], line_with(" 1992 rental payments =  4800 X 20% =", {{45, "     $960.00"}}));
  EXPECT_EQ(page[14], line_with("Property Taxes paid in 1992 (line 556)", {{45, "       $0.00"}}));
  // Two children at $50.00 would be $100.00, yet $0.00 is expected: the amount is not worked out
  // from the count while printing.
  EXPECT_EQ(page[25], line_with("Number of dependent children is 2 X $50.00", {{50, "       $0.00"}}));
  EXPECT_EQ(page[7], line_with("              Total Income for OHOSP", {{52, "(4)"}, {55, "       $0.00  (A)"}}));
  EXPECT_EQ(page.back(), "\f");
  EXPECT_EQ(page[page.size() - 3], line_with("", {{20, "Ontario Tax Credits (line 479)"}, {64, "       $0.00"}}));
}

TEST(SeniorsCreditsPrint, TheStandardPageFollowsOnlyForAnOhospOrPoliticalCredit) {
  StepHarness h("");
  TaxReturn& r = h.ret();
  r.sen_lineF = 612.5;
  r.show_print_progress = 1;
  EXPECT_EQ(pages_of(printed(h, SeniorsCreditsPrint)).size(), 1u);
  EXPECT_EQ(find_row(h.screen(), "PRINTING ONTARIO TAX CREDITS FOR SENIORS"), 1);
  // Either claim alone must bring out the second page. Each one gets a new harness, so that
  // neither the flag nor the screen rows of the previous round carry over.
  for (float CompletionFlags::*claimed : {&CompletionFlags::ohosp_done, &CompletionFlags::ontario_political_done}) {
    StepHarness both("");
    both.ret().sen_lineF = 612.5;
    both.ret().*claimed = 1;
    both.ret().show_print_progress = 1;
    const std::vector<Lines> pages = pages_of(printed(both, SeniorsCreditsPrint));
    ASSERT_EQ(pages.size(), 2u);
    // pages_of has removed the form feed, so back() is the last printed line of the seniors' page.
    EXPECT_EQ(pages[0].back(),
              line_with("Amount (E) or $1000.00, whichever is less", {{64, "     $612.50(F)"}}));
    // The seniors' line F stands as line F and as line M of the standard page.
    const Lines& standard = pages[1];
    EXPECT_NE(std::find(standard.begin(), standard.end(),
                        line_with("         Amount (E) or $1000.00, whichever is less", {{64, "     $612.50(F)"}})),
              standard.end());
    EXPECT_NE(std::find(standard.begin(), standard.end(),
                        line_with("Subtract: Ontario Tax Credits from line (F)", {{55, "     $612.50(M)"}})),
              standard.end());
    EXPECT_EQ(row_of(both.screen(), 1), line_with("", {{20, "PRINTING ONTARIO TAX CREDITS FOR SENIORS"}}));
    EXPECT_EQ(row_of(both.screen(), 2), line_with("", {{26, "PRINTING ONTARIO TAX CREDITS"}}));
  }
}

TEST(Schedule5Print, TheBondLinesOnlyWhenTheyHoldInterest) {
  StepHarness h("");
  h.ret().csb_s45_interest = 0;
  const Lines without = printed(h, Schedule5Print);
  EXPECT_EQ(line_starting(without, "Interest reported from"), -1);
  h.ret().csb_regular_interest = 12.5;
  const Lines with = printed(h, Schedule5Print);
  // One bond amount that is not 0 brings out all three lines, and the other two then show $0.00.
  // Stopping here on a wrong count also protects the indexes below.
  ASSERT_EQ(with.size(), without.size() + 3);
  const int first = line_starting(with, "Interest reported from");
  EXPECT_EQ(with[first], line_with("Interest reported from type C Canada Savings Bonds", {{67, "       $0.00"}}));
  EXPECT_EQ(with[first + 1], line_with("Interest reported from S45-S46 Canada Savings Bonds", {{67, "       $0.00"}}));
  EXPECT_EQ(with[first + 2], line_with("Interest reported from type R Canada Savings Bonds", {{67, "      $12.50"}}));
}

TEST(Schedule6Print, DependantsOrTheStatementsThatThereAreNone) {
  StepHarness h("");
  Lines page = printed(h, Schedule6Print);
  EXPECT_NE(std::find(page.begin(), page.end(),
                      line_with("", {{10, "No dependants born in 1974 or later have been claimed"}})),
            page.end());
  EXPECT_NE(std::find(page.begin(), page.end(),
                      line_with("", {{10, "No dependants 19 years or older and/or infirm have been claimed"}})),
            page.end());
  // The length with no dependants is the baseline for the page printed below with three of them.
  const std::size_t without = page.size();

  TaxReturn& r = h.ret();
  // Each count is set together with its list and equals the list's length. In the older list the
  // second value is printed as the income and the third as the claim.
  r.sched6_young_count = 1;
  r.sched6_young_dependants = {{"LUC", 100, 1500}};
  r.sched6_older_count = 2;
  r.sched6_older_dependants = {{"MÈRE", 0, 1000}, {"PÈRE", 0, 1000}};
  r.married_claimed = 1;
  r.equivalent_claimed = 1;
  page = printed(h, Schedule6Print);
  // Two more dependants, one more empty line after the older ones, the notice.
  EXPECT_EQ(page.size(), without + 2 + 1 + 2);
  // Both claims are set in the record, and the notice expected in this place is the one for the
  // married spouse.
  EXPECT_EQ(page[7], line_with("", {{13, "**** YOU HAVE ALSO MADE A CLAIM FOR MARRIED SPOUSE ****"}}));
  const int luc = line_starting(page, "For dependant LUC");
  ASSERT_NE(luc, -1);
  EXPECT_EQ(page[luc + 1], "");
  EXPECT_EQ(page[luc + 2],
            line_with("For infirm dependant MÈRE", {{35, "income is        $0.00"}, {60, "Claim "}, {67, "   $1,000.00"}}));
  // Each older dependant takes two lines, the text and an empty one, so the second stands at luc +
  // 4. One more empty line closes the list before the total.
  EXPECT_TRUE(page[luc + 4].starts_with("For infirm dependant PÈRE "));
  EXPECT_EQ(page[luc + 5], "");
  EXPECT_EQ(page[luc + 6], "");
  EXPECT_TRUE(page[luc + 7].starts_with("         Total for other dependants"));
}

}  // namespace
}  // namespace quill
