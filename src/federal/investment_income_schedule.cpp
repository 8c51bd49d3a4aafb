/*
 * Runs the Schedule 5 dialogue and stores its results in the return. Amounts are entered section
 * by section into the return's fields, and the three Schedule5Line functions add them up without
 * changing anything, so a total is taken after the last entry of its section. The scope decides
 * whether the income sections come before the expense sections, which run in either case.
 */
#include "federal/investment_income_schedule.h"

#include "both_forms/csb_interest_calculator.h"
#include "screen/dialogue.h"

namespace quill {

// The whole foreign income is included here. Bond interest of 120, 80 and 0 with 300 of other
// interest and 500 of foreign income gives 1,000.
double Schedule5Line121(const TaxReturn& r) {
  return r.csb_s45_interest + r.csb_compound_interest + r.csb_regular_interest +
         r.sched5_other_interest + r.sched5_foreign_income;
}

double Schedule5Line221(const TaxReturn& r) {
  return r.sched5_carrying_charges + r.sched5_interest_to_earn_income +
         r.sched5_interest_partnership;
}

double Schedule5Line224(const TaxReturn& r) {
  return r.sched5_exploration_expenses + r.sched5_resource_expenses;
}

namespace {

void section_heading(Session& s, std::string_view heading) {
  s.console.print_line();
  text_row(s, heading);
  s.console.print_line();
}

// Sections I to III: dividends, interest with the savings bonds, partnership.
void income_sections(Session& s) {
  TaxReturn& r = s.ret;
  section_heading(s, "I - Taxable amount of dividends");
  text_row(s, "Total of dividends from Canadian corporations");
  r.line120 =
      entry_row(s, "(line 120 on page 1 of return and on schedule)", {.entry_at = column::amount});

  section_heading(s, "II - Interest and Other Investment Income");
  if (question_row(s, "Do you have interest from Canada Savings Bonds ?      Y or N", 6)) {
    CsbInterestCalculator(s);
    text_row(s, "Returning to Schedule 5 - Statement of Investment Income");
    s.console.print_line();
    display_row(s, "Interest from C type Canada Savings Bonds (S40-S44)", r.csb_compound_interest,
                {.amount_at = column::memo_entry});
    display_row(s, "Interest from C type Canada Savings Bonds (S45-S46)", r.csb_s45_interest,
                {.amount_at = column::memo_entry});
    display_row(s, "Interest from R type Canada Savings Bonds", r.csb_regular_interest,
                {.amount_at = column::memo_entry});
  }
  r.sched5_other_interest =
      entry_row(s, "Total of other interest income", {.entry_at = column::amount});
  r.sched5_foreign_income =
      entry_row(s, "Total income from Foreign Sources", {.entry_at = column::amount});
  r.line121 = Schedule5Line121(r);
  text_row(s, "Total interest and other investment income");
  display_row(s, "(line 121 on page 1 of return and on schedule)", r.line121);

  section_heading(s, "III - Partnership Income (enter losses as negative numbers)");
  text_row(s, "Income (loss) from limited partnership");
  r.line122 =
      entry_row(s, "(line 122 on page 1 of return and on schedule)", {.entry_at = column::amount});
}

// Sections IV to VI: the expenses and allowances deducted on page 2.
void expense_sections(Session& s) {
  TaxReturn& r = s.ret;
  section_heading(s, "IV - Carrying charges and Interest Expense");
  r.sched5_carrying_charges =
      entry_row(s, "Total of carrying charges", {.entry_at = column::amount});
  r.sched5_interest_to_earn_income =
      entry_row(s, "Interest on money borrowed to earn income", {.entry_at = column::amount});
  r.sched5_interest_partnership =
      entry_row(s, "Interest on money borrowed for partnership", {.entry_at = column::amount});
  r.line221 = Schedule5Line221(r);
  text_row(s, "Total Carrying charges and Interest Expenses");
  display_row(s, "(line 221 on page 2 of return and on schedule)", r.line221);

  section_heading(s, "V - Exploration and Development Expenses");
  r.sched5_exploration_expenses =
      entry_row(s, "Total exploration and development expenses", {.entry_at = column::amount});
  r.sched5_resource_expenses =
      entry_row(s, "Total resource expenses", {.entry_at = column::amount});
  r.line224 = Schedule5Line224(r);
  text_row(s, "Total Exploration and Development expenses");
  display_row(s, "(line 224 on page 2 of return and on schedule)", r.line224);

  section_heading(s, "VI - Depletion Allowances");
  text_row(s, "Total of all depletion allowances");
  r.depletion_allowances =
      entry_row(s, "(line 232 on page 2 of return and on schedule)", {.entry_at = column::amount});
}

}  // namespace

void InvestmentIncomeSchedule(Session& s, Schedule5Scope scope) {
  s.console.clear_screen();
  // Set on entry for both scopes, so the flag does not tell whether the income sections were run.
  s.ret.sched5_done = 1;
  heading_row(s, "Schedule 5 - Statement of Investment Income", colour::light_magenta);
  if (scope == Schedule5Scope::income_page) income_sections(s);
  expense_sections(s);
  finish_schedule(s, "Press any key to return to previous page.....");
}

}  // namespace quill
