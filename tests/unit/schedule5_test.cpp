// Schedule 5 as the T1 GENERAL opens it: all six sections from the income
// page, with the savings-bonds calculator on request; only the expense
// sections from the deductions page.

#include <gtest/gtest.h>

#include <string>

#include "federal/investment_income_schedule.h"
#include "harness.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::row_of;
using testing::field_at;
using testing::StepHarness;

// The first screen read by a key that shows `text`: the long schedule
// scrolls, so later screens may have lost their top rows.
const Screen* first_seen_showing(const StepHarness& h, std::string_view text) {
  // The result points into the harness's own snapshots, so it must not be used after the harness
  // is gone.
  for (const auto& shot : h.terminal().snapshots())
    if (find_row(shot.screen, text) != 0) return &shot.screen;
  // Null tells the caller that the text was on none of the screens.
  return nullptr;
}


// The harness runs a step that takes the session alone, so each of these two wrappers fixes the
// scope.
void IncomePage(Session& s) { InvestmentIncomeSchedule(s, Schedule5Scope::income_page); }
void DeductionsPage(Session& s) { InvestmentIncomeSchedule(s, Schedule5Scope::deductions_page); }

constexpr const char* kExpenses = "10\n20\n30.5\n" "5\n6\n" "7\n" " ";

TEST(Schedule5, IncomePageRunsAllSections) {
  StepHarness h(std::string("100\n") + "n" + "50\n25\n" + "-30\n" + kExpenses);
  ASSERT_EQ(h.run(IncomePage), StepHarness::Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.line120, 100);
  EXPECT_EQ(r.sched5_other_interest, 50);
  EXPECT_EQ(r.sched5_foreign_income, 25);
  EXPECT_EQ(r.line121, 75);
  EXPECT_EQ(r.line122, -30);
  EXPECT_EQ(r.line221, 60.5);
  EXPECT_EQ(r.line224, 11);
  EXPECT_EQ(r.depletion_allowances, 7);
  EXPECT_EQ(r.sched5_done, 1);
  EXPECT_EQ(r.csb_chart_needed, 0);  // the calculator was not opened

  // The first screen, as the user saw it at the line 120 entry.
  const Screen* first = first_seen_showing(h, "(line 120 on page 1 of return and on schedule)");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(row_of(*first, 1), "Schedule 5 - Statement of Investment Income");
  EXPECT_EQ(first->at(1, 1).colour, colour::light_magenta);
  EXPECT_EQ(row_of(*first, 3), "I - Taxable amount of dividends");
  EXPECT_EQ(first->at(3, 1).colour, colour::grey);
  EXPECT_EQ(row_of(*first, 5), "Total of dividends from Canadian corporations");
  // Index 66 is column 67, since the string counts from 0.
  EXPECT_EQ(first->row_text(6)[66], '$');

  const Screen* bonds = h.seen_showing("Do you have interest from Canada Savings Bonds ?");
  ASSERT_NE(bonds, nullptr);
  const int q = find_row(*bonds, "Do you have interest from Canada Savings Bonds ?      Y or N");
  EXPECT_EQ(column_of(*bonds, q, "Do you have"), 6);
  EXPECT_EQ(row_of(*bonds, q - 2), "II - Interest and Other Investment Income");

  // The totals, at column 67, on the screen left for the last key.
  const Screen* last = h.seen_showing("Press any key to return to previous page.....");
  ASSERT_NE(last, nullptr);
  // Rows are found by their captions and the neighbouring ones counted from there, because the
  // schedule scrolls and fixed row numbers would not hold this far down.
  const int l221 = find_row(*last, "(line 221 on page 2 of return and on schedule)");
  EXPECT_EQ(row_of(*last, l221 - 1), "Total Carrying charges and Interest Expenses");
  EXPECT_EQ(field_at(*last, l221, 67), "      $60.50");
  const int l224 = find_row(*last, "(line 224 on page 2 of return and on schedule)");
  EXPECT_EQ(row_of(*last, l224 - 1), "Total Exploration and Development expenses");
  EXPECT_EQ(field_at(*last, l224, 67), "      $11.00");
  const int l232 = find_row(*last, "(line 232 on page 2 of return and on schedule)");
  // A typed amount stands as keyed, without padding or cents, unlike the two calculated totals
  // above it.
  EXPECT_EQ(last->row_text(l232).substr(66, 2), "$7");
  EXPECT_EQ(find_row(*last, "Press any key to return to previous page....."), l232 + 4);

  const Screen* partnership = first_seen_showing(h, "(line 122 on page 1 of return and on schedule)");
  ASSERT_NE(partnership, nullptr);
  const int l121 = find_row(*partnership, "(line 121 on page 1 of return and on schedule)");
  EXPECT_EQ(row_of(*partnership, l121 - 1), "Total interest and other investment income");
  EXPECT_EQ(field_at(*partnership, l121, 67), "      $75.00");
  EXPECT_NE(find_row(*partnership, "III - Partnership Income (enter losses as negative numbers)"), 0);

  EXPECT_EQ(h.screen().text(), Screen{}.text());
}

TEST(Schedule5, SavingsBondsFlowIntoLine121) {
  StepHarness h(std::string("0\n") + "y" +
                "2y1000\nay500\n150\n " +  // S44, the worked example
                "1" "40\n " +               // S45 and later
                "7" "12\n " +               // regular interest bonds
                "8" + "50\n25\n" + "0\n" + kExpenses);
  ASSERT_EQ(h.run(IncomePage), StepHarness::Ending::returned);
  EXPECT_NEAR(h.ret().line121, 127.90 + 40 + 12 + 50 + 25, 1e-5);
  // The flag records that the calculator was opened. It stays 0 in the test above, where the bonds
  // question is answered no.
  EXPECT_EQ(h.ret().csb_chart_needed, 1);

  const Screen* back = first_seen_showing(h, "Returning to Schedule 5 - Statement of Investment Income");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(row_of(*back, 1), "Returning to Schedule 5 - Statement of Investment Income");
  EXPECT_EQ(row_of(*back, 2), "");
  const char* rows[][2] = {
      {"Interest from C type Canada Savings Bonds (S40-S44)", "     $127.90"},
      {"Interest from C type Canada Savings Bonds (S45-S46)", "      $40.00"},
      {"Interest from R type Canada Savings Bonds", "      $12.00"},
  };
  // The three bond amounts take rows 3 to 5 with their figures at column 60. The next entry
  // follows on row 6, back at column 67.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i][0]);
    EXPECT_EQ(column_of(*back, 3 + i, rows[i][0]), 1);
    EXPECT_EQ(field_at(*back, 3 + i, 60), rows[i][1]);
  }
  EXPECT_EQ(back->row_text(6).substr(0, 30), "Total of other interest income");
  EXPECT_EQ(back->row_text(6)[66], '$');
}

// The script holds the expense keys alone, so an income question asked here would swallow the
// first of them and shift the rest to the wrong entries.
TEST(Schedule5, DeductionsPageShowsOnlyTheExpenseSections) {
  StepHarness h(kExpenses);
  // These values are set beforehand so that an income section that ran by mistake would show
  // itself by replacing them.
  h.ret().line120 = 1;
  h.ret().line121 = 2;
  h.ret().line122 = 3;
  ASSERT_EQ(h.run(DeductionsPage), StepHarness::Ending::returned);
  EXPECT_EQ(h.ret().line120, 1);
  EXPECT_EQ(h.ret().line121, 2);
  EXPECT_EQ(h.ret().line122, 3);
  EXPECT_EQ(h.ret().line221, 60.5);
  EXPECT_EQ(h.ret().line224, 11);
  EXPECT_EQ(h.ret().depletion_allowances, 7);
  EXPECT_EQ(h.ret().sched5_done, 1);

  const Screen* first = first_seen_showing(h, "Total of carrying charges");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(row_of(*first, 1), "Schedule 5 - Statement of Investment Income");
  EXPECT_EQ(first->at(1, 1).colour, colour::light_magenta);
  EXPECT_EQ(row_of(*first, 3), "IV - Carrying charges and Interest Expense");
  EXPECT_EQ(first->row_text(5).substr(0, 25), "Total of carrying charges");
  EXPECT_EQ(first->row_text(5)[66], '$');
  // Null means that no snapshot holds the text, so the income headings must not have been on any
  // screen, including those scrolled away since.
  for (const char* income : {"I - Taxable amount of dividends", "Canada Savings Bonds",
                             "II - Interest", "III - Partnership"})
    EXPECT_EQ(h.seen_showing(income), nullptr) << income;
  EXPECT_NE(h.seen_showing("VI - Depletion Allowances"), nullptr);
}

}  // namespace
}  // namespace quill
