// What the terminal is sent for a change of the screen: the cells that
// changed, the cursor moved only where it must be, and colours and
// attributes only where they are not in force already.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/screen_painter.h"
#include "text_mode/screen.h"

namespace quill {
namespace {

// xterm-256color's sequences.
TerminalCodes xterm() {
  TerminalCodes codes;
  codes.move = "\x1b[%i%p1%d;%p2%dH";
  codes.foreground = "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
  codes.background = "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
  codes.attributes_off = "\x1b(B\x1b[m";
  codes.bold = "\x1b[1m";
  codes.blink = "\x1b[5m";
  codes.clear = "\x1b[H\x1b[2J";
  codes.colours = 256;
  codes.clears_with_colour = true;
  return codes;
}

TerminalCodes linux_console() {
  TerminalCodes codes = xterm();
  codes.foreground = "\x1b[3%p1%dm";
  codes.background = "\x1b[4%p1%dm";
  codes.attributes_off = "\x1b[m";
  codes.colours = 8;
  return codes;
}

void put(Screen& screen, std::string_view text, int colour = colour::grey) {
  for (char32_t ch : from_utf8(text)) screen.put(ch, static_cast<std::uint8_t>(colour));
}

std::string paint(ScreenPainter& painter, const Screen& screen) {
  std::string out;
  painter.paint(screen, out);
  return out;
}

constexpr std::string_view kGreyOnBlack = "\x1b(B\x1b[m\x1b[40m\x1b[37m";

TEST(ScreenPainter, AKeyWritesWhatItChangesAndNothingMore) {
  ScreenPainter painter(xterm());
  Screen screen;
  put(screen, "Employment income");
  screen.move_to(1, 70);
  put(screen, "$");
  EXPECT_EQ(paint(painter, screen),
            std::string(kGreyOnBlack) + "\x1b[H\x1b[2JEmployment income\x1b[1;70H$");

  struct Step {
    const char* what;
    void (*change)(Screen&);
    std::string sent;
  } steps[] = {
      {"a typed digit", [](Screen& s) { put(s, "1"); }, "1"},
      {"another", [](Screen& s) { put(s, "2"); }, "2"},
      {"Backspace", [](Screen& s) { s.set(1, 72, Cell{U' ', colour::grey}); s.move_to(1, 72); }, "\b \b"},
      {"nothing changed", [](Screen&) {}, ""},
      {"Enter and the next caption", [](Screen& s) { s.new_line(); put(s, "Commissions"); }, "\r\nCommissions"},
      {"a yellow letter", [](Screen& s) { put(s, "<"); put(s, "H", colour::yellow); put(s, ">"); },
       "<\x1b[93mH\x1b[37m>"},
      {"a cursor move only", [](Screen& s) { s.move_to(24, 1); }, "\x1b[24;1H"},
      {"a cell elsewhere", [](Screen& s) { s.move_to(2, 15); put(s, "!"); }, "\x1b[2;15H!"},
      {"a short gap written over", [](Screen& s) { s.move_to(2, 19); put(s, "?"); }, "   ?"},
      // After column 80 the terminal's cursor may be on that row or the
      // next: home is reached by an absolute move, not by CR LF.
      {"the last column, then home", [](Screen& s) { s.set(3, 80, Cell{U'|', colour::grey}); s.move_to(1, 1); },
       "\x1b[3;80H|\x1b[1;1H"},
  };
  for (const Step& step : steps) {
    step.change(screen);
    EXPECT_EQ(paint(painter, screen), step.sent) << step.what;
  }
}

TEST(ScreenPainter, AScrollingScreenScrollsTheTerminal) {
  ScreenPainter painter(xterm());
  Screen screen;
  for (int row = 1; row <= Screen::kRows; ++row) {
    screen.move_to(row, 1);
    put(screen, "line " + std::to_string(row));
  }
  paint(painter, screen);
  screen.new_line();  // scrolls: line 1 goes, a blank row comes in at the foot
  put(screen, "$", colour::yellow);
  EXPECT_EQ(paint(painter, screen), "\r\n\x1b[93m$");

  // Cleared and written anew, the screen is drawn cell by cell.
  screen.clear();
  put(screen, "x");
  screen.new_line();
  EXPECT_EQ(paint(painter, screen).substr(0, 12), "\x1b[1;1H\x1b[37mx");
}

// The characters a terminal of `rows` rows shows after the painter's bytes
// for the xterm codes: cursor moves, CR, LF (scrolling on the last row),
// BS, clearing and characters; attributes change no character.
class TerminalShown {
 public:
  explicit TerminalShown(int rows) : rows_(rows), text_(static_cast<std::size_t>(rows), std::u32string(80, U' ')) {}

  void feed(const std::string& bytes) {
    const std::u32string text = from_utf8(bytes);
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char32_t ch = text[i];
      if (ch == U'\x1b') {
        if (text[i + 1] == U'(') {
          i += 2;
          continue;
        }
        std::size_t end = i + 2;
        while (text[end] < 0x40) ++end;
        std::string params;
        for (std::size_t k = i + 2; k < end; ++k) params.push_back(static_cast<char>(text[k]));
        if (text[end] == U'H') {
          const std::size_t semicolon = params.find(';');
          row_ = semicolon == std::string::npos ? 0 : std::stoi(params.substr(0, semicolon)) - 1;
          column_ = semicolon == std::string::npos ? 0 : std::stoi(params.substr(semicolon + 1)) - 1;
        } else if (text[end] == U'J') {
          for (auto& line : text_) line.assign(80, U' ');
        }
        i = end;
      } else if (ch == U'\r') {
        column_ = 0;
      } else if (ch == U'\n') {
        if (row_ + 1 < rows_) {
          ++row_;
        } else {
          text_.erase(text_.begin());
          text_.emplace_back(80, U' ');
        }
      } else if (ch == U'\b') {
        if (column_ > 0) --column_;
      } else {
        text_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(std::min(column_, 79))] = ch;
        if (column_ < 80) ++column_;
      }
    }
  }

  std::string row(int row) const {
    std::string out;
    for (char32_t ch : text_[static_cast<std::size_t>(row - 1)]) append_utf8(out, ch);
    return out;
  }

 private:
  int rows_;
  std::vector<std::u32string> text_;
  int row_ = 0, column_ = 0;
};

TEST(ScreenPainter, WhatTheTerminalShowsIsTheScreenOnTerminalsOfEveryHeight) {
  // The screen scrolls one line at a time and a few lines at once; a
  // terminal taller than the screen does not scroll at a line feed on row 25.
  for (int rows : {25, 26, 40}) {
    ScreenPainter painter(xterm());
    painter.set_terminal_rows(rows);
    TerminalShown terminal(rows);
    Screen screen;
    for (int line = 1; line <= 60; ++line) {
      put(screen, "line " + std::to_string(line));
      screen.new_line();
      if (line % 7 == 0) {
        screen.new_line();
        screen.new_line();
      }
      terminal.feed(paint(painter, screen));
      for (int row = 1; row <= Screen::kRows; ++row)
        ASSERT_EQ(terminal.row(row), screen.row_text(row)) << rows << " rows, line " << line << ", row " << row;
    }
  }
}

TEST(ScreenPainter, BrightColoursOnEightColourTerminalsAreBoldUntilSwitchedOff) {
  ScreenPainter painter(linux_console());
  Screen screen;
  paint(painter, screen);
  put(screen, "A", colour::yellow);
  put(screen, "b");
  put(screen, "C", colour::blinking_light_red);
  EXPECT_EQ(paint(painter, screen), "\x1b[33m\x1b[1mA\x1b[m\x1b[40m\x1b[37mb\x1b[31m\x1b[1m\x1b[5mC");
}

TEST(ScreenPainter, StartsFromAClearedScreenAfterForget) {
  ScreenPainter painter(xterm());
  Screen screen;
  put(screen, "MAIN  MENU");
  paint(painter, screen);
  painter.forget();
  EXPECT_EQ(paint(painter, screen), "\x1b[H\x1b[2JMAIN  MENU");

  // Where clearing leaves the terminal's own background, every cell is
  // written in black.
  TerminalCodes no_bce = xterm();
  no_bce.clears_with_colour = false;
  ScreenPainter plain(no_bce);
  const std::string all = paint(plain, Screen());
  EXPECT_EQ(std::count(all.begin(), all.end(), ' '), Screen::kRows * Screen::kColumns);
}

TEST(ScreenPainter, TheLastCellAndTheCharactersATerminalCannotShow) {
  TerminalCodes codes = xterm();
  codes.last_cell_scrolls = true;
  codes.utf8 = false;
  ScreenPainter painter(codes);
  Screen screen;
  paint(painter, screen);
  put(screen, "╔═╗é\x01");
  screen.set(25, 80, Cell{U'x', colour::grey});
  screen.set(25, 79, Cell{U'y', colour::grey});
  // The bottom-right cell would scroll the screen: it is left out.
  EXPECT_EQ(paint(painter, screen), "+-+? \x1b[25;79Hy\x1b[1;6H");
}

TEST(ScreenPainter, TheNoticeOfATerminalTooSmall) {
  ScreenPainter painter(xterm());
  paint(painter, Screen());
  std::string out;
  painter.paint_lines({"QUILL needs a terminal", "of 80x25"}, 10, 20, out);
  EXPECT_EQ(out, "\x1b[H\x1b[2JQUILL need\r\nof 80x25\r\n");
  // Then the screen is drawn whole again.
  EXPECT_EQ(paint(painter, Screen()).substr(0, 7), "\x1b[H\x1b[2J");
}

TEST(ScreenPainter, RowsLeftOnTheOrdinaryScreenKeepTheirColours) {
  Screen screen;
  put(screen, "Saved ");
  put(screen, "C:SMITH.TAX", colour::yellow);
  put(screen, "!", colour::blinking_light_red);
  put(screen, "   ");
  screen.new_line();
  put(screen, "next");
  TerminalCodes no_colours = xterm();
  no_colours.colours = 0;
  struct Case {
    const char* terminal;
    TerminalCodes codes;
    std::string sent;
  };
  // Grey is the terminal's own colour; trailing blanks are left out.
  const Case cases[] = {
      {"xterm", xterm(),
       "Saved \x1b(B\x1b[m\x1b[93mC:SMITH.TAX\x1b(B\x1b[m\x1b[91m\x1b[5m!\x1b(B\x1b[m\nnext\n"},
      {"eight colours", linux_console(),
       "Saved \x1b[m\x1b[33m\x1b[1mC:SMITH.TAX\x1b[m\x1b[31m\x1b[1m\x1b[5m!\x1b[m\nnext\n"},
      {"no colours", no_colours, "Saved C:SMITH.TAX!\nnext\n"},
  };
  for (const Case& c : cases) {
    ScreenPainter painter(c.codes);
    std::string out;
    painter.plain_rows(screen, 2, out);
    EXPECT_EQ(out, c.sent) << c.terminal;
  }
}

TEST(ScreenPainter, MapsDosColoursToPairsBoldAndBlink) {
  struct Case {
    int colour;
    bool colours;
    bool sixteen;
    CellLook look;
  };
  const Case cases[] = {
      {colour::grey, true, true, {8, false, false}},
      {colour::yellow, true, true, {15, false, false}},
      {colour::yellow, true, false, {7, true, false}},  // brown + bold
      {colour::blinking_light_red, true, true, {13, false, true}},
      {colour::blinking_light_red, true, false, {5, true, true}},  // red + bold + blink
      {colour::white, false, false, {0, true, false}},
      {colour::grey, false, false, {0, false, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cell_look(static_cast<std::uint8_t>(c.colour), c.colours, c.sixteen), c.look)
        << c.colour << " " << c.colours << c.sixteen;
}

}  // namespace
}  // namespace quill
