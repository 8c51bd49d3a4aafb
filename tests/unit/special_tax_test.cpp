// The T1 SPECIAL's own rules, as tables over the record: the floors that
// differ from the T1 GENERAL, the automatic three-bracket federal tax with
// its surtax, and the totals of the summary.

#include <gtest/gtest.h>

#include "special/special_tax.h"
#include "worked_out.h"

namespace quill {
namespace {

const YearParameters kYear = LoadYearParameters();

TEST(SpecialIncome, Line234MayBeNegativeButNetAndTaxableIncomeAreFloored) {
  struct Case {
    const char* what;
    double line150, line207, line208, line221, line235, line147, line255;
    double line233, line234, line236, line257, line260;
  };
  const Case cases[] = {
      {"nothing entered", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"deductions above the income", 1000, 500, 800, 0, 0, 0, 0, 1300, -300, 0, 0, 0},
      {"a negative deduction total is floored", 1000, -500, 0, 0, 0, 0, 0, 0, 1000, 1000, 0, 1000},
      {"carrying charges are deducted", 30000, 0, 0, 250, 0, 0, 0, 250, 29750, 29750, 0, 29750},
      {"line 235 larger than line 234", 4000, 0, 0, 0, 5000, 0, 0, 0, 4000, 0, 0, 0},
      {"line 147 deducted again as line 250", 20000, 0, 0, 0, 0, 1200, 300, 0, 20000, 20000, 1500,
       18500},
      {"line 257 larger than net income", 1000, 0, 0, 0, 0, 1200, 0, 0, 1000, 1000, 1200, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line150 = c.line150;
    r.line206 = 9999;  // a memo amount: never deducted
    r.line207 = c.line207;
    r.line208 = c.line208;
    r.line221 = c.line221;
    r.line147 = c.line147;
    r.line255 = c.line255;
    SpecialIncomeBeforeAdjustments(r);
    r.line235 = c.line235;
    SpecialNetIncome(r);
    SpecialTaxableIncome(r);
    EXPECT_EQ(r.line233, c.line233);
    EXPECT_EQ(r.line234, c.line234);
    EXPECT_EQ(r.line236, c.line236);
    EXPECT_EQ(r.line257, c.line257);
    EXPECT_EQ(r.line260, c.line260);
    testing::expect_workings_hold(r);
  }
}

TEST(SpecialCredits, Line335IsFlooredAndTheEquivalentAmountCounts) {
  struct Case {
    const char* what;
    double line314, sched6_lineB, line305;
    double line335, line338;
  };
  const Case cases[] = {
      {"the basic amount alone", 0, 0, 0, 6456, 6456 * double(0.17f)},
      {"line B of Schedule 6 is added", 0, 5380, 0, 11836, 11836 * double(0.17f)},
      // Line 305 stays 0 on this form; were it set, it would not count.
      {"line 305 is not part of the total", 0, 0, 5000, 6456, 6456 * double(0.17f)},
      {"a negative total becomes 0", -10000, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line300 = 6456;
    r.line314 = c.line314;
    r.sched6_lineB = c.sched6_lineB;
    r.line305 = c.line305;
    SpecialCreditAmounts(r);
    EXPECT_EQ(r.line335, c.line335);
    EXPECT_EQ(r.line338, c.line338);
  }

  TaxReturn r{};
  r.line338 = 1097.52;
  r.donations_credit_first = 42.5;
  r.donations_credit_balance = 14.5;
  SpecialNonRefundableCredits(r);
  EXPECT_DOUBLE_EQ(r.line350, 1154.52);
}

// Federal tax at the bracket edges, and how much of the work chart is
// written in each bracket.
TEST(SpecialFederalTax, ThreeBracketsWithTheirEdges) {
  struct Case {
    double line260;
    double line401;
    double base, on_base, remaining;  // the work chart; 0 where untouched
    double income_tax;                // written in the top bracket only
  };
  const double r26 = double(0.26f), r29 = double(0.29f), r17 = double(0.17f);
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {20000, r17 * 20000, 0, 0, 0, 0},
      {29589.99, r17 * 29589.99, 0, 0, 0, 0},
      // 29,590 itself is in the 26% bracket: 5,030.00 and not 17% of it.
      {29590, 5030, 29590, 5030, 0, 0},
      {40000, 5030 + r26 * 10410, 29590, 5030, 10410, 0},
      // 59,180 is still the 26% bracket: 5,030 + 26% of 29,590.
      {59180, 5030 + r26 * 29590, 29590, 5030, 29590, 0},
      {59180.01, 12724 + r29 * (59180.01 - 59180), 59180, 12724, 59180.01 - 59180,
       12724 + r29 * (59180.01 - 59180)},
      {80000, 12724 + r29 * 20820, 59180, 12724, 20820, 12724 + r29 * 20820},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line260);
    TaxReturn r{};
    r.line260 = c.line260;
    SpecialFederalTax(r, kYear);
    EXPECT_EQ(r.line401, c.line401);
    EXPECT_EQ(r.sched1_bracket_base, c.base);
    EXPECT_EQ(r.sched1_tax_on_base, c.on_base);
    EXPECT_EQ(r.sched1_remaining, c.remaining);
    EXPECT_EQ(r.sched1_income_tax, c.income_tax);
    EXPECT_EQ(r.federal_rate_low, r17);
    EXPECT_EQ(r.federal_rate_middle, r26);
    EXPECT_EQ(r.federal_rate_high, r29);
    testing::expect_workings_hold(r);
  }

  // As the screen shows them, to the cent.
  TaxReturn r{};
  r.line260 = 59180;
  SpecialFederalTax(r, kYear);
  EXPECT_NEAR(r.line401, 12723.40, 0.005);
  EXPECT_EQ(r.sched1_rate_percent, 100 * r26);
  r.line260 = 59181;
  SpecialFederalTax(r, kYear);
  EXPECT_EQ(r.sched1_rate_percent, 100 * r29);
}

TEST(SpecialFederalTax, Line406IsFlooredAndTheSurtaxIsTakenOnIt) {
  struct Case {
    const char* what;
    double line260, line350;
    double line406, general, high;
  };
  const double r17 = double(0.17f);
  const Case cases[] = {
      {"credits above the tax", 5000, 1097.52, 0, 0, 0},
      {"under the surtax threshold", 20000, 1097.52, r17 * 20000 - 1097.52,
       double(0.045f) * (r17 * 20000 - 1097.52), 0},
      {"above the threshold", 80000, 1097.52, 12724 + double(0.29f) * 20820 - 1097.52,
       double(0.045f) * (12724 + double(0.29f) * 20820 - 1097.52),
       double(0.05f) * (12724 + double(0.29f) * 20820 - 1097.52 - 12500)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line260 = c.line260;
    r.line350 = c.line350;
    r.line410 = 300;  // the political credit does not lower the surtax base
    SpecialFederalTax(r, kYear);
    EXPECT_EQ(r.line406, c.line406);
    EXPECT_EQ(r.sched1_surtax_general, c.general);
    EXPECT_EQ(r.sched1_surtax_high, c.high);
    EXPECT_EQ(r.sched1_line510, c.general + c.high);
    EXPECT_EQ(r.line419, r.sched1_line510);
    // The General's own surtax fields stay untouched.
    EXPECT_EQ(r.surtax_general, 0);
    EXPECT_EQ(r.surtax_high, 0);
    testing::expect_workings_hold(r);
  }
}

TEST(SpecialSummaryTotals, Lines417To482) {
  TaxReturn r{};
  r.line406 = 200;
  r.line410 = 250;  // more than the tax: line 417 is 0
  r.line419 = 9;
  SpecialNetFederalTax(r);
  EXPECT_EQ(r.line417, 0);
  EXPECT_EQ(r.line420, 9);

  r.line406 = 1000;
  r.line410 = 250;
  SpecialNetFederalTax(r);
  EXPECT_EQ(r.line417, 750);
  EXPECT_EQ(r.line420, 759);

  // Line 435 has no line 421 on this form; line 482 none of 454 to 478.
  r.line235 = 1;
  r.line426 = 10;
  r.line428 = 100;
  r.line310 = 5000;
  SpecialTotalPayable(r);
  EXPECT_EQ(r.line435, 870);

  r.line437 = 1;
  r.line444 = 2;
  r.line448 = 4;
  r.line450 = 8;
  r.line476 = 16;
  r.line479 = 32;
  r.line454 = r.line456 = r.line457 = r.line478 = 1000;
  SpecialTotalCredits(r);
  EXPECT_EQ(r.line482, 63);
}

}  // namespace
}  // namespace quill
