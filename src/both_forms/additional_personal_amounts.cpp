#include "both_forms/additional_personal_amounts.h"

#include <string>

#include "both_forms/dependant_claims.h"
#include "both_forms/married_amount.h"
#include "screen/dialogue.h"
#include "screen/form_wording.h"

namespace quill {

void EquivalentToMarried(Session& s) {
  Console& c = s.console;
  TaxReturn& r = s.ret;
  const YearParameters& year = s.year;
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

  const auto income_over = [&s](float threshold) {
    return question_row(s, "Was relative's income over " + amount_text(s, threshold) + " ?");
  };
  if (!income_over(year.married_income_threshold)) {
    r.sched6_lineB = year.married_amount_max;
  } else if (income_over(year.married_amount_base)) {
    text_row(s, "Not eligible for exemption");
    r.sched6_lineB = 0;
    r.equivalent_claimed = 0;
  } else {
    // The relative's income, whatever the caption calls it.
    r.equivalent_dependant_income =
        entry_row(s, "Enter spouse's income", {.entry_at = column::memo_entry});
    r.sched6_lineB = married_amount_for_income(r.equivalent_dependant_income, year);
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
  if (question_row(s, "Are you claiming for Equivalent to Married Amount ?    Y or N"))
    EquivalentToMarried(s);

  c.print_line();
  text_row(s, "Amounts for Other Dependants Resident in Canada");
  c.print_line();
  text_row(s, "Enter number of dependents you are");
  r.sched6_young_count = count_entry(s, born_in_prompt(s, "or later. "));
  if (r.sched6_young_count > 0) {
    ask_dependants(s, "dependant", born_in_words(s), r.sched6_young_count, young_dependant_rule,
                   r.sched6_young_dependants, r.sched6_lineC);
    blank_lines(s, 2);
  }

  c.print_line();
  if (question_row(s, "Are you claiming dependants 19 years of age and/or infirm ?  Y or N")) {
    r.sched6_older_count =
        count_entry(s, "How many additional dependants are you claiming  ", /*question=*/true);
    ask_dependants(s, "dependant", "19 or over, or infirm", r.sched6_older_count, infirm_dependant_rule,
                   r.sched6_older_dependants, r.sched6_lineC);
    c.print_line();
  }

  display_row(s, "Total for other dependants   (line C)", r.sched6_lineC);
  c.print_line();
  r.line305 = r.sched6_lineB + r.sched6_lineC;
  text_row(s, "Total additional personal amounts");
  display_row(s, "(line 305 on page 3 of return and on schedule)", r.line305);
  c.print_line();
  press_any_key(s, s.year.prompt_page_3);
  c.clear_screen();
}

}  // namespace quill
