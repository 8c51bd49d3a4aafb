/*
 * Draws the main menu and waits for one key, without judging it: RunPass reads it from last_key,
 * and a key that is not listed just brings the menu back. The title line is shared with the intro
 * pages.
 */
#include "shell/main_menu.h"

#include "screen/dialogue.h"

namespace quill {

std::string TitleLine(const Session& s) {
  return std::string(s.year.product_name) + " - by the QUILL project";
}

void MainMenu(Session& s) {
  Console& c = s.console;
  c.clear_screen();
  c.set_colour(colour::yellow);
  text_row(s, TitleLine(s), 30);
  c.set_colour(colour::grey);
  c.print_line();
  text_row(s, "MAIN  MENU", 35);
  blank_lines(s, 3);

  static constexpr std::pair<std::string_view, std::string_view> kChoices[] = {
      {"H", ">   -  Help and comment section"},
      {"I", ">   -  Repeat introductory message"},
      {"R", ">   -  Retrieve stored data for summary and print out"},
      {"G", ">   -  Ontario T1 General form calculations"},
      {"S", ">   -  Ontario T1 Special form calculations"},
      {"J", ">   -  Jump to DOS"},
      {"Q", ">   -  Quit"},
  };
  for (std::size_t i = 0; i < std::size(kChoices); ++i) {
    // Puts an empty line between choices, but none above the first.
    if (i > 0) c.print_line();
    menu_line(s, 12, kChoices[i].first, kChoices[i].second);
  }
  blank_lines(s, 3);
  text_row(s, "Please enter selection", 29);
  c.wait_key();
}

}  // namespace quill
