// The intro and help pages as the user sees them: every row at its column,
// the intro box in its colours, and the keys that turn or leave a page.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "shell/help_screens.h"
#include "shell/intro_screens.h"
#include "shell/main_menu.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::row_of;
using testing::StepHarness;
using Ending = StepHarness::Ending;

// 29 characters wide; the colour checks on row 23 use that length as a plain number, so a change
// of wording has to change them too.
constexpr const char* kPrompt = "[ Press any key to continue ]";

// A row expected on a page. A null text stands for wording of our own:
// the row only has to start at `column`.
struct Expect {
  // Rows and columns count from 1, as they do on the screen.
  int row;
  int column;
  // Not owned: whatever it points to must outlive the page check. Literals do, and the title
  // passed as c_str() lives in a local string of its test.
  const char* text;
};

// Rows not listed must be empty, so a line pushed down or wrapped shows.
void ExpectPage(const Screen& screen, const std::vector<Expect>& page, const std::string& name) {
  // Walks the whole screen rather than the list, which is how a row that nobody listed gets
  // compared with the empty string.
  for (int r = 1; r <= Screen::kRows; ++r) {
    SCOPED_TRACE(name + ", row " + std::to_string(r));
    const std::string seen = row_of(screen, r);
    const Expect* want = nullptr;
    // The search does not stop at a match, so if a row is listed twice the later entry is the one
    // compared.
    for (const Expect& e : page)
      if (e.row == r) want = &e;
    if (want == nullptr) {
      EXPECT_EQ(seen, "");
    } else if (want->text != nullptr) {
      // The padding turns a 1-based column into leading blanks: column 4 means three blanks before
      // the text. The whole row is compared, so anything after the text fails as well.
      EXPECT_EQ(seen, std::string(want->column - 1, ' ') + want->text);
    } else {
      // An empty row has no first character to locate, so the check of this page ends here. Being
      // an ASSERT in a helper, it leaves only the helper; the calling test goes on.
      ASSERT_FALSE(seen.empty());
      // The search gives a 0-based position, hence the 1 added. Everything before that position is
      // a plain blank of one byte, so the byte offset equals the column even when the text itself
      // holds wider characters.
      EXPECT_EQ(seen.find_first_not_of(' ') + 1, static_cast<std::size_t>(want->column));
    }
  }
  // Every page waits with the cursor at the start of the row below its prompt.
  EXPECT_EQ(screen.row(), 24) << name;
  // The prompt is on row 23, so these two hold only if a line end was printed after it.
  EXPECT_EQ(screen.column(), 1) << name;
}

// Looks at every cell of the run, blanks included, since a blank carries a colour too. A length of
// 0 checks nothing, which the box test relies on for rows without white.
void ExpectAllInColour(const Screen& screen, int row, int from, int length, int colour) {
  for (int c = from; c < from + length; ++c)
    EXPECT_EQ(screen.at(row, c).colour, colour) << "row " << row << ", column " << c;
}

TEST(IntroScreens, PageOneIsTheYearBoxYellowFrameWhiteText) {
  // One key for each of the three pages. The Esc trap is left unarmed, as the start-up test
  // further down expects of the first showing.
  StepHarness h("abc", /*trap_armed=*/false);
  ASSERT_EQ(h.run(IntroScreens), Ending::returned);
  // A snapshot holds the screen as it stood at a key read, so number 0 is page 1 while it waits
  // for its key.
  const Screen& page = h.terminal().snapshots().at(0).screen;

  // Two bars with 35 blanks between them, 37 cells in all, the width of the frame.
  constexpr const char* kBlank = "║                                   ║";
  ExpectPage(page,
             {
                 {4, 22, "╔═══════════════════════════════════╗"},
                 {5, 22, kBlank},
                 {6, 22, "║       1992 INCOME TAX PROGRAM     ║"},
                 {7, 22, kBlank},
                 {8, 22, kBlank},
                 {9, 22, "║            VERSION 92.2           ║"},
                 {10, 22, "║              (ONTARIO)            ║"},
                 {11, 22, kBlank},
                 {12, 22, nullptr},  // the credit
                 {13, 22, kBlank},
                 {14, 22, "╚═══════════════════════════════════╝"},
                 {23, 1, kPrompt},
             },
             "intro page 1");

  // Every box row is 37 wide and closes at column 58.
  for (int r = 4; r <= 14; ++r) {
    // The bars take several bytes each in UTF-8, so the row is decoded before it is measured: 21
    // blanks left of the box and 37 cells of it make 58 characters.
    EXPECT_EQ(from_utf8(row_of(page, r)).size(), 21u + 37u) << "row " << r;
    EXPECT_NE(page.at(r, 58).ch, U' ') << "row " << r;
  }
  // Row 12 is listed without its text, so its right-hand bar has to be checked separately.
  EXPECT_EQ(page.at(12, 58).ch, U'║');

  // Per row: how many cells from column 22 are yellow, then how many white;
  // the rest of the 37 is yellow again.
  struct Colours {
    // The two counts together may not exceed 37, because the remainder is passed on as a length.
    int row, yellow, white;
  };
  // Row 6 for example: 8 yellow cells are columns 22 to 29, 27 white ones are columns 30 to 56,
  // and the remaining 2 are columns 57 and 58. The title has 23 characters, so its white run also
  // covers four blanks after it. In row 9 the 12 white cells are exactly the version text.
  for (const Colours c : {Colours{4, 37, 0}, Colours{5, 37, 0}, Colours{6, 8, 27}, Colours{7, 37, 0},
                          Colours{8, 37, 0}, Colours{9, 13, 12}, Colours{10, 15, 9},
                          Colours{11, 37, 0}, Colours{12, 8, 22}, Colours{13, 37, 0},
                          Colours{14, 37, 0}}) {
    // The three runs join without a gap and cover columns 22 to 58. For a row of 37 and 0 the
    // first does all the work and the other two are empty.
    ExpectAllInColour(page, c.row, 22, c.yellow, colour::yellow);
    ExpectAllInColour(page, c.row, 22 + c.yellow, c.white, colour::white);
    ExpectAllInColour(page, c.row, 22 + c.yellow + c.white, 37 - c.yellow - c.white,
                      colour::yellow);
  }
  // The white run of row 12 is columns 30 to 51. With column 29 blank and column 51 blank, the
  // wording inside it has at most the 21 cells from 30 to 50.
  EXPECT_EQ(page.at(12, 29).ch, U' ');  // the credit keeps off the frame
  EXPECT_EQ(page.at(12, 51).ch, U' ');
  // Grey again below the box.
  ExpectAllInColour(page, 23, 1, 29, colour::grey);
}

TEST(IntroScreens, PagesTwoAndThreeUnderTheTitleLine) {
  StepHarness h("abc", /*trap_armed=*/false);
  ASSERT_EQ(h.run(IntroScreens), Ending::returned);
  const auto& shots = h.terminal().snapshots();
  // Taken from the program instead of being written out here, so these pages pin the title's place
  // and colour but not its wording. It must stay alive while the lists below point into it.
  const std::string title = TitleLine(h.session());

  ExpectPage(shots.at(1).screen,
             {
                 {1, 30, title.c_str()},
                 {4, 8, "This program was written as an aid for completing the 1992 Income"},
                 {5, 7, "Tax Return for Ontario residents.  It will calculate deductions and"},
                 {6, 10, "payments for the most common schedules.  It acts as a general"},
                 {7, 13, "calculator and assists with the flow of the Tax return."},
                 {10, 11, "YOU are responsible for its input, and therefore, its output."},
                 {13, 9, "While every reasonable effort has been made to check this program"},
                 {14, 12, "for accuracy, I cannot guarantee it to be completely free of"},
                 {15, 30, "errors or omissions."},
                 {18, 13, "This program does not replace the need for professional"},
                 {19, 14, "tax advice or recommendations from Revenue Canada."},
                 {23, 1, kPrompt},
             },
             "intro page 2");

  // Page 3: the distribution terms (six lines), personal use, thanks, and a
  // contact of five lines with an empty line before its last.
  const Screen& terms = shots.at(2).screen;
  // Only starting columns are given for the wording, yet the unlisted rows 2, 9, 11, 13, 18, 20 to
  // 22 and 24 on must still be empty, which fixes the grouping of the lines.
  ExpectPage(terms,
             {
                 {1, 30, title.c_str()},
                 {3, 8, nullptr},  {4, 8, nullptr},  {5, 8, nullptr},
                 {6, 8, nullptr},  {7, 8, nullptr},  {8, 8, nullptr},
                 {10, 8, nullptr},
                 {12, 8, nullptr},
                 {14, 8, nullptr}, {15, 12, nullptr}, {16, 12, nullptr}, {17, 12, nullptr},
                 {19, 8, nullptr},
                 {23, 1, kPrompt},
             },
             "intro page 3");
  // These three tie a phrase to its row, since the list above would accept the paragraphs in
  // another order.
  EXPECT_EQ(find_row(terms, "personal use"), 10);
  EXPECT_EQ(find_row(terms, "Thank you"), 12);
  EXPECT_EQ(find_row(terms, "README"), 16);

  // Snapshots 1 and 2 are pages 2 and 3. Row 4 holds text on both, so its 60 cells show that the
  // yellow of the title does not run on into the body.
  for (int shot : {1, 2}) {
    ExpectAllInColour(shots.at(shot).screen, 1, 30, static_cast<int>(title.size()), colour::yellow);
    ExpectAllInColour(shots.at(shot).screen, 4, 1, 60, colour::grey);
  }
}

TEST(IntroScreens, AnyKeyTurnsAPageAndAfterTheLastTheyReturn) {
  // Three keys in all: a function key, Enter and Shift+Esc. None of them may be ignored or counted
  // twice.
  StepHarness h("<F1>\n<S-Esc>", /*trap_armed=*/false);
  EXPECT_EQ(h.run(IntroScreens), Ending::returned);
  EXPECT_EQ(h.terminal().snapshots().size(), 3u);
  // Together with the three snapshots this shows one key used per page and no further wait after
  // the last.
  EXPECT_EQ(h.terminal().steps_left(), 0u);
}

TEST(IntroScreens, EscAtStartUpOnlyTurnsThePage) {
  // Runs the whole program, not just the intro step, because what Esc does here depends on whether
  // the trap has been armed by then.
  auto start = RunScript("<Esc><Esc><Esc>");
  const auto& shots = start->terminal.snapshots();
  // Guards the fixed indexes below: three intro pages, then the menu waiting for a key the script
  // no longer has.
  ASSERT_GE(shots.size(), 4u);
  EXPECT_NE(find_row(shots[0].screen, "INCOME TAX PROGRAM"), 0);
  EXPECT_NE(find_row(shots[1].screen, "This program was written"), 0);
  EXPECT_NE(find_row(shots[2].screen, "personal use"), 0);
  // The row is compared, not merely its presence: find_row gives 0 for text that is not on the
  // screen, as the checks above use it.
  EXPECT_EQ(find_row(shots[3].screen, "MAIN  MENU"), 3);

  // Asked for again from the menu, the trap is armed: Esc leaves at once.
  auto again = RunScript("abci<Esc>q");
  const auto& seen = again->terminal.snapshots();
  // One snapshot per key: a, b and c turn the intro pages (0 to 2), i is pressed at the menu (3),
  // Esc at the first intro page (4) and q back at the menu (5). Had Esc only turned the page, q
  // would have been used up on page 2.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_NE(find_row(seen[4].screen, "INCOME TAX PROGRAM"), 0);
  // Whole screens are compared, so nothing of the intro page, neither text nor colour, may remain
  // on the menu.
  EXPECT_EQ(seen[5].screen, seen[3].screen);
  // Proves that q reached the menu and ended the program, rather than the script running out.
  EXPECT_EQ(again->outcome.ending, ProgramOutcome::Ending::quit);
}

// The help pages below their title and the empty row after it: the four of
// the form, then the answers list, corrections and the Esc question, then
// how the figures were worked out.
std::vector<std::vector<Expect>> HelpPages() {
  // One inner list per page, in the order shown. Item numbers of one digit start at column 4 and
  // those of two digits at column 3, so that the text after them lines up at column 7. No page
  // goes beyond row 21, which keeps row 22 empty above the prompt. Adding a page also means
  // changing the key scripts and the counts of six in the tests below.
  return {
      {
          {3, 4, "1. Enter data as it is requested.  DO NOT enter dollar signs ($)"},
          {4, 7, "or commas (,).  Precede any losses (negative values) with a (-)"},
          {5, 7, "sign.  To go back after pressing the «ENTER» key, press F2."},
          {7, 4, "2. If you have no data to input on a given line, just press"},
          {8, 7, "the «ENTER» key."},
          {10, 4, "3. Responding to a \"Yes or No\" question by pressing the «ENTER»"},
          {11, 7, "key is the same as entering  \"No\"."},
          {13, 4, "4. You may be required to total some dollar value inputs such as"},
          {14, 7, "Employment Income.  In this example you would simply total all"},
          {15, 7, "income from Box 14 on all of your T4 slips.  You would enter this"},
          {16, 7, "total as \"Employment Income\"."},
          {18, 4, "5. Have your TAX RETURN close by and use it as a reference.  The"},
          {19, 7, "program follows it quite closely.  Consult your Tax Guide to"},
          {20, 7, "determine whether you need to use the Special form or the"},
          {21, 7, "General form and to answer any questions you may have."},
      },
      {
          {3, 4, "6. Some printers may not print all lines on a single page."},
          {4, 7, "If this happens, ensure that your printer is configured"},
          {5, 7, "to print at least 62 lines on a page (not including margins)."},
          {7, 4, "7. Note: The early release of QUILL version (92.0) dated"},
          {8, 7, "February 1 1993 had a problem with the UIC premium paid input"},
          {9, 7, "(line 312).  It is corrected in this version."},
          {11, 4, "8. It is advisable to save your data to disk immediately after"},
          {12, 7, "completing the calculations for a given Tax Return.  This way it"},
          {13, 7, "is available for printing at a later date.  I suggest you use the"},
          {14, 7, "name of the person whose Return you are working on as a file"},
          {15, 7, "name.  Do not enter pathways.      Example file C:OWNER.TAX"},
          {17, 7, "If you choose not to save the data from the last calculations"},
          {18, 7, "performed, QUILL will automatically save the data in a file"},
          {19, 7, "named  LAST.TAX"},
          {21, 7, "Files may be printed by <R>etrieving them via the Main menu."},
      },
      {
          {3, 4, "9. All data is written to the current drive and directory."},
          {5, 3, "10. Files may be retrieved for a one page summary and/or printing"},
          {6, 7, "or a TEXT file.  To correct one, press F2 at its summary."},
          {8, 3, nullptr},  // item 11
          {9, 7, nullptr},
          {10, 7, nullptr},
          {12, 3, "12. The maximum number of pages that will be printed is 15.  After"},
          {13, 7, "printing the information, check for errors, then copy the data"},
          {14, 7, "onto your Tax Return.  Do not send the printout to Revenue Canada."},
          {16, 3, "13. Data may be saved to disk as a TEXT file.  This will allow you"},
          {17, 7, "to view your completed form, without printing it, using any word"},
          {18, 7, "processor or DOS text editor."},
          {20, 3, "14. Press Esc or Esc <CR> to return to the Main Menu; during a return"},
          {21, 7, "Esc first asks whether to abandon it.  To exit, press «Ctrl-Break»."},
      },
      {
          {3, 3, nullptr},  // item 15
          {4, 7, nullptr},
          {5, 7, nullptr},
          {6, 7, nullptr},
          {8, 3, "16. I cannot answer tax questions nor respond to any computer based"},
          {9, 7, "problems.  Please refer them to the proper professionals."},
          {11, 3, "17. This program is the result of hundreds of hours of work.  It"},
          {12, 7, "does not make use of fancy graphics or pull down menus.  It was"},
          {13, 7, "designed to provide an easy way to make the somewhat over"},
          {14, 7, "whelming task of completing your Tax Return simpler."},
          {16, 7, "I have attempted to make the program easy to use without having"},
          {17, 7, "to be a computer expert or read any manuals.  If you desire to"},
          {18, 7, "have a program that does more, I suggest you purchase one of the"},
          {19, 7, "many excellent Tax programs that are on the market."},
      },
      {
          {3, 3, "18. You can look back at your answers and correct one.  Press F2 at"},
          {4, 7, "any question of a return: the answers given so far are listed, one"},
          {5, 7, "a line, the last one selected.  Move with the arrow keys, PgUp,"},
          {6, 7, "PgDn, Home and End.  Esc or F2 puts you back at the question just"},
          {7, 7, "as you left it, with what you had typed still there."},
          {9, 3, "19. To correct an answer, select it and press «ENTER».  Its question"},
          {10, 7, "comes back as it was first asked, with your answer ready to edit."},
          {11, 7, "When you have answered it, QUILL goes on by itself with your later"},
          {12, 7, "answers.  It stops at a question the change has opened, and at each"},
          {13, 7, "later question about the same thing (children, spouse), your answer"},
          {14, 7, "typed again («ENTER» keeps it) or, for a Y or N, shown below it.  Back"},
          {15, 7, "where you pressed F2, a screen shows each line whose figure changed."},
          {16, 7, "A saved return is corrected the same way: press F2 at its summary."},
          {18, 3, "20. Esc during a return first asks, on the line below the question:"},
          {19, 7, "\"Abandon this return and lose its answers ?  Y or N\"   Y returns to"},
          {20, 7, "the Main Menu and the answers are lost; any other key puts you back"},
          {21, 7, "at the question."},
      },
      {
          {3, 3, "21. You can see how each figure was worked out.  Press F3 at any"},
          {4, 7, "question of a return: the figures so far are listed under their"},
          {5, 7, "forms.  Select one and press «ENTER»: its rule, the branch it took,"},
          {6, 7, "the arithmetic and the figures it used are shown.  «ENTER» on a"},
          {7, 7, "figure used shows how that one was worked out.  Esc goes back one"},
          {8, 7, "step, F3 straight back to the question as you left it.  F2 on a"},
          {9, 7, "typed figure corrects that answer, as in the answers list.  F3 also"},
          {10, 7, "works where a correction shows what it changed, and at the summary"},
          {11, 7, "of a saved return whose answers file is beside it."},
          {13, 7, "The amounts are shown to the cent but kept to fractions of one, so"},
          {14, 7, "those shown can add up to a cent more or less; the working then"},
          {15, 7, "says so and gives them to four places."},
      },
  };
}

TEST(HelpScreens, SixPagesUnderTheYellowTitle) {
  // Six ordinary keys, one per page; the trap is armed by default here, but nothing in the script
  // sets it off.
  StepHarness h("abcdef");
  ASSERT_EQ(h.run(HelpScreens), Ending::returned);
  const auto& shots = h.terminal().snapshots();
  // Has to stop the test on a mismatch, because the loop below indexes the snapshots by the number
  // of expected pages.
  ASSERT_EQ(shots.size(), 6u);
  const auto pages = HelpPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const Screen& page = shots[i].screen;
    const std::string name = "help page " + std::to_string(i + 1);
    // A copy, since the title and the prompt common to all pages are added to it. Their position
    // at the end does not matter: rows are looked up by number.
    std::vector<Expect> rows = pages[i];
    rows.push_back({1, 25, "QUILL GENERAL HELP INFORMATION"});
    rows.push_back({23, 1, kPrompt});
    ExpectPage(page, rows, name);
    // The title is 30 characters long, so this covers it exactly, columns 25 to 54.
    ExpectAllInColour(page, 1, 25, 30, colour::yellow);
    // Row 3 is the first row of text on every page, so it would show the title's colour if that
    // were not reset.
    ExpectAllInColour(page, 3, 1, 60, colour::grey);
    ExpectAllInColour(page, 23, 1, 29, colour::grey);
  }
  // Item 11 names the program the old files do not fit.
  EXPECT_EQ(column_of(shots[2].screen, 9, "QUILL"), 31);
}

TEST(HelpScreens, EscAtAnyPageReturnsToTheMenuAtOnce) {
  for (int page = 1; page <= 6; ++page) {
    // Ordinary keys lead up to the page under test, Esc is pressed there, and four more keys
    // follow as bait. For page 3 the script is two x, Esc and four z.
    StepHarness h(std::string(page - 1, 'x') + "<Esc>zzzz");
    // Escaped, not returned, even on the last page, where an ordinary key would have ended the
    // step normally.
    EXPECT_EQ(h.run(HelpScreens), Ending::escaped) << "page " << page;
    // No page beyond the one where Esc was pressed came to wait for a key.
    EXPECT_EQ(h.terminal().snapshots().size(), static_cast<std::size_t>(page));
    // All four z must be left over; a smaller number would mean that the help went on reading
    // after Esc.
    EXPECT_EQ(h.terminal().steps_left(), 4u) << "page " << page;
  }
}

TEST(HelpScreens, AnyOtherKeyTurnsThePage) {
  // Shift+Esc is not trapped: it is an ordinary key like the rest.
  StepHarness h("\n<F1><S-Esc>7<F2><F3>");
  // Six keys for six pages: Enter, F1, Shift+Esc, 7, F2 and F3. The last two open the answers and
  // the figures during a return, but on a help page they turn it like the others.
  EXPECT_EQ(h.run(HelpScreens), Ending::returned);
  EXPECT_EQ(h.terminal().snapshots().size(), 6u);
  // Nothing left over, so each of the six keys was taken, and none was needed beyond them.
  EXPECT_EQ(h.terminal().steps_left(), 0u);
}

}  // namespace
}  // namespace quill
