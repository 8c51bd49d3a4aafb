/*
 * Runs the credits page of the T1 SPECIAL: it asks for the personal amounts, then for
 * contributions and other amounts, and last works out and shows the credit totals. The three steps
 * pass nothing to one another directly; they share the return in the session, so their order
 * matters. The totals are computed from the return as the first two steps leave it.
 */
#include "special/special_credits_page.h"

#include <string>
#include <string_view>

#include "both_forms/additional_personal_amounts.h"
#include "both_forms/cpp_contributions.h"
#include "both_forms/dependent_children.h"
#include "both_forms/donations_credit.h"
#include "both_forms/income_lines.h"
#include "both_forms/married_amount.h"
#include "both_forms/ui_premium_cap.h"
#include "screen/dialogue.h"
#include "special/special_tax.h"
#include "workings/worksheet.h"

namespace quill {

namespace {

using R = TaxReturn;
using Y = TaxYearParameters;

void PersonalAmounts(Session& s) {
  TaxReturn& r = s.ret;
  {
    // The basic amount is not asked for: it comes from the year's parameters, and the row below
    // shows it.
    Worksheet w(r, s.year);
    w.set(&R::line300, "Basic personal amount", w.year(&Y::basic_personal_amount));
  }
  s.console.print_line();
  display_row(s, s.year.caption_line300, r.line300);
  s.console.print_line();
  fixed_claim(s, &R::line301, "     Claiming for Old Age amount (65 or older) ?        Y or N", s.year.caption_line301,
              &Y::age_amount);

  s.console.print_line();
  const std::string year(s.year.tax_year_text);
  // One question over two rows; the Y or N is answered on the second.
  text_row(s, "Were you married on or before December 31, " + year, 6);
  optional_step(s, "AND supported spouse in " + year + " ?              Y or N", &R::line303,
                MarriedAmount, 13);

  s.console.print_line();
  optional_step(s, "Do you have any dependent children ?             Y or N", &R::line304,
                DependentChildren, 8);

  s.console.print_line();
  // Schedule 6 line B takes the place of line 305: not asked once a married
  // amount is claimed, and then it stays as it stands (0).
  constexpr std::string_view kEquivalent = "Are you claiming Equivalent-to-married amount ?  Y or N";
  // This reads what the married amount step above has left, so that step has to come first.
  if (r.married_claimed == 1) {
    Worksheet w(r);
    // The branch has a name so that it lasts to the end of the block; an unnamed one would be gone
    // before the line below is set. That line sets the figure to the value it already had, which
    // gives the working a reason without changing the amount.
    const Branch married = w.branch("A married amount is claimed", true);
    w.set(&R::sched6_lineB, "Not asked beside a married amount", w.was(&R::sched6_lineB));
  } else if (question_row(s, kEquivalent, 8)) {
    EquivalentToMarried(s);
  } else {
    not_claimed(s, &R::sched6_lineB, kEquivalent);
  }
}

void ContributionsAndOtherAmounts(Session& s) {
  TaxReturn& r = s.ret;
  // Figures these two lines held before this page are dropped before the entries and caps below.
  r.line308 = 0;
  r.line312 = 0;
  s.console.print_line();
  entry_row(s, &R::line308, s.year.caption_line308, {.entry_at = column::entry});
  CapCppContributions(r, s.year);
  UiPremiumCap(s);
  entry_row(s, &R::line314, s.year.caption_line314, {.entry_at = column::entry});

  fixed_claim(s, &R::line316, "Are you claiming Disability Amount for Yourself ?       Y or N", s.year.caption_line316,
              &Y::disability_amount);
  // Line 318 stays 0 on a no.
  constexpr std::string_view kDependantDisability = "Are you claiming Disability Amount for Dependant ?      Y or N";
  // A yes here leads to a typed amount, unlike the person's own disability claim above, which uses
  // the year's amount.
  if (question_row(s, kDependantDisability))
    entry_row(s, &R::line318, s.year.caption_line318, {.entry_at = column::entry});
  else
    not_claimed(s, &R::line318, kDependantDisability);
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
  // Holds the page so that the totals can be read before the program goes on.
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
