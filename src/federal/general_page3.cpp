#include "federal/general_page3.h"

#include <string>

#include "both_forms/additional_personal_amounts.h"
#include "both_forms/cpp_contributions.h"
#include "both_forms/dependent_children.h"
#include "both_forms/donations_credit.h"
#include "both_forms/income_lines.h"
#include "both_forms/married_amount.h"
#include "both_forms/ui_premium_cap.h"
#include "federal/schedule2_transfer.h"
#include "federal/schedule4_medical.h"
#include "screen/dialogue.h"

namespace quill {

void ComputeNonRefundableCredits(TaxReturn& r) {
  r.line335 = r.line300 + r.line301 + r.line303 + r.line304 + r.line305 + r.line308 + r.line310 +
              r.line312 + r.line314 + r.line316 + r.line318 + r.line320 + r.line322 + r.line324 +
              r.line326 + r.line332;
  r.line338 = double(0.17f) * r.line335;
  // The donations have a credit of their own and do not pass through 335.
  r.line350 = r.line338 + r.donations_credit_first + r.donations_credit_balance;
}

namespace {

using C = LineCaptions;
using R = TaxReturn;

constexpr EntryLine kPensionIncome[] = {
    {&C::caption_line314, column::entry, &R::line314},
};

void PageHeading(Session& s) {
  tagged_heading_row(s, s.year.caption_step5, "PAGE 3");
  blank_lines(s, 2);
}

// Lines 300 to 305: the personal amounts.
void PersonalAmounts(Session& s) {
  TaxReturn& r = s.ret;
  Console& c = s.console;
  const YearParameters& year = s.year;
  // Given without a question: the year's basic amount goes straight into the return.
  r.line300 = year.basic_personal_amount;
  display_row(s, year.caption_line300, r.line300);
  c.print_line();
  r.line301 = fixed_claim(s, "Claiming for Age amount (65 or older) ?                  Y or N ",
                          year.caption_line301, year.age_amount);

  c.print_line();
  const std::string tax_year(year.tax_year_text);
  text_row(s, "     Were you married on or before December 31, " + tax_year);
  optional_step(s, "            AND supported spouse in " + tax_year + " ?               Y or N",
                &R::line303, MarriedAmount);

  c.print_line();
  optional_step(s, "     Do you have any dependent children ?                Y or N", &R::line304,
                [](Session& s) {
                  // The step is wrapped so that the page heading is printed again before the
                  // questions of this page go on. The lambda works on its own session parameter
                  // and captures nothing.
                  DependentChildren(s);
                  PageHeading(s);
                });

  if (question_row(s, "Complete Schedule 6 - Additional Personal Amounts ?      Y or N"))
    AdditionalPersonalAmounts(s);
}

// Lines 308 to 332: contributions, premiums and the other amounts.
void OtherAmounts(Session& s) {
  TaxReturn& r = s.ret;
  const YearParameters& year = s.year;
  r.line308 = entry_row(s, year.caption_line308, {.entry_at = column::entry});
  CapCppContributions(r, year);
  display_row(s, year.caption_line310, r.line310);
  UiPremiumCap(s);
  entry_rows(s, kPensionIncome);

  r.line316 = fixed_claim(s, "Are you claiming Disability Amount for Yourself ?        Y or N",
                          year.caption_line316, year.disability_amount);
  r.line318 = 0;
  if (question_row(s, "Are you claiming Disability Amount for Dependant ?       Y or N"))
    r.line318 = entry_row(s, year.caption_line318, {.entry_at = column::entry});
  entry_rows(s, income_lines::kTuitionAndEducation);

  optional_step(s, "Complete Schedule 2 - Amounts Transferred from Spouse?   Y or N", &R::line326,
                Schedule2Transfer);
  optional_step(s, "Complete Schedule 4 - Medical Expense ?                  Y or N", &R::line332,
                Schedule4Medical);
}

void CreditTotals(Session& s) {
  TaxReturn& r = s.ret;
  ComputeNonRefundableCredits(r);
  display_row(s, s.year.caption_line335, r.line335,
              {.caption_at = 22, .amount_at = column::amount});
  display_row(s, s.year.caption_line338, r.line338);
  DonationsCredit(s);
  ComputeNonRefundableCredits(r);
  s.console.print_line();
  display_row(s, s.year.caption_line350, r.line350, {.caption_at = 3, .amount_at = column::amount});
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
  s.console.clear_screen();
}

}  // namespace

void GeneralPage3(Session& s) {
  s.console.clear_screen();
  PageHeading(s);
  PersonalAmounts(s);
  OtherAmounts(s);
  CreditTotals(s);
}

}  // namespace quill
