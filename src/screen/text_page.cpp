/*
 * Writes table rows piece by piece, skipping the empty pieces that pad a row; column 1 means
 * starting wherever the cursor stands.
 */
#include "screen/text_page.h"

namespace quill {

void print_page_lines(Session& s, std::span<const PageLine> lines) {
  Console& c = s.console;
  for (const PageLine& line : lines) {
    if (line.column > 1) c.tab_to(line.column);
    for (const Piece& piece : line.pieces) {
      if (piece.text.empty()) continue;
      c.set_colour(piece.ink);
      c.print_text(piece.text);
    }
    c.set_colour(colour::grey);
    c.print_line();
  }
}

}  // namespace quill
