#include "shell/help_screens.h"

#include "shell/dialogue.h"

namespace quill {

void HelpScreens(Session& s) {
  for (int page = 1; page <= 4; ++page) {
    s.console.clear_screen();
    press_any_key(s, s.year.prompt_continue);
  }
}

}  // namespace quill
