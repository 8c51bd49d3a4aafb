// The GST credit screen: the five income limits and the two verdicts.

#include <gtest/gtest.h>

#include <string>

#include "both_forms/gst_credit_check.h"
#include "harness.h"
#include "worked_out.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::row_of;
using testing::StepHarness;
using testing::expect_workings_hold;
using Ending = StepHarness::Ending;

// Loaded once at start-up and only read afterwards, so the cases cannot influence one another
// through it.
const YearParameters kYear = LoadYearParameters();

TEST(GstVerdict, LimitsRiseWithTheChildren) {
  struct Case {
    double income, children;
    bool favourable;
  };
  // The rows sit at the limits: 34000 without children, 36000 with one, 38500 with two, 40500 with
  // three, 42500 with four. Income must be strictly below its limit, so 33999.99 qualifies and
  // 34000 does not. Five children qualify even at 1e15, and half a child earns no higher limit
  // than none.
  const Case cases[] = {
      {33999.99, 0, true},  {34000, 0, false},    {34000, 1, true},   {35999.99, 1, true},
      {36000, 1, false},    {36000, 2, true},     {38500, 2, false},  {38500, 3, true},
      {40499.99, 3, true},  {40500, 3, false},    {40500, 4, true},
      {41000, 3, false},    {41000, 4, true},     {42499.99, 4, true}, {42500, 4, false},
      {60000, 5, true},     {60000, 4, false},    {-100, 0, true},    {-100, -3, true},
      {34000, 0.5, false},  {1e15, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.income << " with " << c.children);
    TaxReturn r{};
    r.family_net_income = c.income;
    r.children_count = c.children;
    ComputeGstVerdict(r, kYear);
    EXPECT_EQ(r.gst_may_qualify, c.favourable ? 1 : 0);
    expect_workings_hold(r);
  }
}

TEST(GstCreditScreen, FormedIncomeIsUsedWithoutAScreen) {
  StepHarness h("");
  TaxReturn& r = h.ret();
  r.family_net_income = 40000;
  r.children_count = 2;
  // Counted on top of the two children: 40000 is below the three-child limit of 40500, while two
  // children already fail at 38500.
  r.infirm_children_count = 1;
  // The line printed first stands for a screen already in use: it must survive, with the verdict
  // below it after an empty row.
  ASSERT_EQ(h.run([](Session& s) {
              s.console.print_line("Balance Due");
              GstCreditCheck(s);
            }),
            Ending::returned);
  EXPECT_EQ(r.gst_may_qualify, 1);
  EXPECT_EQ(row_of(h.screen(), 1), "Balance Due");
  EXPECT_EQ(row_of(h.screen(), 2), "");
  EXPECT_EQ(column_of(h.screen(), 3,
                      "YOU MAY QUALIFY FOR A GST CREDIT - SEE YOUR GUIDE FOR DETAILS"),
            10);
  EXPECT_EQ(row_of(h.screen(), 4), "");
  // Snapshots are taken at key reads, so none means that nothing was asked or waited for.
  EXPECT_TRUE(h.terminal().snapshots().empty());
}

// Neither Schedule 7 nor an Ontario form ran: the family income is formed
// here; the married amount's spouse income is taken without a question.
TEST(GstCreditScreen, FormsTheFamilyIncome) {
  StepHarness h("x");
  TaxReturn& r = h.ret();
  r.line236 = 30000;
  r.spouse_net_income = 2000;
  ASSERT_EQ(h.run(GstCreditCheck), Ending::returned);
  EXPECT_EQ(r.family_spouse_net_income, 2000);
  // 30000 + 2000, under the childless limit of 34000.
  EXPECT_EQ(r.family_net_income, 32000);
  EXPECT_EQ(r.gst_may_qualify, 1);
  EXPECT_EQ(row_of(h.screen(), 1).find("The following calculation is used for the GST Tax Credit"),
            11u);
  // 31 characters and 33 blanks put the count at columns 65 and 66; the amount in row 5 also
  // starts at 65, after 24 characters and 40 blanks.
  EXPECT_EQ(row_of(h.screen(), 3), std::string("Number of children under age 19") +
                                       std::string(33, ' ') + " 0");
  EXPECT_EQ(row_of(h.screen(), 5),
            "Your Spouse's Net Income" + std::string(40, ' ') + "   $2,000.00");
  EXPECT_NE(find_row(h.screen(), "YOU MAY QUALIFY"), 0);
}

TEST(GstCreditScreen, AsksTheSpousesIncomeWithoutAMarriedAmount) {
  StepHarness h("x9000\n");
  TaxReturn& r = h.ret();
  // No spouse income is set beside this, so the 9000 has to come from the keys.
  r.line236 = 30000;
  r.children_count = 1;
  ASSERT_EQ(h.run(GstCreditCheck), Ending::returned);
  // 30000 + 9000 is over the one-child limit of 36000, hence the unfavourable verdict.
  EXPECT_EQ(r.family_net_income, 39000);
  EXPECT_EQ(r.gst_may_qualify, 0);
  // A typed amount stays as typed, without the comma and cents of one taken from the return.
  EXPECT_EQ(column_of(h.screen(), 5, "$9000"), 65);
  EXPECT_EQ(row_of(h.screen(), 3).substr(64), " 1");
  const int verdict = find_row(h.screen(), "POSSIBLY, YOU MAY *NOT* QUALIFY FOR A GST CREDIT");
  EXPECT_EQ(row_of(h.screen(), verdict - 1), "");
  EXPECT_EQ(column_of(h.screen(), verdict, "POSSIBLY"), 15);
  EXPECT_EQ(column_of(h.screen(), verdict + 1, "SEE YOUR GUIDE FOR DETAILS"), 27);
  EXPECT_EQ(row_of(h.screen(), verdict + 2), "");
}

}  // namespace
}  // namespace quill
