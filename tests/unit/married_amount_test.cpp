// Line 303, the married amount, on the T1 GENERAL and as the T1 SPECIAL
// words it.

#include <gtest/gtest.h>

#include <string>

#include "both_forms/married_amount.h"
#include "harness.h"

namespace quill {
namespace {

using namespace testing;  // the harness
using Ending = StepHarness::Ending;

// The claim is 5,918 less the income, held between 0 and 5,380: 2,000 gives 3,918, while 300 would
// give 5,618 and is cut to 5,380. Incomes 538 and 539 stand on either side of the point where that
// cut stops, and a negative income earns no more than the full amount.
TEST(MarriedAmountRule, TheBaseLessTheIncomeWithinZeroAndTheFullAmount) {
  const YearParameters year = LoadYearParameters();
  struct Case {
    double income, amount;
  };
  for (const Case c : {Case{2000, 3918}, Case{300, 5380}, Case{538, 5380}, Case{539, 5379},
                       Case{5918, 0}, Case{7000, 0}, Case{-100, 5380}, Case{1000.25, 4917.75}}) {
    SCOPED_TRACE(c.income);
    TaxReturn r{};
    Worksheet w(r, year);
    // Plain equality is enough here because quarters such as 1,000.25 and 4,917.75 are exact in
    // binary. A new case with other cents may need a tolerance.
    EXPECT_EQ(married_amount_for_income(w, w.number(c.income)).value(), c.amount);
  }
}

struct Answers {
  const char* what;
  const char* keys;
  double line303;
  // Stays 0 when no income is typed, even if the first answer says it was over $538. It is
  // compared with two fields of the return, which the step has to keep equal.
  double spouse_income;
  std::string last_row;  // the row above the blank line and the prompt, if checked
};

TEST(MarriedAmountScreen, EachAnswerLeadsToItsClaim) {
  const Answers cases[] = {
      {"income not over 538", "n", 5380, 0, "     Claim    $5,380.00 (on line 303)"},
      {"income between the limits", "yn2000\n", 3918, 2000,
       shown_row("     Claim for Married Amount (line 303)", "   $3,918.00")},
      {"income typed below 538 after a yes", "yn300\n", 5380, 300,
       shown_row("     Claim for Married Amount (line 303)", "   $5,380.00")},
      {"income over 5,918", "yy", 0, 0, "   * Not eligible for married exemption"},
  };
  for (const Answers& c : cases) {
    SCOPED_TRACE(c.what);
    // The added x answers the closing "Press any key" prompt. Without it the script would run out
    // there and the step could not return.
    StepHarness h(std::string(c.keys) + "x");
    h.ret().return_form = "GENERAL";
    ASSERT_EQ(h.run(MarriedAmount), Ending::returned);
    // The mark is set even when the claim comes to 0, as in the "yy" case.
    EXPECT_EQ(h.ret().married_claimed, 1);
    EXPECT_EQ(h.ret().sched6_used, 0);
    EXPECT_EQ(h.ret().line303, c.line303);
    EXPECT_EQ(h.ret().spouse_net_income, c.spouse_income);
    EXPECT_EQ(h.ret().family_spouse_net_income, c.spouse_income);
    EXPECT_EQ(h.screen().text(), Screen{}.text());

    const Screen* seen = h.seen_showing("[ Press any key to return to page 3 ]");
    ASSERT_NE(seen, nullptr);
    const int prompt = find_row(*seen, "[ Press any key to return to page 3 ]");
    EXPECT_EQ(row_of(*seen, prompt - 2), c.last_row);
    EXPECT_EQ(row_of(*seen, prompt - 1), "");
  }
}

TEST(MarriedAmountScreen, GeneralWording) {
  StepHarness h("yn2000\nx");
  h.ret().return_form = "GENERAL";
  ASSERT_EQ(h.run(MarriedAmount), Ending::returned);
  const Screen* seen = h.seen_showing("[ Press any key");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(row_of(*seen, 1), "See LINE 303 - MARRIED AMOUNT in your Guide and");
  EXPECT_EQ(row_of(*seen, 2), "the bottom of page 2 on the Return.");
  EXPECT_EQ(row_of(*seen, 3), "");
  EXPECT_EQ(row_of(*seen, 4),
            "     Was spouse's NET income (from line 236 on their return) over      $538.00 ?");
  EXPECT_EQ(row_of(*seen, 5), "     Was spouse's NET income over    $5,918.00 ?");
  EXPECT_EQ(row_of(*seen, 6), testing::at_column("     Enter spouse's NET income", 70, "$2000"));
  EXPECT_EQ(row_of(*seen, 7), shown_row("     Claim for Married Amount (line 303)", "   $3,918.00"));
  EXPECT_EQ(row_of(*seen, 9), "[ Press any key to return to page 3 ]");
}

TEST(MarriedAmountScreen, SpecialWordingPointsToSchedule6AndPage2) {
  StepHarness h("nx");
  h.ret().return_form = "SPECIAL";
  ASSERT_EQ(h.run(MarriedAmount), Ending::returned);
  // The same answer "n" under GENERAL leaves this at 0, so the mark depends on the form and not on
  // the amount.
  EXPECT_EQ(h.ret().sched6_used, 1);
  EXPECT_EQ(h.ret().line303, 5380);
  const Screen* seen = h.seen_showing("[ Press any key to return to page 2 ]");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(row_of(*seen, 2), "Schedule 6 - Calculation of Personal Amounts");
  EXPECT_EQ(seen->at(2, 1).colour, colour::light_magenta);
  EXPECT_EQ(seen->at(4, 6).colour, colour::grey);
  // Rows count from 1, so a result of 0 means the text is not on the screen.
  EXPECT_EQ(find_row(*seen, "the bottom of page 2"), 0);
}

}  // namespace
}  // namespace quill
