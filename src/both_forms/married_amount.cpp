#include "both_forms/married_amount.h"

#include <string>

#include "screen/dialogue.h"
#include "screen/form_wording.h"

namespace quill {

namespace {
using R = TaxReturn;
using Y = TaxYearParameters;
}  // namespace

// With a base of 5,918 and a full amount of 5,380, an income of 1,000 gives 4,918, 300 gives 5,618
// cut to 5,380, and 6,000 gives 0.
Term married_amount_for_income(const Worksheet& w, const Term& income) {
  // As std::clamp(base - income, 0, full amount) chooses.
  return lesser_of(greater_of(w.year(&Y::married_amount_base) - income, w.number(0)),
                   w.year(&Y::married_amount_max));
}

void MarriedAmount(Session& s) {
  TaxReturn& r = s.ret;
  const TaxYearParameters& year = s.year;
  s.console.clear_screen();
  r.married_claimed = 1;
  text_row(s, "See LINE 303 - MARRIED AMOUNT in your Guide and");
  if (special_form(r)) {
    r.sched6_used = 1;
    heading_row(s, kSpecialSchedule6Title, colour::light_magenta);
  } else {
    text_row(s, "the bottom of page 2 on the Return.");
  }
  s.console.print_line();

  Worksheet w(r, year);
  const std::string over_threshold = "     Was spouse's NET income (from line 236 on their return) over " +
                                     amount_text(s, year.married_income_threshold) + " ?";
  const bool over = question_row(s, over_threshold);
  const Branch first = w.answered(std::string(trimmed(over_threshold)), over);
  if (!over) {
    w.set(&R::line303, "The full married amount", w.year(&Y::married_amount_max));
    text_row(s, "     Claim " + amount_text(s, r.line303) + " (on line 303)");
  } else {
    const std::string over_base = "     Was spouse's NET income over " + amount_text(s, year.married_amount_base) + " ?";
    const bool above_base = question_row(s, over_base);
    const Branch second = w.answered(std::string(trimmed(over_base)), above_base);
    if (above_base) {
      text_row(s, "   * Not eligible for married exemption");
      w.set(&R::line303, "Not eligible for the married amount", w.number(0));
    } else {
      // Only this path stores the spouse's income; the others leave both income fields as they
      // stood.
      entry_row(s, &R::spouse_net_income, "     Enter spouse's NET income", {.entry_at = column::entry});
      w.set(&R::family_spouse_net_income, "The spouse's net income of the married amount",
            w[&R::spouse_net_income]);
      w.set(&R::line303, "5,918 less the spouse's net income, not below 0 nor above 5,380",
            married_amount_for_income(w, w[&R::spouse_net_income]));
      display_row(s, "     Claim for Married Amount (line 303)", r.line303);
    }
  }

  s.console.print_line();
  press_any_key(s, return_to_credits_page(s));
  s.console.clear_screen();
}

}  // namespace quill
