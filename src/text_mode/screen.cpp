/*
 * Keeps a grid of cells and a 1-based cursor in step as text arrives: each character is decoded,
 * stored at the cursor, and the move to the next row is put off until another character needs it.
 * Scrolling shifts the cells within the same array, so a cell reached by row and column may hold
 * other text after a write. Reading goes the other way and encodes cells back to UTF-8. Both ways
 * rest on the codec at the end, which puts U+FFFD for whatever has no valid form.
 */
#include "text_mode/screen.h"

#include <algorithm>

namespace quill {

void Screen::clear() {
  // The scroll count is left alone, as it runs over the screen's whole life; since equality
  // compares it too, a cleared screen that has scrolled differs from a new one.
  cells_.fill(Cell{});
  row_ = 1;
  column_ = 1;
  wrap_pending_ = false;
}

void Screen::put(char32_t ch, std::uint8_t colour) {
  // This must come before the cell is chosen, because it changes the row, the column and perhaps
  // the grid: with a wrap pending in row 25, the rows move up and the character lands in row 25,
  // column 1.
  if (wrap_pending_) new_line();
  cells_[index(row_, column_)] = Cell{ch, colour};
  if (column_ < kColumns) {
    ++column_;
  } else {
    wrap_pending_ = true;
  }
}

void Screen::put_text(std::string_view text, std::uint8_t colour) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char next = utf8_char_at(text, at);
    put(next.ch, colour);
    at += next.length;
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
  // The target begins before the source, so a forward move is right although the two overlap. The
  // last row still holds its old cells afterwards and has to be blanked.
  std::move(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{});
  ++scrolls_;
}

void Screen::move_to(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  wrap_pending_ = false;
}

void Screen::set(int row, int column, Cell cell) {
  // A cell off the screen is ignored here, whereas move_to and at clamp to the nearest edge.
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  cells_[index(row, column)] = cell;
}

const Cell& Screen::at(int row, int column) const {
  return cells_[index(std::clamp(row, 1, kRows), std::clamp(column, 1, kColumns))];
}

std::string Screen::row_text(int row) const { return text_of(row, 1, kColumns); }

std::string Screen::text_of(int row, int from, int to) const {
  // Encoded into a buffer of the row's greatest length and made a string
  // once: the answers recorder reads rows at every answer.
  std::array<char, kColumns * 4> bytes;
  std::size_t size = 0;
  const auto cells = row_cells(std::clamp(row, 1, kRows));
  for (int c = std::max(from, 1); c <= std::min(to, kColumns); ++c) {
    const char32_t ch = cells[static_cast<std::size_t>(c - 1)].ch;
    if (ch < 0x80)
      bytes[size++] = static_cast<char>(ch);
    else
      size += put_utf8(bytes.data() + size, ch);
  }
  return std::string(bytes.data(), size);
}

std::string Screen::text() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) {
    std::string line = row_text(r);
    // On an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
  }
  return out;
}

std::size_t put_utf8(char* out, char32_t ch) {
  // Replaced before the length is chosen, so no value can need more than 4 bytes; the replacement
  // itself takes 3.
  if (ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) ch = 0xFFFD;
  if (ch < 0x80) {
    out[0] = static_cast<char>(ch);
    return 1;
  }
  if (ch < 0x800) {
    out[0] = static_cast<char>(0xC0 | (ch >> 6));
    out[1] = static_cast<char>(0x80 | (ch & 0x3F));
    return 2;
  }
  if (ch < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (ch >> 12));
    out[1] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (ch & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (ch >> 18));
  out[1] = static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (ch & 0x3F));
  return 4;
}

void append_utf8(std::string& out, char32_t ch) {
  char bytes[4];
  out.append(bytes, put_utf8(bytes, ch));
}

std::string to_utf8(char32_t ch) {
  std::string out;
  append_utf8(out, ch);
  return out;
}

Utf8Char utf8_char_at(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t ch = 0;
  // Bytes 80 to C1 and F5 to FF begin no valid character; they match no branch, leave the length 0
  // and so end as U+FFFD.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    ch = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    ch = lead & 0x07;
  }
  bool valid = length > 0 && at + length <= text.size();
  for (std::size_t k = 1; valid && k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) valid = false;
    ch = (ch << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are invalid too.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // E0 80 80 has the right shape but gives 0, below the 0x800 that three bytes must reach; it
  // yields U+FFFD for E0 alone, and the next two bytes are then judged separately.
  if (valid && (ch < kSmallest[length] || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF))) valid = false;
  return valid ? Utf8Char{ch, length} : Utf8Char{U'\uFFFD', 1};
}

std::u32string from_utf8(std::string_view text) {
  // At most one character a byte, decoded in place and cut to size once.
  std::u32string out(text.size(), U'\0');
  std::size_t size = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char next = utf8_char_at(text, at);
    out[size++] = next.ch;
    at += next.length;
  }
  out.resize(size);
  return out;
}

}  // namespace quill
