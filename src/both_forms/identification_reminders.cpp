/*
 * Shows two headings with their reminders and asks for nothing, so a caller that clears the screen
 * next should pause first. The return is not changed.
 */
#include "both_forms/identification_reminders.h"

#include "screen/dialogue.h"

namespace quill {

void IdentificationReminders(Session& s, std::string_view form_title) {
  Console& c = s.console;
  c.clear_screen();
  tagged_heading_row(s, s.year.caption_step1, form_title, 60);
  c.print_line();
  text_row(s, "Complete the identification section of your", 19);
  text_row(s, "form as required.", 32);
  c.print_line();

  heading_row(s, s.year.caption_step2, colour::light_green);
  c.print_line();
  text_row(s, "Complete the GST credit application section of", 17);
  text_row(s, "your form as required.", 29);
  c.print_line();
}

}  // namespace quill
