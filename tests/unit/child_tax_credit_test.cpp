// Schedule 7: the child tax credit (line 444) or its repayment (line 426).

#include <gtest/gtest.h>

#include <string>

#include "both_forms/child_tax_credit.h"
#include "harness.h"
#include "shown_rows.h"
#include "worked_out.h"

namespace quill {
namespace {

using testing::expect_rows;
using testing::find_row;
using testing::row_of;
using testing::ShownRow;
using testing::StepHarness;
using Ending = StepHarness::Ending;

// Checks the credit twice: first the rule alone on a table of returns, then the screen with its
// keys scripted. The rule test fills in the inputs on a bare TaxReturn, calls
// ComputeChildTaxCredit and compares the lines of the working. The screen tests run ChildTaxCredit
// in a StepHarness, whose script answers the questions in order, so a question added or dropped
// shifts the later answers. They then check both the return and the screens shown on the way. The
// expected numbers rest on 601 dollars a child, 213 a young child, a 25,921 base and 5%.
const YearParameters kYear = LoadYearParameters();

TEST(ChildTaxCreditRule, CreditOrRepayment) {
  struct Case {
    const char* what;
    double eligible, young, care, family_income, prepayment;
    double line8, line9, line12, line13, line14, line16, line444, line426;
  };
  const Case cases[] = {
      {"two children, one young", 2, 1, 0, 30000, 0, 213, 1415, 4079, 203.95, 1211.05, 1211.05,
       1211.05, 0},
      {"prepaid more than the credit", 2, 1, 0, 30000, 1300, 213, 1415, 4079, 203.95, 1211.05,
       -88.95, 0, 88.95},
      {"line 16 exactly 0", 1, 0, 0, 0, 601, 0, 601, 0, 0, 601, 0, 0, 0},
      {"child care uses up the supplement", 1, 1, 900, 20000, 0, 0, 601, 0, 0, 601, 601, 601, 0},
      {"income reduces it to 0", 1, 0, 0, 100000, 0, 0, 601, 74079, 3703.95, 0, 0, 0, 0},
      {"fractional and negative counts as typed", 1.5, -1, 0, 0, 0, 0, 901.5, 0, 0, 901.5, 901.5,
       901.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.sched7_line545 = c.eligible;
    r.sched7_line546 = c.young;
    r.sched7_line550 = c.care;
    r.family_net_income = c.family_income;
    r.sched7_line15 = c.prepayment;
    // Both result lines start at 5, so a rule that set only one of them would leave a 5 in the
    // other and fail.
    r.line444 = 5;
    r.line426 = 5;
    ComputeChildTaxCredit(r, kYear);
    EXPECT_EQ(r.sched7_line5, 601 * c.eligible);
    EXPECT_EQ(r.sched7_line6, 213 * c.young);
    EXPECT_EQ(r.sched7_line7, 0.25 * c.care);
    EXPECT_EQ(r.sched7_line8, c.line8);
    EXPECT_EQ(r.sched7_line9, c.line9);
    EXPECT_EQ(r.sched7_line12, c.line12);
    // From here on the 5% brings in fractions a double cannot hold exactly, hence the tolerance of
    // a tenth of a cent.
    EXPECT_NEAR(r.sched7_line13, c.line13, 1e-3);
    EXPECT_NEAR(r.sched7_line14, c.line14, 1e-3);
    EXPECT_NEAR(r.sched7_line16, c.line16, 1e-3);
    EXPECT_NEAR(r.line444, c.line444, 1e-3);
    EXPECT_NEAR(r.line426, c.line426, 1e-3);
    EXPECT_TRUE(r.line444 == 0 || r.line426 == 0);
    testing::expect_workings_hold(r);
  }
}

TEST(ChildTaxCreditScreen, CreditOnLine444) {
  StepHarness h("\n\nx2\n1\n\n\nz");
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line236 = 30000;
  ASSERT_EQ(h.run(ChildTaxCredit), Ending::returned);
  EXPECT_EQ(r.sched7_done, 1);
  EXPECT_NEAR(r.line444, 1211.05, 1e-3);
  EXPECT_EQ(r.line426, 0);
  // The screen is blank again on return, so the rows are looked for on a screen kept from the run.
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen* seen = h.seen_showing("[ Press any key to return to page 4 ]");
  ASSERT_NE(seen, nullptr);
  const int title = find_row(*seen, "Schedule 7 - Part B: Child Tax Credit");
  ASSERT_NE(title, 0);
  EXPECT_EQ(seen->at(title, 1).colour, colour::light_magenta);
  EXPECT_EQ(row_of(*seen, title - 1), "");
  EXPECT_EQ(row_of(*seen, title + 1), "");
  const ShownRow rows[] = {
      {"Number of Eligible Children (from TFA1 slip)", 1, 1, ""},
      {"(line 545 on schedule 7)", 1, 55, "2"},
      {"Child credit (line 5)", 1, 65, "   $1,202.00"},
      {"Number of children born in 1986 or later (line 546)", 1, 55, "1"},
      {"Child credit                      (line 6)", 1, 65, "     $213.00"},
      {"Child care expenses               (line 550)", 1, 65, "$"},
      {"Child care expense credit         (line 7)", 1, 65, "       $0.00"},
      {"Maximum Supplement available      (line 8)", 1, 65, "     $213.00"},
      {"Addition of lines 5 and 8         (line 9)", 1, 65, "   $1,415.00"},
      {"Income from Part A above          (line 10)", 1, 55, "  $30,000.00"},
      {"   Subtract: Base amount          (line 11)", 1, 55, "  $25,921.00"},
      {"Income above base amount          (line 12)", 1, 55, "   $4,079.00"},
      {"Enter: 5% of line 12              (line 13)", 1, 65, "     $203.95"},
      {"Line 9 minus line 13              (line 14)", 1, 65, "   $1,211.05"},
      {"Enter Child Tax Credit Prepayment (line 15)", 1, 65, "$"},
      {"Child Tax Credit                  (line 16)", 1, 65, "   $1,211.05"},
      {"Enter this amount on line 444 on your return.", 1, 1, ""},
  };
  expect_rows(h, rows);
  const int prompt = find_row(*seen, "[ Press any key to return to page 4 ]");
  EXPECT_EQ(row_of(*seen, prompt - 1), "");
  EXPECT_EQ(row_of(*seen, prompt - 2), "Enter this amount on line 444 on your return.");
  EXPECT_TRUE(h.terminal().tones().empty());
}

// Child care above 852 per young child warns, caps nothing; line 16 of 0
// goes to line 426. The Special returns to its page 2.
TEST(ChildTaxCreditScreen, WarningAndRepaymentOnTheSpecial) {
  StepHarness h("x1\n1\n900\n601\nz");
  TaxReturn& r = h.ret();
  r.return_form = "SPECIAL";
  r.line236 = 20000;
  r.family_net_income = 20000;  // formed earlier: only shown
  ASSERT_EQ(h.run(ChildTaxCredit), Ending::returned);
  EXPECT_EQ(r.sched7_line7, 225);
  EXPECT_EQ(r.sched7_line8, 0);
  EXPECT_EQ(r.sched7_line16, 0);
  EXPECT_EQ(r.line444, 0);
  EXPECT_EQ(r.line426, 0);
  ASSERT_EQ(h.terminal().tones().size(), 2u);
  EXPECT_EQ(h.terminal().tones()[0].hertz, 1000);
  EXPECT_EQ(h.terminal().tones()[1].hertz, 500);
  const Screen* seen = h.seen_showing("[ Press any key to return to page 2 ]");
  ASSERT_NE(seen, nullptr);
  const int warning = find_row(*seen, "***** EXCEEDS MAXIMUM CLAIM ***** of");
  ASSERT_NE(warning, 0);
  EXPECT_EQ(row_of(*seen, warning), "    ***** EXCEEDS MAXIMUM CLAIM ***** of     $852.00");
  EXPECT_EQ(row_of(*seen, warning - 1), "");
  EXPECT_EQ(row_of(*seen, warning + 1), "");
  EXPECT_NE(find_row(*seen, "Enter this amount on line 426 on your return."), 0);
}

}  // namespace
}  // namespace quill
