#include "both_forms/additional_personal_amounts.h"

#include <string>

#include "both_forms/dependant_claims.h"
#include "both_forms/married_amount.h"
#include "screen/dialogue.h"
#include "screen/form_wording.h"
#include "workings/worksheet.h"

namespace quill {

namespace {
using R = TaxReturn;
using Y = TaxYearParameters;
}  // namespace

// Two income questions lead to one of three results: the full amount, nothing, or an amount worked
// out from the income. Each path sets line B, so an earlier figure does not survive a second run.
void EquivalentToMarried(Session& s) {
  Console& c = s.console;
  TaxReturn& r = s.ret;
  const YearParameters& year = s.year;
  // Set before the questions; only the not eligible path below puts it back to 0.
  r.equivalent_claimed = 1;
  c.print_line();
  text_row(s, "Please refer to Schedule 6 in your package");
  c.print_line();
  if (r.married_claimed == 1) {
    warning_beep(s);
    c.print_line();
    text_row(s, "**** YOU HAVE ALREADY MADE A CLAIM FOR MARRIED SPOUSE ****", 11);
    c.print_line();
  }

  Worksheet w(r, year);
  const std::string over_threshold = "Was relative's income over " + amount_text(s, year.married_income_threshold) + " ?";
  const bool over = question_row(s, over_threshold);
  // The Branch is held in a named local so that it is still alive when line B is set below; a
  // temporary would be gone by then.
  const Branch first = w.answered(over_threshold, over);
  if (!over) {
    w.set(&R::sched6_lineB, "The full equivalent-to-married amount", w.year(&Y::married_amount_max));
  } else {
    const std::string over_base = "Was relative's income over " + amount_text(s, year.married_amount_base) + " ?";
    const bool above_base = question_row(s, over_base);
    const Branch second = w.answered(over_base, above_base);
    if (above_base) {
      text_row(s, "Not eligible for exemption");
      w.set(&R::sched6_lineB, "Not eligible for the equivalent-to-married amount", w.number(0));
      r.equivalent_claimed = 0;
    } else {
      // The relative's income, whatever the caption calls it.
      entry_row(s, &R::equivalent_dependant_income, "Enter spouse's income", {.entry_at = column::memo_entry});
      // By the caption's rule an income of 2,000 gives 3,918, while 400 gives 5,518, which is held
      // to 5,380.
      w.set(&R::sched6_lineB, "5,918 less the relative's income, not below 0 nor above 5,380",
            married_amount_for_income(w, w[&R::equivalent_dependant_income]));
    }
  }

  text_row(s, "Amount to claim on line 305 of your Return and on");
  const bool general = !special_form(r);
  display_row(s, general ? "line (B) on Schedule 6" : "Schedule 6", r.sched6_lineB);
  blank_lines(s, 2);
  press_any_key(s, general ? year.prompt_continue : year.prompt_page_2);
}

void AdditionalPersonalAmounts(Session& s) {
  Console& c = s.console;
  TaxReturn& r = s.ret;
  c.clear_screen();
  // Its count of young dependants is asked in the words of the children's.
  Console::AskingFor schedule6(c, "Schedule 6");
  r.sched6_used = 1;
  heading_row(s, "Schedule 6 - Additional Personal Amounts", colour::light_magenta);
  c.print_line();
  constexpr std::string_view kEquivalent = "Are you claiming for Equivalent to Married Amount ?    Y or N";
  if (question_row(s, kEquivalent))
    EquivalentToMarried(s);
  else
    not_claimed(s, &R::sched6_lineB, kEquivalent);

  c.print_line();
  text_row(s, "Amounts for Other Dependants Resident in Canada");
  c.print_line();
  text_row(s, "Enter number of dependents you are");
  // Both groups of dependants are handed the same line C, so this stands once, ahead of the first
  // group and not between them.
  begin_claims(r, &R::sched6_lineC);
  count_entry(s, &R::sched6_young_count, born_in_prompt(s, "or later. "));
  if (r.sched6_young_count > 0) {
    ask_dependants(s, "dependant", born_in_words(s), r.sched6_young_count, young_dependant_rule,
                   r.sched6_young_dependants, &R::sched6_lineC);
    blank_lines(s, 2);
  }

  c.print_line();
  if (question_row(s, "Are you claiming dependants 19 years of age and/or infirm ?  Y or N")) {
    count_entry(s, &R::sched6_older_count, "How many additional dependants are you claiming  ", /*question=*/true);
    ask_dependants(s, "dependant", "19 or over, or infirm", r.sched6_older_count, infirm_dependant_rule,
                   r.sched6_older_dependants, &R::sched6_lineC);
    c.print_line();
  }

  display_row(s, "Total for other dependants   (line C)", r.sched6_lineC);
  c.print_line();
  Worksheet w(r);
  // Must follow both parts, as it reads lines B and C as they stand: 3,918 and 1,000 give 4,918.
  w.set(&R::line305, "Line B plus line C", w[&R::sched6_lineB] + w[&R::sched6_lineC]);
  text_row(s, "Total additional personal amounts");
  display_row(s, "(line 305 on page 3 of return and on schedule)", r.line305);
  c.print_line();
  press_any_key(s, s.year.prompt_page_3);
  c.clear_screen();
}

}  // namespace quill
