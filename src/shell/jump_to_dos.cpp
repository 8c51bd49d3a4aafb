#include "shell/jump_to_dos.h"

namespace quill {

void JumpToDos(Session& s) {
  Console& c = s.console;
  c.clear_screen();
  c.print_line("Exiting to DOS");
  c.print_line();
  c.print_text("Type ");
  c.set_colour(colour::yellow);
  // The shells here know the command in small letters only.
  c.print_text("exit");
  c.set_colour(colour::grey);
  c.print_line(std::string(" to return to ") + std::string(s.year.product_name));

  // The lines stay on the ordinary screen above the shell's prompt.
  s.platform.terminal.suspend(c.screen());
  s.platform.shell.run_interactive();
  s.platform.terminal.resume();
}

}  // namespace quill
