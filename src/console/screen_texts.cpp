/*
 * Measures, shortens and prints text for the console's screens, counting characters rather than
 * UTF-8 bytes so that columns come out right.
 */
#include "console/screen_texts.h"

#include "console/console.h"

namespace quill {

std::size_t length_of(std::string_view text) { return from_utf8(text).size(); }

std::string cut(std::string_view text, int width) {
  std::u32string chars = from_utf8(text);
  // A negative width turned into std::size_t would be huge, and nothing would be cut.
  if (width < 0) width = 0;
  if (chars.size() > static_cast<std::size_t>(width)) chars.resize(static_cast<std::size_t>(width));
  std::string out;
  for (char32_t ch : chars) append_utf8(out, ch);
  return out;
}

void print_keys(Console& c, std::string_view text, int colour) {
  while (!text.empty()) {
    const std::size_t open = text.find('<');
    const std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
    // A `<` that is never closed is plain text, printed with the rest in `colour`. Otherwise
    // "<Esc> quits" gives a yellow Esc between plain brackets, and the loop goes on from " quits".
    if (close == std::string_view::npos) {
      c.set_colour(colour);
      c.print_text(text);
      return;
    }
    c.set_colour(colour);
    c.print_text(text.substr(0, open + 1));
    c.set_colour(colour::yellow);
    c.print_text(text.substr(open + 1, close - open - 1));
    c.set_colour(colour);
    c.print_text(">");
    text.remove_prefix(close + 1);
  }
}

void print_title(Console& c, std::string_view title) {
  c.locate(1, 27);
  c.set_colour(colour::yellow);
  c.print_text(title);
  c.set_colour(colour::grey);
}

void print_position(Console& c, std::string_view position) {
  // Ends on the last column: "3 of 40", 7 characters, starts 6 columns before it.
  c.locate(24, Screen::kColumns + 1 - static_cast<int>(length_of(position)));
  c.print_text(position);
}

}  // namespace quill
