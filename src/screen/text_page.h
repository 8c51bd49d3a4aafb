#pragma once
// Fixed pages of text (the intro and the help) written from tables: each
// row is a column and a few runs of text, each in its own colour.

#include <array>
#include <span>
#include <string_view>

#include "screen/session.h"

namespace quill {

// A run of text in one colour.
struct Piece {
  Piece() = default;
  constexpr Piece(const char* text, int ink = colour::grey) : text(text), ink(ink) {}
  constexpr Piece(std::string_view text, int ink = colour::grey) : text(text), ink(ink) {}
  std::string_view text;
  int ink = colour::grey;
};

// One row of a page: the pieces written from `column` on, then the line
// ends. A row with no pieces is an empty line.
struct PageLine {
  int column = 1;
  std::array<Piece, 4> pieces{};
};

// Write the rows at the cursor; the colour is grey again after each row.
void print_page_lines(Session& s, std::span<const PageLine> lines);

}  // namespace quill
