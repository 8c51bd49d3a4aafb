// The answers list: its rows, the selection moving over them, and the list
// as the person meets it, F2 at a question of a whole return and back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/answers_list.h"
#include "golden.h"
#include "harness.h"
#include "interview_keys.h"
#include "shown_rows.h"
#include "special_keys.h"

namespace quill {
namespace {

using testing::find_row;
using testing::Page1Keys;
using testing::Page2Keys;
using testing::Page3Keys;
using testing::Page4Keys;
using testing::row_of;
using testing::StartUpAndOneReturn;
using testing::StepHarness;
using Ending = StepHarness::Ending;
using Move = AnswersListView::Move;

// --- the selection -----------------------------------------------------------

TEST(AnswersListView, MovesAndScrollsKeepingTheSelectionShown) {
  // Moves: u d (Up, Down), U D (PgUp, PgDn), h e (Home, End).
  struct Case {
    std::size_t rows;
    const char* moves;
    std::size_t selected;
    std::size_t top;
  };
  const Case cases[] = {
      // Fewer rows than a screen: the last selected, nothing scrolls.
      {5, "", 4, 0},
      {5, "d", 4, 0},
      {5, "uu", 2, 0},
      {5, "U", 0, 0},
      {5, "hD", 4, 0},
      {5, "hu", 0, 0},
      {1, "udUDhe", 0, 0},
      // 45 rows, 20 a screen: the last at the foot of the last screen.
      {45, "", 44, 25},
      {45, "uuu", 41, 25},
      {45, "U", 24, 5},
      {45, "UU", 4, 0},
      {45, "UUU", 0, 0},
      {45, "h", 0, 0},
      {45, "hD", 20, 20},
      {45, "hDD", 40, 25},
      {45, "hDDD", 44, 25},
      {45, "he", 44, 25},
      // Up off the top of the screen scrolls one row; Down off its foot too.
      {45, "huuU", 0, 0},
      {45, "hdddddddddddddddddddd", 20, 1},
      {45, "U" "uuuuu", 19, 5},
      {45, "U" "uuuuuu", 18, 5},
      {45, "Uuuuuuuuuuuuuuuuuuuuuuuu", 1, 1},
      // Exactly a screen.
      {20, "", 19, 0},
      {20, "D", 19, 0},
      {20, "U", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rows) + " rows, moves " + c.moves);
    AnswersListView view(c.rows, 20);
    for (const char* m = c.moves; *m != '\0'; ++m) {
      switch (*m) {
        case 'u': view.move(Move::up); break;
        case 'd': view.move(Move::down); break;
        case 'U': view.move(Move::page_up); break;
        case 'D': view.move(Move::page_down); break;
        case 'h': view.move(Move::first); break;
        case 'e': view.move(Move::last); break;
      }
      ASSERT_LE(view.top(), view.selected());
      ASSERT_LT(view.selected(), view.bottom());
    }
    EXPECT_EQ(view.selected(), c.selected);
    EXPECT_EQ(view.top(), c.top);
  }
}

TEST(AnswersListView, NoRowsNoMove) {
  AnswersListView view(0, 20);
  for (Move m : {Move::up, Move::down, Move::page_up, Move::page_down, Move::first, Move::last})
    EXPECT_FALSE(view.move(m));
  EXPECT_EQ(view.bottom(), 0u);
}

// --- the rows ----------------------------------------------------------------

Answer typed(std::string caption, std::string line) {
  Answer a;
  a.kind = Answer::Kind::line;
  a.line = std::move(line);
  a.asked = a.question = std::move(caption);
  return a;
}

// A typed amount, named in the list by `listed` when it is given.
Answer amount(std::string caption, std::string line, std::string listed = {}) {
  Answer a = typed(std::move(caption), std::move(line));
  a.amount = true;
  a.listed = std::move(listed);
  return a;
}

Answer key(Key k, std::string question, std::string asked = {}, std::string heading = {}) {
  Answer a;
  a.kind = Answer::Kind::key;
  a.key = k;
  a.question = std::move(question);
  a.asked = asked.empty() ? a.question : std::move(asked);
  a.listed = std::move(heading);
  return a;
}
Answer key(char32_t ch, std::string question, std::string asked = {}, std::string heading = {}) {
  return key(Key::character(ch), std::move(question), std::move(asked), std::move(heading));
}

TEST(AnswersListRows, OneRowForEachAnswerWithItsCaptionAndAnswer) {
  const std::string schedule5 = "Complete Schedule 5 - Investment Income ?                Y or N";
  const std::vector<Answer> answers = {
      key('g', "Please enter selection", "<G>   -  Ontario T1 General form calculations"),
      typed("from Box 14 on all T4 slips     (line 101)", "45000"),
      typed("Commissions from T4 slip          (line 102)", ""),
      typed("What is the name of child # 1  ?", "  Ann, Marie"),
      key('y', schedule5),
      key('n', schedule5),
      key(Key::character(ascii::enter), schedule5),
      key(Key::extended(scan::down), schedule5),
      key('y', "Was spouse's NET income over    $5,918.00 ?"),
      key('Y', "Are you reporting interest from UNCASHED Bonds ?   Y OR N"),
      key('x', "[ Press any key to continue ]"),
      key('x', "Press any key to return to previous page....."),
      key('2', "claiming that were born in 1974 or later."),
      key('a', "<C> 27 bi-week pay period", "<A> 52 week pay period    (*) most common",
          "See line 312 in your Guide for details"),
      // A choice read back from an answers file, which writes it ‹B›, and
      // without a heading.
      key('b', "<B> Form for Seniors", "‹B› Form for Seniors"),
      // The cursor under the choice taken: still a choice, under its menu.
      key('b', "<B> Form for Seniors", "<B> Form for Seniors",
          "Complete Ontario Tax Credits T1C form ?                  Y or N"),
      // Two choices on one row: the words of the one taken.
      key('7', "<7> Regular Interest \"R\" Bonds                <8>   Exit CSB calculations", {},
          "Select series you are going to claim interest on."),
      // The list's own name for a question of two rows.
      amount("from Box 14 on all T4 slips     (line 101)", "45000",
             "Employment Income before deductions from Box 14 on all T4 slips     (line 101)"),
      // An amount left empty reads the same typed and read back from an
      // answers file, which writes it 0; a text answer stays as typed.
      amount("Commissions from T4 slip          (line 102)", ""),
      amount("Commissions from T4 slip          (line 102)", "0"),
      amount("Commissions from T4 slip          (line 102)", "0.00"),
      typed("What is the name of child # 1  ?", "0"),
  };
  struct Row {
    std::size_t index;
    const char* caption;
    const char* answer;
  };
  const Row expected[] = {
      {1, "from Box 14 on all T4 slips     (line 101)", "45000"},
      {2, "Commissions from T4 slip          (line 102)", ""},
      {3, "What is the name of child # 1  ?", "  Ann, Marie"},
      {4, "Complete Schedule 5 - Investment Income ?", "Yes"},
      {5, "Complete Schedule 5 - Investment Income ?", "No"},
      {6, "Complete Schedule 5 - Investment Income ?", "No"},
      {7, "Complete Schedule 5 - Investment Income ?", "No"},
      {8, "Was spouse's NET income over    $5,918.00 ?", "Yes"},
      {9, "Are you reporting interest from UNCASHED Bonds ?", "Yes"},
      {12, "claiming that were born in 1974 or later.", "2"},
      {13, "See line 312 in your Guide for details", "<A> 52 week pay period (*) most common"},
      {14, "<B> Form for Seniors", "<B> Form for Seniors"},
      {15, "Complete Ontario Tax Credits T1C form ?", "<B> Form for Seniors"},
      {16, "Select series you are going to claim interest on.", "<7> Regular Interest \"R\" Bonds"},
      {17, "Employment Income before deductions from Box 14 on all T4 slips     (line 101)", "45000"},
      {18, "Commissions from T4 slip          (line 102)", ""},
      {19, "Commissions from T4 slip          (line 102)", ""},
      {20, "Commissions from T4 slip          (line 102)", "0.00"},
      {21, "What is the name of child # 1  ?", "0"},
  };
  const std::vector<ListedAnswer> rows = listed_answers(answers, 1);
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(rows[i].index, expected[i].index);
    EXPECT_EQ(rows[i].caption, expected[i].caption);
    EXPECT_EQ(answer_text(rows[i]), expected[i].answer);
  }
  EXPECT_EQ(rows[10].letter, U'A');
  // From the first answer, the main menu's choice is a row too.
  EXPECT_EQ(listed_answers(answers, 0).size(), rows.size() + 1);
}

TEST(AnswersListRows, ACaptionIsShortenedToItsColumnKeepingItsLineNumberWhole) {
  const struct {
    const char* caption;
    std::size_t width;
    const char* shown;
  } cases[] = {
      // Fits: as it stands, its blanks kept.
      {"from Box 14 on all T4 slips     (line 101)", 57, "from Box 14 on all T4 slips     (line 101)"},
      {"Exactly ten", 11, "Exactly ten"},
      // Fits once its runs of blanks are one.
      {"Total Net Gain (loss) for Bonds, Notes, etc.       (line 528)", 57,
       "Total Net Gain (loss) for Bonds, Notes, etc. (line 528)"},
      // Words dropped before the line number, never part of it.
      {"Total Net Gain (loss) for Qualified Small Business (line 513)", 57,
       "Total Net Gain (loss) for Qualified Small (line 513)"},
      {"Employment Income before deductions from Box 14 on all T4 slips     (line 101)", 57,
       "Employment Income before deductions from Box (line 101)"},
      // A long parenthesis is cut to the line number first.
      {"Total of dividends from Canadian corporations (line 120 on page 1 of return and on schedule)", 57,
       "Total of dividends from Canadian corporations (line 120)"},
      {"Number of Eligible Children (from TFA1 slip) (line 545 on schedule 7)", 57,
       "Number of Eligible Children (from TFA1 slip) (line 545)"},
      // No half parenthesis is left in front of it.
      {"Business Investment loss (enter negative value)    (line 535)", 40, "Business Investment loss (line 535)"},
      // Narrowed by a long answer.
      {"Total Net Gain (loss) for Qualified Small Business (line 513)", 25, "Total Net Gain (line 513)"},
      // Nor a word that leaves it hanging.
      {"Total Net Gain (loss) for Securities & Property    (line 520)", 48,
       "Total Net Gain (loss) for Securities (line 520)"},
      {"Total Net Gain (loss) for Bonds, Notes, etc.       (line 528)", 48,
       "Total Net Gain (loss) for Bonds (line 528)"},
      // No line number at its end: its closing question mark or full stop
      // goes first, then words from its middle, so that its end is seen.
      {"Did you make any Ontario Political contributions in 1992 ?", 57,
       "Did you make any Ontario Political contributions in 1992"},
      {"Was spouse's NET income (from line 236 on their return) over      $538.00 ?", 57,
       "Was spouse's NET income (from line 236 ...) over $538.00"},
      {"Was spouse's NET income (from line 236 on their return) over      $538.00 ?", 48,
       "Was spouse's NET income ... over $538.00"},
      {"Enter number of dependent children you are claiming that were born in 1974 or later.", 57,
       "Enter number of dependent ... were born in 1974 or later"},
      {"Do you have an Ontario Investment and Worker Ownership credit ?", 57,
       "Do you have an Ontario ... and Worker Ownership credit"},
      // The question a second row asks in capitals, whole.
      {"Were you married on or before December 31, 1992 AND supported spouse in 1992 ?", 57,
       "Were you married ... AND supported spouse in 1992"},
      {"Supercalifragilisticexpialidocious", 10, "Supercalif"},
      {"Supercalifragilisticexpialidocious and more", 12, "Supercalifra"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const std::string shown = shortened_caption(c.caption, c.width);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(from_utf8(shown).size(), c.width);
  }
}

TEST(AnswersListRows, AQuestionOfTwoRowsIsNamedFromItsFirst) {
  // The rows of a screen; the cursor is left after the last, or at `at`.
  struct Case {
    std::vector<std::string> rows;
    const char* listed;
    int cursor_row = 0;  // 0: after the last row's text
  };
  const Case cases[] = {
      {{"STEP 3 - CALCULATION OF TOTAL INCOME", "", "Employment Income before deductions",
        "  from Box 14 on all T4 slips     (line 101)                         $"},
       "Employment Income before deductions from Box 14 on all T4 slips     (line 101)"},
      {{"Enter number of dependent children you are", "claiming that were born in 1974 or later.  "},
       "Enter number of dependent children you are claiming that were born in 1974 or later."},
      // The caption above the cursor's empty row.
      {{"Number of Eligible Children (from TFA1 slip)", "(line 545 on schedule 7)", ""},
       "Number of Eligible Children (from TFA1 slip) (line 545 on schedule 7)", 3},
      // A row of its own: the row above is another question, an amount,
      // a menu or a prompt, or it begins with a capital.
      {{"Commissions from T4 slip          (line 102)               $",
        "Other employment income           (line 104)                         $"},
       "Other employment income           (line 104)"},
      {{"Total Carrying charges and Interest Expenses", "(line 221 on page 2 of return and on schedule)    $0.00",
        "(line 222 on page 2)                $"},
       "(line 222 on page 2)"},
      {{"Are you reporting interest from UNCASHED Bonds ?   Y OR N", "(face value)                   $"},
       "(face value)"},
      {{"              <B> Form for Seniors", "(line 566)                    $"}, "(line 566)"},
      {{"Digits only, with no $ or commas (for example 1250.50) - please type it again",
        "from Box 14 on all T4 slips     (line 101)                         $"},
       "from Box 14 on all T4 slips     (line 101)"},
      {{"Schedule 2 - Amounts Transferred from Spouse", "Pension income eligible amount      (line 1)       $"},
       "Pension income eligible amount      (line 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    Screen screen;
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      for (char32_t ch : from_utf8(c.rows[i])) screen.put(ch, colour::grey);
      if (i + 1 < c.rows.size()) screen.new_line();
    }
    if (c.cursor_row != 0) screen.move_to(c.cursor_row, 1);
    EXPECT_EQ(listed_question(screen), c.listed);
  }
}

TEST(AnswersListRows, AMenuStandsUnderTheTextLeftOfItsFirstChoiceOrAboveIt) {
  struct Case {
    std::vector<std::string> rows;
    char32_t key;
    const char* heading;
  };
  const Case cases[] = {
      {{"     End of calculations", "", "     Please select       <S>   SAVE data to disk",
        "                         <P>   Save to disk then PRINT", "",
        "             All selections will also return you to the Main Menu"},
       U'p', "Please select"},
      // Two rows from one column: the question is the first, the second
      // a note on it.
      {{"Unemployment Insurance payments     (line 312)                       $750",
        "    Please select which pay period method", "    See line 312 in your Guide for details", "",
        "              <A> 52 week pay period", "              <B> 53 week pay period"},
       U'b', "Please select which pay period method"},
      // Choices a row apart, and two on the last row: the question above
      // the first, not the title above it, nor a choice.
      {{"                          Compound Interest \"C\" Bonds",
        "               Select series you are going to claim interest on.", "",
        "                        <1>   Series S45 (1990) and later", "",
        "                        <2>   Series S44 (1989)", "", "", "",
        "  <7> Regular Interest \"R\" Bonds                <8>   Exit CSB calculations"},
       U'8', "Select series you are going to claim interest on."},
      // A question on two rows, the second continuing the first.
      {{"Enter the number of bonds you are", "claiming for this series", "      <A> One", "      <B> Two"},
       U'a', "Enter the number of bonds you are claiming for this series"},
      {{"Complete Ontario Tax Credits T1C form ?                  Y or N", "              <A> Standard form",
        "              <B> Form for Seniors"},
       U'a', "Complete Ontario Tax Credits T1C form ?                  Y or N"},
      // No choice for the key: no heading.
      {{"Complete Ontario Tax Credits T1C form ?                  Y or N", "              <A> Standard form"},
       U'c', ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heading) + ", key " + to_utf8(c.key));
    Screen screen;
    for (const std::string& row : c.rows) {
      for (char32_t ch : from_utf8(row)) screen.put(ch, colour::grey);
      screen.new_line();
    }
    EXPECT_EQ(menu_heading(screen, Key::character(c.key)), c.heading);
  }
}

// --- the list on the screen --------------------------------------------------

// Start-up, then the T1 GENERAL from the main menu, on the keys given.
std::string general_return(const Page1Keys& p1 = {}, const Page2Keys& p2 = {}, const Page3Keys& p3 = {},
                           const Page4Keys& p4 = {}) {
  return "abcg" + p1.script() + p2.script() + p3.script() + p4.script();
}

using testing::read_by;
using Shots = testing::Shots;

std::string at_column_title() { return testing::at_column("", 27, "ANSWERS GIVEN TO THIS RETURN"); }
bool shows_list(const Screen& screen) { return row_of(screen, 1) == at_column_title(); }

TEST(AnswersListScreen, ClosesOntoTheQuestionExactlyAsItStoodAndChangesNoAnswer) {
  // Each case opens the list at one question, moves in it, closes it with
  // Esc or F2 and answers the question; the return must be the one given
  // without the list, its saved files byte for byte.
  struct Case {
    const char* where;
    std::string keys;
    const char* closing;
  };
  Page1Keys amount;  // a partly typed amount
  amount.amounts = {{101, "28000"}, {102, "12<F2><Up><Home><Esc>5"}};
  Page1Keys amount_f2;  // closed with F2, after Backspace
  amount_f2.amounts = {{101, "28000"}, {104, "79<Bksp><F2><End><PgUp><F2>0"}};
  Page1Keys yes_no;
  yes_no.amounts = {{101, "28000"}};
  yes_no.schedule5 = "<F2><Down><Esc>n";
  Page3Keys menu;
  menu.amounts = {{312, "900"}};
  menu.pay_period = "<F2><PgDn><Esc>a";
  Page4Keys any_key;
  any_key.gst = "<F2><Esc>x\n";
  Page4Keys end_menu;
  end_menu.end_menu = "<F2><Up><Up><F2>m";
  Page4Keys end_menu_esc;
  end_menu_esc.end_menu = "<F2><Esc>m";
  testing::SpecialKeys special;
  special.amounts = {{101, "31000"}, {104, "3<F2><PgUp><Esc>00"}};

  const Case cases[] = {
      {"a partly typed amount", general_return(amount), "<Esc>"},
      {"an amount after Backspace, closed with F2", general_return(amount_f2), "<F2>"},
      {"a Y or N question", general_return(yes_no), "<Esc>"},
      {"a choice menu", general_return({}, {}, menu), "<Esc>"},
      {"a press-any-key prompt", general_return({}, {}, {}, any_key), "<Esc>"},
      {"the end-of-calculation menu, closed with F2", general_return({}, {}, {}, end_menu), "<F2>"},
      {"the end-of-calculation menu", general_return({}, {}, {}, end_menu_esc), "<Esc>"},
      {"a typed amount of the T1 SPECIAL", "abcs" + special.script(), "<Esc>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::string plain = c.keys;
    // The same keys without the list: every <F2>...<Esc> or <F2>...<F2> cut out.
    for (std::size_t at; (at = plain.find("<F2>")) != std::string::npos;) {
      const std::size_t end = plain.find(c.closing, at + 4);
      ASSERT_NE(end, std::string::npos);
      plain.erase(at, end + std::string_view(c.closing).size() - at);
    }
    StepHarness with_list(c.keys, false);
    StepHarness without(plain, false);
    ASSERT_EQ(with_list.run(StartUpAndOneReturn), Ending::returned);
    ASSERT_EQ(without.run(StartUpAndOneReturn), Ending::returned);

    const Shots& shots = with_list.terminal().snapshots();
    const std::size_t opened = read_by(shots, "<F2>");
    const std::size_t closed = read_by(shots, c.closing, opened + 1);
    ASSERT_LT(closed + 1, shots.size());
    EXPECT_FALSE(shows_list(shots[opened].screen));
    EXPECT_TRUE(shows_list(shots[opened + 1].screen));
    EXPECT_TRUE(shows_list(shots[closed].screen));
    // Every cell, its colour and the cursor as they were.
    EXPECT_EQ(shots[closed + 1].screen, shots[opened].screen);

    EXPECT_EQ(*with_list.drives().files('C'), *without.drives().files('C'));
    EXPECT_EQ(with_list.ret().line101, without.ret().line101);
  }
}

TEST(AnswersListScreen, ShowsTheAnswersSoFarTheLastSelected) {
  Page1Keys p1;
  p1.amounts = {{101, "45000"}, {104, "1200"}};
  // Page 1 up to line 126, then F2 at the Schedule 3 question.
  std::string keys = "abcg" + p1.script();
  keys = keys.substr(0, keys.find("\n", keys.find("n", keys.find("1200") + 4)) + 1) + "<F2>";
  StepHarness h(keys);
  h.run(StartUpAndOneReturn);
  const Screen& list = h.terminal().screen();
  const std::string expected[] = {
      at_column_title(),
      "",
      testing::at_column("  Question", 62, "Answer"),
      // The caption's two rows joined, shortened, its line number whole.
      testing::at_column("  Employment Income before deductions from Box (line 101)", 62, "45000"),
      "  Commissions from T4 slip          (line 102)",
      testing::at_column("  Other employment income           (line 104)", 62, "1200"),
      "  Old age Security pension          (line 113)",
      "  Canada Pension Plan benefits      (line 114)",
      "  Disability benefits in line 114   (line 152)",
      "  Other pensions or superannuation  (line 115)",
      "  Taxable family allowance payments (line 118)",
      "  U.I.C. insurance benefits         (line 119)",
      testing::at_column("  Complete Schedule 5 - Investment Income ?", 62, "No"),
      "► NET Rental income                 (line 126)",
  };
  for (int r = 1; r <= static_cast<int>(std::size(expected)); ++r) EXPECT_EQ(row_of(list, r), expected[r - 1]);
  for (int r = static_cast<int>(std::size(expected)) + 1; r <= 23; ++r) EXPECT_EQ(row_of(list, r), "") << r;
  EXPECT_EQ(row_of(list, 24), testing::at_column("", 73, "11 of 11"));
  EXPECT_EQ(row_of(list, 25),
            "   <Up> <Down> <PgUp> <PgDn> <Home> <End>   <Enter> correct   <Esc> <F2> back");
  // The title and the key names in yellow, the selected row in yellow.
  EXPECT_EQ(list.at(1, 27).colour, colour::yellow);
  EXPECT_EQ(list.at(25, 5).colour, colour::yellow);
  EXPECT_EQ(list.at(25, 4).colour, colour::grey);
  EXPECT_EQ(list.at(14, 3).colour, colour::yellow);
  EXPECT_EQ(list.at(13, 3).colour, colour::grey);
  EXPECT_EQ(list.row(), 14);  // the cursor on the pointer
  EXPECT_EQ(list.column(), 1);
  // F2 is no answer: nothing was recorded for it.
  EXPECT_EQ(h.session().console.answers().answers().size(), 12u);  // with the menu's G
}

TEST(AnswersListScreen, AMenuChoiceShowsItsLetterAndWords) {
  Page3Keys p3;
  p3.amounts = {{312, "900"}, {314, "<F2><Up><Esc>"}};
  p3.pay_period = "a";
  StepHarness h(general_return({}, {}, p3));
  h.run(StartUpAndOneReturn);
  const Shots& shots = h.terminal().snapshots();
  const Screen* list = &shots[read_by(shots, "<F2>") + 1].screen;
  const int row = find_row(*list, "►");
  ASSERT_NE(row, 0);
  // The words longer than the answer column: they end at column 80, under
  // the menu's question, not the note below it.
  EXPECT_EQ(row_of(*list, row), "► Please select which pay period method   <A> 52 week pay period (*) most common");
  EXPECT_EQ(row_of(*list, row - 1), testing::at_column("  Unemployment Insurance payments     (line 312)", 62, "900"));
  // Not selected, it is written as the menu wrote it: the letter in yellow.
  const Screen& moved = shots[read_by(shots, "<Up>") + 1].screen;
  EXPECT_EQ(moved.at(row, 43).colour, colour::grey);
  EXPECT_EQ(moved.at(row, 44).colour, colour::yellow);
  EXPECT_EQ(moved.at(row, 45).colour, colour::grey);
}

TEST(AnswersListScreen, EachKeyMovesTheSelectionOverMoreThanAScreen) {
  // At the end-of-calculation menu of a whole return (more than 20 answers).
  Page4Keys p4;
  p4.end_menu = "<F2><Up><PgUp><Home><Down><PgDn><End><Esc>m";
  StepHarness h(general_return({}, {}, {}, p4));
  ASSERT_EQ(h.run(StartUpAndOneReturn), Ending::returned);
  const Shots& shots = h.terminal().snapshots();
  const std::size_t opened = read_by(shots, "<F2>");
  const std::string total = row_of(shots[opened + 1].screen, 24).substr(72);  // "N of N"
  const std::size_t n = std::stoul(total.substr(total.rfind(' ') + 1));
  ASSERT_GT(n, 40u);
  struct Step {
    const char* key;
    std::size_t selected;  // 1-based, as the list counts
    std::size_t top;
  };
  const Step steps[] = {
      {"<F2>", n, n - 19},        {"<Up>", n - 1, n - 19},   {"<PgUp>", n - 21, n - 39},
      {"<Home>", 1, 1},           {"<Down>", 2, 1},          {"<PgDn>", 22, 21},
      {"<End>", n, n - 19},
  };
  std::size_t at = opened;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.key);
    at = read_by(shots, step.key, at);
    const Screen& list = shots[at + 1].screen;
    ASSERT_TRUE(shows_list(list));
    EXPECT_EQ(find_row(list, "►"), 4 + static_cast<int>(step.selected - step.top));
    const std::string position = std::to_string(step.selected) + " of " + std::to_string(n);
    EXPECT_EQ(row_of(list, 24), testing::at_column("", 81 - static_cast<int>(position.size()), position));
    if (step.top == 1) {
      EXPECT_EQ(testing::column_of(list, 4, "Employment Income before deductions"), 3);
    }
  }
}

// Each of the first `count` rows of the answers list as the screens from
// its <Home> on showed it, without the pointer: the list paged through.
std::vector<std::string> rows_as_seen(const Shots& shots, std::size_t count) {
  std::vector<std::string> shown(count);
  for (std::size_t at = read_by(shots, "<Home>"); at + 1 < shots.size(); ++at) {
    const Screen& list = shots[at + 1].screen;
    if (!shows_list(list)) break;
    const std::string position = row_of(list, 24);
    const std::size_t selected = std::stoul(position.substr(position.find_first_not_of(' '))) - 1;
    const int pointer = find_row(list, "►");
    if (pointer == 0) break;
    for (int r = 4; r <= 23; ++r) {
      const std::size_t i = selected + static_cast<std::size_t>(r) - static_cast<std::size_t>(pointer);
      if (i < count) shown[i] = row_of(list, r).substr(row_of(list, r).find_first_not_of("► "));
    }
  }
  return shown;
}

// Whether some row of `shown` names `caption` and shows `answer` after it.
::testing::AssertionResult lists(const std::vector<std::string>& shown, std::string_view caption,
                                 std::string_view answer) {
  for (const std::string& row : shown)
    if (row.starts_with(caption) && trimmed(std::string_view(row).substr(caption.size())) == answer)
      return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no row \"" << caption << "\" answered \"" << answer << "\"";
}

// The fullest example T1 GENERAL, F2 at its end-of-calculation menu, every
// screen of the list from Home to the last: each row reads as its question
// was asked, its opening words and a whole line number, and its answer
// stands after a blank; the questions that spread over two rows, menus
// among them, as a person would name them.
TEST(AnswersListScreen, EveryRowOfAWholeReturnReadsAsItsQuestionWasAsked) {
  std::string keys = testing::example("general_full.keys");
  ASSERT_TRUE(keys.ends_with("xm\n"));
  keys.resize(keys.size() - 3);
  keys += "x<F2><Home>";
  for (int page = 0; page < 9; ++page) keys += "<PgDn>";
  StepHarness h(keys + "<Esc>m");
  ASSERT_EQ(h.run(StartUpAndOneReturn), Ending::returned);
  const auto& answers = h.session().console.answers().answers();
  std::vector<ListedAnswer> rows = listed_answers(answers, 1);
  ASSERT_GT(rows.size(), 150u);
  rows.pop_back();  // the end menu's M, given after the list

  const std::vector<std::string> shown = rows_as_seen(h.terminal().snapshots(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("row " + std::to_string(i + 1) + ": " + shown[i]);
    ASSERT_FALSE(shown[i].empty());
    // The answer after the caption, a blank before it.
    const std::string answer = answer_text(rows[i]);
    std::string caption = shown[i];
    if (!answer.empty()) {
      ASSERT_TRUE(shown[i].ends_with("  " + answer));
      caption = shown[i].substr(0, shown[i].size() - answer.size());
    }
    caption = std::string(trimmed(caption));
    // Its opening words: no continuation of a row above.
    EXPECT_FALSE(caption[0] == '(' || (caption[0] >= 'a' && caption[0] <= 'z'));
    // A line number whole: "(line" and its digits, closed.
    for (std::size_t at = caption.find("(line"); at != std::string::npos; at = caption.find("(line", at + 1)) {
      ASSERT_GT(caption.size(), at + 7);
      EXPECT_EQ(caption[at + 5], ' ');
      EXPECT_TRUE(caption[at + 6] >= '0' && caption[at + 6] <= '9');
      EXPECT_NE(caption.find(')', at), std::string::npos);
    }
    EXPECT_LE(from_utf8(shown[i]).size(), 78u);
    // Nor a word that leaves it hanging.
    for (const char* hanging : {" that", " of", " for", " &", ",", " and"}) EXPECT_FALSE(caption.ends_with(hanging));
  }
  // The rows the screen asked over two rows, or as a menu; and those told
  // apart from their like only by their end (a threshold, a year) or by the
  // list they were asked for.
  const struct {
    const char* caption;
    const char* answer;
  } asked_so[] = {
      {"Employment Income before deductions from Box (line 101)", "65210.37"},
      {"Total of dividends from Canadian corporations (line 120)", "1500"},
      {"Total Net Gain (loss) for Qualified Small (line 513)", "10000"},
      {"Please select which pay period method", "<A> 52 week pay period (*) most common"},
      {"Total of all medical expenses (line 330)", "2500"},
      {"Number of Eligible Children (from TFA1 slip) (line 545)", "2"},
      {"Complete Ontario Tax Credits T1C form ?", "<B> Form for Seniors"},
      {"Commissions from T4 slip          (line 102)", ""},
      {"Were you married ... AND supported spouse in 1992", "Yes"},
      {"Was spouse's NET income (from line 236 ...) over $538.00", "Yes"},
      {"Was spouse's NET income over    $5,918.00 ?", "No"},
      {"Enter number of dependent ... were born in 1974 or later", "2"},
      {"What is the name of child # 1 (born in 1974 or later) ?", "ANN"},
      {"What is the name of child # 2 (born in 1974 or later) ?", "BOB"},
      {"What is the name of child # 1 (infirm) ?", "CAL"},
      {"Are you claiming dependants 19 years of age and/or infirm", "Yes"},
      {"What is the name of dependant # 1 (19 or over, or infirm)", "GRANDMA"},
  };
  for (const auto& row : asked_so) EXPECT_TRUE(lists(shown, row.caption, row.answer));
}

// The T1 SPECIAL asks the married question, the children and Schedule 6's
// dependants on screens of its own: its list names them as the GENERAL's.
TEST(AnswersListScreen, TheSpecialsQuestionsToldApartLikeTheGenerals) {
  testing::SpecialKeys special;
  special.amounts = {{101, "30000"}};
  // Married, the spouse's income over 538 but not over 5,918: typed.
  special.married = "yyn" "2000\n" "x";
  special.children = "y" "1\nANN\n\n" "y" "1\nCAL\n\n" "x";
  special.end = "<F2><Home><PgDn><PgDn><Esc>m";
  StepHarness h("abcs" + special.script());
  ASSERT_EQ(h.run(StartUpAndOneReturn), Ending::returned);
  const std::size_t count = listed_answers(h.session().console.answers().answers(), 1).size() - 1;
  ASSERT_LT(count, 60u);  // three screens
  const std::vector<std::string> shown = rows_as_seen(h.terminal().snapshots(), count);
  EXPECT_TRUE(lists(shown, "Were you married ... AND supported spouse in 1992", "Yes"));
  EXPECT_TRUE(lists(shown, "Was spouse's NET income (from line 236 ...) over $538.00", "Yes"));
  EXPECT_TRUE(lists(shown, "Enter spouse's NET income", "2000"));
  EXPECT_TRUE(lists(shown, "Enter number of dependent ... were born in 1974 or later", "1"));
  EXPECT_TRUE(lists(shown, "What is the name of child # 1 (born in 1974 or later) ?", "ANN"));
  EXPECT_TRUE(lists(shown, "What is the name of child # 1 (infirm) ?", "CAL"));
}

// An empty amount reads the same in the list of a return and in the list
// of its answers read back at its summary, where the answers file holds it
// as 0: the two lists are one.
TEST(AnswersListScreen, AReturnAndItsSavedAnswersListTheSame) {
  std::string keys = general_return();
  ASSERT_TRUE(keys.ends_with("m"));
  keys.pop_back();
  auto run = RunScript(keys + "<F2><Home><Esc>s\nSAME\n" "r\nsame\n<F2><Home><Esc>xq");
  const Shots& shots = run->terminal.snapshots();
  const std::size_t in_return = read_by(shots, "<Home>");
  const std::size_t from_summary = read_by(shots, "<Home>", in_return + 1);
  const Screen& typed = shots[in_return + 1].screen;
  const Screen& read_back = shots[from_summary + 1].screen;
  ASSERT_TRUE(shows_list(typed));
  ASSERT_TRUE(shows_list(read_back));
  const int line102 = find_row(typed, "Commissions from T4 slip");
  ASSERT_NE(line102, 0);
  EXPECT_EQ(row_of(typed, line102), "  Commissions from T4 slip          (line 102)");
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(row_of(read_back, r), row_of(typed, r)) << r;
}

TEST(AnswersListScreen, SaysWhenThereAreNoAnswersYet) {
  // F2 at the return's first question: the menu's choice is no answer of it.
  StepHarness h("abcg<F2><Enter><Down><Esc>28000\n");
  h.run(StartUpAndOneReturn);
  const Screen* list = h.first_seen_showing("ANSWERS GIVEN TO THIS RETURN");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(row_of(*list, 5), "  No answers have been given to this return yet.");
  EXPECT_EQ(row_of(*list, 25), "  <Esc> <F2> back to the question");
  EXPECT_EQ(find_row(*list, "►"), 0);
  EXPECT_EQ(h.ret().line101, 28000);
}

TEST(AnswersListScreen, EnterAsksForTheCorrectionOnceCorrectionsAreTaken) {
  Page1Keys p1;
  p1.amounts = {{101, "28000"}, {102, "12<F2><Up><Enter>"}};
  const std::string keys = general_return(p1);

  // Until then it gives the two-tone warning and the list stays.
  StepHarness waiting(keys.substr(0, keys.find("<Enter>") + 7) + "<Esc>5\n");
  waiting.run(StartUpAndOneReturn);
  const auto& tones = waiting.terminal().tones();
  ASSERT_GE(tones.size(), 2u);
  EXPECT_EQ(tones[tones.size() - 2].hertz, 1000);
  EXPECT_EQ(tones.back().hertz, 500);
  EXPECT_EQ(waiting.ret().line102, 125);

  StepHarness taking(keys);
  taking.session().console.set_corrections_taken(true);
  std::optional<CorrectionRequested> asked;
  taking.run([&](Session& s) {
    try {
      StartUpAndOneReturn(s);
    } catch (const CorrectionRequested& request) {
      asked = request;
    }
  });
  ASSERT_TRUE(asked.has_value());
  // Up from line 102's question selects line 101: the answer after the menu's G.
  EXPECT_EQ(asked->answer, 1u);
  EXPECT_EQ(taking.session().console.answers().answers()[1].line, "28000");
  EXPECT_EQ(asked->asked_from, (AskedQuestion{Answer::Kind::line, "Commissions from T4 slip          (line 102)"}));
  EXPECT_EQ(asked->typed, "12");
}

TEST(AnswersListScreen, CtrlCInTheListEndsTheProgram) {
  Page1Keys p1;
  p1.amounts = {{101, "28000"}, {102, "5<F2><Up><C-c>"}};
  StepHarness h(general_return(p1));
  EXPECT_EQ(h.run(StartUpAndOneReturn), Ending::ctrl_break);
  EXPECT_TRUE(shows_list(h.terminal().screen()));
}

TEST(AnswersListScreen, ARedrawAfterAResizeShowsTheListAsItWas) {
  // Keys typed while the terminal is too small are dropped.
  Page1Keys p1;
  p1.amounts = {{101, "28000"}, {102, "5<F2><Up><Resize 70x20><Home><Resize 80x25><Esc>"}};
  StepHarness h(general_return(p1));
  h.run(StartUpAndOneReturn);
  const Shots& shots = h.terminal().snapshots();
  const std::size_t up = read_by(shots, "<Up>");
  const std::size_t small = read_by(shots, "<Resize 70x20>", up);
  EXPECT_FALSE(shows_list(shots[small + 1].screen));  // the size notice
  const std::size_t grown = read_by(shots, "<Resize 80x25>", small);
  EXPECT_EQ(shots[grown + 1].screen, shots[up + 1].screen);
  EXPECT_EQ(h.ret().line102, 5);
}

TEST(AnswersListScreen, F2OutsideAnInterviewOpensNothing) {
  // At the main menu, and at the file name asked after the end menu's S.
  Page4Keys p4;
  p4.end_menu = "s\nSMI<F2>TH\n";
  StepHarness h("abc<F2>g" + Page1Keys{}.script() + Page2Keys{}.script() + Page3Keys{}.script() + p4.script() +
                "q");
  EXPECT_EQ(h.run([](Session& s) {
    StartUp(s);
    MainLoop(s);
  }),
            Ending::returned);
  EXPECT_EQ(h.first_seen_showing("ANSWERS GIVEN TO THIS RETURN"), nullptr);
  EXPECT_NE(h.drives().files('C')->count("SMITH.TAX"), 0u);
}

}  // namespace
}  // namespace quill
