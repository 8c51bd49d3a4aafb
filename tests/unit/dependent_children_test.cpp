// Line 304: the dependent and infirm children by name and income, the
// claim for each, the counts as typed and the bound on them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "both_forms/dependant_claims.h"
#include "both_forms/dependent_children.h"
#include "harness.h"
#include "worked_out.h"

namespace quill {
namespace {

using namespace testing;  // the harness
using Ending = StepHarness::Ending;

// Loaded once and shared by the tests. The first test calls the claim rule directly; the others
// type keys into DependentChildren through the harness, then check the return and the screens
// shown on the way. Amounts expected below are written out as numbers, so a year with other
// figures needs them worked out again.
const YearParameters kYear = LoadYearParameters();

// A claim is the full amount less any income above 2690, kept between 0 and the full amount. The
// full amount is 417 for the first and second child, 834 from the third on and 1583 for an infirm
// child. A third child with 3000 gets 834 - 310 = 524. The limits 3107, 3524 and 4273 are the
// incomes at which the claim reaches 0.
TEST(DependantClaimRule, ByPositionAndForTheInfirm) {
  struct Case {
    const char* what;
    float income;
    ClaimRule rule;
    float claim;
    bool exceeds;
  };
  const ClaimRule first = young_dependant_rule(1);
  const ClaimRule second = young_dependant_rule(2);
  const ClaimRule third = young_dependant_rule(3);
  const ClaimRule ninth = young_dependant_rule(9);
  const ClaimRule infirm = infirm_dependant_rule(1);
  const Case cases[] = {
      {"no income", 0, first, 417, false},
      {"at the threshold", 2690, first, 417, false},
      {"reduced dollar for dollar", 3000, second, 107, false},
      {"reduced in single precision", 3000.123f, second, 417.0f - (3000.123f - 2690.0f), false},
      {"exactly at the limit: 0 without the message", 3107, first, 0, false},
      {"a cent above the limit", 3107.01f, first, 0, true},
      {"third child: its own amount and limit", 3000, third, 524, false},
      {"ninth child like the third", 3524, ninth, 0, false},
      {"third child above its limit", 3525, third, 0, true},
      {"negative income earns the full amount", -500, second, 417, false},
      {"infirm child", 3000, infirm, 1273, false},
      {"infirm child at its limit", 4273, infirm, 0, false},
      {"infirm child above it", 4274, infirm, 0, true},
      {"an income too large for any claim", 1e15f, infirm, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Added to the claims so far, which the working of line 304 carries.
    TaxReturn r{};
    // Starting from 417 instead of 0 tells adding from overwriting: the first case has to end at
    // 834.
    r.line304 = 417;
    const DependantClaim claim = add_dependant_claim(r, kYear, &TaxReturn::line304, c.income, "income", c.rule);
    // An exact comparison of floats, so the rule has to subtract in single precision, as the
    // expected value for 3000.123 does.
    EXPECT_EQ(claim.claim, c.claim);
    EXPECT_EQ(claim.exceeds_maximum, c.exceeds);
    EXPECT_EQ(r.line304, 417 + double(c.claim));
    expect_workings_hold(r);
  }
  // An infirm child's place makes no difference: the seventh has the same amount as the first.
  EXPECT_EQ(infirm_dependant_rule(7).amount, infirm.amount);
}

// Keys for the children step: the count, each child's name and income, the
// infirm question with its own count and children, and the closing key.
std::string children_keys(const std::string& count, const std::string& children,
                          const std::string& infirm = "n") {
  // Counts, names and incomes end with Enter, but the infirm question and the closing pause take a
  // single key, so no line feed follows them. With infirm children the text runs y, count, then
  // names and incomes. One key too many or too few would send the later answers to the wrong
  // prompts.
  return count + "\n" + children + infirm + "x";
}

TEST(DependentChildrenScreen, ThreeChildrenAndTheirClaims) {
  // Bob and Cy have the same income, so their claims differ by place alone: 417 - 310 = 107 and
  // 834 - 310 = 524. With Ann's 417 the line comes to 1048.
  StepHarness h(children_keys("3", "ANN\n0\nBOB\n3000\nCY\n3000\n"));
  h.ret().return_form = "GENERAL";
  ASSERT_EQ(h.run(DependentChildren), Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.children_count, 3);
  ASSERT_EQ(r.children.size(), 3u);
  EXPECT_EQ(r.children[2].name, "CY");
  EXPECT_EQ(r.children[2].income, 3000.0f);
  EXPECT_EQ(r.children[0].claim, 417.0f);
  EXPECT_EQ(r.children[1].claim, 107.0f);
  EXPECT_EQ(r.children[2].claim, 524.0f);
  EXPECT_EQ(r.line304, 1048);
  EXPECT_EQ(r.sched6_used, 0);
  // The step leaves a blank screen behind, so what it showed has to be looked up among the screens
  // kept along the way.
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen* seen = h.seen_showing("[ Press any key to return to page 3 ]");
  ASSERT_NE(seen, nullptr);
  // The first screen has scrolled away; its head is checked below.
  const int cy = find_row(*seen, "What is the name of child # 3  ? CY");
  // Rows count from 1 and 0 means the text was not found. The checks below are relative to this
  // row, so the test stops here without it.
  ASSERT_NE(cy, 0);
  EXPECT_EQ(column_of(*seen, cy, "What is"), 13);
  EXPECT_EQ(row_of(*seen, cy + 1), at_column("", 20, "What is CY's income  ? 3000"));
  EXPECT_EQ(row_of(*seen, cy + 2), at_column("", 20, "Claim for CY is      $524.00"));
  EXPECT_EQ(row_of(*seen, cy + 3), "");
  EXPECT_EQ(row_of(*seen, cy + 4), "");
  EXPECT_EQ(row_of(*seen, cy + 5), "");
  EXPECT_EQ(row_of(*seen, cy + 6),
            "Are you claiming children that are infirm ?              Y or N");
  EXPECT_EQ(row_of(*seen, cy + 7), shown_row(kYear.caption_line304, "   $1,048.00"));
  EXPECT_EQ(row_of(*seen, cy + 8), "[ Press any key to return to page 3 ]");
  EXPECT_EQ(find_row(*seen, "Income exceeds maximum"), 0);

  const Screen& first = h.terminal().snapshots().front().screen;
  EXPECT_EQ(row_of(first, 1),
            at_column("", 10, "See LINE 304 - AMOUNTS FOR DEPENDENT CHILDREN in your Guide"));
  EXPECT_EQ(row_of(first, 2), at_column("", 25, "Please read your Guide carefully."));
  EXPECT_EQ(row_of(first, 4), at_column("", 25, "See bottom of page 2 on your Return"));
  EXPECT_EQ(row_of(first, 6), "Enter number of dependent children you are");
  EXPECT_EQ(row_of(first, 7), "claiming that were born in 1974 or later.");
  // The cursor waits for the count: the second line of the question has 41 characters and two
  // blanks follow it, which leads to column 44.
  EXPECT_EQ(first.column(), 44);
}

TEST(DependentChildrenScreen, IncomeExceedsMaximumOnlyAboveTheLimit) {
  // Ann is exactly at the limit and Bob a cent above it. Both claims are 0, but the message
  // appears for Bob alone and moves his claim one row down.
  StepHarness h(children_keys("2", "ANN\n3107\nBOB\n3107.01\n"));
  ASSERT_EQ(h.run(DependentChildren), Ending::returned);
  EXPECT_EQ(h.ret().line304, 0);
  const Screen* seen = h.seen_showing("[ Press any key");
  ASSERT_NE(seen, nullptr);
  const int ann = find_row(*seen, "What is ANN's income");
  const int bob = find_row(*seen, "What is BOB's income");
  EXPECT_EQ(row_of(*seen, ann + 1), at_column("", 20, "Claim for ANN is        $0.00"));
  EXPECT_EQ(row_of(*seen, bob + 1), at_column("", 20, "Income exceeds maximum"));
  EXPECT_EQ(row_of(*seen, bob + 2), at_column("", 20, "Claim for BOB is        $0.00"));
}

TEST(DependentChildrenScreen, InfirmChildrenHaveOneAmountWhateverTheirPlace) {
  // Dee gets 1583 - 310 = 1273. Eve is second and has no income, so she gets the full 1583; with
  // Ann's 417 the line comes to 3273.
  StepHarness h(children_keys("1", "ANN\n0\n", "y2\nDEE\n3000\nEVE\n0\n"));
  ASSERT_EQ(h.run(DependentChildren), Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.infirm_children_count, 2);
  ASSERT_EQ(r.infirm_children.size(), 2u);
  EXPECT_EQ(r.infirm_children[0].claim, 1273.0f);
  EXPECT_EQ(r.infirm_children[1].claim, 1583.0f);
  EXPECT_EQ(r.line304, 417 + 1273 + 1583);
  const Screen* seen = h.seen_showing("[ Press any key");
  ASSERT_NE(seen, nullptr);
  const int eve = find_row(*seen, "Claim for EVE is");
  EXPECT_EQ(row_of(*seen, eve + 1), "");
  EXPECT_EQ(row_of(*seen, eve + 2), shown_row(kYear.caption_line304, "   $3,273.00"));
  EXPECT_NE(find_row(*seen, "How many infirm children are you claiming  ? 2"), 0);
}

TEST(DependentChildrenScreen, CountsAreUsedAsTyped) {
  struct Case {
    const char* what;
    std::string keys;
    double count, infirm_count;
    std::size_t children, infirm;
    double line304;
  };
  // A count is stored as typed while its whole number sets how many children are asked for: 2.5
  // asks for two, at 417 each, and stays 2.5. After an infirm count below 1 no name is asked, so
  // the closing key follows at once. 1e400 is beyond a double, and the 0 after it becomes the
  // answer.
  const Case cases[] = {
      {"2.5 asks for two", children_keys("2.5", "A\n0\nB\n0\n"), 2.5, 0, 2, 0, 834},
      {"0 asks for none", children_keys("0", ""), 0, 0, 0, 0, 0},
      {"a negative count asks for none", children_keys("-3", ""), -3, 0, 0, 0, 0},
      {"nothing typed", children_keys("", ""), 0, 0, 0, 0, 0},
      {"infirm count below 1", children_keys("0", "", "y0.9\n"), 0, 0.9, 0, 0, 0},
      {"negative infirm count", children_keys("0", "", "y-1000000\n"), 0, -1000000, 0, 0, 0},
      {"a count too large to read is asked again", children_keys("1e400\n0", ""), 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepHarness h(c.keys);
    ASSERT_EQ(h.run(DependentChildren), Ending::returned);
    EXPECT_EQ(h.ret().children_count, c.count);
    EXPECT_EQ(h.ret().infirm_children_count, c.infirm_count);
    EXPECT_EQ(h.ret().children.size(), c.children);
    EXPECT_EQ(h.ret().infirm_children.size(), c.infirm);
    EXPECT_EQ(h.ret().line304, c.line304);
  }
}

TEST(DependentChildrenScreen, ACountAboveTheBoundIsAskedAgain) {
  // 100 and a huge count are refused one after the other; 1 is taken.
  StepHarness h("100\n1e14\n1\nANN\n0\ny120\n99.5\n0\nx");
  ASSERT_EQ(h.run(DependentChildren), Ending::returned);
  EXPECT_EQ(h.ret().children_count, 1);
  EXPECT_EQ(h.ret().children.size(), 1u);
  EXPECT_EQ(h.ret().infirm_children_count, 0);
  EXPECT_EQ(h.ret().line304, 417);
  // Only the counts taken are answers.
  std::vector<std::string> lines;
  // The kind leaves out single keys such as y and x. Refused counts must be missing from the
  // record itself.
  for (const Answer& a : h.session().console.answers().answers())
    if (a.kind == Answer::Kind::line) lines.push_back(a.line);
  EXPECT_EQ(lines, (std::vector<std::string>{"1", "ANN", "0", "0"}));

  const Screen* seen = h.seen_showing("What is the name of child # 1");
  ASSERT_NE(seen, nullptr);
  const std::string refused = "No more than 99 can be claimed here - please enter the number again";
  const int first = find_row(*seen, "claiming that were born in 1974 or later.  100");
  // After a refusal just the last line of the question is repeated, so every further try takes two
  // rows: the message and the new prompt.
  ASSERT_NE(first, 0);
  EXPECT_EQ(row_of(*seen, first + 1), refused);
  EXPECT_EQ(row_of(*seen, first + 2), "claiming that were born in 1974 or later.  1e14");
  EXPECT_EQ(row_of(*seen, first + 3), refused);
  EXPECT_EQ(row_of(*seen, first + 4), "claiming that were born in 1974 or later.  1");
  // Two warnings for the children, two for the infirm count.
  EXPECT_EQ(h.terminal().tones().size(), 8u);

  const Screen* infirm = h.seen_showing(kYear.caption_line304);
  ASSERT_NE(infirm, nullptr);
  const int again = find_row(*infirm, "How many infirm children are you claiming  ? 99.5");
  ASSERT_NE(again, 0);
  EXPECT_EQ(row_of(*infirm, again + 1), refused);
  EXPECT_EQ(row_of(*infirm, again + 2), "How many infirm children are you claiming  ? 0");
}

TEST(DependentChildrenScreen, NinetyNineChildrenAreAllAsked) {
  // 99 is the highest count accepted. The first two children bring 417 each and the other 97 bring
  // 834 each.
  std::string children;
  for (int i = 1; i <= 99; ++i) children += "C" + std::to_string(i) + "\n0\n";
  StepHarness h(children_keys("99", children));
  ASSERT_EQ(h.run(DependentChildren), Ending::returned);
  EXPECT_EQ(h.ret().children.size(), 99u);
  EXPECT_EQ(h.ret().children.back().name, "C99");
  EXPECT_EQ(h.ret().line304, 2 * 417 + 97 * 834);
}

TEST(DependentChildrenScreen, SpecialWordingPointsToSchedule6AndPage2) {
  StepHarness h(children_keys("0", ""));
  h.ret().return_form = "SPECIAL";
  ASSERT_EQ(h.run(DependentChildren), Ending::returned);
  EXPECT_EQ(h.ret().sched6_used, 1);
  const Screen* seen = h.seen_showing("[ Press any key to return to page 2 ]");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(row_of(*seen, 4),
            at_column("", 16, "See Schedule 6 - Calculation of Personal Amounts"));
  // The line starts in grey at column 16 with "See " and changes colour four columns on, where
  // "Schedule 6" begins.
  EXPECT_EQ(seen->at(4, 16).colour, colour::grey);
  EXPECT_EQ(seen->at(4, 20).colour, colour::light_magenta);
  EXPECT_EQ(seen->at(6, 1).colour, colour::grey);
  EXPECT_EQ(find_row(*seen, "See bottom of page 2"), 0);
}

TEST(DependentChildrenScreen, NamesAreTheFirstItemOfTheLine) {
  // Leading blanks are dropped and the comma ends the name, so JOHN is not kept. Backspace comes
  // at an empty income prompt, where there is nothing to erase, and 2000 is still read in full.
  StepHarness h(children_keys("1", "  SMITH, JOHN\n<Bksp>2000\n"));
  ASSERT_EQ(h.run(DependentChildren), Ending::returned);
  ASSERT_EQ(h.ret().children.size(), 1u);
  EXPECT_EQ(h.ret().children[0].name, "SMITH");
  EXPECT_EQ(h.ret().children[0].income, 2000.0f);
  EXPECT_EQ(h.ret().line304, 417);
}

}  // namespace
}  // namespace quill
