// The same answers through the T1 SPECIAL's rules and the T1 GENERAL's:
// where the short form differs from the general one, and where it does not.

#include <gtest/gtest.h>

#include "federal/general_page2.h"
#include "federal/general_page3.h"
#include "federal/general_page4.h"
#include "special/special_tax.h"

namespace quill {
namespace {

const YearParameters kYear = LoadYearParameters();

struct BothForms {
  TaxReturn special{};
  TaxReturn general{};
  template <class Set>
  explicit BothForms(Set set) {
    set(special);
    set(general);
  }
};

TEST(SpecialAgainstGeneral, IncomeBeforeAdjustmentsAndTheCreditTotal) {
  struct Case {
    const char* what;
    double line150, line208, line314;
    double special234, general234, special335, general335;
  };
  const Case cases[] = {
      {"deductions above income", 1000, 1500, 0, -500, 0, 6456, 6456},
      {"a negative pension amount", 20000, 0, -10000, 20000, 20000, 0, -3544},
      {"both in range", 20000, 500, 1000, 19500, 19500, 7456, 7456},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BothForms both([&](TaxReturn& r) {
      r.line150 = c.line150;
      r.line208 = c.line208;
      r.line300 = 6456;
      r.line314 = c.line314;
    });
    SpecialIncomeBeforeAdjustments(both.special);
    SpecialNetIncome(both.special);
    ComputeNetIncome(both.general, kYear);
    EXPECT_EQ(both.special.line234, c.special234);
    EXPECT_EQ(both.general.line234, c.general234);
    EXPECT_EQ(both.special.line236, both.general.line236);  // net income floored on both

    SpecialCreditAmounts(both.special);
    ComputeNonRefundableCredits(both.general);
    EXPECT_EQ(both.special.line335, c.special335);
    EXPECT_EQ(both.general.line335, c.general335);
  }
}

// The GENERAL's short calculation starts the middle bracket only above
// 29,590 and knows no third bracket; the SPECIAL's starts it at 29,590.
TEST(SpecialAgainstGeneral, FederalTaxAtTheBracketEdges) {
  struct Case {
    double line260;
    double special401, general401;  // to the cent
  };
  const Case cases[] = {
      {20000, 3400.00, 3400.00},
      {29590, 5030.00, 5030.30},
      {29590.01, 5030.00, 5030.00},
      {40000, 7736.60, 7736.60},
      {59180, 12723.40, 12723.40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line260);
    BothForms both([&](TaxReturn& r) {
      r.line260 = c.line260;
      r.line350 = 1097.52;
    });
    SpecialFederalTax(both.special, kYear);
    ComputeShortFederalTax(both.general, kYear);
    EXPECT_NEAR(both.special.line401, c.special401, 0.005);
    EXPECT_NEAR(both.general.line401, c.general401, 0.005);
  }
  // From 59,180 the GENERAL must use Schedule 1; the SPECIAL goes on with
  // its third bracket above it.
  TaxReturn r{};
  r.line260 = 59180;
  EXPECT_TRUE(schedule1_compulsory(r, kYear));
  r.line260 = 60180;
  SpecialFederalTax(r, kYear);
  EXPECT_NEAR(r.line401, 12724 + 290.00, 0.005);
}

TEST(SpecialAgainstGeneral, TheSurtaxFieldsAndTheTotals) {
  BothForms both([](TaxReturn& r) {
    r.line260 = 40000;
    r.line350 = 1097.52;
    r.line310 = 500;  // self-employed CPP: none on the SPECIAL
    r.line454 = 10;   // credits the SPECIAL has no line for
    r.line456 = 20;
    r.line457 = 40;
    r.line478 = 80;
    r.line437 = 1000;
  });
  SpecialFederalTax(both.special, kYear);
  SpecialNetFederalTax(both.special);
  SpecialTotalPayable(both.special);
  SpecialTotalCredits(both.special);
  ComputeShortFederalTax(both.general, kYear);
  ComputeNetFederalTax(both.general, kYear);
  ComputeTotalPayable(both.general);
  ComputeTotalCredits(both.general);

  // The same surtax, in Schedule 1's fields on the SPECIAL and in the short
  // calculation's own fields on the GENERAL.
  EXPECT_NEAR(both.special.line419, 298.76, 0.005);
  EXPECT_EQ(both.special.line419, both.general.line419);
  EXPECT_EQ(both.special.sched1_line510, both.special.line419);
  EXPECT_EQ(both.special.surtax_general, 0);
  EXPECT_EQ(both.general.sched1_surtax_general, 0);
  EXPECT_EQ(both.general.surtax_general, both.special.sched1_surtax_general);

  EXPECT_EQ(both.general.line435 - both.special.line435, 500);
  EXPECT_EQ(both.general.line482 - both.special.line482, 150);
}

}  // namespace
}  // namespace quill
