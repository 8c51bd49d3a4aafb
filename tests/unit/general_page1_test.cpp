// Page 1 of the T1 GENERAL: the income lines as the user types them, the
// total of line 150 as it is shown, the schedules it opens and the
// self-employment notice.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "both_forms/income_lines.h"
#include "federal/general_page1.h"
#include "harness.h"
#include "interview_keys.h"
#include "scripted_run.h"
#include "worked_out.h"

namespace quill {
namespace {

using testing::at_column;
using testing::column_of;
using testing::find_row;
using testing::Page1Keys;
using testing::row_of;
using testing::shown_row;
using testing::StepHarness;
using Ending = StepHarness::Ending;

// Schedule 3 answered with a securities gain (line 520) and a gain on line
// 543; every other entry empty.
std::string schedule3_keys(const std::string& securities, const std::string& line543 = "") {
  return "y\n\n" + securities + "\n" + std::string(9, '\n') + line543 + "\n\nx";
}

// Snapshots hold screens that stood while a key was awaited. The final screen is searched as well,
// so text drawn after the last key is not missed when a test expects that nothing was shown.
// find_row gives 0 for no match, since rows count from 1.
bool any_screen_shows(const StepHarness& h, std::string_view text) {
  return h.seen_showing(text) != nullptr || find_row(h.screen(), text) != 0;
}

// Captions and prompts are compared through the year's parameters, so the tests check where a
// caption stands and which amount is beside it, not how it is worded.
const YearParameters kYear = LoadYearParameters();

TEST(TotalIncome, EveryIncomeLineCountsOnceAndTheMemoLinesNever) {
  using Field = double TaxReturn::*;
  // The loop sees just the lines named here: an income line added to the total stays untested
  // until it is listed.
  const Field summed[] = {
      &TaxReturn::line101, &TaxReturn::line104, &TaxReturn::line113, &TaxReturn::line114,
      &TaxReturn::line115, &TaxReturn::line118, &TaxReturn::line119, &TaxReturn::line120,
      &TaxReturn::line121, &TaxReturn::line122, &TaxReturn::line126, &TaxReturn::line127,
      &TaxReturn::line128, &TaxReturn::line129, &TaxReturn::line130, &TaxReturn::line135,
      &TaxReturn::line137, &TaxReturn::line139, &TaxReturn::line141, &TaxReturn::line143,
      &TaxReturn::line144, &TaxReturn::line145, &TaxReturn::line146};
  for (std::size_t i = 0; i < std::size(summed); ++i) {
    SCOPED_TRACE(i);
    TaxReturn r{};
    r.*summed[i] = 250;
    ComputeTotalIncome(r);
    EXPECT_EQ(r.line150, 250);
  }
  for (Field memo : {&TaxReturn::line102, &TaxReturn::line152}) {
    TaxReturn r{};
    r.*memo = 500;
    ComputeTotalIncome(r);
    EXPECT_EQ(r.line150, 0);
    EXPECT_EQ(r.*memo, 500);
  }
}

TEST(TotalIncome, Line147AndTheFloorAtZero) {
  struct Case {
    const char* what;
    double line101, line126, line144, line145, line146;
    double line147, line150;
  };
  const Case cases[] = {
      {"nothing entered", 0, 0, 0, 0, 0, 0, 0},
      {"a rental loss and nothing else", 0, -5000, 0, 0, 0, 0, 0},
      {"a loss larger than the income", 3000, -5000, 0, 0, 0, 0, 0},
      {"a loss within the income", 40000, -5000, 0, 0, 0, 0, 35000},
      {"lines 144 to 146", 0, 0, 100, 200, 300.25, 600.25, 600.25},
      {"a negative line 147 offsets income", 1000, 0, -1500, 0, 0, -1500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line101 = c.line101;
    r.line126 = c.line126;
    r.line144 = c.line144;
    r.line145 = c.line145;
    r.line146 = c.line146;
    r.line150 = 999;  // stale: recomputed from the lines alone
    ComputeTotalIncome(r);
    ComputeTotalIncome(r);
    EXPECT_EQ(r.line147, c.line147);
    EXPECT_EQ(r.line150, c.line150);
    testing::expect_workings_hold(r);
  }
}

// The five lines are added with their signs and the sum is compared with 0, so a loss in one can
// cancel a gain in another: 1,000 - 1,000 = 0 is no income, 1,000 - 999 = 1 is. One cent is
// enough.
TEST(SelfEmployment, TheSumOfTheFiveLinesMustBePositive) {
  struct Case {
    const char* what;
    double line135, line137, line139, line141, line143;
    bool has;
  };
  const Case cases[] = {
      {"none", 0, 0, 0, 0, 0, false},
      {"business offset exactly by farming", 1000, 0, 0, -1000, 0, false},
      {"business above the farming loss", 1000, 0, 0, -999, 0, true},
      {"professional", 0, 0.01, 0, 0, 0, true},
      {"commission", 0, 0, 5, 0, 0, true},
      {"fishing", 0, 0, 0, 0, 5, true},
      {"only losses", -10, 0, 0, 0, -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line101 = 50000;  // employment income is not self-employment
    r.line135 = c.line135;
    r.line137 = c.line137;
    r.line139 = c.line139;
    r.line141 = c.line141;
    r.line143 = c.line143;
    EXPECT_EQ(has_self_employment_income(r), c.has);
  }
}

TEST(GeneralPage1, OpensWithTheStepHeadingsInGreen) {
  StepHarness h(Page1Keys{}.script());
  EXPECT_EQ(h.run(GeneralPage1), Ending::returned);
  EXPECT_EQ(h.ret().return_form, "GENERAL");

  // What the user sees when line 101 is asked for.
  const Screen& first = h.terminal().snapshots().front().screen;
  EXPECT_EQ(row_of(first, 1), at_column("STEP 1 - IDENTIFICATION", 60, "T1 GENERAL FORM"));
  EXPECT_EQ(row_of(first, 2), "");
  EXPECT_EQ(column_of(first, 3, "Complete the identification section of your"), 19);
  EXPECT_EQ(column_of(first, 4, "form as required."), 32);
  EXPECT_EQ(row_of(first, 6), "STEP 2 - GOODS AND SERVICES TAX CREDIT APPLICATION");
  EXPECT_EQ(column_of(first, 8, "Complete the GST credit application section of"), 17);
  EXPECT_EQ(column_of(first, 9, "your form as required."), 29);
  EXPECT_EQ(row_of(first, 11), "STEP 3 - CALCULATION OF TOTAL INCOME");
  EXPECT_EQ(row_of(first, 13), "Employment Income before deductions");
  // The "$" stands alone because this snapshot was taken before anything was typed.
  EXPECT_EQ(row_of(first, 14), at_column(kYear.caption_line101, 70, "$"));

  // The probes include the first and last characters of headings: "STEP 1 - IDENTIFICATION" is 23
  // characters long, and "T1 GENERAL FORM" runs from column 60 to 74. A colour switched back too
  // early would show at the end. The first element names std::pair so that the braces after it
  // take the same type.
  for (auto [row, column] : {std::pair{1, 1}, {1, 23}, {1, 60}, {1, 74}, {6, 1}, {6, 50}, {11, 1}})
    EXPECT_EQ(first.at(row, column).colour, colour::light_green) << row << "," << column;
  for (auto [row, column] : {std::pair{3, 19}, {8, 17}, {13, 1}, {14, 1}, {14, 70}})
    EXPECT_EQ(first.at(row, column).colour, colour::grey) << row << "," << column;
}

TEST(GeneralPage1, ReadsEachLineAtItsColumnAndNeverTotalsTheMemoLines) {
  Page1Keys keys;
  // Amounts are keyed by line number, so their order here does not matter. The total is 11 + 7 =
  // 18, against 1,018 if the two memo lines were counted.
  keys.amounts = {{102, "500"}, {152, "500"}, {144, "11"}, {128, "7"}};
  StepHarness h(keys.script());
  ASSERT_EQ(h.run(GeneralPage1), Ending::returned);

  const std::pair<std::string_view, int> rows[] = {
      {kYear.caption_line101, 70}, {kYear.caption_line102, 60}, {kYear.caption_line104, 70},
      {kYear.caption_line114, 70}, {kYear.caption_line152, 60}, {kYear.caption_line119, 70},
      {kYear.caption_line126, 70}, {kYear.caption_line128, 70}, {kYear.caption_line143, 70},
      {kYear.caption_line144, 65}, {kYear.caption_line145, 65}, {kYear.caption_line146, 65},
  };
  for (const auto& [caption, column] : rows) {
    SCOPED_TRACE(caption);
    const Screen* seen = h.seen_showing(caption);
    ASSERT_NE(seen, nullptr);
    const int row = find_row(*seen, caption);
    EXPECT_EQ(column_of(*seen, row, caption), 1);
    EXPECT_EQ(column_of(*seen, row, "$"), column);
  }
  // The typed amount stands right after the "$".
  const Screen* seen = h.seen_showing(kYear.caption_line102);
  EXPECT_EQ(column_of(*seen, find_row(*seen, kYear.caption_line102), "$500"), 60);

  EXPECT_EQ(h.ret().line102, 500);
  EXPECT_EQ(h.ret().line152, 500);
  EXPECT_EQ(h.ret().line150, 18);
  const Screen* total = h.seen_showing(kYear.caption_line150);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(row_of(*total, find_row(*total, kYear.caption_line150)),
            shown_row(kYear.caption_line150, "      $18.00"));
}

TEST(GeneralPage1, ShowsLine147AndTheTotalAtColumn67ThenWaits) {
  Page1Keys keys;
  keys.amounts = {{101, "40000"}, {126, "-5000"}, {135, "250.50"}, {141, "-300"},
                  {144, "100"},   {145, "200"},   {146, "300"}};
  StepHarness h(keys.script());
  ASSERT_EQ(h.run(GeneralPage1), Ending::returned);
  EXPECT_EQ(h.ret().line147, 600);
  EXPECT_EQ(h.ret().line150, 35550.5);

  // The screen the user reads before pressing the key.
  const Screen* seen = h.seen_showing(kYear.prompt_continue);
  ASSERT_NE(seen, nullptr);
  const int total = find_row(*seen, kYear.caption_line150);
  ASSERT_GT(total, 2);
  EXPECT_EQ(row_of(*seen, total - 2), shown_row(kYear.caption_line147, "     $600.00"));
  EXPECT_EQ(row_of(*seen, total - 1), "");
  EXPECT_EQ(row_of(*seen, total), shown_row(kYear.caption_line150, "  $35,550.50"));
  EXPECT_EQ(row_of(*seen, total + 1), "");
  EXPECT_EQ(row_of(*seen, total + 2), "");
  EXPECT_EQ(row_of(*seen, total + 3), kYear.prompt_continue);
  // Column 69 holds the "$": the amount field starts at column 67 and this amount has two blanks
  // in front of it.
  EXPECT_EQ(seen->at(total, 69).colour, colour::grey);
  // The self-employment lines sum to -49.50: no Schedule 8.
  EXPECT_EQ(h.ret().sched8_done, 0);
}

TEST(GeneralPage1, AnEmptyPageTotalsZero) {
  StepHarness h(Page1Keys{}.script());
  ASSERT_EQ(h.run(GeneralPage1), Ending::returned);
  EXPECT_EQ(h.ret().line150, 0);
  const Screen* seen = h.seen_showing(kYear.prompt_continue);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(row_of(*seen, find_row(*seen, kYear.caption_line150)),
            shown_row(kYear.caption_line150, "       $0.00"));
  EXPECT_FALSE(any_screen_shows(h, "self-employment"));
  EXPECT_EQ(h.ret().sched8_done, 0);
}

TEST(GeneralPage1, SelfEmploymentIncomeLeadsToSchedule8) {
  struct Case {
    const char* farming;
    bool schedule8;
  };
  // The two cases lie on either side of the limit: 1,000 - 999 = 1 opens the schedule, 1,000 -
  // 1,000 = 0 does not. The extra keys are added just for the first, since nothing would read them
  // in the second.
  for (const Case c : {Case{"-999", true}, Case{"-1000", false}}) {
    SCOPED_TRACE(c.farming);
    Page1Keys keys;
    keys.amounts = {{135, "1000"}, {141, c.farming}};
    // After the notice: its key, then Schedule 8's two entries and its key.
    StepHarness h(keys.script() + (c.schedule8 ? "x\n\nx" : ""));
    ASSERT_EQ(h.run(GeneralPage1), Ending::returned);
    EXPECT_EQ(h.ret().sched8_done, c.schedule8 ? 1 : 0);

    const Screen* notice = h.seen_showing("You have declared self-employment income");
    if (!c.schedule8) {
      EXPECT_EQ(notice, nullptr);
      EXPECT_EQ(h.ret().line310, 0);
      continue;
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(row_of(*notice, 1), "");
    EXPECT_EQ(row_of(*notice, 2),
              "     You have declared self-employment income and must complete Schedule 8");
    EXPECT_EQ(row_of(*notice, 3),
              "         Canada Pension Plan Contribution on Self-Employment Earnings");
    EXPECT_EQ(row_of(*notice, 4), "");
    EXPECT_EQ(row_of(*notice, 5), kYear.prompt_continue);
    EXPECT_EQ(find_row(*notice, "TOTAL INCOME"), 0);  // on a cleared screen
  }
}

TEST(GeneralPage1, Schedule3OnlyOnYesAndItsLine127RowAfterIt) {
  struct Case {
    const char* what;
    std::string keys;
    double line127;
    const char* field;  // the line 127 row, or none
  };
  // Three quarters of a gain counts, so 10,000 gives 7,500. The loss case nets to -8,000 + 1,000 =
  // -7,000, which becomes 0, yet its row still shows because the schedule was done. A null field
  // marks the answers that do not open it. substr(1) drops the small y to make room for the
  // capital one.
  const Case cases[] = {
      {"N", "n", 0, nullptr},
      {"Enter", "\n", 0, nullptr},
      {"a function key", "<F1>", 0, nullptr},
      {"y: a gain", schedule3_keys("10000"), 7500, "   $7,500.00"},
      {"Y: a gain", "Y" + schedule3_keys("10000").substr(1), 7500, "   $7,500.00"},
      {"y: a net loss shows 0", schedule3_keys("-8000", "1000"), 0, "       $0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Page1Keys keys;
    keys.schedule3 = c.keys;
    keys.amounts = {{101, "1000"}};
    StepHarness h(keys.script());
    ASSERT_EQ(h.run(GeneralPage1), Ending::returned);
    EXPECT_EQ(h.ret().line127, c.line127);
    EXPECT_EQ(h.ret().line150, 1000 + c.line127);
    EXPECT_EQ(h.ret().sched3_done, c.field ? 1 : 0);
    if (!c.field) {
      EXPECT_FALSE(any_screen_shows(h, "(line 127)"));
      continue;
    }
    // Back from the schedule the page goes on at the top of the cleared
    // screen, without its headings.
    const Screen* seen = h.seen_showing(kYear.caption_line128);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(row_of(*seen, 1), shown_row(kYear.caption_line127, c.field));
    EXPECT_EQ(column_of(*seen, 2, kYear.caption_line128), 1);
    EXPECT_EQ(find_row(*seen, "STEP"), 0);
  }
}

TEST(GeneralPage1, LinesFrom120To122ComeOnlyFromSchedule5) {
  for (const std::string answer : {"n", "\n"}) {
    Page1Keys keys;
    keys.schedule5 = answer;
    StepHarness h(keys.script());
    ASSERT_EQ(h.run(GeneralPage1), Ending::returned);
    EXPECT_EQ(h.ret().sched5_done, 0);
    for (std::string_view caption :
         {kYear.caption_line120, kYear.caption_line121, kYear.caption_line122})
      EXPECT_FALSE(any_screen_shows(h, caption)) << caption;
  }

  // Yes: the schedule's dividends, interest and partnership income enter the
  // total. Schedule 5 reads line 120, the savings-bonds question, two
  // interest amounts, line 122, six expense amounts and a key.
  Page1Keys keys;
  keys.schedule5 = "y100\nn200\n\n300\n\n\n\n\n\n\nx";
  keys.amounts = {{126, "50"}};
  StepHarness h(keys.script());
  ASSERT_EQ(h.run(GeneralPage1), Ending::returned);
  EXPECT_EQ(h.ret().sched5_done, 1);
  EXPECT_EQ(h.ret().line150, 650);
  const Screen* seen = h.seen_showing(kYear.caption_line126);
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(column_of(*seen, 1, kYear.caption_line126), 1);
}

TEST(GeneralPage1, EscAbandonsThePage) {
  // Inside an entry the Esc waits for Enter; at a key it acts at once.
  struct Case {
    const char* what;
    std::string script;
    Ending ending;
  };
  // Nine empty entries lead to the Schedule 5 question. The last case takes the default script
  // without its final key and puts Esc there, so it need not count the entries before it.
  const Case cases[] = {
      {"typed, no Enter yet", "40000<Esc>", Ending::script_ran_out},
      {"typed, then Enter", "40000<Esc>\n", Ending::escaped},
      {"at the Schedule 5 question", std::string(9, '\n') + "<Esc>", Ending::escaped},
      {"under the total", Page1Keys{}.script().substr(0, Page1Keys{}.script().size() - 1) + "<Esc>",
       Ending::escaped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepHarness h(c.script);
    EXPECT_EQ(h.run(GeneralPage1), c.ending);
  }
}

}  // namespace
}  // namespace quill
