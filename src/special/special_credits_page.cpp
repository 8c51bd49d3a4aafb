/*
 * Takes the person through page 2 of step 5: personal amounts first, then contributions and other
 * amounts, then the totals. The three steps share no values of their own; they pass everything
 * through the lines of the session's return. The totals therefore have to come last, once the
 * answers they draw on are in place.
 */
#include "special/special_credits_page.h"

#include <string>

#include "both_forms/additional_personal_amounts.h"
#include "both_forms/cpp_contributions.h"
#include "both_forms/dependent_children.h"
#include "both_forms/donations_credit.h"
#include "both_forms/income_lines.h"
#include "both_forms/married_amount.h"
#include "both_forms/ui_premium_cap.h"
#include "screen/dialogue.h"
#include "special/special_tax.h"

namespace quill {

namespace {

using R = TaxReturn;

void PersonalAmounts(Session& s) {
  TaxReturn& r = s.ret;
  r.line300 = double(s.year.basic_personal_amount);
  s.console.print_line();
  display_row(s, s.year.caption_line300, r.line300);
  s.console.print_line();
  r.line301 = fixed_claim(s, "     Claiming for Old Age amount (65 or older) ?        Y or N",
                          s.year.caption_line301, s.year.age_amount);

  s.console.print_line();
  const std::string year(s.year.tax_year_text);
  text_row(s, "Were you married on or before December 31, " + year, 6);
  optional_step(s, "AND supported spouse in " + year + " ?              Y or N", &R::line303,
                MarriedAmount, 13);

  s.console.print_line();
  optional_step(s, "Do you have any dependent children ?             Y or N", &R::line304,
                DependentChildren, 8);

  s.console.print_line();
  // A return with married_claimed at 1 skips this question altogether: the test stands first, so
  // the row is not even shown.
  if (r.married_claimed != 1 &&
      question_row(s, "Are you claiming Equivalent-to-married amount ?  Y or N", 8))
    EquivalentToMarried(s);
}

void ContributionsAndOtherAmounts(Session& s) {
  TaxReturn& r = s.ret;
  // Both lines start from zero, so a figure from an earlier pass through the page does not linger
  // while the new ones are asked for.
  r.line308 = 0;
  r.line312 = 0;
  s.console.print_line();
  r.line308 = entry_row(s, s.year.caption_line308, {.entry_at = column::entry});
  CapCppContributions(r, s.year);
  UiPremiumCap(s);
  r.line314 = entry_row(s, s.year.caption_line314, {.entry_at = column::entry});

  r.line316 = fixed_claim(s, "Are you claiming Disability Amount for Yourself ?       Y or N",
                          s.year.caption_line316, s.year.disability_amount);
  if (question_row(s, "Are you claiming Disability Amount for Dependant ?      Y or N"))
    r.line318 = entry_row(s, s.year.caption_line318, {.entry_at = column::entry});
  entry_rows(s, income_lines::kTuitionAndEducation);
}

void CreditTotals(Session& s) {
  TaxReturn& r = s.ret;
  SpecialCreditAmounts(r);
  display_row(s, s.year.caption_line335, r.line335,
              {.caption_at = 30, .amount_at = column::amount});
  display_row(s, s.year.caption_line338, r.line338, {.caption_at = 9, .amount_at = column::amount});
  DonationsCredit(s);

  SpecialNonRefundableCredits(r);
  display_row(s, s.year.caption_line350, r.line350, {.caption_at = 3, .amount_at = column::amount});
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
}

}  // namespace

void SpecialCreditsPage(Session& s) {
  s.console.clear_screen();
  tagged_heading_row(s, s.year.caption_step5, "PAGE 2");
  PersonalAmounts(s);
  ContributionsAndOtherAmounts(s);
  CreditTotals(s);
}

}  // namespace quill
