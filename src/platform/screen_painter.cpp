#include "platform/screen_painter.h"

#include <algorithm>
#include <cwchar>

namespace quill {
namespace {

// terminfo's parameter strings are expanded by its own tiparm, kept to the
// end of this file: its header defines a macro for every capability name.
std::string expand(const std::string& format, int a);
std::string expand(const std::string& format, int a, int b);

// A cell no screen holds, so that every cell is drawn after a clear that
// may have left the terminal's own background.
constexpr Cell kUnknown{U'\uFFFF', 0xFF};

// The ANSI colour of each of the eight DOS colours.
constexpr int kAnsiOfDos[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Rewriting a few unchanged cells costs less than moving the cursor past them.
constexpr int kLongestRewrite = 4;

}  // namespace

CellLook cell_look(std::uint8_t colour, bool colours, bool sixteen_colours) {
  const int foreground = colour & 15;
  CellLook look;
  look.blink = (colour & colour::blink) != 0;
  if (colours) look.pair = static_cast<short>((sixteen_colours ? foreground : foreground & 7) + 1);
  // Without the eight bright colours, bold stands for them.
  look.bold = foreground >= 8 && !(colours && sixteen_colours);
  return look;
}

int ansi_colour(int dos_colour) { return kAnsiOfDos[dos_colour & 7] + (dos_colour >= 8 ? 8 : 0); }

void append_cell_character(std::string& out, char32_t ch, bool utf8) {
  if (ch < 0x20 || (ch >= 0x7F && ch < 0xA0)) ch = U' ';
  if (ch < 0x7F) {
    out.push_back(static_cast<char>(ch));
    return;
  }
  if (utf8) {
    append_utf8(out, wcwidth(static_cast<wchar_t>(ch)) == 1 ? ch : U'?');
    return;
  }
  switch (ch) {
    case U'═': case U'─': out.push_back('-'); return;
    case U'║': case U'│': out.push_back('|'); return;
    case U'╔': case U'╗': case U'╚': case U'╝':
    case U'┌': case U'┐': case U'└': case U'┘': out.push_back('+'); return;
    default: out.push_back('?'); return;
  }
}

void ScreenPainter::attributes_off(std::string& out) {
  out += codes_.attributes_off;
  attributes_ = {};
  attributes_known_ = true;
}

void ScreenPainter::take_look(const CellLook& look, std::string& out) {
  const bool colours = codes_.colours > 0;
  // Bold and blink can only be switched off together with everything.
  if (!attributes_known_ || (attributes_.bold && !look.bold) || (attributes_.blink && !look.blink)) {
    attributes_off(out);
  }
  if (colours && !attributes_.black_background) {
    out += expand(codes_.background, 0);
    attributes_.black_background = true;
  }
  if (colours && attributes_.pair != look.pair) {
    out += expand(codes_.foreground, ansi_colour(look.pair - 1));
    attributes_.pair = look.pair;
  }
  if (look.bold && !attributes_.bold) {
    out += codes_.bold;
    attributes_.bold = true;
  }
  if (look.blink && !attributes_.blink) {
    out += codes_.blink;
    attributes_.blink = true;
  }
}

void ScreenPainter::plain_colour(std::uint8_t colour, std::string& out) {
  out += codes_.attributes_off;
  const int foreground = colour & 15;
  if (foreground != colour::grey) {
    const CellLook look = cell_look(colour, true, codes_.colours >= 16);
    out += expand(codes_.foreground, ansi_colour(look.pair - 1));
    if (look.bold) out += codes_.bold;
  }
  if ((colour & colour::blink) != 0) out += codes_.blink;
}

void ScreenPainter::plain_rows(const Screen& screen, int rows, std::string& out) {
  const bool colours = codes_.colours > 0;
  for (int row = 1; row <= rows; ++row) {
    int last = Screen::kColumns;
    while (last >= 1 && screen.at(row, last).ch == U' ') --last;
    std::uint8_t current = colour::grey;
    for (int column = 1; column <= last; ++column) {
      const Cell& cell = screen.at(row, column);
      if (colours && cell.colour != current) {
        plain_colour(cell.colour, out);
        current = cell.colour;
      }
      append_cell_character(out, cell.ch, codes_.utf8);
    }
    if (current != colour::grey) out += codes_.attributes_off;
    out += "\n";
  }
  // Every row ends with the attributes off, as it began.
  attributes_ = {};
  attributes_known_ = true;
}

void ScreenPainter::move_to(int row, int column, std::string& out) {
  if (row == row_ && column == column_) return;
  if (row == row_ && column == 1) {
    out += '\r';
  } else if (row == row_ && column == column_ - 1) {
    out += '\b';
  } else if (row == row_ + 1 && column == 1 && row_ != 0) {
    out += "\r\n";  // with or without the terminal's own CR before LF
  } else {
    out += expand(codes_.move, row - 1, column - 1);
  }
  row_ = row;
  column_ = column;
}

void ScreenPainter::clear(std::string& out) {
  // Cleared in grey on black where the terminal fills with the colour set;
  // elsewhere every cell is written over the terminal's own background.
  take_look(cell_look(colour::grey, codes_.colours > 0, codes_.colours >= 16), out);
  out += codes_.clear;
  row_ = column_ = 1;
  if (codes_.clears_with_colour || codes_.colours == 0) {
    shown_ = Screen();
  } else {
    for (int row = 1; row <= Screen::kRows; ++row)
      for (int column = 1; column <= Screen::kColumns; ++column) shown_.set(row, column, kUnknown);
  }
  known_ = true;
}

bool ScreenPainter::scroll_pays(const Screen& screen, int lines) const {
  int kept = 0, moved = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    const auto now = screen.row_cells(row);
    if (std::equal(now.begin(), now.end(), shown_.row_cells(row).begin())) ++kept;
    if (row + lines <= Screen::kRows) {
      const auto below = shown_.row_cells(row + lines);
      if (std::equal(now.begin(), now.end(), below.begin())) ++moved;
    }
  }
  return moved > kept;
}

void ScreenPainter::scroll(int lines, std::string& out) {
  // Line feeds on the bottom row move every row up, and the rows that come
  // in are blank in the look in force: grey on black.
  take_look(cell_look(colour::grey, codes_.colours > 0, codes_.colours >= 16), out);
  move_to(Screen::kRows, 1, out);
  out.append(static_cast<std::size_t>(lines), '\n');
  const bool blank_known = codes_.clears_with_colour || codes_.colours == 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const bool from_below = row + lines <= Screen::kRows;
      const Cell cell = from_below ? shown_.at(row + lines, column) : blank_known ? Cell{} : kUnknown;
      shown_.set(row, column, cell);
    }
  }
}

void ScreenPainter::paint(const Screen& screen, std::string& out) {
  if (!known_) clear(out);
  // The screen scrolled since the last paint: the terminal scrolls too,
  // rather than having every row written again.
  const long scrolled = screen.scroll_count() - scrolls_;
  scrolls_ = screen.scroll_count();
  if (scrolled > 0 && scrolled < Screen::kRows && terminal_rows_ == Screen::kRows &&
      scroll_pays(screen, static_cast<int>(scrolled)))
    scroll(static_cast<int>(scrolled), out);
  const bool colours = codes_.colours > 0;
  const bool sixteen = codes_.colours >= 16;
  for (int row = 1; row <= Screen::kRows; ++row) {
    const auto cells = screen.row_cells(row);
    const auto before = shown_.row_cells(row);
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = cells[static_cast<std::size_t>(column - 1)];
      if (cell == before[static_cast<std::size_t>(column - 1)]) continue;
      if (row == Screen::kRows && column == Screen::kColumns && codes_.last_cell_scrolls) continue;
      const CellLook look = cell_look(cell.colour, colours, sixteen);
      // A short run of unchanged cells in the look in force is written
      // again rather than moved over.
      if (row == row_ && column > column_ && column - column_ <= kLongestRewrite) {
        bool same_look = true;
        for (int c = column_; c < column && same_look; ++c)
          same_look = cell_look(cells[static_cast<std::size_t>(c - 1)].colour, colours, sixteen) == look &&
                      before[static_cast<std::size_t>(c - 1)] == cells[static_cast<std::size_t>(c - 1)];
        if (same_look) {
          take_look(look, out);
          for (int c = column_; c < column; ++c)
            append_cell_character(out, cells[static_cast<std::size_t>(c - 1)].ch, codes_.utf8);
          column_ = column;
        }
      }
      move_to(row, column, out);
      take_look(look, out);
      append_cell_character(out, cell.ch, codes_.utf8);
      shown_.set(row, column, cell);
      // After the last column the cursor waits for a wrap that terminals
      // handle differently: its place is not known until it is moved.
      if (column == Screen::kColumns) {
        row_ = column_ = 0;
      } else {
        ++column_;
      }
    }
  }
  move_to(screen.row(), screen.column(), out);
}

void ScreenPainter::paint_lines(const std::vector<std::string>& lines, int columns, int rows,
                                std::string& out) {
  take_look(cell_look(colour::grey, codes_.colours > 0, codes_.colours >= 16), out);
  out += codes_.clear;
  int row = 0;
  for (const std::string& line : lines) {
    if (row >= rows) break;
    if (row > 0) out += "\r\n";
    int column = 0;
    for (char32_t ch : from_utf8(line)) {
      if (++column > columns) break;
      append_cell_character(out, ch, codes_.utf8);
    }
    ++row;
  }
  if (row < rows) out += "\r\n";
  // What the terminal shows is no screen of the program's any more.
  known_ = false;
  row_ = column_ = 0;
}

}  // namespace quill

#include <term.h>

namespace quill {
namespace {

std::string expand(const std::string& format, int a) {
  if (format.empty()) return {};
  const char* text = tiparm(format.c_str(), a);
  return text != nullptr ? text : "";
}

std::string expand(const std::string& format, int a, int b) {
  if (format.empty()) return {};
  const char* text = tiparm(format.c_str(), a, b);
  return text != nullptr ? text : "";
}

}  // namespace
}  // namespace quill
