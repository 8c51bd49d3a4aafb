/*
 * Takes the user through income and deductions on one scrolling screen and works out taxable
 * income along the way. The rows put typed amounts straight into the shared return, s.ret, and
 * each calculation reads its inputs there and leaves its result there for the next one. Total
 * income must be settled first, because the deductions, the benefits repayment, net income and
 * taxable income each build on earlier lines.
 */
#include "special/special_income_page.h"

#include "both_forms/csb_interest_calculator.h"
#include "both_forms/identification_reminders.h"
#include "both_forms/income_lines.h"
#include "both_forms/social_benefits_repayment.h"
#include "screen/dialogue.h"
#include "special/special_tax.h"
#include "workings/worksheet.h"

namespace quill {

namespace {

using C = LineCaptions;
using R = TaxReturn;

// Captions are held as member pointers, so the table carries no year's wording; the text comes
// from the year in the session.
constexpr EntryLine kOtherIncomeLines[] = {
    {&C::caption_line128, column::entry, &R::line128},
    {&C::caption_line130, column::entry, &R::line130},
};

// Every deduction of the short form is read at the memo column.
constexpr EntryLine kDeductionLines[] = {
    {&C::caption_line206, column::memo_entry, &R::line206},
    {&C::caption_line207, column::memo_entry, &R::line207},
    {&C::caption_line208, column::memo_entry, &R::line208},
    {&C::caption_line212, column::memo_entry, &R::line212},
    {&C::caption_line214, column::memo_entry, &R::line214},
    {&C::caption_line221, column::memo_entry, &R::line221},
};

constexpr EntryLine kOtherDeductionLines[] = {
    {&C::caption_line255, column::memo_entry, &R::line255},
    {&C::caption_line256, column::memo_entry, &R::line256},
};

// Line 121: the bonds question leads straight to the calculator, and other
// interest is typed in beside the bond total; without bonds line 121 is
// typed in directly.
void InterestIncome(Session& s) {
  TaxReturn& r = s.ret;
  if (!question_row(s, "Do you have interest from Canada Savings Bonds ?      Y or N")) {
    entry_row(s, &R::line121, s.year.caption_line121, {.entry_at = column::entry});
    return;
  }
  // Must run before the worksheet below adds up the three bond amounts, which it collects into the
  // return.
  CsbInterestCalculator(s);
  text_row(s, "Returning to page 1 of T1 Special Form.......");
  s.console.print_line();
  Worksheet w(r);
  // The interest of the three kinds of bonds the calculator collected.
  const Term bonds = w[&R::csb_s45_interest] + w[&R::csb_compound_interest] + w[&R::csb_regular_interest];
  display_row(s, "Total interest from Canada Savings Bonds", bonds.value(), {.amount_at = column::memo_entry});
  entry_row(s, &R::sched5_other_interest, "Additional interest income from other sources.",
            {.entry_at = column::entry});
  w.set(&R::line121, "Total interest from Canada Savings Bonds plus the other interest",
        bonds + w[&R::sched5_other_interest]);
  display_row(s, s.year.caption_line121, r.line121);
}

void TotalIncome(Session& s) {
  TaxReturn& r = s.ret;
  heading_row(s, s.year.caption_step3, colour::light_green);
  s.console.print_line();
  text_row(s, s.year.caption_employment_heading);
  entry_rows(s, income_lines::kEmployment);
  entry_rows(s, income_lines::kPensionsAndBenefits);
  InterestIncome(s);
  entry_rows(s, kOtherIncomeLines);
  entry_rows(s, income_lines::kSupplements);

  // The lines the short form has not are 0, so the total is the General's.
  ComputeTotalIncome(r);
  display_row(s, s.year.caption_line147, r.line147);
  s.console.print_line();
  display_row(s, s.year.caption_line150, r.line150,
              {.caption_at = 21, .amount_at = column::amount});
  s.console.print_line();
  text_row(s, s.year.double_rule);
  s.console.print_line();
}

void TaxableIncome(Session& s) {
  TaxReturn& r = s.ret;
  heading_row(s, s.year.caption_step4, colour::light_green);
  s.console.print_line();
  entry_rows(s, kDeductionLines);
  SpecialIncomeBeforeAdjustments(r);
  display_row(s, s.year.caption_line233, r.line233,
              {.caption_at = 21, .amount_at = column::amount});
  display_row(s, s.year.caption_line234, r.line234,
              {.caption_at = 12, .amount_at = column::amount});

  SocialBenefitsRepayment(r, s.year);
  display_row(s, s.year.caption_line235, r.line235,
              {.caption_at = 12, .amount_at = column::amount});
  SpecialNetIncome(r);
  display_row(s, s.year.caption_line236, r.line236,
              {.caption_at = 27, .amount_at = column::amount});

  display_row(s, s.year.caption_line250, r.line147, {.amount_at = column::memo_entry});
  entry_rows(s, kOtherDeductionLines);
  SpecialTaxableIncome(r);
  display_row(s, s.year.caption_line257, r.line257);
  s.console.print_line();
  display_row(s, s.year.caption_line260, r.line260,
              {.caption_at = 21, .amount_at = column::amount});
  blank_lines(s, 2);
  press_any_key(s, s.year.prompt_continue);
}

}  // namespace

void SpecialIncomePage(Session& s) {
  IdentificationReminders(s, "T1 SPECIAL FORM");
  TotalIncome(s);
  TaxableIncome(s);
}

}  // namespace quill
