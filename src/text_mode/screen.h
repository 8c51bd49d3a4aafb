#pragma once
// The 80x25 text screen in memory. Everything the program shows is written
// here first, like a teletype; a Terminal only ever presents this model.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quill {

// DOS foreground colours and the roles they play on QUILL's screens.
namespace colour {
inline constexpr int grey = 7;            // ordinary text
inline constexpr int light_green = 10;    // STEP headings of the form pages
inline constexpr int light_magenta = 13;  // schedule titles
inline constexpr int yellow = 14;         // hot-key letters, titles, frames
inline constexpr int white = 15;          // text inside the intro box
inline constexpr int blink = 16;          // the blink bit
inline constexpr int blinking_light_red = 12 + blink;  // "  SYSTEM ERROR"
}  // namespace colour

// One character cell: a Unicode character (box characters of the DOS set are
// held as their Unicode equivalents) and a colour 0-15, plus 16 for blink.
struct Cell {
  char32_t ch = U' ';
  std::uint8_t colour = colour::grey;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  // Blank every cell and put the cursor at row 1, column 1.
  void clear();

  // Write one character at the cursor and advance. Wrapping is deferred, as
  // on a VT100-style terminal: a character written in column 80 leaves the
  // cursor there with a wrap pending, and only the next character moves to
  // column 1 of the next row (scrolling below row 25). A line end while a
  // wrap is pending moves down once, so an exactly 80-character line
  // followed by a line end leaves no blank row.
  void put(char32_t ch, std::uint8_t colour);
  // Write UTF-8 text at the cursor, each character as put writes it,
  // decoded as from_utf8 decodes it: every text the console shows passes here.
  void put_text(std::string_view text, std::uint8_t colour);

  // End the line: column 1 of the next row, scrolling below row 25.
  void new_line();

  // Place the cursor (1-based, clamped to the screen); cancels a pending wrap.
  void move_to(int row, int column);

  // Overwrite one cell without moving the cursor.
  void set(int row, int column, Cell cell);

  const Cell& at(int row, int column) const;
  // The 80 cells of one row (1 to 25), for reading a row quickly.
  std::span<const Cell, kColumns> row_cells(int row) const {
    return std::span<const Cell, kColumns>(&cells_[index(row, 1)], kColumns);
  }
  int row() const { return row_; }
  int column() const { return column_; }
  bool wrap_pending() const { return wrap_pending_; }
  // The column the next character would logically take: 81 while a wrap
  // is pending, so that "move right to column n" sees the cursor as past 80.
  int logical_column() const { return wrap_pending_ ? kColumns + 1 : column_; }
  // How many times the screen has scrolled since it was made; lets a typed
  // line find its characters again after the screen moved up.
  long scroll_count() const { return scrolls_; }

  // The text of one row as UTF-8, all 80 columns.
  std::string row_text(int row) const;
  // Columns `from` to `to` of one row as UTF-8.
  std::string text_of(int row, int from, int to) const;
  // The whole screen as 25 lines of UTF-8 text, trailing blanks removed.
  std::string text() const;

  bool operator==(const Screen&) const = default;

 private:
  void scroll_up();
  static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }

  std::array<Cell, kRows * kColumns> cells_{};
  int row_ = 1;
  int column_ = 1;
  bool wrap_pending_ = false;
  long scrolls_ = 0;
};

// UTF-8 helpers shared by the screen, the key script and the terminals.
std::string to_utf8(char32_t ch);
void append_utf8(std::string& out, char32_t ch);
// Write `ch` as UTF-8 at `out`, which has room for 4 bytes; the bytes written.
std::size_t put_utf8(char* out, char32_t ch);
// Decode UTF-8; an invalid or truncated sequence yields U+FFFD for each bad
// byte, so no input can make the decoder stop or loop.
std::u32string from_utf8(std::string_view text);
// The character that begins at byte `at` of `text` (at < its size) and the
// bytes it takes: U+FFFD and 1 for a byte that begins no valid sequence.
struct Utf8Char {
  char32_t ch;
  std::size_t length;
};
Utf8Char utf8_char_at(std::string_view text, std::size_t at);

}  // namespace quill
