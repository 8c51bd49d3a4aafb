// Line 312 capped at the pay-period maximum, the excess refunded as line 450.

#include <gtest/gtest.h>

#include <string>

#include "both_forms/ui_premium_cap.h"
#include "harness.h"
#include "model/cents.h"
#include "worked_out.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::row_of;
using testing::StepHarness;

TEST(UiPremiumCapRule, CapsAtTheMethodsMaximum) {
  StepHarness h("");
  const Session& s = h.session();
  struct Case {
    double line312;
    char method;
    // A pointer to member lets each row name its maximum, so the expected figure is read from the
    // year's parameters and not typed again.
    float TaxYearParameters::*maximum;
    const char* shown312;
    double line450;
  };
  const Case cases[] = {
      {1200, 'A', &TaxYearParameters::ui_max_premium_52, "   $1,107.60", 92.40},
      {1200, 'B', &TaxYearParameters::ui_max_premium_53, "   $1,128.90", 71.10},
      {1200, 'C', &TaxYearParameters::ui_max_premium_27, "   $1,150.20", 49.80},
      // Typed 1107.60 lies a hair above the single-precision maximum: it is
      // capped, and the overpayment rounds to nothing.
      {1107.60, 'A', &TaxYearParameters::ui_max_premium_52, "   $1,107.60", 0},
      {1107.61, 'A', &TaxYearParameters::ui_max_premium_52, "   $1,107.60", 0.01},
      {1150.205, 'C', &TaxYearParameters::ui_max_premium_27, "   $1,150.20", 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line312) + " " + c.method);
    TaxReturn r{};
    r.line312 = c.line312;
    CapUiPremiums(r, s.year, c.method);
    EXPECT_EQ(r.line312, double(s.year.*c.maximum));
    EXPECT_EQ(s.console.format_amount(s.year.mask_amount, r.line312), c.shown312);
    EXPECT_EQ(r.line450, c.line450);
    testing::expect_workings_hold(r);
  }
  // At or below the maximum nothing changes and nothing is overpaid.
  for (const double line312 : {double(s.year.ui_max_premium_52), 500.0}) {
    TaxReturn r{};
    r.line312 = line312;
    r.line450 = 3;
    CapUiPremiums(r, s.year, 'A');
    EXPECT_EQ(r.line312, line312);
    EXPECT_EQ(r.line450, 3);
    testing::expect_workings_hold(r);
  }
}

// The first and fourth amounts are the raw excesses of 1200 over the 52 and 53 week maxima.
TEST(UiPremiumCapRule, RoundsToTheCent) {
  struct Case {
    double amount, cents;
  };
  for (const Case c : {Case{92.4000244140625, 92.40}, Case{0.125, 0.13}, Case{0.004999, 0},
                       Case{71.0999755859375, 71.10}, Case{-1.234, -1.23}})
    EXPECT_EQ(round_to_cent(c.amount), c.cents) << c.amount;
}

TEST(UiPremiumCapScreen, AsksThePayPeriodAndCaps) {
  // Keys other than A, B or C are ignored at the method choice.
  StepHarness h("1200\nx1\nb");
  // The line printed first puts the cursor on row 2, which shows that the step starts there.
  ASSERT_EQ(h.run([](Session& s) {
              s.console.print_line("Page 3 so far");
              UiPremiumCap(s);
            }),
            StepHarness::Ending::returned);
  EXPECT_EQ(h.ret().line312, double(h.session().year.ui_max_premium_53));
  EXPECT_EQ(h.ret().line450, 71.10);

  const Screen* seen = h.seen_showing("> 27 bi-week pay period");
  ASSERT_NE(seen, nullptr);
  // Written where the caller left the cursor, the screen not cleared.
  EXPECT_EQ(row_of(*seen, 1), "Page 3 so far");
  EXPECT_EQ(seen->row_text(2).substr(0, 46), "Unemployment Insurance payments     (line 312)");
  // The substring offset counts from 0, so the typed amount begins in column 70.
  EXPECT_EQ(seen->row_text(2).substr(69, 5), "$1200");
  EXPECT_EQ(column_of(*seen, 3, "Please select which pay period method"), 5);
  EXPECT_EQ(column_of(*seen, 4, "See line 312 in your Guide for details"), 5);
  EXPECT_EQ(row_of(*seen, 5), "");
  const char* choices[] = {"<A> 52 week pay period    (*) most common", "<B> 53 week pay period",
                           "<C> 27 bi-week pay period"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(column_of(*seen, 6 + i, choices[i]), 15) << choices[i];
    // The bracket stands in column 15, so column 16 is the key letter, the highlighted part, and
    // 17 the closing bracket.
    EXPECT_EQ(seen->at(6 + i, 16).colour, colour::yellow);
    EXPECT_EQ(seen->at(6 + i, 17).colour, colour::grey);
  }
  // Nothing more is printed and the ignored keys redrew nothing.
  EXPECT_EQ(h.screen(), *seen);
}

// The scripts hold no key for the method, and a negative amount is kept as typed. Row 0 from
// find_row means the text is not on the screen.
TEST(UiPremiumCapScreen, NoPayPeriodQuestionWithoutPremiums) {
  for (const char* typed : {"0\n", "\n", "-50\n"}) {
    SCOPED_TRACE(typed);
    StepHarness h(typed);
    h.ret().line450 = 3;
    ASSERT_EQ(h.run(UiPremiumCap), StepHarness::Ending::returned);
    EXPECT_EQ(h.ret().line312, std::string(typed) == "-50\n" ? -50 : 0);
    EXPECT_EQ(h.ret().line450, 3);
    EXPECT_EQ(find_row(h.screen(), "Please select which pay period method"), 0);
  }
}

TEST(UiPremiumCapScreen, BelowTheMaximumKeepsLine450) {
  // 900 is under the 52 week maximum, so choosing a method must change neither line.
  StepHarness h("900\na");
  h.ret().line450 = 3;
  ASSERT_EQ(h.run(UiPremiumCap), StepHarness::Ending::returned);
  EXPECT_EQ(h.ret().line312, 900);
  EXPECT_EQ(h.ret().line450, 3);
}

}  // namespace
}  // namespace quill
