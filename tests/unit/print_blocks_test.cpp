// The blocks both printouts share, and the married-amount, Schedule 7 and
// savings-bond blocks, printed from a record filled directly.

#include <gtest/gtest.h>

#include "harness.h"
#include "print/child_tax_credit_print.h"
#include "print/csb_accrual_print.h"
#include "print/married_amount_print.h"
#include "print/shared_blocks.h"
#include "printout.h"

namespace quill {
namespace {

using testing::line_with;
using testing::lines_of;
using testing::printout_of;
using testing::StepHarness;
using Lines = std::vector<std::string>;

// A plain function pointer parameter, so a block under test must be a free function taking the
// session and a LineBuilder. The result is one string per printed line, which lets the tests
// compare by index or as a whole.
Lines printed(StepHarness& h, void (*print)(Session&, LineBuilder&)) { return testing::printed_lines(h, print); }

TEST(BannerPrint, NamesTheFileAndItsSavingTimeAboveTheFramedTitle) {
  // Both form names have seven letters, so the same ten spaces on each side keep the title line at
  // 37 characters like the rest of the frame. A name of another length would push the right-hand
  // star out of line.
  for (const std::string form : {"GENERAL", "SPECIAL"}) {
    StepHarness h("");
    h.ret().data_file_name = "C:HUSBAND.TXT";
    h.ret().saved_date = "04-30-1993";
    h.ret().saved_time = "21:07:55";
    h.ret().return_form = form;
    const std::string box(22, ' ');
    const Lines expected = {
        line_with("C:HUSBAND.TXT", {{37, "04-30-1993"}, {70, "21:07:55"}}),
        "",
        box + "*************************************",
        box + "*                                   *",
        box + "*      1992 INCOME TAX PROGRAM      *",
        box + "*          T1 " + form + " FORM          *",
        box + "*                                   *",
        box + "*            VERSION 92.2           *",
        box + "*             (ONTARIO)             *",
        box + "*                                   *",
        box + "*  WRITTEN BY THE QUILL DEVELOPERS  *",
        box + "*                                   *",
        box + "*************************************",
        "",
        "                THIS IS A WORKING COPY - RETAIN FOR YOUR RECORDS",
        "    CHECK FOR ERRORS THEN COPY THIS INFORMATION ONTO YOUR INCOME TAX RETURN",
        "",
        "                  DO NOT SEND THIS PRINT OUT TO REVENUE CANADA",
        "",
        "",
    };
    // Both passes share this assertion, so the form is added to the message to tell which one
    // failed.
    EXPECT_EQ(printed(h, BannerPrint), expected) << form;
  }
}

TEST(GstBlockPrint, CountsBothKindsOfChildrenAndShowsTheSpousesIncome) {
  StepHarness h("");
  h.ret().children_count = 2;
  // The block prints one number for both kinds: 2 children plus 1 infirm child must show as 3.
  h.ret().infirm_children_count = 1;
  // Three decimals on purpose: the amount has to be rounded to cents, 12,345.678 becoming
  // $12,345.68, and padded to a twelve-character cell.
  h.ret().family_spouse_net_income = 12345.678;
  const Lines expected = {
      "STEP 2 - GOODS AND SERVICES TAX CREDIT APPLICATION",
      "",
      line_with("Number of qualified children claimed is", {{59, " 3 "}}),
      "",
      line_with("Your spouse's net income", {{50, "  $12,345.68"}}),
      "",
  };
  EXPECT_EQ(printed(h, GstBlockPrint), expected);
}

// The record is left as the harness makes it, with no children of either kind. The two "No ..."
// sentences stand in for the child rows, and the total line is printed even when the claim is
// zero.
TEST(ChildrenBlockPrint, NoChildrenIsNineLinesNamingTheBirthYear) {
  StepHarness h("");
  const Lines expected = {
      "Amounts for Dependent Children - see your guide - LINE 304",
      "",
      "              No children born in 1974 or later have been claimed",
      "",
      "",
      "                     No infirm children have been claimed",
      "",
      "",
      line_with("              Total claim for dependent children on line 304", {{62, "       $0.00"}}),
  };
  EXPECT_EQ(printed(h, ChildrenBlockPrint), expected);
}

TEST(ChildrenBlockPrint, OneLineAChildAndALongNameMovesTheIncomeToANewLine) {
  StepHarness h("");
  h.ret().children_count = 2;
  // Each entry is name, net income, claim. ANNA's row is 18 characters long and leaves column 35
  // free for the income; the second name does not, which is what forces the extra row.
  h.ret().children = {{"ANNA", 0, 1500}, {"Marie-Hélène Beauchemin", 2500.5f, 0}};
  h.ret().infirm_children_count = 1;
  h.ret().infirm_children = {{"PAUL", 100, 3000}};
  // The record is filled directly, so the total has to be given as well. It agrees with the claims
  // above: 1,500 + 0 + 3,000 = 4,500.
  h.ret().line304 = 4500;
  // Builds the part of a row that is the same for both kinds of children. An empty left text gives
  // the continuation row of a long name, whose amounts must stay in the same columns as on a
  // one-line row.
  const auto amount_columns = [](std::string left, std::string_view income, std::string_view claim) {
    return line_with(std::move(left), {{35, "income is "}, {45, income}, {60, "Claim "}, {67, claim}});
  };
  const Lines expected = {
      "Amounts for Dependent Children - see your guide - LINE 304",
      "",
      amount_columns("For dependant ANNA", "       $0.00", "   $1,500.00"),
      "For dependant Marie-Hélène Beauchemin",  // 37 characters: past column 34
      amount_columns("", "   $2,500.50", "       $0.00"),
      "",
      amount_columns("For infirm dependant PAUL", "     $100.00", "   $3,000.00"),
      "",
      line_with("              Total claim for dependent children on line 304", {{62, "   $4,500.00"}}),
  };
  EXPECT_EQ(printed(h, ChildrenBlockPrint), expected);
}

TEST(MarriedAmountPrint, TheCalculationWithTheNoticesItsClaimsCallFor) {
  StepHarness h("");
  h.ret().return_form = "GENERAL";
  h.ret().married_claimed = 1;
  // 6,000 is 82 more than the 5,918 the calculation starts from. The claim must then print as
  // $0.00, not as a negative amount, and the notice about the limit must follow it.
  h.ret().spouse_net_income = 6000;
  const Lines general = {
      "Calculation of Married amount",
      "",
      "",
      line_with("", {{60, "   $5,918.00"}}),
      line_with("", {{20, "Your spouse's net income"}, {60, "   $6,000.00"}}),
      line_with("", {{61, "- _________"}}),
      line_with("", {{20, "Claim for married amount on line 303"}, {60, "       $0.00"}}),
      "",
      line_with("", {{26, "Spouse's income exceeds limit"}}),
      "",
  };
  EXPECT_EQ(printed(h, MarriedAmountPrint), general);

  // The Special's page opens with its heading; both claims are pointed out.
  h.ret().return_form = "SPECIAL";
  // The married claim set for the General form is still in the record, so from here both claims
  // are present and the equivalent-to-married notice is due.
  h.ret().equivalent_claimed = 1;
  h.ret().spouse_net_income = 5918;  // at the base: no notice
  const Lines special = printed(h, MarriedAmountPrint);
  // Thirteen lines are the General's ten, plus three for the schedule heading, plus two for the
  // notice of the other claim and its blank line, less two because the limit notice and its blank
  // line are gone. It is an ASSERT because the indexing below would run past the end of a shorter
  // page.
  ASSERT_EQ(special.size(), 13u);
  EXPECT_EQ(special[0], "Schedule 6 - Calculation of Personal Amounts");
  EXPECT_EQ(special[3], "Calculation of Married amount");
  EXPECT_EQ(special[5], "     **** YOU HAVE ALSO MADE A CLAIM FOR EQUIVALENT-TO-MARRIED AMOUNT ****");
  EXPECT_EQ(special[6], "");
  EXPECT_EQ(special[11], line_with("", {{20, "Claim for married amount on line 303"}, {60, "       $0.00"}}));
  EXPECT_EQ(special[12], "");
}

TEST(ChildTaxCreditPrint, TheScheduleSevenPageWithItsProgressLineOnlyForThePrinter) {
  StepHarness h("");
  TaxReturn& r = h.ret();
  r.line236 = 30000;
  r.family_spouse_net_income = 10000;
  r.family_net_income = 40000;
  r.sched7_line545 = 2;
  r.sched7_line5 = 1202;
  r.sched7_line546 = 1;
  r.sched7_line6 = 213;
  r.sched7_line550 = 1000;
  r.sched7_line7 = 250;
  r.sched7_line8 = 213;
  // The two parts of the credit added up: 1,202 + 213 = 1,415.
  r.sched7_line9 = 1415;
  r.sched7_line12 = 14079;
  r.sched7_line13 = 703.95;
  r.sched7_line14 = 711.05;
  r.sched7_line16 = 711.05;
  const Lines page = printed(h, ChildTaxCreditPrint);
  ASSERT_EQ(page.size(), 28u);
  EXPECT_EQ(page[0], "Schedule 7 - Child Tax Credit");
  EXPECT_EQ(page[7], line_with("         Total Income", {{52, "(4)"}, {55, "  $40,000.00"}}));
  EXPECT_EQ(page[14], line_with("Eligible Children claimed is", {{38, " 2 X $601.00"}, {52, "(5)"}, {67, "   $1,202.00"}}));
  EXPECT_EQ(page[15], line_with("Children born in 1986 or later", {{38, " 1 X $213.00"}, {52, "(6)"}, {55, "     $213.00"}}));
  EXPECT_EQ(page[16], line_with("Child care expense credit", {{28, "   $1,000.00 X 25%"}, {52, "(7)"}, {55, "     $250.00"}}));
  EXPECT_EQ(page[17], line_with("Maximum Supplement available                       (8)",
                                {{55, "     $213.00"}, {67, "     $213.00"}}));
  EXPECT_EQ(page[21], line_with("Subtract: Base amount                 (line 11)", {{55, "  $25,921.00"}}));
  EXPECT_EQ(page[26], line_with("         Child Tax Credit             (line 16)", {{67, "     $711.05"}}));
  EXPECT_EQ(page[27], "\f");
  // find_row gives 0 when the text is nowhere on the screen, so this says that no progress line
  // appeared while the progress flag was unset.
  EXPECT_EQ(testing::find_row(h.screen(), "PRINTING SCHEDULE 7"), 0);

  // The second printing is made only for its effect on the screen, so its lines are dropped. The
  // same harness is used, and the check above has already shown that the text was not there
  // before.
  h.ret().show_print_progress = 1;
  printed(h, ChildTaxCreditPrint);
  const int row = testing::find_row(h.screen(), "PRINTING SCHEDULE 7");
  ASSERT_NE(row, 0);
  EXPECT_EQ(testing::column_of(h.screen(), row, "PRINTING SCHEDULE 7"), 31);
}

TEST(CsbAccrualPrint, EverySeriesHasItsRowAndTheRatesAlwaysShow) {
  StepHarness h("");
  TaxReturn& r = h.ret();
  // Fields not named in the braces become zero. The interest agrees with the other figures: 10
  // hundreds at 9.21 each make 92.10.
  r.csb_s44 = {.uncashed_face_value = 1000, .uncashed_hundreds = 10, .accrual_rate = 9.21,
               .change_method_rate = 32.05, .uncashed_interest = 92.1};
  // Only the rate is set, with no bonds held in this series, to show that a row prints its rate
  // even when its other cells are zero.
  r.csb_s43.accrual_rate = 10.15;
  // 99,950 of face value is 999.5 hundreds, and 999.5 x 73.25 = 73,213.375, kept here as
  // 73,213.38. Taking that from the T600 amount of 80,000 leaves interest of 6,786.62.
  r.csb_s40 = {.cashed_face_value = 99950, .cashed_hundreds = 999.5, .prior_interest_rate = 73.25,
               .t600_amount = 80000, .prior_interest_total = 73213.38, .cashed_interest = 6786.62};
  // The interest of both charts together: 92.10 for the uncashed bonds and 6,786.62 for the cashed
  // ones.
  r.csb_compound_interest = 6878.72;
  const Lines page = printed(h, CsbAccrualPrint);
  ASSERT_EQ(page.size(), 37u);
  EXPECT_EQ(page[0], line_with("", {{20, "ANNUAL ACCRUAL FORM FOR COMPOUND INTEREST"}}));
  EXPECT_EQ(page[9], std::string(79, '_'));
  EXPECT_EQ(page[11], line_with("S44-89", {{9, "  $1,000.00"}, {25, " 10"}, {33, "      $9.21"}, {49, "     $32.05"},
                                           {69, "     $92.10"}}));
  EXPECT_EQ(page[12], line_with("S43-88", {{9, "      $0.00"}, {25, "  0"}, {33, "     $10.15"}, {49, "      $0.00"},
                                           {69, "      $0.00"}}));
  // Nothing was set for this series at all, yet it keeps its row, filled with zeros, so the rows
  // below stay at fixed positions.
  EXPECT_EQ(page[14], line_with("S41-86", {{9, "      $0.00"}, {25, "  0"}, {33, "      $0.00"}, {49, "      $0.00"},
                                           {69, "      $0.00"}}));
  EXPECT_EQ(page[19], "CHART 2 - Cashed bonds");
  // 999.5 hundreds round to 1,000: the three-digit cell overflows and the
  // rest of the row moves on.
  EXPECT_EQ(page[30], line_with("S40-85", {{9, " $99,950.00"}, {23, "%1000"}, {30, "     $73.25"},
                                           {42, " $80,000.00"}, {54, " $73,213.38"}, {69, "  $6,786.62"}}));
  EXPECT_EQ(page[35], line_with("", {{62, "Total"}, {69, "  $6,878.72"}}));
  EXPECT_EQ(page[36], "\f");
}

}  // namespace
}  // namespace quill
