// Schedule 6: the equivalent-to-married amount (line B), the other
// dependants (line C) and line 305.

#include <gtest/gtest.h>

#include <string>

#include "both_forms/additional_personal_amounts.h"
#include "harness.h"
#include "screen/dialogue.h"

namespace quill {
namespace {

using namespace testing;  // the harness
using Ending = StepHarness::Ending;

const YearParameters kYear = LoadYearParameters();

// The claim is 5380 less the part of the relative's income above 538, so an income of 1000 gives
// 5380 - 462 = 4918. An income of 300 would give 5618 by the same sum and is held to 5380. Above
// 5918 nothing is left to claim.
TEST(EquivalentToMarriedScreen, TheRelativesIncomeGivesLineB) {
  struct Case {
    const char* what;
    const char* keys;
    double lineB, income;
    float claimed;
  };
  // The keys answer two questions, whether the income is over 538 and whether it is over 5,918.
  // Yes and then no leads to the income entry. A first no stores an income of 0 with the full
  // claim, while a second yes stores 0 for the amount and leaves the claim unmarked.
  const Case cases[] = {
      {"income not over 538", "n", 5380, 0, 1},
      {"income of 1,000", "yn1000\n", 4918, 1000, 1},
      {"300 typed after a yes is capped", "yn300\n", 5380, 300, 1},
      {"income over 5,918", "yy", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepHarness h(std::string(c.keys) + "x");
    h.ret().return_form = "GENERAL";
    ASSERT_EQ(h.run(EquivalentToMarried), Ending::returned);
    EXPECT_EQ(h.ret().sched6_lineB, c.lineB);
    EXPECT_EQ(h.ret().equivalent_dependant_income, c.income);
    EXPECT_EQ(h.ret().equivalent_claimed, c.claimed);
    // No tone sounds, since no married claim has been recorded in this return.
    EXPECT_TRUE(h.terminal().tones().empty());

    // The screen is left as it stands for the caller.
    const Screen& last = h.screen();
    const int prompt = find_row(last, kYear.prompt_continue);
    // Rows up to four above the prompt are read below, so the prompt must stand on row 5 or lower.
    ASSERT_GT(prompt, 4);
    EXPECT_EQ(row_of(last, prompt - 4), "Amount to claim on line 305 of your Return and on");
    EXPECT_EQ(row_of(last, prompt - 3),
              shown_row("line (B) on Schedule 6", amount_text(h.session(), c.lineB)));
    EXPECT_EQ(row_of(last, prompt - 2), "");
    EXPECT_EQ(row_of(last, prompt - 1), "");
  }
}

// With a married claim already in the return, the screen warns and sounds two tones, but the claim
// still goes through at 4918. On the SPECIAL form the screen closes with the page 2 prompt, where
// the GENERAL cases above get the prompt to continue.
TEST(EquivalentToMarriedScreen, RowsAndTheMarriedWarning) {
  StepHarness h("yn1000\nx");
  h.ret().return_form = "SPECIAL";
  h.ret().married_claimed = 1;
  ASSERT_EQ(h.run(EquivalentToMarried), Ending::returned);
  EXPECT_EQ(h.ret().sched6_lineB, 4918);
  EXPECT_EQ(h.ret().equivalent_claimed, 1);
  ASSERT_EQ(h.terminal().tones().size(), 2u);
  EXPECT_EQ(h.terminal().tones()[0].hertz, 1000);
  EXPECT_EQ(h.terminal().tones()[1].hertz, 500);

  const Screen& s = h.screen();
  EXPECT_EQ(row_of(s, 2), "Please refer to Schedule 6 in your package");
  EXPECT_EQ(row_of(s, 5),
            at_column("", 11, "**** YOU HAVE ALREADY MADE A CLAIM FOR MARRIED SPOUSE ****"));
  EXPECT_EQ(row_of(s, 7), "Was relative's income over      $538.00 ?");
  EXPECT_EQ(row_of(s, 8), "Was relative's income over    $5,918.00 ?");
  EXPECT_EQ(row_of(s, 9), at_column("Enter spouse's income", 60, "$1000"));
  EXPECT_EQ(row_of(s, 11), shown_row("Schedule 6", "   $4,918.00"));
  EXPECT_EQ(row_of(s, 14), kYear.prompt_page_2);
}

TEST(Schedule6Screen, OtherDependantsAndLine305) {
  StepHarness h(
      "yn"  // equivalent to married: the relative's income is not over 538
      "x"   // the key under line B
      "3\nANN\n0\nBOB\n3000\nCY\n3000\n"
      "y1\nDAD\n4000\n"
      "x");
  h.ret().return_form = "GENERAL";
  ASSERT_EQ(h.run(AdditionalPersonalAmounts), Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.sched6_used, 1);
  EXPECT_EQ(r.sched6_lineB, 5380);
  EXPECT_EQ(r.sched6_young_count, 3);
  // The size is asserted first because the elements are then read by index.
  ASSERT_EQ(r.sched6_young_dependants.size(), 3u);
  EXPECT_EQ(r.sched6_young_dependants[1].claim, 107.0f);
  EXPECT_EQ(r.sched6_young_dependants[2].claim, 524.0f);
  EXPECT_EQ(r.sched6_older_count, 1);
  ASSERT_EQ(r.sched6_older_dependants.size(), 1u);
  EXPECT_EQ(r.sched6_older_dependants[0].name, "DAD");
  EXPECT_EQ(r.sched6_older_dependants[0].claim, 273.0f);
  EXPECT_EQ(r.sched6_lineC, 417 + 107 + 524 + 273);
  EXPECT_EQ(r.line305, 5380 + 1321);
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen& first = h.terminal().snapshots().front().screen;
  EXPECT_EQ(row_of(first, 1), "Schedule 6 - Additional Personal Amounts");
  EXPECT_EQ(first.at(1, 1).colour, colour::light_magenta);
  EXPECT_EQ(first.at(3, 1).colour, colour::grey);
  EXPECT_EQ(row_of(first, 3), "Are you claiming for Equivalent to Married Amount ?    Y or N");

  const Screen* count = h.seen_showing("Enter number of dependents you are");
  ASSERT_NE(count, nullptr);
  const int asked = find_row(*count, "Enter number of dependents you are");
  EXPECT_EQ(row_of(*count, asked - 2), "Amounts for Other Dependants Resident in Canada");
  // One blank before the count here, two on the children's screen.
  EXPECT_EQ(row_of(*count, asked + 1), "claiming that were born in 1974 or later. 3");

  const Screen* seen = h.seen_showing(kYear.prompt_page_3);
  ASSERT_NE(seen, nullptr);
  const int dad = find_row(*seen, "What is the name of dependant # 1  ? DAD");
  ASSERT_NE(dad, 0);
  EXPECT_EQ(row_of(*seen, dad - 2), "How many additional dependants are you claiming  ? 1");
  EXPECT_EQ(row_of(*seen, dad + 1), at_column("", 20, "What is DAD's income  ? 4000"));
  EXPECT_EQ(row_of(*seen, dad + 2), at_column("", 20, "Claim for DAD is      $273.00"));
  EXPECT_EQ(row_of(*seen, dad + 3), "");
  EXPECT_EQ(row_of(*seen, dad + 4),
            shown_row("Total for other dependants   (line C)", "   $1,321.00"));
  EXPECT_EQ(row_of(*seen, dad + 5), "");
  EXPECT_EQ(row_of(*seen, dad + 6), "Total additional personal amounts");
  EXPECT_EQ(row_of(*seen, dad + 7),
            shown_row("(line 305 on page 3 of return and on schedule)", "   $6,701.00"));
  EXPECT_EQ(row_of(*seen, dad + 8), "");
  EXPECT_EQ(row_of(*seen, dad + 9), kYear.prompt_page_3);
}

// A count of young dependants below one, whether 0, negative or a fraction, must ask for no names
// and add no one to the list.
TEST(Schedule6Screen, NoClaimsLeaveLine305AtZero) {
  for (const char* young : {"0", "-2", "0.5"}) {
    SCOPED_TRACE(young);
    // The keys decline the equivalent claim, give the young count, answer yes to additional
    // dependants with a count of -4, and close the last prompt.
    StepHarness h(std::string("n") + young + "\ny-4\nx");
    ASSERT_EQ(h.run(AdditionalPersonalAmounts), Ending::returned);
    EXPECT_EQ(h.ret().equivalent_claimed, 0);
    EXPECT_TRUE(h.ret().sched6_young_dependants.empty());
    EXPECT_TRUE(h.ret().sched6_older_dependants.empty());
    // The count is kept as typed although it adds no dependants, so it cannot be taken as the size
    // of the list.
    EXPECT_EQ(h.ret().sched6_older_count, -4);
    EXPECT_EQ(h.ret().line305, 0);
    EXPECT_EQ(find_row(*h.seen_showing(kYear.prompt_page_3), "What is the name"), 0);
  }
}

}  // namespace
}  // namespace quill
