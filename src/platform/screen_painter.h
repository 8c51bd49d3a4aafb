#pragma once
// Drawing the Screen model on a real terminal, and writing what a key
// changes and nothing more: the cells that differ from what the terminal
// shows, the cursor moved only where it must be, and no colour or attribute
// sequence for what is already in force. Pure: it only builds the bytes, so
// that what each change costs can be tried without a terminal.

#include <cstdint>
#include <string>
#include <vector>

#include "text_mode/screen.h"

namespace quill {

// The terminal's own sequences, as terminfo gives them.
struct TerminalCodes {
  std::string move;            // cup: cursor to row and column (0-based parameters)
  std::string foreground;      // setaf, with the ANSI colour number
  std::string background;      // setab
  std::string attributes_off;  // sgr0
  std::string bold;
  std::string blink;
  std::string clear;           // clear the screen, cursor top left
  int colours = 0;             // 0 (none), 8, 16 or more
  bool clears_with_colour = false;  // bce: clearing fills with the background set
  bool last_cell_scrolls = false;   // am without xenl: writing the bottom-right cell scrolls
  bool utf8 = true;                 // the terminal shows UTF-8; otherwise ASCII
};

// How a cell's DOS colour is drawn: the colour pair (pair c + 1 is DOS
// colour c on black, 0 when the terminal has no colours), and bold for the
// bright colours where the terminal has only eight; blink for the blink bit.
struct CellLook {
  short pair = 0;
  bool bold = false;
  bool blink = false;
  bool operator==(const CellLook&) const = default;
};
CellLook cell_look(std::uint8_t colour, bool colours, bool sixteen_colours);

// The ANSI colour number of a DOS colour (DOS 1 blue is ANSI 4).
int ansi_colour(int dos_colour);

// A character as the terminal is to show it in one cell: control codes and
// characters wider or narrower than a cell become blanks or "?", and beyond
// ASCII, where the terminal has no UTF-8, the box characters become ASCII.
void append_cell_character(std::string& out, char32_t ch, bool utf8);

class ScreenPainter {
 public:
  explicit ScreenPainter(TerminalCodes codes) : codes_(std::move(codes)) {}

  // Append to `out` the bytes that turn what the terminal shows into
  // `screen`, with the cursor where the screen has it.
  void paint(const Screen& screen, std::string& out);

  // Lines of text from the top left on a cleared screen (the notice of a
  // terminal too small), the cursor below them.
  void paint_lines(const std::vector<std::string>& lines, int columns, int rows, std::string& out);

  // The terminal shows something else now (at the start, after a resize or
  // the shell): the next paint clears it and draws every cell.
  void forget() { known_ = false; }

  // Attributes off, as the ordinary terminal expects them.
  void attributes_off(std::string& out);

  // The first `rows` rows of `screen` as lines for the terminal's ordinary
  // screen, left behind when the program ends: each without its trailing
  // blanks and ending in a line feed, grey in the terminal's own colours,
  // every other colour through the same sequences as the painting, on the
  // terminal's own background.
  void plain_rows(const Screen& screen, int rows, std::string& out);

  // The rows the terminal has. A line feed on row 25 scrolls the screen only
  // where that is the terminal's last row; on a taller one the rows are
  // written again instead.
  void set_terminal_rows(int rows) { terminal_rows_ = rows; }

 private:
  struct Attributes {
    short pair = -1;  // -1: the terminal's own colour
    bool black_background = false;
    bool bold = false;
    bool blink = false;
  };

  bool scroll_pays(const Screen& screen, int lines) const;
  void scroll(int lines, std::string& out);
  void take_look(const CellLook& look, std::string& out);
  void plain_colour(std::uint8_t colour, std::string& out);
  void move_to(int row, int column, std::string& out);
  void clear(std::string& out);

  TerminalCodes codes_;
  Screen shown_;      // what the terminal shows, when known_
  bool known_ = false;
  long scrolls_ = 0;  // the screen's scroll count at the last paint
  int terminal_rows_ = Screen::kRows;
  int row_ = 0;       // the terminal's cursor, 1-based; 0 when not known
  int column_ = 0;
  bool attributes_known_ = false;
  Attributes attributes_;
};

}  // namespace quill
