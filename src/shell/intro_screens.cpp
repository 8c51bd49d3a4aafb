#include "shell/intro_screens.h"

#include "shell/dialogue.h"

namespace quill {

void IntroScreens(Session& s) {
  for (int page = 1; page <= 3; ++page) {
    s.console.clear_screen();
    press_any_key(s, s.year.prompt_continue);
  }
}

}  // namespace quill
