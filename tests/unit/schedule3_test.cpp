// Schedule 3, capital gains: the totals from the entered lines, the sign
// rules of the two loss entries, and the schedule as the user reads it.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "federal/schedule3_capital_gains.h"
#include "harness.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::row_of;
using testing::shown_row;
using testing::StepHarness;
using Ending = StepHarness::Ending;

// The two listed-personal-property entries have no line number of their own.
constexpr int kListedGain = 1;
// These numbers share a map with the real line numbers, so they need only differ from each other
// and from the lines, which start at 513.
constexpr int kListedLosses = 2;

// The keys that answer the schedule: each amount in the order of the
// schedule (Enter alone for those not given), then the key at the end.
std::string schedule3_script(const std::map<int, std::string>& amounts) {
  std::string out;
  for (int line : {513, 516, 520, 522, 528, 530, kListedGain, kListedLosses, 533, 536, 535, 538,
                   543, 544}) {
    // A line given as an empty string adds the same bare Enter as a line left out, so a table of
    // cases can use "" for nothing typed.
    if (auto it = amounts.find(line); it != amounts.end()) out += it->second;
    out += '\n';
  }
  return out + 'x';
}

const YearParameters kYear = LoadYearParameters();

TEST(Schedule3Totals, FromTheEnteredLines) {
  struct Case {
    const char* what;
    double line520, listed_gain, listed_losses, line535, line536, line538, line543, line544;
    double line531, line537, line539, line540, taxable, line127;
  };
  const Case cases[] = {
      {"a securities gain", 10000, 0, 0, 0, 0, 0, 0, 0, 0, 10000, 10000, 7500, 7500, 7500},
      {"listed losses above the listed gain", 0, 1000, 3000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"listed losses below the listed gain", 0, 3000, 1000, 0, 0, 0, 0, 0, 2000, 2000, 2000, 1500,
       1500, 1500},
      {"a business investment loss", 10000, 0, 0, -4000, 0, 0, 0, 0, 0, 6000, 6000, 4500, 4500,
       4500},
      {"line 536 is a memo", 0, 0, 0, 0, 50000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"reserves", 2000, 0, 0, 0, 0, 2000, 0, 0, 0, 2000, 4000, 3000, 3000, 3000},
      {"lines 543 and 544 in full", 0, 0, 0, 0, 0, 0, 100, 200.5, 0, 0, 0, 0, 300.5, 300.5},
      {"a net loss", -8000, 0, 0, 0, 0, 0, 1000, 0, 0, -8000, -8000, -6000, -5000, 0},
      {"exactly zero", -1000, 0, 0, 0, 0, 0, 750, 0, 0, -1000, -1000, -750, 0, 0},
      {"three quarters of cents", 0.01, 0, 0, 0, 0, 0, 0, 0, 0, 0.01, 0.01, 0.0075, 0.0075,
       0.0075},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.sched3_line520 = c.line520;
    r.sched3_listed_gain = c.listed_gain;
    r.sched3_listed_losses = c.listed_losses;
    r.sched3_line535 = c.line535;
    r.sched3_line536 = c.line536;
    r.sched3_line538 = c.line538;
    r.sched3_line543 = c.line543;
    r.sched3_line544 = c.line544;
    r.line127 = 999;  // stale: recomputed from the entered lines alone
    ComputeSchedule3Totals(r);
    // The second call must change nothing. A total that built on its own earlier result would grow
    // here.
    ComputeSchedule3Totals(r);
    EXPECT_EQ(r.sched3_line531, c.line531);
    EXPECT_EQ(r.sched3_line537, c.line537);
    EXPECT_EQ(r.sched3_line539, c.line539);
    EXPECT_EQ(r.sched3_line540, c.line540);
    EXPECT_EQ(r.sched3_taxable_gains, c.taxable);
    EXPECT_EQ(r.line127, c.line127);
    EXPECT_EQ(r.sched3_line536, c.line536);
  }
}

TEST(Schedule3Totals, EveryCategoryEntersLine537Once) {
  for (double TaxReturn::*line :
       {&TaxReturn::sched3_line513, &TaxReturn::sched3_line516, &TaxReturn::sched3_line520,
        &TaxReturn::sched3_line522, &TaxReturn::sched3_line528, &TaxReturn::sched3_line530,
        &TaxReturn::sched3_listed_gain, &TaxReturn::sched3_line533, &TaxReturn::sched3_line535}) {
    TaxReturn r{};
    r.*line = 400;
    ComputeSchedule3Totals(r);
    EXPECT_EQ(r.sched3_line537, 400);
    EXPECT_EQ(r.line127, 300);
  }
}

TEST(Schedule3Screen, TitleInstructionsAndEntriesAtColumn67) {
  // With no amounts the script is fourteen bare Enters and the closing key, so the schedule must
  // also finish when nothing is entered.
  StepHarness h(schedule3_script({}));
  ASSERT_EQ(h.run(Schedule3CapitalGains), Ending::returned);
  EXPECT_EQ(h.ret().sched3_done, 1);

  // What the user sees when line 513 is asked for.
  const Screen& first = h.terminal().snapshots().front().screen;
  EXPECT_EQ(row_of(first, 1), "Schedule 3 - Summary of Dispositions of Capital Property in 1992");
  EXPECT_EQ(first.at(1, 1).colour, colour::light_magenta);
  // Column 64 holds the last character of the title, so its colour is checked at both ends.
  EXPECT_EQ(first.at(1, 64).colour, colour::light_magenta);
  EXPECT_EQ(row_of(first, 2), "");
  EXPECT_EQ(row_of(first, 3),
            "For this schedule you must calculate the total Net Gains (or Loss) for");
  EXPECT_EQ(row_of(first, 5), "a (loss), enter the value preceeded with a (-) negative sign.");
  EXPECT_EQ(first.at(3, 1).colour, colour::grey);
  EXPECT_EQ(row_of(first, 6), "");
  EXPECT_EQ(row_of(first, 7),
            shown_row("Total Net Gain (loss) for Qualified Small Business (line 513)", "$"));

  for (std::string_view caption :
       {"(line 516)", "(line 530)", "Gain for Listed Personal Property",
        "Personal Property Losses (enter positive value)", "(line 533)", "(line 536)",
        "(line 535)", "(line 538)", "(line 543)", "(line 544)"}) {
    SCOPED_TRACE(caption);
    const Screen* seen = h.seen_showing(caption);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(column_of(*seen, find_row(*seen, caption), "$"), 67);
  }
  // Cleared after the key.
  EXPECT_EQ(h.screen().text(), Screen{}.text());
}

TEST(Schedule3Screen, LossEntriesTakeTheirSignWhateverIsTyped) {
  struct Case {
    const char* losses;
    const char* business_loss;
    double stored_losses, stored_business_loss;
  };
  const Case cases[] = {
      {"-3000", "4000", 3000, -4000},
      {"3000", "-4000", 3000, -4000},
      {"", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.losses);
    StepHarness h(schedule3_script(
        {{520, "10000"}, {kListedGain, "1000"}, {kListedLosses, c.losses}, {535, c.business_loss}}));
    ASSERT_EQ(h.run(Schedule3CapitalGains), Ending::returned);
    EXPECT_EQ(h.ret().sched3_listed_losses, c.stored_losses);
    EXPECT_EQ(h.ret().sched3_line535, c.stored_business_loss);
    // An empty entry is a plain 0, never a signed zero.
    EXPECT_FALSE(std::signbit(h.ret().sched3_listed_losses));
    if (c.stored_business_loss == 0) {
      EXPECT_FALSE(std::signbit(h.ret().sched3_line535));
    }
  }
}

TEST(Schedule3Screen, ShowsEachTotalAtColumn67) {
  StepHarness h(schedule3_script({{520, "10000"}, {kListedGain, "500"}, {538, "2000"}}));
  ASSERT_EQ(h.run(Schedule3CapitalGains), Ending::returned);
  EXPECT_EQ(h.ret().line127, 9375);

  // The screen under the closing prompt.
  const Screen* seen = h.seen_showing(kYear.prompt_continue);
  ASSERT_NE(seen, nullptr);
  const auto row_showing = [&](std::string_view text) { return row_of(*seen, find_row(*seen, text)); };
  EXPECT_EQ(row_showing("(line 531)"),
            shown_row("           Personal Property Net Gain only         (line 531)",
                      "     $500.00"));
  EXPECT_EQ(row_showing("(line 537)"),
            shown_row("Total of all Net Gains (or losses)                 (line 537)",
                      "  $10,500.00"));
  EXPECT_EQ(row_showing("(line 539)"),
            shown_row("Total Capital Gain (or loss)                       (line 539)",
                      "  $12,500.00"));
  // The caption of line 540 runs past column 67, so its amount stands on the
  // next row at column 67.
  const int line540 = find_row(*seen, "(line 540)  SEE GUIDE");
  EXPECT_EQ(find_row(*seen, "(line 539)"), line540 - 2);
  EXPECT_EQ(row_of(*seen, line540 - 1), "");
  EXPECT_EQ(row_of(*seen, line540 + 1), std::string(66, ' ') + "   $9,375.00");
  EXPECT_EQ(row_showing("Total Taxable Capital Gains"),
            shown_row("Total Taxable Capital Gains", "   $9,375.00"));
}

TEST(Schedule3Screen, PointsToLine253OnlyForANetLoss) {
  struct Case {
    const char* what;
    const char* securities;
    const char* line543;
    const char* total;  // the shown total
    bool message;
  };
  const Case cases[] = {
      {"a net loss", "-8000", "1000", "  -$5,000.00", true},
      {"exactly zero", "-1000", "750", "       $0.00", false},
      {"nothing entered", "", "", "       $0.00", false},
      {"a gain", "100", "", "      $75.00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepHarness h(schedule3_script({{520, c.securities}, {543, c.line543}}));
    ASSERT_EQ(h.run(Schedule3CapitalGains), Ending::returned);
    EXPECT_GE(h.ret().line127, 0);

    const Screen* seen = h.seen_showing(kYear.prompt_continue);
    ASSERT_NE(seen, nullptr);
    const int total = find_row(*seen, "Total Taxable Capital Gains");
    // find_row gives 0 when the text is on no row, and the offsets below would then mean nothing.
    ASSERT_NE(total, 0);
    EXPECT_EQ(row_of(*seen, total), shown_row("Total Taxable Capital Gains", c.total));
    const int prompt = find_row(*seen, kYear.prompt_continue);
    // The message stands on the second row below the total and moves the prompt from four rows
    // below the total to six.
    if (c.message) {
      EXPECT_EQ(row_of(*seen, total + 1), "");
      EXPECT_EQ(column_of(*seen, total + 2, "SEE YOUR GUIDE - LINE 253 - CLAIMING CAPITAL LOSSES"),
                15);
      EXPECT_EQ(prompt, total + 6);
    } else {
      EXPECT_EQ(find_row(*seen, "SEE YOUR GUIDE"), 0);
      EXPECT_EQ(prompt, total + 4);
    }
    // Three blank rows stand above the prompt, with or without the message.
    for (int r = prompt - 3; r < prompt; ++r) EXPECT_EQ(row_of(*seen, r), "") << r;
  }
}

}  // namespace
}  // namespace quill
