// The console as a person sees it: teletype output, wrapping and scrolling,
// tabs and print zones, typed lines, and the Esc trap.

#include <gtest/gtest.h>

#include "console/unwind.h"
#include "harness.h"

namespace quill {
namespace {

using testing::row_of;
using testing::StepHarness;

// Filling column 80 must not move the cursor to the next row by itself. If it did, the line end
// would move it a second time, and "next" would land on row 3 instead of row 2.
TEST(ConsoleScreen, AnExactly80CharacterLineLeavesNoBlankRow) {
  StepHarness h("");
  Console& c = h.session().console;
  c.print_line(std::string(80, 'a'));
  c.print_line("next");
  EXPECT_EQ(h.row(1), std::string(80, 'a'));
  EXPECT_EQ(h.row(2), "next");
  EXPECT_EQ(h.screen().row(), 3);

  // An 81st character wraps onto the next row.
  c.print_line(std::string(81, 'b'));
  // The first 80 characters fill row 3, so the last one stands alone on row 4.
  EXPECT_EQ(h.row(4), "b");
}

TEST(ConsoleScreen, ALineEndBelowRow25ScrollsOneRow) {
  StepHarness h("");
  Console& c = h.session().console;
  // The 25th line end finds no row below it, so the text moves up once: "row 1" is lost, "row 25"
  // stands on row 24, and the cursor stays on the emptied bottom row.
  for (int i = 1; i <= 25; ++i) c.print_line("row " + std::to_string(i));
  EXPECT_EQ(h.row(1), "row 2");
  EXPECT_EQ(h.row(24), "row 25");
  EXPECT_EQ(h.row(25), "");
  EXPECT_EQ(h.screen().row(), 25);

  // The bottom-right cell can be written without scrolling.
  c.locate(25, 1);
  c.print_text(std::string(80, 'z'));
  EXPECT_EQ(h.row(1), "row 2");
  EXPECT_EQ(h.row(25), std::string(80, 'z'));
}

TEST(ConsoleScreen, TabAndZonesMoveRightOrEndTheLine) {
  StepHarness h("");
  Console& c = h.session().console;
  c.print_text("abc");
  // After "abc" the cursor is in column 4, so the tab skips six columns and the next character
  // lands in column 10.
  c.tab_to(10);
  c.print_text("x");
  EXPECT_EQ(h.row(1), "abc      x");

  c.tab_to(5);  // already past: the line ends first
  c.print_text("y");
  EXPECT_EQ(h.row(2), "    y");
  c.tab_to(6);  // at the column: no move
  c.print_line("z");
  EXPECT_EQ(h.row(2), "    yz");

  // Zones start at 15, 29, 43 and 57, always at least one column on; from
  // 57 on the next would be 71, and the line ends instead.
  struct Zone {
    int from, row, column;
  };
  const Zone zones[] = {{1, 10, 15}, {15, 10, 29}, {42, 10, 43}, {43, 10, 57}, {56, 10, 57}, {57, 11, 1}};
  for (const Zone& zone : zones) {
    c.locate(10, zone.from);
    c.next_zone();
    EXPECT_EQ(h.screen().row(), zone.row) << zone.from;
    EXPECT_EQ(h.screen().column(), zone.column) << zone.from;
  }
  c.locate(10, 1);
  c.print_text("Saving file named  > ");  // as written at column 15 it lands on 43
  c.locate(11, 15);
  c.print_text("Saving file named  > ");
  // The 21 characters written from column 15 leave the cursor in column 36. That is past the zone
  // at 29, so the next one is 43.
  c.next_zone();
  EXPECT_EQ(h.screen().column(), 43);
  c.locate(12, 60);
  c.next_zone();
  EXPECT_EQ(h.screen().row(), 13);
  EXPECT_EQ(h.screen().column(), 1);
}

TEST(ConsoleScreen, ColoursStayWithTheTextWrittenInThem) {
  StepHarness h("");
  Console& c = h.session().console;
  c.print_text("<");
  c.set_colour(colour::yellow);
  c.print_text("H");
  c.set_colour(colour::blinking_light_red);
  c.print_text("E");
  // A later colour change must not repaint cells already written; each cell keeps the colour that
  // was set when its character arrived.
  EXPECT_EQ(h.screen().at(1, 1).colour, colour::grey);
  EXPECT_EQ(h.screen().at(1, 2).colour, colour::yellow);
  EXPECT_EQ(h.screen().at(1, 3).colour, 28);
}

TEST(ConsoleScreen, PrintNumberStandsBetweenBlanks) {
  StepHarness h("");
  Console& c = h.session().console;
  c.print_text("born in");
  c.print_number(1974.0f);
  c.print_text("or later");
  c.print_number(-2.5);
  // A positive number brings a blank on both sides, so the text around it needs none. For -2.5 the
  // minus takes the place of the leading blank, which is why it touches "later".
  EXPECT_EQ(h.row(1), "born in 1974 or later-2.5");
}

struct TypedCase {
  const char* script;
  double amount;
  const char* echo;  // what stays on the screen after the "$"
};

TEST(ConsoleTypedEntry, EditsOneLine) {
  // Left erases just like Backspace, and erasing at the start of the line does nothing: three
  // Lefts after "15" leave an empty line, then 7. Shift+Esc clears the whole line. The arrow Up,
  // F1, Tab, Del, Alt+Esc and Ctrl+Esc add nothing to the amount or the screen.
  const TypedCase cases[] = {
      {"1500\n", 1500, "1500"},
      {"\n", 0, ""},
      {"15<Bksp>00\n", 100, "100"},
      {"15<Left><Left><Left>7\n", 7, "7"},
      {"<Bksp><Bksp>42\n", 42, "42"},
      {"99<S-Esc>12\n", 12, "12"},
      {"1<Up><F1><Tab><Del>2\n", 12, "12"},
      {"<A-Esc><C-Esc>3\n", 3, "3"},
  };
  for (const TypedCase& c : cases) {
    StepHarness h(c.script);
    // Starting from -1 tells an amount that was never stored from the 0 an empty line gives.
    double amount = -1;
    EXPECT_EQ(h.run([&](Session& s) { amount = s.console.input_amount("$"); }),
              StepHarness::Ending::returned)
        << c.script;
    EXPECT_EQ(amount, c.amount) << c.script;
    EXPECT_EQ(h.row(1), std::string("$") + c.echo) << c.script;
    EXPECT_EQ(h.screen().row(), 2) << c.script;
  }
}

TEST(ConsoleTypedEntry, StopsAt255Characters) {
  // Characters past the 255th are dropped, but the Enter after them still has to end the line.
  StepHarness h(std::string(300, '7') + "\n");
  std::string typed;
  h.run([&](Session& s) { typed = s.console.input_text(); });
  EXPECT_EQ(typed, std::string(255, '7'));
}

TEST(ConsoleTypedEntry, BackspaceFindsCharactersThatWrappedAndScrolled) {
  // Typed from column 70 of the bottom row, the line wraps and scrolls.
  std::string script = "abcdefghijklmnopq";
  // Columns 70 to 80 take the 11 characters a to k, and l to q wrap onto a new row, which scrolls
  // the first part up to row 24. Seven backspaces erase those six and then k, so erasing has to
  // follow the text back across the row boundary.
  for (int i = 0; i < 7; ++i) script += "<Bksp>";
  StepHarness h(script + "\n");
  std::string typed;
  h.run([&](Session& s) {
    s.console.locate(25, 70);
    typed = s.console.input_text();
  });
  EXPECT_EQ(typed, "abcdefghij");
  // Column 70 is index 69 in the row's text.
  EXPECT_EQ(h.row(24).substr(69), "abcdefghij");
  EXPECT_EQ(h.row(25), "");
}

TEST(ConsoleTypedEntry, EscIsServicedOnlyAtEnter) {
  // With no Enter in the script the run ends for lack of keys, not by Esc, and the digits typed
  // after the Esc still join the line.
  StepHarness h("12<Esc>34");
  EXPECT_EQ(h.run([](Session& s) { s.console.input_amount("$"); }),
            StepHarness::Ending::script_ran_out);
  // Nothing of the Esc shows while the line is still being typed.
  EXPECT_EQ(h.row(1), "$1234");

  // The same keys followed by Enter: the Esc remembered from the middle of the line now takes
  // effect, and no amount is returned.
  StepHarness finished("12<Esc>34\n");
  EXPECT_EQ(finished.run([](Session& s) { s.console.input_amount("$"); }),
            StepHarness::Ending::escaped);
}

TEST(ConsoleWaitKey, EscAbandonsAtOnceOnlyOnceArmed) {
  StepHarness armed("<Esc>");
  EXPECT_EQ(armed.run([](Session& s) { s.console.wait_key(); }), StepHarness::Ending::escaped);

  // With the trap off, Esc is a key like the others: wait_key returns normally and last_key holds
  // its character.
  StepHarness unarmed("<Esc>", /*trap_armed=*/false);
  std::string key;
  EXPECT_EQ(unarmed.run([&](Session& s) {
    s.console.wait_key();
    key = s.console.last_key();
  }),
            StepHarness::Ending::returned);
  EXPECT_EQ(key, "\x1b");

  // Shift+Esc is an ordinary key even when armed.
  StepHarness shifted("<S-Esc>");
  shifted.run([&](Session& s) {
    s.console.wait_key();
    key = s.console.last_key();
  });
  EXPECT_EQ(key, "\x1b");
}

TEST(ConsoleWaitKey, KeysAreUpperCasedAndExtendedKeysNeverEqualALetter) {
  struct Case {
    const char* script;
    std::string key;
  };
  // An extended key is kept as two characters, a zero and then its code. Without the zero, Up
  // would read as the letter H. The explicit length of 2 is needed because a string built from the
  // bare literal would stop at that zero. Enter arrives as a carriage return, and é comes through
  // unchanged.
  const Case cases[] = {
      {"y", "Y"},
      {"Y", "Y"},
      {"\n", "\r"},
      {"7", "7"},
      {"<F1>", std::string("\0;", 2)},
      {"<Up>", std::string("\0H", 2)},
      {"é", "é"},
  };
  for (const Case& c : cases) {
    StepHarness h(c.script);
    std::string key;
    h.run([&](Session& s) {
      s.console.wait_key();
      key = s.console.last_key();
    });
    EXPECT_EQ(key, c.key) << c.script;
  }
}

TEST(ConsoleWaitKey, CtrlBreakEndsTheProgram) {
  StepHarness h("<C-c>");
  EXPECT_EQ(h.run([](Session& s) { s.console.wait_key(); }), StepHarness::Ending::ctrl_break);
  // Unlike Esc, Ctrl+Break does not wait for the Enter that ends the line.
  StepHarness typing("12<C-c>\n");
  EXPECT_EQ(typing.run([](Session& s) { s.console.input_amount(); }),
            StepHarness::Ending::ctrl_break);
}

TEST(ConsoleSounds, TonesAndPausesAreRecordedNotSlept) {
  StepHarness h("");
  // Sounds and pauses go to separate lists: the two tones add nothing to pauses(), which holds
  // just the one delay.
  h.run([](Session& s) {
    s.console.sound(1000, 1);
    s.console.sound(500, 1);
    s.console.delay(2);
  });
  ASSERT_EQ(h.terminal().tones().size(), 2u);
  EXPECT_EQ(h.terminal().tones()[0].hertz, 1000);
  EXPECT_EQ(h.terminal().tones()[1].hertz, 500);
  ASSERT_EQ(h.terminal().pauses().size(), 1u);
  EXPECT_EQ(h.terminal().pauses()[0].seconds, 2);
}

}  // namespace
}  // namespace quill
