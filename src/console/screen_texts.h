#pragma once
// Texts the console's own screens (the answers list, what a correction
// changed) write: cut to a column's width, and key guides in the menus'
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

}  // namespace quill
