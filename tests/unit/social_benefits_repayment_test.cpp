// Line 235: unemployment insurance repaid first, old age security and
// family allowance on what income is left.

#include <gtest/gtest.h>

#include "both_forms/social_benefits_repayment.h"
#include "worked_out.h"

namespace quill {
namespace {

// Each row sets one limit against another. The UI repayment is the smaller of 30% of the net
// benefits and the income above 55,380. The OAS and family allowance repayment is the smaller of
// the net benefits and 15% of the income above 53,215, once the UI repayment is taken off.
TEST(SocialBenefitsRepayment, UiFirstThenOasOnTheIncomeLeft) {
  struct Case {
    const char* what;
    double line234, line119, line113, line118, ui_part, oas_part;
    double ui_repayment, oas_fa_repayment;
  };
  // The rates are widened from float because the checks below are exact: a double 0.30 differs
  // from 0.30f in the low digits and would fail them.
  const double thirty = double(0.30f), fifteen = double(0.15f);
  const Case cases[] = {
      {"nothing above the thresholds", 50000, 10000, 4000, 500, 0, 0, 0, 0},
      {"30% of the benefits is the smaller", 60000, 10000, 0, 0, 0, 0, thirty * 10000, 0},
      {"the excess income is the smaller", 56380, 10000, 0, 0, 0, 0, 1000, 0},
      {"OAS limited to 15% of the excess", 63215, 0, 4000, 0, 0, 0, 0, fifteen * 10000},
      {"OAS repaid on line 232 leaves 1,000", 63215, 0, 4000, 0, 0, 3000, 0, 1000},
      {"family allowance counts with OAS", 63215, 0, 400, 600, 0, 0, 0, 1000},
      {"line 232 repaid more than the benefits", 80000, 1000, 1000, 0, 5000, 5000, 0, 0},
      // The UI repayment lowers the income the OAS repayment is based on.
      {"both", 60000, 10000, 4000, 0, 0, 0, thirty * 10000,
       fifteen * (60000 - thirty * 10000 - 53215)},
      {"UI benefits partly repaid already", 70000, 10000, 0, 0, 4000, 0, thirty * 6000, 0},
      {"deductions above income", 0, 10000, 4000, 1000, 0, 0, 0, 0},
  };
  const YearParameters year = LoadYearParameters();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line234 = c.line234;
    r.line119 = c.line119;
    r.line113 = c.line113;
    r.line118 = c.line118;
    r.line232_ui_repayment = c.ui_part;
    r.line232_oas_fa_repayment = c.oas_part;
    SocialBenefitsRepayment(r, year);
    EXPECT_EQ(r.ui_repayment, c.ui_repayment);
    EXPECT_EQ(r.oas_fa_repayment, c.oas_fa_repayment);
    EXPECT_EQ(r.line235, c.ui_repayment + c.oas_fa_repayment);
    testing::expect_workings_hold(r);
    for (double work : {r.ui_benefits_net, r.ui_excess_income, r.oas_fa_benefits_net,
                        r.oas_income_base, r.oas_excess_income, r.oas_repayment_limit})
      EXPECT_GE(work, 0);
  }
}

TEST(SocialBenefitsRepayment, KeepsEveryWorkingAmount) {
  TaxReturn r{};
  r.line234 = 60000;
  r.line119 = 10000;
  r.line113 = 3000;
  r.line118 = 1000;
  r.line232_ui_repayment = 2000;
  r.line232_oas_fa_repayment = 500;
  SocialBenefitsRepayment(r, LoadYearParameters());
  EXPECT_EQ(r.ui_benefits_net, 8000);
  // 60,000 less 55,380; the 2,000 already repaid does not lower this excess.
  EXPECT_EQ(r.ui_excess_income, 4620);
  EXPECT_EQ(r.ui_repayment, double(0.30f) * 8000);
  EXPECT_EQ(r.oas_fa_benefits, 4000);
  EXPECT_EQ(r.oas_fa_benefits_net, 3500);
  // The base is 57,600, so the excess is 4,385 and its 15% about 657.75, below the 3,500 of net
  // benefits and therefore the repayment.
  EXPECT_EQ(r.oas_income_base, 60000 - double(0.30f) * 8000);
  EXPECT_EQ(r.oas_excess_income, r.oas_income_base - 53215);
  EXPECT_EQ(r.oas_repayment_limit, double(0.15f) * r.oas_excess_income);
  EXPECT_EQ(r.oas_fa_repayment, r.oas_repayment_limit);
  EXPECT_EQ(r.line235, r.oas_fa_repayment + r.ui_repayment);
}

}  // namespace
}  // namespace quill
