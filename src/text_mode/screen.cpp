/*
 * Keeps a text screen as a grid of coloured cells with a cursor counted from 1, and converts
 * between code points and UTF-8. Characters enter at the cursor, which wraps and scrolls the grid
 * as needed; the rows can be read back as text.
 */
#include "text_mode/screen.h"

#include <algorithm>

namespace quill {

void Screen::clear() {
  cells_.fill(Cell{});
  row_ = 1;
  column_ = 1;
  wrap_pending_ = false;
}

void Screen::put(char32_t ch, std::uint8_t colour) {
  if (wrap_pending_) new_line();
  cells_[index(row_, column_)] = Cell{ch, colour};
  if (column_ < kColumns) {
    ++column_;
  } else {
    // The cursor stays on the last column and the wrap waits for the next character, so filling
    // the bottom right cell does not scroll the screen. A new_line, move_to or clear in between
    // cancels the wait, so a full row followed by a line end moves down one row, not two.
    wrap_pending_ = true;
  }
}

void Screen::new_line() {
  wrap_pending_ = false;
  column_ = 1;
  if (row_ < kRows) {
    ++row_;
  } else {
    scroll_up();
  }
}

void Screen::scroll_up() {
  // Moving forward is right for this overlap, because each cell is copied before its place is
  // overwritten.
  std::move(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{});
  ++scrolls_;
}

void Screen::move_to(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  wrap_pending_ = false;
}

// A position off the screen is ignored here, whereas at() clamps it to the nearest cell.
void Screen::set(int row, int column, Cell cell) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  cells_[index(row, column)] = cell;
}

const Cell& Screen::at(int row, int column) const {
  return cells_[index(std::clamp(row, 1, kRows), std::clamp(column, 1, kColumns))];
}

std::string Screen::row_text(int row) const {
  std::string out;
  out.reserve(kColumns);
  for (int c = 1; c <= kColumns; ++c) append_utf8(out, at(row, c).ch);
  return out;
}

std::string Screen::text() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    std::string line = row_text(r);
    // For a row of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
  }
  return out;
}

// Surrogates and values past U+10FFFF become U+FFFD, so the output stays valid UTF-8. U+00E9 takes
// the two-byte branch and gives C3 A9.
void append_utf8(std::string& out, char32_t ch) {
  if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

std::string to_utf8(char32_t ch) {
  std::string out;
  append_utf8(out, ch);
  return out;
}

std::u32string from_utf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t ch = 0;
    if (lead < 0x80) {
      length = 1;
      ch = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      ch = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      ch = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      ch = lead & 0x07;
    }
    // A length of 0 marks a byte that cannot start a character; the size test keeps the loop from
    // reading past the end.
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) valid = false;
      ch = (ch << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are invalid too.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (ch < kSmallest[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)))
      valid = false;
    if (valid) {
      out += ch;
      i += length;
    } else {
      out += U'\uFFFD';
      // Just one byte is skipped, so a good character after a broken one is kept: E2 82 41 gives
      // U+FFFD twice and then "A".
      ++i;
    }
  }
  return out;
}

}  // namespace quill
