#pragma once
// Texts the console's own screens (the paged list and the rows its owners
// draw) write: cut to a column's width, and key guides in the menus'
// look.

#include <string>
#include <string_view>

namespace quill {

class Console;

// The number of characters of a UTF-8 text.
std::size_t length_of(std::string_view text);

// `text` cut to `width` characters.
std::string cut(std::string_view text, int width);

// A text with its key names "<Esc>" in yellow, the brackets in `colour`.
void print_keys(Console& c, std::string_view text, int colour);

// A screen's title, in yellow on its first row, from column 27, the
// colour grey again after it.
void print_title(Console& c, std::string_view title);

// Where the rows shown stand among all of them ("3 of 40", "Page 1 of 2"),
// on row 24, ending at its last column.
void print_position(Console& c, std::string_view position);

}  // namespace quill
