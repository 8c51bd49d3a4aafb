// The printed T1 SPECIAL: its two federal pages line by line, the result
// line decided afresh from the totals, and the optional pages its answers
// call for.

#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"
#include "print/special_print.h"
#include "printout.h"

namespace quill {
namespace {

using testing::line_with;
using testing::lines_of;
using testing::printout_of;
using testing::StepHarness;
using Lines = std::vector<std::string>;

// Number of printed lines ahead of the STEP 3 heading, and so also the index where the fixed part
// of page one starts. The tests use it as an offset into the printout; if the banner or the tax
// credit block gains or loses a line, this value must change with it.
constexpr std::size_t kBannerAndGst = 26;

// Runs the print routine on the harness's session and splits the result into lines. The helpers
// below rely on a form feed coming back as an element of its own, equal to "\f".
Lines printed(StepHarness& h) { return lines_of(printout_of(h.session(), SpecialPrint)); }

// The lines from `first` up to and including the next form feed.
Lines page_from(const Lines& lines, std::size_t first) {
  // The search starts at `first`, so `first` must not exceed the number of lines; the callers
  // derive it from the banner length and the length of the page before.
  const auto end = std::find(lines.begin() + static_cast<long>(first), lines.end(), "\f");
  // The form feed is kept in the result, so comparing a page also checks that it is closed.
  // Without one, everything up to the end of the printout is returned.
  return Lines(lines.begin() + static_cast<long>(first), end == lines.end() ? end : end + 1);
}

// Counts form feeds, so a last page that is not ended by one would not be counted.
std::size_t pages(const Lines& lines) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "\f"));
}

// A return with a figure on most lines, not all of it consistent.
void fill_sample(TaxReturn& r) {
  r.return_form = "SPECIAL";
  r.line101 = 30000;
  r.line114 = 1200;
  r.line152 = 200;
  r.line121 = 52.5;
  r.line144 = 100;
  r.line147 = 100;
  r.line150 = 31352.5;
  r.line206 = 1500;
  r.line208 = 2000;
  r.line233 = 2000;
  r.line234 = 29352.5;
  r.line236 = 29352.5;
  r.line257 = 100;
  r.line260 = 29252.5;
  r.line300 = 6456;
  r.line308 = 696;
  r.line312 = 500;
  r.line335 = 7652;
  r.line338 = 1300.84;
  r.line340 = 300;
  r.donations_first = 250;
  r.donations_credit_first = 42.5;
  r.donations_balance = 50;
  r.donations_credit_balance = 14.5;
  r.line350 = 1357.84;
  r.line401 = 4972.93;
  r.line406 = 3615.09;
  r.line409 = 100;
  r.line410 = 75;
  r.line417 = 3540.09;
  r.line419 = 162.68;
  r.line420 = 3702.77;
  r.line428 = 2000;
  r.line435 = 5702.77;
  r.line437 = 6000;
  r.line479 = 150;
  r.line482 = 6150;
  // 6,150.00 - 5,702.77. The amount is positive for a refund here and for a balance due in the
  // result line test, so its sign cannot tell the two apart.
  r.refund_or_balance = 447.23;
}

TEST(SpecialPrint, PageOneIncomeAndTaxableIncome) {
  StepHarness h("");
  fill_sample(h.ret());
  const Lines lines = printed(h);
  const std::string zero = "       $0.00", narrow_zero = "      $0.00";
  // Amounts that the sample leaves unset are expected as $0.00 rather than as blank space, so
  // every line of the form is present whatever was entered.
  const Lines expected = {
      "STEP 3 - CALCULATION OF TOTAL INCOME",
      "Employment Income before deductions",
      line_with("  from Box 14 on all T4 slips     (line 101)", {{56, "  $30,000.00"}}),
      line_with("Other employment income           (line 104)", {{56, zero}}),
      line_with("Old age Security pension          (line 113)", {{56, zero}}),
      line_with("Canada Pension Plan benefits      (line 114)", {{56, "   $1,200.00"}}),
      line_with("Disability benefits in line 114   (line 152)", {{45, "    $200.00"}}),
      line_with("Other pensions or superannuation  (line 115)", {{56, zero}}),
      line_with("Taxable family allowance payments (line 118)", {{56, zero}}),
      line_with("U.I.C. insurance benefits         (line 119)", {{56, zero}}),
      line_with("Interest and investment income    (line 121)", {{56, "      $52.50"}}),
      line_with("Alimony or separation income      (line 128)", {{56, zero}}),
      line_with("Other income                      (line 130)", {{56, zero}}),
      line_with("Workers' Compensation payments    (line 144)", {{45, "    $100.00"}}),
      line_with("Social assistance payments        (line 145)", {{45, narrow_zero}}),
      line_with("Net federal supplements           (line 146)", {{45, narrow_zero}}),
      line_with("Total of lines 144 - 146          (line 147)", {{45, "    $100.00"}, {57, "    $100.00"}}),
      line_with("", {{21, "TOTAL INCOME  (line 150)"}, {56, "  $31,352.50"}, {68, "  $31,352.50"}}),
      "",
      "STEP 4 - CALCULATION OF TAXABLE INCOME",
      line_with("Pension adjustment amount             (line 206)", {{50, "  $1,500.00"}}),
      line_with("Registered pension plan contributions (line 207)", {{56, zero}}),
      line_with("R.R.S.P. contributions                (line 208)", {{56, "   $2,000.00"}}),
      line_with("Union or professional dues            (line 212)", {{56, zero}}),
      line_with("Child care expenses                   (line 214)", {{56, zero}}),
      line_with("Carrying and interest charges         (line 221)", {{56, zero}}),
      line_with("", {{21, "Total deductions  (line 233)"}, {56, "   $2,000.00"}, {68, "   $2,000.00"}}),
      line_with("", {{12, "Income before adjustments  (line 234)"}, {68, "  $29,352.50"}}),
      line_with("", {{12, "Social benefits repayment  (line 235)"}, {68, zero}}),
      line_with("", {{27, "NET INCOME  (line 236)"}, {68, "  $29,352.50"}}),
      "",
      line_with("", {{11, "Other payments deduction    (line 250)"}, {56, "     $100.00"}}),
      line_with("", {{11, "Northern resident deduction (line 255)"}, {56, zero}}),
      line_with("", {{11, "Additional deductions       (line 256)"}, {56, zero}}),
      line_with("", {{11, "Total deductions            (line 257)"}, {56, "     $100.00"}, {68, "     $100.00"}}),
      line_with("", {{21, "TAXABLE INCOME    (line 260)"}, {68, "  $29,252.50"}}),
      "\f",
  };
  // Stops the test before `lines[20]` and the iterator arithmetic in `page_from` could run past
  // the end of a short printout.
  ASSERT_GT(lines.size(), kBannerAndGst);
  // Pins the place of the tax credit block inside the skipped lines. A shift in the banner is then
  // reported here, and not only as a mismatch of the whole page.
  EXPECT_EQ(lines[20], "STEP 2 - GOODS AND SERVICES TAX CREDIT APPLICATION");
  EXPECT_EQ(page_from(lines, kBannerAndGst), expected);
  // The longest fixed page: 62 lines before its form feed.
  EXPECT_EQ(kBannerAndGst + expected.size() - 1, 62u);
}

TEST(SpecialPrint, PageTwoCreditsAndSummary) {
  StepHarness h("");
  fill_sample(h.ret());
  const Lines lines = printed(h);
  const std::string zero = "       $0.00";
  const Lines expected = {
      line_with("STEP 5 - CALCULATION OF NON-REFUNDABLE TAX CREDITS", {{70, "PAGE 2"}}),
      "",
      line_with("Basic personal amount               (line 300)", {{55, "   $6,456.00"}}),
      line_with("Claim for Old Age amount            (line 301)", {{55, zero}}),
      line_with("Married amount                      (line 303)", {{55, zero}}),
      line_with("Amounts for dependent children      (line 304)", {{55, zero}}),
      line_with("Equivalent-to-married amount        (line 305)", {{55, zero}}),
      line_with("Canada Pension Plan contributions   (line 308)", {{55, "     $696.00"}}),
      line_with("Unemployment Insurance payments     (line 312)", {{55, "     $500.00"}}),
      line_with("Eligible pension income amount      (line 314)", {{55, zero}}),
      line_with("Disability amount for self          (line 316)", {{55, zero}}),
      line_with("Disability amount for dependant     (line 318)", {{55, zero}}),
      line_with("Tuition fees for self               (line 320)", {{55, zero}}),
      line_with("Education amount for self           (line 322)", {{55, zero}}),
      line_with("Tuition & education transferred     (line 324)", {{55, zero}}),
      line_with("", {{30, "Total  (line 335)"}, {55, "   $7,652.00"}}),
      line_with("", {{9, "Line 335 X 17%              (line 338)"}, {67, "   $1,300.84"}}),
      "",
      line_with("Charitable donations        (line 340)", {{40, "     $300.00"}}),
      line_with("", {{13, "First amount    (line 345)"}, {40, "     $250.00 credit at 17%"}, {67, "      $42.50"}}),
      line_with("", {{13, "Subtract line 345 from 340"}, {40, "      $50.00 credit at 29%"}, {67, "      $14.50"}}),
      line_with("", {{3, "Total Non-Refundable Tax Credits  (line 350)"}, {67, "   $1,357.84"}}),
      "",
      "",
      "",
      "STEP 6 - SUMMARY OF TAX CREDITS",
      "",
      line_with("", {{22, "Taxable Income (line 400)"}, {55, "  $29,252.50"}}),
      line_with("", {{3, "Federal Income Tax                (line 401)"}, {67, "   $4,972.93"}}),
      line_with("", {{3, "Total non-refundable Tax credits  (line 402)"}, {67, "   $1,357.84"}}),
      line_with("", {{24, "Federal Tax  (line 406)"}, {67, "   $3,615.09"}}),
      line_with("", {{5, "Federal political contributions (line 409)"}, {50, "     $100.00"}}),
      line_with("", {{8, "Allowable tax credit         (line 410)"}, {67, "      $75.00"}}),
      line_with("", {{10, "Federal tax before surtax  (line 417)"}, {67, "   $3,540.09"}}),
      line_with("", {{10, "Federal individual surtax  (line 419)"}, {67, "     $162.68"}}),
      line_with("", {{20, "Net Federal Tax  (line 420)"}, {67, "   $3,702.77"}}),
      line_with("", {{3, "Repayment of Social Benefits      (line 422)"}, {67, zero}}),
      line_with("", {{3, "Repayment of child tax credit     (line 426)"}, {67, zero}}),
      line_with("", {{21, "Ontario Tax     (line 428)"}, {67, "   $2,000.00"}}),
      line_with("", {{15, "Total Tax Payable     (line 435)"}, {67, "   $5,702.77"}}),
      "",
      line_with("Total Tax deducted            (line 437)", {{55, "   $6,000.00"}}),
      line_with("Child Tax Credit              (line 444)", {{55, zero}}),
      line_with("C.P.P. overpayment            (line 448)", {{55, zero}}),
      line_with("U.I.C. overpayment            (line 450)", {{55, zero}}),
      line_with("Tax paid by instalments       (line 476)", {{55, zero}}),
      line_with("Ontario tax credits           (line 479)", {{55, "     $150.00"}}),
      line_with("", {{16, "Total credits  (line 482)"}, {55, "   $6,150.00"}, {67, "   $6,150.00"}}),
      "",
      line_with("", {{45, "Difference is"}, {67, "     $447.23"}}),
      "",
      "",
      "         Refund Due  (line 484)     $447.23",
      "\f",
  };
  // Page two begins right after the form feed of page one. With 26 lines skipped and 37 compared,
  // form feed included, that is index 63.
  const std::size_t page2 = kBannerAndGst + page_from(lines, kBannerAndGst).size();
  EXPECT_EQ(page_from(lines, page2), expected);
}

TEST(SpecialPrint, TheResultLineIsDecidedFromTheTwoTotals) {
  struct Case {
    const char* what;
    double line435, line482, refund_or_balance;
    std::string result;
  };
  const Case cases[] = {
      {"a balance due", 500, 300, 200, line_with("", {{40, "Balance Due (line 485)"}, {67, "     $200.00"}})},
      {"nothing either way", 0, 0, 0, line_with("", {{40, "Balance Due (line 485)"}, {67, "       $0.00"}})},
      // Settled to 0 and shown as a balance on the screen; a refund here.
      {"a refund under 2 dollars", 100, 101.5, 0, "         Refund Due  (line 484)       $0.00"},
      {"a balance under 2 dollars", 101.5, 100, 0, line_with("", {{40, "Balance Due (line 485)"}, {67, "       $0.00"}})},
      {"a refund of 150", 100, 250, 150, "         Refund Due  (line 484)     $150.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepHarness h("");
    h.ret().return_form = "SPECIAL";
    h.ret().line435 = c.line435;
    h.ret().line482 = c.line482;
    h.ret().refund_or_balance = c.refund_or_balance;
    const Lines lines = printed(h);
    const std::size_t page2 = kBannerAndGst + page_from(lines, kBannerAndGst).size();
    const Lines page = page_from(lines, page2);
    // Keeps the unsigned `page.size() - 2` below from wrapping round to a huge index.
    ASSERT_GE(page.size(), 2u);
    // The last element is the form feed, so the result line is the one before it.
    EXPECT_EQ(page[page.size() - 2], c.result);
  }
}

// Which optional pages a return prints, by its answers.
TEST(SpecialPrint, OptionalPagesFollowTheAnswers) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each one changes a
    // fresh return, so no answer carries over to the next case.
    void (*set)(TaxReturn&);
    // Counts the two federal pages and the optional ones, without the Ontario page that is added
    // in the check. With all three kinds of optional page this is 2 + 1 + 1 + 1 = 5, and six form
    // feeds are expected.
    std::size_t pages;
    bool schedule6;
  };
  const Case cases[] = {
      {"nothing claimed", [](TaxReturn&) {}, 2, false},
      {"married", [](TaxReturn& r) { r.married_claimed = 1; }, 3, true},
      {"an infirm child only", [](TaxReturn& r) { r.infirm_children_count = 1; }, 3, true},
      {"equivalent to married", [](TaxReturn& r) { r.equivalent_claimed = 1; }, 3, true},
      // The flag of the Special's married or children step alone prints no page.
      {"Schedule 6 flag alone", [](TaxReturn& r) { r.sched6_used = 1; }, 2, false},
      {"Schedule 7", [](TaxReturn& r) { r.sched7_done = 1; }, 3, false},
      {"bonds with compound interest", [](TaxReturn& r) { r.csb_chart_needed = 1; }, 3, false},
      {"all of them",
       [](TaxReturn& r) {
         r.married_claimed = 1;
         r.sched7_done = 1;
         r.csb_chart_needed = 1;
       },
       5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepHarness h("");
    h.ret().return_form = "SPECIAL";
    c.set(h.ret());
    const Lines lines = printed(h);
    EXPECT_EQ(pages(lines), c.pages + 1);  // and the Ontario income tax page
    // This heading serves as the mark of the Schedule 6 page. It is expected there even when only
    // a married amount or an infirm child is claimed, and `std::count` matches whole lines only,
    // so captions that merely contain the words do not count.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Equivalent to Married Amount"), c.schedule6 ? 1 : 0);
  }
}

TEST(SpecialPrint, TheScheduleSixPageSpacesTheChildrenBlock) {
  struct Case {
    double children, infirm;
    // Empty lines that fill the block up to ten children: 10 less both counts, never below 0, with
    // the fraction dropped. So 1 + 1 gives 8, 11 + 2 gives 0, and 2.5 gives 7 from 7.5.
    int spacing;
  };
  for (const Case c : {Case{2, 0, 8}, Case{1, 1, 8}, Case{10, 0, 0}, Case{11, 2, 0}, Case{2.5, 0, 7}}) {
    SCOPED_TRACE(c.children + c.infirm);
    StepHarness h("");
    TaxReturn& r = h.ret();
    r.return_form = "SPECIAL";
    r.children_count = c.children;
    r.infirm_children_count = c.infirm;
    // The cast cuts 2.5 down to two entries, so in that case the count and the list differ and the
    // spacing follows the count.
    r.children.resize(static_cast<std::size_t>(c.children), {"KID", 0, 100});
    r.infirm_children.resize(static_cast<std::size_t>(c.infirm), {"KIN", 0, 200});
    const Lines lines = printed(h);
    const auto heading = std::find(lines.begin(), lines.end(), "Schedule 6 - Calculation of Personal Amounts");
    ASSERT_NE(heading, lines.end());
    // Each search starts where the previous one ended, which also checks the order of heading,
    // block and total. If this one finds nothing, the next starts at the end and finds nothing
    // either, so the single assertion on `total` covers both.
    const auto block = std::find(heading, lines.end(), "Amounts for Dependent Children - see your guide - LINE 304");
    const auto total = std::find_if(block, lines.end(), [](const std::string& line) {
      return line.find("Total claim for dependent children on line 304") != std::string::npos;
    });
    ASSERT_NE(total, lines.end());
    // The married block ends with an empty line; then the spacing.
    int before = 0;
    for (auto it = block - 1; it != heading && it->empty(); --it) ++before;
    EXPECT_EQ(before, c.spacing + 1);
    // The same spacing is expected a second time below the total. With 8, the next heading stands
    // nine lines after the total; with 0, it follows directly.
    for (int i = 1; i <= c.spacing; ++i) EXPECT_EQ(*(total + i), "") << i;
    EXPECT_EQ(*(total + c.spacing + 1), "Equivalent to Married Amount");
  }
}

TEST(SpecialPrint, TheEquivalentBlockOfScheduleSix) {
  StepHarness h("");
  TaxReturn& r = h.ret();
  r.return_form = "SPECIAL";
  // Claimed together with the equivalent amount on purpose: the row of asterisks in the expected
  // block needs both claims.
  r.married_claimed = 1;
  r.equivalent_claimed = 1;
  r.equivalent_dependant_income = 1000;
  // Printed as the claim, (E). The first amount of the block is this plus the dependant's income,
  // 4,918 + 1,000 = 5,918, so the subtraction shown on the page works out.
  r.sched6_lineB = 4918;
  const Lines lines = printed(h);
  const auto start = std::find(lines.begin(), lines.end(), "Equivalent to Married Amount");
  ASSERT_NE(start, lines.end());
  const Lines expected = {
      "Equivalent to Married Amount",
      "",
      "",
      "            **** YOU HAVE ALSO MADE A CLAIM FOR MARRIED SPOUSE ****",
      "",
      "",
      line_with("", {{62, "   $5,918.00"}}),
      line_with("", {{10, "Subtract: dependant's net income"}, {62, "   $1,000.00"}}),
      line_with("", {{63, "- _________"}}),
      line_with("", {{10, "Claim to enter on line 305"}, {62, "   $4,918.00 (E)"}}),
      "\f",
  };
  // The form feed is part of the comparison, so the block must also be the last thing on its page.
  EXPECT_EQ(Lines(start, start + static_cast<long>(expected.size())), expected);
}

TEST(SpecialPrint, ProgressLinesOnlyForThePrinter) {
  for (const float progress : {0.0f, 1.0f}) {
    StepHarness h("");
    h.ret().return_form = "SPECIAL";
    // Without a claim that calls for Schedule 6 there would be no progress line for it in either
    // case.
    h.ret().married_claimed = 1;
    h.ret().show_print_progress = progress;
    // The printout itself is not needed; the call is made for what it leaves on the screen.
    printed(h);
    // `find_row` gives 0 when the text is nowhere on the screen, so the line must be absent with
    // the setting at 0 and present with it at 1.
    EXPECT_EQ(testing::find_row(h.screen(), "PRINTING SCHEDULE 6") != 0, progress == 1);
    if (progress == 1) {
      EXPECT_EQ(testing::column_of(h.screen(), testing::find_row(h.screen(), "PRINTING SCHEDULE 6"),
                                   "PRINTING SCHEDULE 6"),
                31);
    }
  }
}

}  // namespace
}  // namespace quill
