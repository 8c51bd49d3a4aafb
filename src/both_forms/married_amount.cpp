/*
 * Settles the married amount with one or two yes-or-no questions, and asks for the spouse's actual
 * income only when it lies between the two limits. The typed income is also stored as the spouse's
 * part of the family income.
 */
#include "both_forms/married_amount.h"

#include <algorithm>
#include <string>

#include "screen/dialogue.h"
#include "screen/form_wording.h"

namespace quill {

// With a base of 6,000 and a maximum of 5,000, an income of 2,000 gives 4,000, one of 500 is
// capped at 5,000 and one of 7,000 gives 0.
double married_amount_for_income(double income, const TaxYearParameters& year) {
  return std::clamp(double(year.married_amount_base) - income, 0.0,
                    double(year.married_amount_max));
}

void MarriedAmount(Session& s) {
  TaxReturn& r = s.ret;
  const TaxYearParameters& year = s.year;
  s.console.clear_screen();
  // Set before the questions, so it stays 1 even when the claim comes to 0.
  r.married_claimed = 1;
  text_row(s, "See LINE 303 - MARRIED AMOUNT in your Guide and");
  if (special_form(r)) {
    r.sched6_used = 1;
    heading_row(s, kSpecialSchedule6Title, colour::light_magenta);
  } else {
    text_row(s, "the bottom of page 2 on the Return.");
  }
  s.console.print_line();

  const std::string over_threshold = "     Was spouse's NET income (from line 236 on their return) over " +
                                     amount_text(s, year.married_income_threshold) + " ?";
  if (!question_row(s, over_threshold)) {
    // No income is typed on this path, so the spouse's income fields keep what they held.
    r.line303 = year.married_amount_max;
    text_row(s, "     Claim " + amount_text(s, r.line303) + " (on line 303)");
  } else if (question_row(s, "     Was spouse's NET income over " +
                                 amount_text(s, year.married_amount_base) + " ?")) {
    text_row(s, "   * Not eligible for married exemption");
    r.line303 = 0;
  } else {
    r.spouse_net_income =
        entry_row(s, "     Enter spouse's NET income", {.entry_at = column::entry});
    r.family_spouse_net_income = r.spouse_net_income;
    r.line303 = married_amount_for_income(r.spouse_net_income, year);
    display_row(s, "     Claim for Married Amount (line 303)", r.line303);
  }

  s.console.print_line();
  press_any_key(s, return_to_credits_page(s));
  s.console.clear_screen();
}

}  // namespace quill
