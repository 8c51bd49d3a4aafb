#include "both_forms/dependent_children.h"

#include "both_forms/dependant_claims.h"
#include "screen/dialogue.h"
#include "screen/form_wording.h"

namespace quill {

void DependentChildren(Session& s) {
  Console& c = s.console;
  TaxReturn& r = s.ret;
  c.clear_screen();
  text_row(s, "See LINE 304 - AMOUNTS FOR DEPENDENT CHILDREN in your Guide", 10);
  text_row(s, "Please read your Guide carefully.", 25);
  c.print_line();
  if (special_form(r)) {
    // Set on the T1 SPECIAL alone, where the claim is made on Schedule 6; the other form has it on
    // page 2 of the return.
    r.sched6_used = 1;
    c.tab_to(16);
    c.print_text("See ");
    heading_row(s, kSpecialSchedule6Title, colour::light_magenta);
  } else {
    text_row(s, "See bottom of page 2 on your Return", 25);
  }

  c.print_line();
  text_row(s, "Enter number of dependent children you are");
  begin_claims(r, &TaxReturn::line304);
  {
    // Asked in the words of Schedule 6's young dependants; the infirm
    // children are named in the words of the young ones.
    Console::AskingFor young(c, "young children");
    count_entry(s, &TaxReturn::children_count, born_in_prompt(s, "or later.  "));
    // A negative count skips the list and its closing lines.
    if (r.children_count >= 0) {
      ask_dependants(s, "child", born_in_words(s), r.children_count, young_dependant_rule, r.children,
                     &TaxReturn::line304);
      // A count of 0 asks for nobody but still prints these lines.
      blank_lines(s, 2);
    }
  }

  c.print_line();
  if (question_row(s, "Are you claiming children that are infirm ?              Y or N")) {
    Console::AskingFor infirm(c, "infirm children");
    count_entry(s, &TaxReturn::infirm_children_count, "How many infirm children are you claiming  ",
                /*question=*/true);
    // Needs no test for a negative count, as the loop inside then runs no times.
    ask_dependants(s, "child", "infirm", r.infirm_children_count, infirm_dependant_rule, r.infirm_children,
                   &TaxReturn::line304);
    c.print_line();
  }

  display_row(s, s.year.caption_line304, r.line304);
  press_any_key(s, return_to_credits_page(s));
  c.clear_screen();
}

}  // namespace quill
