// The main menu as the user sees it: its rows and colours, and how it
// answers a key, small or capital, known or not.

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "shell/main_menu.h"

namespace quill {
namespace {

using testing::find_row;
using testing::row_of;
using testing::StepHarness;

// Checks the main menu alone and within the whole program. The first test runs MainMenu in a
// StepHarness and examines the screen caught when it reads its key; the others play scripts
// through RunScript and compare the screens kept at the key reads. Those scripts begin with the
// three keys below, so snapshots 0 to 2 are the intro pages, 3 is the menu and 4 is what the key
// under test led to.
constexpr std::string_view kThroughIntro = "abc";

TEST(MainMenu, RowsColumnsAndColours) {
  StepHarness h("x");
  ASSERT_EQ(h.run(MainMenu), StepHarness::Ending::returned);
  // The menu returns after one key even when it is no choice, and keeps a small letter as its
  // capital.
  EXPECT_EQ(h.session().console.last_key(), "X");
  const Screen& menu = h.terminal().snapshots().at(0).screen;

  // The title comes from the program, so the test fixes only its first word, place and colour.
  const std::string title = TitleLine(h.session());
  EXPECT_EQ(title.rfind("QUILL", 0), 0u);
  struct Row {
    int row, column;
    std::string text;
  };
  const Row rows[] = {
      {1, 30, title},
      {3, 35, "MAIN  MENU"},
      {7, 12, "<H>   -  Help and comment section"},
      {9, 12, "<I>   -  Repeat introductory message"},
      {11, 12, "<R>   -  Retrieve stored data for summary and print out"},
      {13, 12, "<G>   -  Ontario T1 General form calculations"},
      {15, 12, "<S>   -  Ontario T1 Special form calculations"},
      {17, 12, "<J>   -  Jump to DOS"},
      {19, 12, "<Q>   -  Quit"},
      {23, 29, "Please enter selection"},
  };
  // Goes through all the rows, so one missing from the table must be blank. Column 30 means 29
  // blanks before the text.
  for (int r = 1; r <= Screen::kRows; ++r) {
    std::string want;
    for (const Row& row : rows)
      if (row.row == r) want = std::string(row.column - 1, ' ') + row.text;
    EXPECT_EQ(row_of(menu, r), want) << "row " << r;
  }

  // The title in yellow, everything else grey but the letters.
  for (int c = 30; c < 30 + static_cast<int>(title.size()); ++c)
    EXPECT_EQ(menu.at(1, c).colour, colour::yellow) << "title column " << c;
  // Column 12 holds the <, column 13 the letter; from the > on, the blanks up to column 80 must be
  // grey too.
  for (int r = 7; r <= 19; r += 2) {
    EXPECT_EQ(menu.at(r, 12).colour, colour::grey) << "row " << r;
    EXPECT_EQ(menu.at(r, 13).colour, colour::yellow) << "row " << r;
    for (int c = 14; c <= 80; ++c) EXPECT_EQ(menu.at(r, c).colour, colour::grey) << r << "," << c;
  }
  for (int c = 1; c <= 80; ++c) {
    EXPECT_EQ(menu.at(3, c).colour, colour::grey);
    EXPECT_EQ(menu.at(23, c).colour, colour::grey);
  }
  // The key is read with the cursor at the start of row 24.
  EXPECT_EQ(menu.row(), 24);
  EXPECT_EQ(menu.column(), 1);
}

TEST(MainMenu, ASmallLetterChoosesLikeTheCapital) {
  struct Case {
    const char* small;
    const char* capital;
    const char* then_shows;  // on the screen after the choice
  };
  for (const Case c : {Case{"h", "H", "QUILL GENERAL HELP INFORMATION"},
                       Case{"i", "I", "INCOME TAX PROGRAM"}}) {
    auto small = RunScript(std::string(kThroughIntro) + c.small);
    auto capital = RunScript(std::string(kThroughIntro) + c.capital);
    const auto& seen = small->terminal.snapshots();
    ASSERT_GE(seen.size(), 5u) << c.small;
    EXPECT_NE(find_row(seen[4].screen, c.then_shows), 0) << c.small;
    // Equal lengths are asserted first, since the loop uses one index for both runs.
    ASSERT_EQ(seen.size(), capital->terminal.snapshots().size()) << c.small;
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_EQ(seen[i].screen, capital->terminal.snapshots()[i].screen) << c.small << " " << i;
  }

  // The shell count is what proves that j was taken: q would end the run even if j had been
  // ignored.
  auto shell = RunScript(std::string(kThroughIntro) + "jq");
  EXPECT_EQ(shell->shell.runs, 1);
  EXPECT_EQ(shell->outcome.ending, ProgramOutcome::Ending::quit);
}

// Five snapshots exactly: three intro pages, the menu, and the menu again, where q is read. A key
// that opened another page or was skipped without a redraw would break the count or the
// comparison.
TEST(MainMenu, AnyOtherKeyDrawsTheMenuAgain) {
  for (const char* key : {"1", "<F1>", "\n", "x", "<Up>", "<S-Esc>", " "}) {
    auto run = RunScript(std::string(kThroughIntro) + key + "q");
    EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit) << key;
    const auto& seen = run->terminal.snapshots();
    ASSERT_EQ(seen.size(), 5u) << key;
    EXPECT_EQ(find_row(seen[3].screen, "MAIN  MENU"), 3) << key;
    EXPECT_EQ(seen[4].screen, seen[3].screen) << key;
    EXPECT_EQ(run->shell.runs, 0) << key;
  }
}

}  // namespace
}  // namespace quill
