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
#include "workings/worksheet.h"

namespace quill {

namespace {

using C = LineCaptions;
using R = TaxReturn;
using Y = TaxYearParameters;

}  // namespace

void ComputeNonRefundableCredits(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line335, "Add lines 300 to 332",
        w[&R::line300] + w[&R::line301] + w[&R::line303] + w[&R::line304] + w[&R::line305] + w[&R::line308] +
            w[&R::line310] + w[&R::line312] + w[&R::line314] + w[&R::line316] + w[&R::line318] +
            w[&R::line320] + w[&R::line322] + w[&R::line324] + w[&R::line326] + w[&R::line332]);
  w.set(&R::line338, "Line 335 X 17%", w.rate(0.17f) * w[&R::line335]);
  // The donations have a credit of their own and do not pass through 335.
  w.set(&R::line350, "Line 338 plus the donations credit",
        w[&R::line338] + w[&R::donations_credit_first] + w[&R::donations_credit_balance]);
}

namespace {

constexpr EntryLine kPensionIncome[] = {
    {&C::caption_line314, column::entry, &R::line314},
};

// Does not clear the screen, so GeneralPage3 does that before the first heading.
void PageHeading(Session& s) {
  tagged_heading_row(s, s.year.caption_step5, "PAGE 3");
  blank_lines(s, 2);
}

// Lines 300 to 305: the personal amounts.
void PersonalAmounts(Session& s) {
  TaxReturn& r = s.ret;
  Console& c = s.console;
  const YearParameters& year = s.year;
  Worksheet w(r, year);
  w.set(&R::line300, "Basic personal amount", w.year(&Y::basic_personal_amount));
  display_row(s, year.caption_line300, r.line300);
  c.print_line();
  fixed_claim(s, &R::line301, "Claiming for Age amount (65 or older) ?                  Y or N ",
              year.caption_line301, &Y::age_amount);

  c.print_line();
  const std::string tax_year(year.tax_year_text);
  text_row(s, "     Were you married on or before December 31, " + tax_year);
  optional_step(s, "            AND supported spouse in " + tax_year + " ?               Y or N",
                &R::line303, MarriedAmount);

  c.print_line();
  optional_step(s, "     Do you have any dependent children ?                Y or N", &R::line304,
                [](Session& s) {
                  // The heading is printed again as part of this step, so it returns only when the
                  // children's form has run.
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
  entry_row(s, &R::line308, year.caption_line308, {.entry_at = column::entry});
  CapCppContributions(r, year);
  display_row(s, year.caption_line310, r.line310);
  UiPremiumCap(s);
  entry_rows(s, kPensionIncome);

  fixed_claim(s, &R::line316, "Are you claiming Disability Amount for Yourself ?        Y or N",
              year.caption_line316, &Y::disability_amount);
  // One constant, because the question and, on No, not_claimed are given the same wording.
  constexpr std::string_view kDependantDisability =
      "Are you claiming Disability Amount for Dependant ?       Y or N";
  if (question_row(s, kDependantDisability))
    entry_row(s, &R::line318, year.caption_line318, {.entry_at = column::entry});
  else
    not_claimed(s, &R::line318, kDependantDisability);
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
  // The wait keeps the totals readable before the screen is cleared. Page 4 writes its first rows
  // without clearing, so it relies on the empty screen left here.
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
