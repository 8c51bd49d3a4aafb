// The savings-bonds calculator: the interest of one series by method, the
// cashed bonds against the interest already reported, and the menu as the
// user drives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "both_forms/csb_interest_calculator.h"
#include "harness.h"
#include "worked_out.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::field_at;
using testing::StepHarness;
using testing::expect_workings_hold;


// The compute functions take no rates as arguments, so a test that calls them directly needs the
// rate table on the return first.
TaxReturn with_table_rates() {
  TaxReturn r{};
  StoreCsbRateTable(r);
  return r;
}

// Interest is the face value in hundreds times the rate the method selects. For S44 with 1000,
// that is 10 * 9.21 = 92.10 under annual accrual and 10 * 32.05 = 320.50 on a change from cash.
// Part hundreds count in proportion: 250 of S42 gives 2.5 * 11.06 = 27.65.
TEST(CsbSeries, UncashedInterestByMethod) {
  struct Case {
    const char* what;
    // A pointer to member names the series, so one loop can set, compute and read back whichever
    // entry the case picks.
    CsbSeriesEntry TaxReturn::*series;
    double face_value;
    CsbMethod method;
    double hundreds;
    double interest;
  };
  const Case cases[] = {
      {"S44 accrual (worked example)", &TaxReturn::csb_s44, 1000, CsbMethod::annual_accrual, 10,
       92.10},
      {"S44 change of method", &TaxReturn::csb_s44, 1000, CsbMethod::change_from_cash, 10, 320.50},
      {"S43 accrual", &TaxReturn::csb_s43, 1000, CsbMethod::annual_accrual, 10, 101.50},
      {"S43 change: the same rate", &TaxReturn::csb_s43, 1000, CsbMethod::change_from_cash, 10,
       101.50},
      {"S42 fractional hundreds", &TaxReturn::csb_s42, 250, CsbMethod::annual_accrual, 2.5, 27.65},
      {"S41 change of method", &TaxReturn::csb_s41, 300, CsbMethod::change_from_cash, 3, 124.41},
      {"negative face value is not floored", &TaxReturn::csb_s44, -100, CsbMethod::annual_accrual,
       -1, -9.21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r = with_table_rates();
    (r.*c.series).uncashed_face_value = c.face_value;
    ComputeCsbUncashedInterest(r, c.series, c.method);
    const CsbSeriesEntry& e = r.*c.series;
    EXPECT_DOUBLE_EQ(e.uncashed_hundreds, c.hundreds);
    // The rates are stored in single precision, so ten hundreds at 9.21 miss 92.10 by a few
    // millionths; an exact comparison would fail.
    EXPECT_NEAR(e.uncashed_interest, c.interest, 1e-5);
    expect_workings_hold(r);
  }
}

// Prior interest is the hundreds times the series' prior rate, and only the excess of the slip
// over it is reported. For S44 with 500 cashed, 5 * 22.84 = 114.20, so a slip of 150 leaves 35.80,
// while a slip of 100 would leave -14.20 and gives 0.
TEST(CsbSeries, CashedInterestIsTheSlipLessPriorInterestNeverBelowZero) {
  struct Case {
    const char* what;
    CsbSeriesEntry TaxReturn::*series;
    double face_value;
    double t600;
    double prior_total;
    double interest;
  };
  const Case cases[] = {
      {"S44 worked example", &TaxReturn::csb_s44, 500, 150, 114.20, 35.80},
      {"slip below prior interest", &TaxReturn::csb_s44, 500, 100, 114.20, 0},
      {"S40 matured", &TaxReturn::csb_s40, 1000, 800, 732.50, 67.50},
      {"fractional hundreds", &TaxReturn::csb_s43, 250, 100, 88.325, 11.675},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r = with_table_rates();
    (r.*c.series).cashed_face_value = c.face_value;
    (r.*c.series).t600_amount = c.t600;
    ComputeCsbCashedInterest(r, c.series);
    expect_workings_hold(r);
    const CsbSeriesEntry& e = r.*c.series;
    EXPECT_DOUBLE_EQ(e.cashed_hundreds, c.face_value / 100);
    EXPECT_NEAR(e.prior_interest_total, c.prior_total, 1e-4);
    EXPECT_NEAR(e.cashed_interest, c.interest, 1e-4);
    // The near comparison alone would let a tiny negative amount pass, so the floor at zero is
    // checked separately.
    EXPECT_GE(e.cashed_interest, 0);
  }
}

TEST(CsbRateTable, HoldsTheSinglePrecisionRatesInEveryCopy) {
  TaxReturn r{};
  StoreCsbRateTable(r);
  EXPECT_EQ(r.csb_units_divisor, 100);
  // These comparisons are exact: a rate kept as the double 9.21 would fail. For S44 the change
  // rate equals the accrual rate plus the prior rate, 9.21 + 22.84 = 32.05, but this does not hold
  // for S43, S42 or S41, so one rate cannot be derived from the others.
  EXPECT_EQ(r.csb_rate_s44_accrual, double(9.21f));
  EXPECT_EQ(r.csb_rate_s44_change, double(32.05f));
  EXPECT_EQ(r.csb_rate_s44_prior, double(22.84f));
  EXPECT_EQ(r.csb_rate_s43_accrual, double(10.15f));
  EXPECT_EQ(r.csb_rate_s43_change, double(10.15f));
  EXPECT_EQ(r.csb_rate_s43_prior, double(35.33f));
  EXPECT_EQ(r.csb_rate_s42_accrual, double(11.06f));
  EXPECT_EQ(r.csb_rate_s42_change, double(25.38f));
  EXPECT_EQ(r.csb_rate_s42_prior, double(47.51f));
  EXPECT_EQ(r.csb_rate_s41_accrual, double(11.92f));
  EXPECT_EQ(r.csb_rate_s41_change, double(41.47f));
  EXPECT_EQ(r.csb_rate_s41_prior, double(58.94f));
  EXPECT_EQ(r.csb_rate_s40_prior, double(73.25f));
  // The entries carry the same rates; matured S40 only the prior rate.
  EXPECT_EQ(r.csb_s42.accrual_rate, r.csb_rate_s42_accrual);
  EXPECT_EQ(r.csb_s41.change_method_rate, r.csb_rate_s41_change);
  EXPECT_EQ(r.csb_s44.prior_interest_rate, r.csb_rate_s44_prior);
  EXPECT_EQ(r.csb_s40.prior_interest_rate, r.csb_rate_s40_prior);
  // S40 has no uncashed interest to accrue, so its accrual rate stays zero.
  EXPECT_EQ(r.csb_s40.accrual_rate, 0);
}

TEST(CsbCompoundInterest, AddsUncashedAndCashedInterestOfEverySeries) {
  TaxReturn r{};
  // The flags are set to 1, the value the menu leaves for a chosen series, so that each entry
  // below belongs to a selected series.
  for (float TaxReturn::*selected : {&TaxReturn::csb_s44_selected, &TaxReturn::csb_s43_selected,
                                     &TaxReturn::csb_s42_selected, &TaxReturn::csb_s41_selected,
                                     &TaxReturn::csb_s40_selected})
    r.*selected = 1;
  // The amounts are successive powers of two, so the total shows which terms went in. All nine
  // give 511; leaving out the cashed interest of S43, for example, would give 503.
  r.csb_s44 = {.uncashed_interest = 1, .cashed_interest = 2};
  r.csb_s43 = {.uncashed_interest = 4, .cashed_interest = 8};
  r.csb_s42 = {.uncashed_interest = 16, .cashed_interest = 32};
  r.csb_s41 = {.uncashed_interest = 64, .cashed_interest = 128};
  r.csb_s40 = {.cashed_interest = 256};
  r.csb_s45_interest = 1000;      // entered totals are not compound interest
  r.csb_regular_interest = 2000;
  ComputeCsbCompoundInterest(r);
  EXPECT_EQ(r.csb_compound_interest, 511);
  expect_workings_hold(r);
}

TEST(CsbCalculatorScreens, MenuLayout) {
  // The single key 8 leaves the menu at once, so the run shows nothing but the menu itself.
  StepHarness h("8");
  ASSERT_EQ(h.run(CsbInterestCalculator), StepHarness::Ending::returned);
  // The menu has to come from the recorded screens, because the final screen is already blank when
  // the calculator returns.
  const Screen* menu = h.seen_showing("CANADA SAVINGS BONDS (CSB)");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(column_of(*menu, 1, "CANADA SAVINGS BONDS (CSB)"), 27);
  EXPECT_EQ(menu->at(1, 27).colour, colour::light_magenta);
  EXPECT_EQ(column_of(*menu, 4, "Compound Interest \"C\" Bonds"), 27);
  EXPECT_EQ(menu->at(4, 27).colour, colour::grey);
  EXPECT_EQ(column_of(*menu, 5, "Select series you are going to claim interest on."), 16);

  const char* choices[] = {"<1>   Series S45 (1990) and later", "<2>   Series S44 (1989)",
                           "<3>   Series S43 (1988)",           "<4>   Series S42 (1987)",
                           "<5>   Series S41 (1986)",           "<6>   Series S40 (1985)       [matured]"};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(choices[i]);
    // Choices stand on every second row, from 7 to 17, and the row below each must be blank. In
    // each choice only the digit, at column 26, is yellow; the brackets on either side stay grey.
    const int row = 7 + 2 * i;
    EXPECT_EQ(column_of(*menu, row, choices[i]), 25);
    EXPECT_EQ(menu->at(row, 25).colour, colour::grey);
    EXPECT_EQ(menu->at(row, 26).colour, colour::yellow);
    EXPECT_EQ(menu->at(row, 27).colour, colour::grey);
    EXPECT_EQ(testing::row_of(*menu, row + 1), "");
  }
  // The last two choices share row 21, so their digits fall at columns 4 and 50, one past each
  // opening bracket.
  EXPECT_EQ(column_of(*menu, 21, "<7> Regular Interest \"R\" Bonds"), 3);
  EXPECT_EQ(column_of(*menu, 21, "<8>   Exit CSB calculations"), 49);
  EXPECT_EQ(menu->at(21, 4).colour, colour::yellow);
  EXPECT_EQ(menu->at(21, 50).colour, colour::yellow);
  EXPECT_EQ(menu->at(21, 51).colour, colour::grey);
  // The calculator clears the screen when it leaves.
  EXPECT_EQ(h.screen().text(), Screen{}.text());
}

TEST(CsbCalculatorScreens, WorkedExampleForS44) {
  // Choices and yes/no answers are single keys with no Enter, while amounts end with a newline. A
  // key too many or too few would shift every later answer to the wrong prompt.
  StepHarness h(
      "2"          // S44
      "y1000\n"    // uncashed, face value
      "a"          // annual accrual
      "y500\n150\n" // cashed, face value, T600 slip
      " "          // press any key
      "8");
  ASSERT_EQ(h.run(CsbInterestCalculator), StepHarness::Ending::returned);
  const TaxReturn& r = h.ret();
  // The uncashed part is 10 * 9.21 = 92.10 and the cashed part is 150 - 5 * 22.84 = 35.80;
  // together they make the compound interest of 127.90.
  EXPECT_NEAR(r.csb_s44.uncashed_interest, 92.10, 1e-5);
  EXPECT_NEAR(r.csb_s44.cashed_interest, 35.80, 1e-5);
  EXPECT_NEAR(r.csb_compound_interest, 127.90, 1e-5);
  EXPECT_EQ(r.csb_s44.uncashed_face_value, 1000);
  EXPECT_EQ(r.csb_s44.t600_amount, 150);
  EXPECT_EQ(r.csb_s44_selected, 1);
  EXPECT_EQ(r.csb_s43_selected, 0);
  // The chart flag is 1 here, where there is compound interest to report, and 0 in the tests that
  // leave with none.
  EXPECT_EQ(r.csb_chart_needed, 1);

  // What the user read before pressing the last key of the series.
  const Screen* seen = h.seen_showing("Interest to report for cashed bonds");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(column_of(*seen, 1, "SERIES S44 (1989) COMPOUND INTEREST BONDS"), 20);
  EXPECT_EQ(column_of(*seen, 4, "Are you reporting interest from UNCASHED Bonds ?   Y OR N"), 12);
  const int face = find_row(*seen, "Please enter face value for uncashed bonds");
  // row_text is indexed from 0 while screen columns count from 1, so index 59 is column 60, where
  // the amount entry begins.
  EXPECT_EQ(seen->row_text(face)[59], '$');
  const int method = find_row(*seen, "Please select your method of reporting interest");
  EXPECT_EQ(column_of(*seen, method, "Please select"), 15);
  EXPECT_EQ(column_of(*seen, method + 2, "<A> Use annual accrual method"), 20);
  EXPECT_EQ(seen->at(method + 2, 21).colour, colour::yellow);
  EXPECT_EQ(column_of(*seen, method + 3, "<C> Change from cash method to accrual method"), 20);
  const int uncashed = find_row(*seen, "Interest to report for uncashed bonds");
  EXPECT_EQ(column_of(*seen, uncashed, "Interest to report"), 10);
  // The amount is right-aligned in a field of twelve characters starting at column 67, so the
  // leading spaces are part of the check.
  EXPECT_EQ(field_at(*seen, uncashed, 67), "      $92.10");
  // The prompt for the slip runs over two rows, and the entry stands on the second, beside the
  // text searched for here.
  const int t600 = find_row(*seen, " T600 slip for these bonds");
  EXPECT_EQ(testing::row_of(*seen, t600 - 1), "Please enter the amount shown on your");
  EXPECT_EQ(seen->row_text(t600)[59], '$');
  const int cashed = find_row(*seen, "Interest to report for cashed bonds");
  EXPECT_EQ(field_at(*seen, cashed, 67), "      $35.80");
  EXPECT_EQ(testing::row_of(*seen, cashed + 2), "[ Press any key to continue ]");
}

TEST(CsbCalculatorScreens, S40AsksOnlyTheCashedQuestion) {
  // The keys are 6 for the series, y, the face value, the slip amount, a key to continue and 8 to
  // leave. The interest is 800 - 10 * 73.25 = 67.50.
  StepHarness h("6y1000\n800\n 8");
  ASSERT_EQ(h.run(CsbInterestCalculator), StepHarness::Ending::returned);
  const Screen* seen = h.seen_showing("Are you reporting interest from CASHED Bonds");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(column_of(*seen, 1, "SERIES S40 (1985) COMPOUND INTEREST BONDS"), 20);
  EXPECT_EQ(testing::row_of(*seen, 2), "");
  EXPECT_EQ(column_of(*seen, 3, "Are you reporting interest from CASHED Bonds ?   Y OR N"), 12);
  EXPECT_EQ(find_row(*seen, "UNCASHED"), 0);
  // The check above covers one screen; this one covers every recorded screen, so the uncashed
  // question was not asked and then wiped.
  EXPECT_EQ(h.seen_showing("UNCASHED"), nullptr);
  EXPECT_EQ(h.ret().csb_s40_selected, 1);
  EXPECT_NEAR(h.ret().csb_s40.cashed_interest, 67.50, 1e-4);
  EXPECT_NEAR(h.ret().csb_compound_interest, 67.50, 1e-4);
}

TEST(CsbCalculatorScreens, MethodChoiceWaitsForAOrC) {
  // 1, 8, x and Enter are not methods; C is. N to the cashed question goes
  // straight back to the menu without a wait.
  StepHarness h("3y1000\n18x\nc" "n" "8");
  ASSERT_EQ(h.run(CsbInterestCalculator), StepHarness::Ending::returned);
  EXPECT_NEAR(h.ret().csb_s43.uncashed_interest, 101.50, 1e-5);
  // The 1 and the 8 typed at the method prompt were not taken as menu choices: no S45 amount was
  // entered, and the run went on to the interest.
  EXPECT_EQ(h.ret().csb_s45_interest, 0);
  EXPECT_NEAR(h.ret().csb_compound_interest, 101.50, 1e-5);
  // The ignored keys were read with the same screen showing.
  const auto& shots = h.terminal().snapshots();
  std::vector<const Screen*> method_reads;
  // Picks the screens recorded while the method prompt was waiting: the choices are already
  // showing, but the interest that follows the answer is not.
  for (const auto& shot : shots)
    if (find_row(shot.screen, "<C> Change from cash method") != 0 &&
        find_row(shot.screen, "Interest to report for uncashed") == 0)
      method_reads.push_back(&shot.screen);
  // One screen for each key read at the prompt: 1, 8, x, Enter and the accepted c.
  ASSERT_EQ(method_reads.size(), 5u);
  // Identical screens mean that an ignored key is not echoed and does not move anything.
  for (const Screen* read : method_reads) EXPECT_EQ(*read, *method_reads.front());
}

TEST(CsbCalculatorScreens, ChoosingASeriesAgainReplacesItEntirely) {
  // The first visit fills in both halves of S44. The second answers n to both questions, which
  // returns to the menu without a key to continue, so 8 follows directly.
  StepHarness h("2y1000\nay500\n150\n " "2nn" "8");
  ASSERT_EQ(h.run(CsbInterestCalculator), StepHarness::Ending::returned);
  const CsbSeriesEntry& e = h.ret().csb_s44;
  EXPECT_EQ(e.uncashed_face_value, 0);
  EXPECT_EQ(e.uncashed_hundreds, 0);
  EXPECT_EQ(e.uncashed_interest, 0);
  EXPECT_EQ(e.cashed_face_value, 0);
  EXPECT_EQ(e.t600_amount, 0);
  EXPECT_EQ(e.prior_interest_total, 0);
  EXPECT_EQ(e.cashed_interest, 0);
  EXPECT_EQ(e.accrual_rate, double(9.21f));  // the rates stay
  // The total is worked out again from the cleared entry, so neither the 127.90 of the first visit
  // nor its chart flag survives.
  EXPECT_EQ(h.ret().csb_compound_interest, 0);
  EXPECT_EQ(h.ret().csb_chart_needed, 0);
}

TEST(CsbCalculatorScreens, SlipTotalsAndLeavingWithNoCompoundInterest) {
  // 9 and F1 just show the menu again.
  StepHarness h("1" "40\n " "9<F1>" "7" "25.5\n " "8");
  h.ret().csb_compound_interest = 55;  // recomputed on leaving
  ASSERT_EQ(h.run(CsbInterestCalculator), StepHarness::Ending::returned);
  EXPECT_EQ(h.ret().csb_s45_interest, 40);
  EXPECT_EQ(h.ret().csb_regular_interest, 25.5);
  // The 40 and the 25.5 stay in their own fields and do not enter the compound total, which drops
  // from the stale 55 to 0.
  EXPECT_EQ(h.ret().csb_compound_interest, 0);
  EXPECT_EQ(h.ret().csb_chart_needed, 0);
  // The rates are on the return even though no compound series was chosen.
  EXPECT_EQ(h.ret().csb_rate_s41_prior, double(58.94f));
  // 9 and F1 answer nothing: an answers file keeps only the choices and the
  // amounts, so that keys held down at the menu cannot swell it.
  std::vector<std::string> answers;
  // Line answers are listed as their text and keys as one character. A key without a character,
  // such as F1, would appear as <F>, so a recorded one could not go unnoticed.
  for (const Answer& a : h.session().console.answers().answers())
    answers.push_back(a.kind == Answer::Kind::line ? a.line : a.key.ch != 0 ? std::string(1, char(a.key.ch)) : "<F>");
  // The spaces that answer the prompts to continue are kept too; only the 9 and F1 are absent.
  EXPECT_EQ(answers, (std::vector<std::string>{"1", "40", " ", "7", "25.5", " ", "8"}));

  const Screen* s45 = h.seen_showing("Amounts for Series S45 (1990) and later bonds");
  ASSERT_NE(s45, nullptr);
  EXPECT_EQ(column_of(*s45, 1, "Amounts for Series S45 (1990) and later bonds"), 20);
  EXPECT_EQ(testing::row_of(*s45, 3), "Enter total amount of interest");
  EXPECT_EQ(column_of(*s45, 4, "(total of all T5 slips)"), 1);
  // The entry shows what was typed after the dollar sign at column 60, without padding or cents.
  EXPECT_EQ(s45->row_text(4).substr(59, 3), "$40");
  EXPECT_EQ(testing::row_of(*s45, 8), "[ Press any key to continue ]");

  const Screen* regular = h.seen_showing("AMOUNTS FOR REGULAR INTEREST \"R\" BONDS");
  ASSERT_NE(regular, nullptr);
  EXPECT_EQ(column_of(*regular, 1, "AMOUNTS FOR REGULAR INTEREST \"R\" BONDS"), 20);
  EXPECT_EQ(testing::row_of(*regular, 3), "Enter total amount of interest for \"R\" type bonds");
  EXPECT_EQ(regular->row_text(4).substr(59, 5), "$25.5");
  EXPECT_EQ(column_of(*regular, 4, "(total of T5 slips)"), 1);
}

}  // namespace
}  // namespace quill
