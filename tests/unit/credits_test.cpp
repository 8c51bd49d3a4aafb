// The donations credit (both forms) and the federal political
// contribution credit.

#include <gtest/gtest.h>

#include <string>

#include "both_forms/donations_credit.h"
#include "both_forms/political_contribution_credit.h"
#include "harness.h"
#include "worked_out.h"

namespace quill {
namespace {

using namespace testing;  // the harness
using Ending = StepHarness::Ending;

// The screen tests take their expected captions from these parameters, so they check where a
// caption lands, not its wording.
const YearParameters kYear = LoadYearParameters();

// Only the sum of the two lines is split: 200 + 100 fills the first 250 and leaves a balance of
// 50. A negative total is carried through as -100, with no floor at zero.
TEST(DonationsCreditRule, SeventeenPercentOnTheFirst250AndTwentyNineAbove) {
  struct Case {
    double line340, line342;
    double first, credit_first, balance, credit_balance;
  };
  // The rates are single-precision values widened to double, and EXPECT_EQ compares exactly, so a
  // plain 0.17 would not match. At exactly 250 the credit is p17 * 250, a hair above 42.50; once
  // there is a balance it is the flat 42.50.
  const double p17 = double(0.17f), p29 = double(0.29f);
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {100, 0, 100, p17 * 100, 0, 0},
      {250, 0, 250, p17 * 250, 0, 0},
      {251, 0, 250, 42.50, 1, p29 * 1},
      {1000, 0, 250, 42.50, 750, p29 * 750},
      {200, 100, 250, 42.50, 50, p29 * 50},  // gifts to the Crown count in the total
      {0, 300, 250, 42.50, 50, p29 * 50},
      {-100, 0, -100, p17 * -100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line340) + " + " + std::to_string(c.line342));
    TaxReturn r{};
    r.return_form = "GENERAL";
    r.line340 = c.line340;
    r.line342 = c.line342;
    ComputeDonationsCredit(r);
    testing::expect_workings_hold(r);
    EXPECT_EQ(r.line344, c.line340 + c.line342);
    EXPECT_EQ(r.donations_first, c.first);
    EXPECT_EQ(r.donations_credit_first, c.credit_first);
    EXPECT_EQ(r.donations_balance, c.balance);
    EXPECT_EQ(r.donations_credit_balance, c.credit_balance);
  }
}

// Keys: line 340, on the T1 GENERAL line 342.
TEST(DonationsCreditScreen, GeneralRowsWithTheLimitWarning) {
  StepHarness h("1000\n\n");
  h.ret().return_form = "GENERAL";
  h.ret().line236 = 4000;
  ASSERT_EQ(h.run(DonationsCredit), Ending::returned);
  EXPECT_EQ(h.ret().donation_limit, double(0.2f) * 4000);
  EXPECT_EQ(h.ret().line344, 1000);
  const Screen& s = h.screen();
  EXPECT_EQ(row_of(s, 1), at_column(kYear.caption_line340, 60, "$1000"));
  EXPECT_EQ(row_of(s, 2), at_column("", 20, "***Donations exceed limit - see guide***"));
  EXPECT_EQ(row_of(s, 3), at_column(kYear.caption_line342, 60, "$"));
  EXPECT_EQ(row_of(s, 4), at_column(at_column("", 13, kYear.caption_line344), 55, "   $1,000.00"));
  EXPECT_EQ(row_of(s, 5), shown_row("    On the first        $250.00 the credit at 17% is",
                                    "      $42.50"));
  EXPECT_EQ(row_of(s, 6), shown_row("    On the balance      $750.00 the credit at 29% is",
                                    "     $217.50"));
  // The cursor is left on the row after the last one printed.
  EXPECT_EQ(s.row(), 7);
}

TEST(DonationsCreditScreen, SpecialHasNoGiftsAndNoTotalRow) {
  StepHarness h("251\n");
  h.ret().return_form = "SPECIAL";
  h.ret().line236 = 30000;
  ASSERT_EQ(h.run(DonationsCredit), Ending::returned);
  EXPECT_EQ(h.ret().line344, 251);
  EXPECT_EQ(h.ret().line342, 0);
  const Screen& s = h.screen();
  EXPECT_EQ(row_of(s, 1), at_column(kYear.caption_line340, 60, "$251"));
  EXPECT_EQ(row_of(s, 2), shown_row("    On the first        $250.00 the credit at 17% is",
                                    "      $42.50"));
  EXPECT_EQ(row_of(s, 3), shown_row("    On the balance        $1.00 the credit at 29% is",
                                    "       $0.29"));
  // find_row answers 0 for text that is not on the screen; rows count from 1.
  EXPECT_EQ(find_row(s, "exceed"), 0);
  EXPECT_EQ(find_row(s, "Gifts"), 0);
}

// The credit is 75% of the first 100, half of the next 450 and a third of the rest, up to 500. For
// 1000 that is 75 + 225 + 150 = 450, and 1150 just reaches the cap. Unlike a donation, a negative
// contribution gives 0.
TEST(PoliticalContributionRule, ThreeSlicesUpTo500) {
  struct Case {
    double contributions, credit;
  };
  for (const Case c : {Case{100, 75}, Case{550, 300}, Case{1150, 500}, Case{2000, 500},
                       Case{50, 37.5}, Case{1000, 450}, Case{0, 0}, Case{-10, 0},
                       Case{325, 187.5}, Case{1e15, 500}}) {
    SCOPED_TRACE(c.contributions);
    TaxReturn r{};
    r.line409 = c.contributions;
    ComputePoliticalContributionCredit(r);
    EXPECT_EQ(r.line410, c.credit);
    testing::expect_workings_hold(r);
  }
}

TEST(PoliticalContributionScreen, GuideLineAndEntryOnTheCallersScreen) {
  StepHarness h("1000\n");
  h.ret().line410 = 123;  // stale: set afresh
  ASSERT_EQ(h.run(PoliticalContributionCredit), Ending::returned);
  EXPECT_EQ(h.ret().line409, 1000);
  EXPECT_EQ(h.ret().line410, 450);
  const Screen& s = h.screen();
  EXPECT_EQ(row_of(s, 1), "");
  EXPECT_EQ(row_of(s, 2), "See Lines 409 & 410 in your guide");
  EXPECT_EQ(row_of(s, 3), at_column(kYear.caption_line409, 60, "$1000"));
  EXPECT_EQ(s.row(), 4);
}

}  // namespace
}  // namespace quill
