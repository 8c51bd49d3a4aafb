#include "federal/general_page1.h"

#include "both_forms/identification_reminders.h"
#include "both_forms/income_lines.h"
#include "federal/investment_income_schedule.h"
#include "federal/schedule3_capital_gains.h"
#include "federal/self_employment_cpp.h"
#include "screen/dialogue.h"

namespace quill {

double self_employment_income(const TaxReturn& r) {
  return r.line135 + r.line137 + r.line139 + r.line141 + r.line143;
}

bool has_self_employment_income(const TaxReturn& r) { return self_employment_income(r) > 0; }

namespace {

// STEP 3: the income lines in the order of the form. Lines 120 to 122 come
// only from Schedule 5, line 127 only from Schedule 3.
using C = LineCaptions;
using R = TaxReturn;

constexpr EntryLine kCommissionsLine[] = {
    {&C::caption_line102, column::memo_entry, &R::line102},
};

constexpr EntryLine kRentalLine[] = {
    {&C::caption_line126, column::entry, &R::line126},
};

constexpr EntryLine kOtherIncomeLines[] = {
    {&C::caption_line128, column::entry, &R::line128},
    {&C::caption_line129, column::entry, &R::line129},
    {&C::caption_line130, column::entry, &R::line130},
    {&C::caption_line135, column::entry, &R::line135},
    {&C::caption_line137, column::entry, &R::line137},
    {&C::caption_line139, column::entry, &R::line139},
    {&C::caption_line141, column::entry, &R::line141},
    {&C::caption_line143, column::entry, &R::line143},
};

void IncomeEntry(Session& s) {
  heading_row(s, s.year.caption_step3, colour::light_green);
  s.console.print_line();

  text_row(s, s.year.caption_employment_heading);
  entry_rows(s, income_lines::kEmployment);
  entry_rows(s, kCommissionsLine);
  entry_rows(s, income_lines::kPensionsAndBenefits);

  if (question_row(s, "Complete Schedule 5 - Investment Income ?                Y or N"))
    InvestmentIncomeSchedule(s, Schedule5Scope::income_page);

  entry_rows(s, kRentalLine);

  if (question_row(s, "Complete Schedule 3 - Capital property ?                 Y or N"))
    Schedule3CapitalGains(s);
  // The row depends on the schedule's done mark, not on the answer just given to the question.
  if (s.ret.sched3_done == 1) display_row(s, s.year.caption_line127, s.ret.line127);

  entry_rows(s, kOtherIncomeLines);
  entry_rows(s, income_lines::kSupplements);
}

void TotalIncome(Session& s) {
  ComputeTotalIncome(s.ret);
  display_row(s, s.year.caption_line147, s.ret.line147);
  s.console.print_line();
  display_row(s, s.year.caption_line150, s.ret.line150);
  s.console.print_line();
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
}

// Self-employed people owe both shares of the CPP contribution.
void SelfEmploymentTest(Session& s) {
  if (!has_self_employment_income(s.ret)) return;
  s.console.clear_screen();
  s.console.print_line();
  text_row(s, "You have declared self-employment income and must complete Schedule 8", 6);
  text_row(s, "Canada Pension Plan Contribution on Self-Employment Earnings", 10);
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
  SelfEmploymentCpp(s);
}

}  // namespace

void GeneralPage1(Session& s) {
  s.ret.return_form = "GENERAL";
  IdentificationReminders(s, "T1 GENERAL FORM");
  IncomeEntry(s);
  TotalIncome(s);
  SelfEmploymentTest(s);
}

}  // namespace quill
