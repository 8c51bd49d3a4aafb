// Schedule 1: tax by the three brackets, basic federal tax with the dividend
// credit, the foreign tax credit and the individual surtax, as computed and
// as the user reads them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "federal/schedule1_calculation.h"
#include "harness.h"
#include "shown_rows.h"
#include "worked_out.h"

namespace quill {
namespace {

using testing::at_column;
using testing::expect_rows;
using testing::find_row;
using testing::row_of;
using testing::ShownRow;
using testing::StepHarness;
using testing::worked_out;
using Taken = std::vector<std::pair<std::string, bool>>;

const YearParameters kYear = LoadYearParameters();

TEST(Schedule1Brackets, BaseRemainderAndRate) {
  struct Case {
    double taxable, base, tax_on_base, remaining, rate_percent, tax_on_remaining, income_tax;
    const char* rate_shown;
  };
  // The rates are floats widened to double, so the expected percents must be built the same way. A
  // plain 26.0 or 29.0 would fail the exact comparison below.
  const double r26 = 100 * double(0.26f), r29 = 100 * double(0.29f);
  // Up to 29,590 the whole income is the base and is taxed at 17%. Above that the base tax is a
  // fixed whole-dollar figure: 40,000 gives 5,030 + 26% of 10,410 = 7,736.60. So 29,590 itself
  // gives 5,030.30, but one dollar more starts from 5,030. Likewise 59,180 gives 12,723.40 through
  // the middle bracket, while the top bracket starts from 12,724.
  const Case cases[] = {
      {20000, 20000, 3400, 0, 0, 0, 3400, " 0"},
      {29590, 29590, 5030.30, 0, 0, 0, 5030.30, " 0"},  // 29,590 itself is still 17%
      {40000, 29590, 5030, 10410, r26, 2706.60, 7736.60, "26"},
      {59180, 29590, 5030, 29590, r26, 7693.40, 12723.40, "26"},  // still the middle bracket
      {70000, 59180, 12724, 10820, r29, 3137.80, 15861.80, "29"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxable);
    TaxReturn r{};
    r.line260 = c.taxable;
    ComputeBracketTax(r, kYear);
    // Base, remainder and percent are compared exactly. The taxes get a tolerance because the
    // float rates are slightly off: 0.26f on 29,590 differs from 7,693.40 by about 0.0003.
    EXPECT_EQ(r.sched1_bracket_base, c.base);
    EXPECT_NEAR(r.sched1_tax_on_base, c.tax_on_base, 1e-3);
    EXPECT_EQ(r.sched1_remaining, c.remaining);
    EXPECT_EQ(r.sched1_rate_percent, c.rate_percent);
    EXPECT_NEAR(r.sched1_tax_on_remaining, c.tax_on_remaining, 1e-3);
    EXPECT_NEAR(r.sched1_income_tax, c.income_tax, 1e-3);
    // The mask rounds the stored 25.99999904... to "26" and pads a zero rate to two places, which
    // is why the expected text is " 0".
    EXPECT_EQ(format_amount(kYear.mask_two_digits, r.sched1_rate_percent), c.rate_shown);
    // All three rates are stored whichever bracket applies, even at 20,000 where only the lowest
    // is used.
    EXPECT_EQ(r.federal_rate_low, double(0.17f));
    EXPECT_EQ(r.federal_rate_middle, double(0.26f));
    EXPECT_EQ(r.federal_rate_high, double(0.29f));
  }
  // The stored percent keeps the widened rate's digits.
  EXPECT_EQ(r29, 28.999999165534973);
}

TEST(Schedule1BasicFederalTax, DividendCreditAndFloor) {
  struct Case {
    double income_tax, line500, line350, line120, line504;
    double line502, line506;
  };
  const Case cases[] = {
      {7736.60, 0, 1097.52, 1500, 0, 199.999995, 6439.080005},
      {7736.60, 100, 1097.52, 0, 39.08, 0, 6700},
      {3400, 0, 5000, 0, 0, 0, 0},  // credits above the tax: 0, not negative
  };
  for (const Case& c : cases) {
    TaxReturn r{};
    r.sched1_income_tax = c.income_tax;
    r.sched1_line500 = c.line500;
    r.line350 = c.line350;
    r.line120 = c.line120;
    r.sched1_line504 = c.line504;
    ComputeBasicFederalTax(r);
    EXPECT_NEAR(r.sched1_line502, c.line502, 1e-9);
    EXPECT_NEAR(r.sched1_line506, c.line506, 1e-6);
  }
  // The stored credit stays unrounded at 199.999995; only the amount mask turns it into $200.00.
  TaxReturn r{};
  r.line120 = 1500;
  ComputeBasicFederalTax(r);
  EXPECT_EQ(format_amount(kYear.mask_amount, r.sched1_line502), "     $200.00");
}

TEST(Schedule1ForeignCredit, ProportionLimitAndTreaty) {
  struct Case {
    const char* what;
    double line506, line507, line508, treaty, net_income;
    bool rows;
    double foreign_calc, line509, line406;
  };
  const Case cases[] = {
      {"no foreign income or tax", 4000, 0, 0, 0, 10000, false, 0, 0, 4000},
      {"proportion 800, tax paid 500", 4000, 500, 2000, 0, 10000, true, 800, 500, 3500},
      {"proportion 300, tax paid 500", 4000, 500, 750, 0, 10000, true, 300, 300, 3700},
      {"treaty-exempt income reduces both", 4000, 1000, 3000, 1000, 11000, true, 800, 800, 3200},
      {"net income 0: nothing to divide by", 4000, 500, 2000, 0, 0, true, 0, 0, 4000},
      {"credit above the tax: line 406 floored", 100, 5000, 10000, 0, 10000, true, 100, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.sched1_line506 = c.line506;
    r.sched1_line507 = c.line507;
    r.sched1_line508 = c.line508;
    r.line256_treaty_exempt = c.treaty;
    r.line236 = c.net_income;
    ComputeForeignTaxCredit(r);
    EXPECT_EQ(has_foreign_credit_rows(r), c.rows);
    EXPECT_NEAR(r.sched1_foreign_calc, c.foreign_calc, 1e-9);
    EXPECT_NEAR(r.sched1_line509, c.line509, 1e-9);
    EXPECT_NEAR(r.line406, c.line406, 1e-9);
  }
  // Net income below line 508 takes off the deductions that are not earned
  // abroad, and is never negative.
  TaxReturn r{};
  // The six deductions have different amounts, so leaving one out shows in the total: 20,000 -
  // (1,000 + 2,000 + 3,000 + 4,000 + 5,000 + 500) = 4,500.
  r.sched1_line506 = 4000;
  r.sched1_line508 = 1000;
  r.line236 = 20000;
  r.line253 = 1000;
  r.line248 = 2000;
  r.line249 = 3000;
  r.line147 = 4000;
  r.line254 = 5000;
  r.line256_treaty_exempt = 500;
  ComputeForeignTaxCredit(r);
  EXPECT_EQ(r.sched1_net_income_508, 4500);
  // The same return is used again on purpose. The first call left a calculation of about 444.44
  // (4,000 x 500 / 4,500), so a second call that skipped the assignment instead of storing 0 would
  // be caught.
  r.line236 = 1000;
  ComputeForeignTaxCredit(r);
  EXPECT_EQ(r.sched1_net_income_508, 0);
  EXPECT_EQ(r.sched1_foreign_calc, 0);

  // A tiny net income against the largest typed foreign income: no
  // infinity or NaN reaches the return.
  for (const double tax : {0.0, 4000.0}) {
    // 1e15 / 1e-300 is beyond the range of a double and becomes infinity. A tax of 4,000 times
    // that stays infinite, while a tax of 0 times it is NaN, so both taxes are needed.
    TaxReturn big{};
    big.sched1_line506 = tax;
    big.sched1_line507 = 1e15;
    big.sched1_line508 = 1e15;
    big.line236 = 1e-300;
    ComputeForeignTaxCredit(big);
    EXPECT_TRUE(std::isfinite(big.sched1_foreign_calc));
    EXPECT_TRUE(std::isfinite(big.line406));
    EXPECT_GE(big.line406, 0);
  }
}

TEST(Schedule1Surtax, TwoPartsAndTheCredits) {
  struct Case {
    double line506, fwd_avg, line511, line518;
    double amount_a, general, high, line510, line517, line419;
  };
  const Case cases[] = {
      {10000, 0, 0, 0, 10000, 450, 0, 450, 450, 450},
      {20000, 0, 0, 0, 20000, 900, 375, 1275, 1275, 1275},
      {20000, 5000, 100, 75, 15000, 675, 125, 800, 700, 625},
      {1000, 2000, 0, 0, 0, 0, 0, 0, 0, 0},       // amount A floored
      {10000, 0, 500, 0, 10000, 450, 0, 450, 0, 0},  // line 517 floored
      {10000, 0, 0, 500, 10000, 450, 0, 450, 450, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line506);
    TaxReturn r{};
    r.sched1_line506 = c.line506;
    r.sched1_fwd_avg_credit = c.fwd_avg;
    r.sched1_line511 = c.line511;
    r.sched1_line518 = c.line518;
    ComputeSchedule1Surtax(r, kYear);
    EXPECT_EQ(r.sched1_amount_a, c.amount_a);
    EXPECT_NEAR(r.sched1_surtax_general, c.general, 1e-3);
    EXPECT_NEAR(r.sched1_surtax_high, c.high, 1e-3);
    EXPECT_NEAR(r.sched1_line510, c.line510, 1e-3);
    EXPECT_NEAR(r.sched1_line517, c.line517, 1e-3);
    EXPECT_NEAR(r.line419, c.line419, 1e-3);
  }
}

// The working of each figure names the bracket the tax was taken in and,
// for the foreign credit, whether the tax paid limited it.
TEST(Schedule1Workings, NameTheBracketAndTheLimitTaken) {
  // The branches are the questions in the order they are asked, with their answers. The top
  // bracket is asked about first, so 70,000 records one question and lower incomes record two.
  struct Bracket {
    double taxable;
    Taken branches;
    const char* tax_on_remaining;
  };
  const Bracket brackets[] = {
      {20000,
       {{"Taxable income is over the 26% bracket", false}, {"Taxable income is over the 17% bracket", false}},
       "0"},
      {40000,
       {{"Taxable income is over the 26% bracket", false}, {"Taxable income is over the 17% bracket", true}},
       "0.25999999046325684 * [Schedule 1 on remaining]"},
      {70000, {{"Taxable income is over the 26% bracket", true}}, "0.28999999165534973 * [Schedule 1 on remaining]"},
  };
  for (const Bracket& c : brackets) {
    SCOPED_TRACE(c.taxable);
    TaxReturn r{};
    r.line260 = c.taxable;
    ComputeBracketTax(r, kYear);
    const WrittenWorking tax = worked_out(r, &TaxReturn::sched1_tax_on_remaining);
    EXPECT_EQ(testing::branches_of(tax), c.branches);
    EXPECT_EQ(tax.expression, c.tax_on_remaining);
    // The sum is worded the same in each bracket; at 20,000 the part on the remainder is simply 0.
    EXPECT_EQ(worked_out(r, &TaxReturn::sched1_income_tax).expression,
              "[Schedule 1 tax on remaining] + [Schedule 1 tax on the first]");
    testing::expect_workings_hold(r);
  }

  struct Foreign {
    const char* what;
    double line507, line508, net_income;
    Taken branches;
    const char* line509;
  };
  const Foreign foreign[] = {
      {"the tax paid limits the credit", 500, 2000, 10000,
       {{"There is foreign income or foreign tax paid", true},
        {"The calculation is more than the foreign tax paid (line 507)", true}},
       "[Schedule 1 line 507]"},
      {"the credit as worked out", 500, 750, 10000,
       {{"There is foreign income or foreign tax paid", true},
        {"The calculation is more than the foreign tax paid (line 507)", false}},
       "[Schedule 1 total below line 507]"},
      {"no foreign income or tax", 0, 0, 10000, {{"There is foreign income or foreign tax paid", false}}, "0"},
  };
  for (const Foreign& c : foreign) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.sched1_line506 = 4000;
    r.sched1_line507 = c.line507;
    r.sched1_line508 = c.line508;
    r.line236 = c.net_income;
    ComputeForeignTaxCredit(r);
    const WrittenWorking line509 = worked_out(r, &TaxReturn::sched1_line509);
    EXPECT_EQ(testing::branches_of(line509), c.branches);
    EXPECT_EQ(line509.expression, c.line509);
    testing::expect_workings_hold(r);
  }

  // Net income of 0 below line 508: the proportion is not taken.
  TaxReturn r{};
  r.sched1_line506 = 4000;
  r.sched1_line507 = 500;
  r.sched1_line508 = 2000;
  ComputeForeignTaxCredit(r);
  const WrittenWorking calc = worked_out(r, &TaxReturn::sched1_foreign_calc);
  EXPECT_EQ(calc.expression, "0");
  EXPECT_EQ(testing::branches_of(calc),
            (Taken{{"There is foreign income or foreign tax paid", true}, {"Net income below line 508 is not 0", false}}));
  testing::expect_workings_hold(r);
}

// Taxable income 40,000, credits 1,097.52, dividends 1,500: basic federal
// tax 7,736.60 - 1,297.52 = 6,439.08. Foreign tax 500 on foreign income
// 3,000 of which 1,000 is treaty-exempt: 6,639.08 x 2,000 / 44,000 =
// 301.78, under the 500 paid. Surtax 4.5% of 6,439.08 = 289.76.
TEST(Schedule1Screen, EveryRowWhereTheUserReadsIt) {
  StepHarness h("\n\n500\n3000\nx\n\n\nx" "x\n\n\nnx");
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line260 = 40000;
  r.line350 = 1097.52;
  r.line120 = 1500;
  r.line236 = 45000;
  r.line256_treaty_exempt = 1000;
  // Stops the test here if the step did not return, since the figures and screens below would then
  // mean little.
  ASSERT_EQ(h.run(Schedule1Calculation), StepHarness::Ending::returned);
  EXPECT_EQ(r.sched1_done, 1);
  EXPECT_NEAR(r.sched1_line509, 301.78, 5e-3);
  EXPECT_NEAR(r.line406, 6137.30, 5e-3);
  EXPECT_NEAR(r.line419, 289.76, 5e-3);
  EXPECT_NE(r.line428, 0);  // the Ontario tax ran at the end
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen* top = h.first_seen_showing("Add: Tax adjustments  (line 500)");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(row_of(*top, 1), "Schedule 1 - Detailed Tax Calculation");
  EXPECT_EQ(top->at(1, 1).colour, colour::light_magenta);
  EXPECT_EQ(top->at(3, 1).colour, colour::grey);
  EXPECT_EQ(row_of(*top, 2), "");
  EXPECT_EQ(row_of(*top, 4),
            "On the first   $29,590.00 tax is           $5,030.00");
  EXPECT_EQ(row_of(*top, 5), "On remaining   $10,410.00 tax at 26% is    $2,706.60");

  // Calculated amounts fill a mask 12 characters wide, so those starting at column 67 end at
  // column 78 whatever their size. A prompt answered with Enter alone keeps its bare "$".
  const ShownRow rows[] = {
      {"Taxable Income from line 400 on page 4", 1, 67, "  $40,000.00"},
      {"Total Federal Income tax on Taxable Income ", 10, 67, "   $7,736.60"},
      {"Add: Tax adjustments  (line 500)", 8, 70, "$"},
      {"Total  (below line 500)", 17, 67, "   $7,736.60"},
      {"Total non-refundable credits (line 501)", 1, 67, "   $1,097.52"},
      {" Federal dividend tax credit (line 502)", 1, 67, "     $200.00"},
      {"Minimum Tax carry-over (line 504)", 7, 70, "$"},
      {"Total of above credits  (below line 504)", 6, 67, "   $1,297.52"},
      {"BASIC FEDERAL TAX  (line 506)", 11, 67, "   $6,439.08"},
      {"Income tax paid to Foreign country (line 507)", 1, 60, "$500"},
      {"Total Net Foreign Income  (line 508)", 10, 60, "$3000"},
      {"Total Net Foreign Income will be reduced by    $1,000.00", 1, 1, ""},
      {"which you claimed exempt due to a Tax treaty.", 1, 1, ""},
      {"Net income  (below line 508)", 18, 60, "  $44,000.00"},
      {"(x) Basic Federal Tax plus Dividend Tax Credit", 1, 60, "   $6,639.08"},
      {"Total of calculation    (below line 507)", 1, 67, "     $301.78"},
      {"Total of calculation    (line 509)", 1, 67, "     $301.78"},
      {"FEDERAL TAX (line 406)", 24, 67, "   $6,137.30"},
      {"Basic Federal Tax  (from line 506)", 1, 67, "   $6,439.08"},
      {"Forward Averaging Tax Credit", 1, 70, "$"},
      {"Amount (A)", 50, 67, "   $6,439.08"},
      {"Add: 1. Amount (A)   $6,439.08 X 4.5%", 1, 67, "     $289.76"},
      {"     2. Amount (A)   $6,439.08 minus $12,500 X 5%", 1, 67, "       $0.00"},
      {"Individual Surtax     (line 510)", 13, 67, "     $289.76"},
      {"Additional Foreign Tax Credit     (line 511)", 1, 70, "$"},
      {"Sub total  (line 517)", 24, 67, "     $289.76"},
      {"Additional Investment Tax Credit  (line 518)", 1, 70, "$"},
      {"Federal Individual Surtax (line 419)", 9, 67, "     $289.76"},
  };
  expect_rows(h, rows);

  // Line 406, then the first key; the screen is not cleared for the surtax.
  const Screen* first_key = h.first_seen_showing("FEDERAL TAX (line 406)");
  ASSERT_NE(first_key, nullptr);
  // Rows are found by caption and their neighbours checked relative to them, so the spacing is
  // tested without fixing absolute row numbers.
  const int tax = find_row(*first_key, "FEDERAL TAX (line 406)");
  EXPECT_EQ(row_of(*first_key, tax - 1), "");
  EXPECT_EQ(row_of(*first_key, tax + 1), "");
  EXPECT_EQ(row_of(*first_key, tax + 2), "[ Press any key to continue ]");
  const Screen* surtax = h.first_seen_showing("Forward Averaging Tax Credit");
  ASSERT_NE(surtax, nullptr);
  const int heading = find_row(*surtax, "FEDERAL INDIVIDUAL SURTAX");
  EXPECT_EQ(row_of(*surtax, heading - 1), "");
  EXPECT_EQ(row_of(*surtax, heading - 2), "[ Press any key to continue ]");
  // The Ontario notice follows line 419 on the same screen.
  const Screen* notice = h.first_seen_showing("Ontario Income Tax will now be calculated");
  ASSERT_NE(notice, nullptr);
  const int surtax_row = find_row(*notice, "Federal Individual Surtax (line 419)");
  EXPECT_EQ(row_of(*notice, surtax_row + 2), "[ Press any key to continue ]");
  EXPECT_EQ(row_of(*notice, surtax_row + 4),
            at_column("", 12, "Ontario Income Tax will now be calculated - see Form T1C"));
}

// Foreign tax entered with net income 0 below line 508: the proportion has
// nothing to divide by and the credit is 0; the screen shows no "inf" or "nan".
TEST(Schedule1Screen, ForeignTaxWithNoNetIncome) {
  StepHarness h("\n\n500\n2000\nx\n\n\nx" "x\n\n\nnx");
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line260 = 20000;
  ASSERT_EQ(h.run(Schedule1Calculation), StepHarness::Ending::returned);
  EXPECT_EQ(r.sched1_net_income_508, 0);
  EXPECT_EQ(r.sched1_foreign_calc, 0);
  EXPECT_EQ(r.sched1_line509, 0);
  EXPECT_NEAR(r.line406, 3400, 1e-3);
  const ShownRow rows[] = {
      {"Net income  (below line 508)", 18, 60, "       $0.00"},
      {"Total of calculation    (line 509)", 1, 67, "       $0.00"},
  };
  expect_rows(h, rows);
  // Each saved screen is searched, as a bad figure could be cleared away before the end. The
  // search is for bare lowercase text, so a new caption with a word such as "information" would
  // also fail here.
  for (const auto& shot : h.terminal().snapshots()) {
    EXPECT_EQ(shot.screen.text().find("inf"), std::string::npos);
    EXPECT_EQ(shot.screen.text().find("nan"), std::string::npos);
  }
}

}  // namespace
}  // namespace quill
