// The paged list with headings among its rows: the selection passes over
// them and keeps a group's heading in sight with its first row, a list that
// only pages never ends a page on one, and an empty list says so. (The
// answers list and what a correction changed are the lists without
// headings; their own tests hold their screens.)

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/list_selection.h"
#include "console/paged_list.h"
#include "harness.h"

namespace quill {
namespace {

using testing::row_of;
using testing::StepHarness;
using Move = ListSelection::Move;

// Rows from a picture: 'H' a heading, '.' a row of the owner.
std::vector<bool> headings_of(std::string_view rows) {
  std::vector<bool> marks;
  for (char r : rows) marks.push_back(r == 'H');
  return marks;
}

TEST(ListSelection, MovesPassOverHeadingsAndKeepAGroupsHeadingInSight) {
  // Moves: u d (Up, Down), U D (PgUp, PgDn), h e (Home, End); ' ' the
  // selection as the list starts. Each step: the row selected after it and
  // the top of the screen, 4 rows a screen.
  constexpr std::pair<char, Move> kMoves[] = {{'u', Move::up},        {'d', Move::down}, {'U', Move::page_up},
                                              {'D', Move::page_down}, {'h', Move::first}, {'e', Move::last}};
  struct Step {
    char move;
    std::size_t selected;
    std::size_t top;
  };
  struct Walk {
    const char* rows;
    std::vector<Step> steps;
  };
  const Walk walks[] = {
      // The last row at the foot; Up over a heading to the row above it, and
      // a group's first row brings its heading into sight, the screen
      // starting on it; Down past a heading scrolls it and the row under it in.
      {"H..H..", {{' ', 5, 2}, {'u', 4, 2}, {'u', 2, 2}, {'u', 1, 0}, {'u', 1, 0}, {'d', 2, 0}, {'d', 4, 1}}},
      {"H..H..", {{'h', 1, 0}, {'e', 5, 2}, {'d', 5, 2}}},
      // PgUp and PgDn landing on a heading take the row under it; at a
      // heading the list ends on, the row above it.
      {"..H....", {{'U', 3, 0}}},
      {"H....H.", {{'h', 1, 0}, {'D', 6, 3}}},
      {"H....H", {{'h', 1, 0}, {'D', 4, 2}, {'D', 4, 2}}},
  };
  for (const Walk& walk : walks) {
    const std::vector<bool> headings = headings_of(walk.rows);
    ListSelection view(headings.size(), 4, headings);
    std::string moves;
    for (const Step& step : walk.steps) {
      moves += step.move;
      SCOPED_TRACE(std::string(walk.rows) + ", moves \"" + moves + "\"");
      for (const auto& [letter, how] : kMoves)
        if (letter == step.move) view.move(how);
      ASSERT_FALSE(headings[view.selected()]);
      ASSERT_LE(view.top(), view.selected());
      ASSERT_LT(view.selected(), view.bottom());
      EXPECT_EQ(view.selected(), step.selected);
      EXPECT_EQ(view.top(), step.top);
    }
  }
}

TEST(ListSelection, StartsAtAGivenRowAndCountsOnlyTheRows) {
  const std::vector<bool> headings = headings_of("H..H...H.");
  // Started on a heading: the row under it, its heading at the top.
  ListSelection view(headings.size(), 4, headings, 3);
  EXPECT_EQ(view.selected(), 4u);
  EXPECT_EQ(view.top(), 3u);
  EXPECT_EQ(view.ordinal(), 3u);
  EXPECT_EQ(view.choices(), 6u);
  // Near the end the screen is the last screenful.
  ListSelection late(headings.size(), 4, headings, 6);
  EXPECT_EQ(late.selected(), 6u);
  EXPECT_EQ(late.top(), 5u);
  // Started above several rows it cannot rest on: the screen from there,
  // the selection on the first row it can, as far down as the screen
  // keeps it in sight.
  const std::vector<bool> words = headings_of("HHH..");
  ListSelection read_from_top(words.size(), 4, words, 0);
  EXPECT_EQ(read_from_top.selected(), 3u);
  EXPECT_EQ(read_from_top.top(), 0u);
  ListSelection further(words.size(), 3, words, 0);
  EXPECT_EQ(further.selected(), 3u);
  EXPECT_EQ(further.top(), 1u);

  // Headings alone: nothing to select, no move.
  ListSelection none(2, 4, headings_of("HH"));
  EXPECT_FALSE(none.any());
  for (Move m : {Move::up, Move::down, Move::page_up, Move::page_down, Move::first, Move::last})
    EXPECT_FALSE(none.move(m));
}

TEST(PageStarts, AHeadingThatWouldEndAPageStartsTheNext) {
  struct Case {
    const char* rows;
    std::vector<std::size_t> starts;
  };
  const Case cases[] = {
      {"", {0}},
      {".....", {0}},
      {"..........", {0, 5}},
      {"...........", {0, 5, 10}},
      // A heading in the fifth place goes over to the second page, and two in a row go together.
      {"H...H....", {0, 4}},
      {"H..HH...", {0, 3}},
      // A heading that starts a page stays; one that ends the list has nothing to go with.
      {"H....H...", {0, 5}},
      {"H...H", {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    const std::vector<bool> headings = headings_of(c.rows);
    EXPECT_EQ(page_starts(headings.size(), 5, headings), c.starts);
  }
}

// --- on the screen -----------------------------------------------------------

constexpr PlacedText kHeads[] = {{"Line", 3}};
constexpr PagedListLayout kLayout{
    .title = "GROUPED",
    .heads = kHeads,
    .page = 4,
    .empty = "Nothing here",
    .guide = {"<PgUp> <PgDn>  <Esc> back"},
    .one_page_guide = {"<Esc> back"},
};

// Rows "H name" for a heading, "W words" for words of the owner's that the
// selection passes over, else the owner's caption.
struct Grouped {
  std::vector<std::string> rows;
  ListRows list() const {
    return {rows.size(),
            [this](Console& c, int screen_row, std::size_t i, int) {
              c.locate(screen_row, 3);
              c.print_text(rows[i].starts_with("W ") ? std::string_view(rows[i]).substr(2) : rows[i]);
            },
            [this](std::size_t i) {
              return rows[i].starts_with("H ") ? std::string_view(rows[i]).substr(2) : std::string_view();
            },
            [this](std::size_t i) { return rows[i].starts_with("W "); }};
  }
};

const Grouped kForms{{"H T1 GENERAL", "101", "150", "H Schedule 1", "1", "2", "3"}};

TEST(PagedListScreen, HeadingsStandAtColumnOneInTheSchedulesColourAndTheSelectionPassesOverThem) {
  StepHarness h("<Home><Down><Down><Esc>");
  Key last{};
  h.run([&](Session& s) {
    PagedList list(s.console, kLayout, kForms.list(), PagedList::Mode::selection);
    last = list.next_key();
    ASSERT_TRUE(list.selected());
    EXPECT_EQ(*list.selected(), 4u);
  });
  EXPECT_TRUE(last.is_plain_esc());
  const auto& shots = h.terminal().snapshots();
  ASSERT_EQ(shots.size(), 4u);
  // Home: the first row under its heading, the position counting rows alone.
  const Screen& home = shots[1].screen;
  EXPECT_EQ(row_of(home, 4), "T1 GENERAL");
  EXPECT_EQ(home.at(4, 1).colour, colour::light_magenta);
  EXPECT_EQ(row_of(home, 5), "► 101");
  EXPECT_EQ(home.at(5, 3).colour, colour::yellow);
  EXPECT_EQ(row_of(home, 24), std::string(74, ' ') + "1 of 5");
  EXPECT_EQ(home.row(), 5);
  EXPECT_EQ(home.column(), 1);
  // Down from 150 passes over "Schedule 1" and scrolls it into sight.
  const Screen& over = shots[3].screen;
  EXPECT_EQ(row_of(over, 4), "  101");
  EXPECT_EQ(row_of(over, 5), "  150");
  EXPECT_EQ(row_of(over, 6), "Schedule 1");
  EXPECT_EQ(row_of(over, 7), "► 1");
  EXPECT_EQ(row_of(over, 24), std::string(74, ' ') + "3 of 5");
  // The question is back as it stood.
  EXPECT_EQ(h.row(1), "");
}

// The owner's words among its rows: drawn by the owner in grey, passed
// over by the selection and not counted where it stands.
TEST(PagedListScreen, TheOwnersWordsArePassedOver) {
  const Grouped working{{"W Rule: add them", "W Figures used:", "101", "W words between", "150"}};
  StepHarness h("<Down><Down><Esc>");
  h.run([&](Session& s) {
    PagedList list(s.console, kLayout, working.list(), PagedList::Mode::selection, std::size_t{0});
    list.next_key();
    EXPECT_EQ(*list.selected(), 4u);
  });
  const auto& shots = h.terminal().snapshots();
  ASSERT_EQ(shots.size(), 3u);
  const Screen& first = shots[0].screen;
  EXPECT_EQ(row_of(first, 4), "  Rule: add them");
  EXPECT_EQ(first.at(4, 3).colour, colour::grey);
  EXPECT_EQ(row_of(first, 6), "► 101");
  EXPECT_EQ(row_of(first, 24), std::string(74, ' ') + "1 of 2");
  // Four rows a screen: 150 brings the words above it into sight.
  EXPECT_EQ(row_of(shots[1].screen, 4), "  Figures used:");
  EXPECT_EQ(row_of(shots[1].screen, 6), "  words between");
  EXPECT_EQ(row_of(shots[1].screen, 7), "► 150");
  EXPECT_EQ(shots[2].screen, shots[1].screen);  // Down at the last row: where it was
}

TEST(PagedListScreen, APageThatWouldEndOnAHeadingLeavesItToTheNext) {
  const Grouped forms{{"H T1 GENERAL", "101", "150", "H Schedule 1", "1", "2"}};
  StepHarness h("<PgDn>x");
  h.run([&](Session& s) { PagedList(s.console, kLayout, forms.list(), PagedList::Mode::pages).next_key(); });
  const auto& shots = h.terminal().snapshots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(row_of(shots[0].screen, 6), "  150");
  EXPECT_EQ(row_of(shots[0].screen, 7), "");
  EXPECT_EQ(row_of(shots[0].screen, 24), std::string(69, ' ') + "Page 1 of 2");
  EXPECT_EQ(row_of(shots[1].screen, 4), "Schedule 1");
  EXPECT_EQ(row_of(shots[1].screen, 6), "  2");
  EXPECT_EQ(row_of(shots[1].screen, 24), std::string(69, ' ') + "Page 2 of 2");
}

TEST(PagedListScreen, AnEmptyListSaysSoWithItsOwnGuide) {
  for (PagedList::Mode mode : {PagedList::Mode::selection, PagedList::Mode::pages}) {
    SCOPED_TRACE(mode == PagedList::Mode::selection ? "selection" : "pages");
    StepHarness h("<Enter>");
    const Grouped nothing{};
    h.run([&](Session& s) {
      PagedList list(s.console, kLayout, nothing.list(), mode);
      EXPECT_EQ(list.next_key().ch, ascii::enter);
      EXPECT_FALSE(list.selected());
    });
    const Screen& shown = h.terminal().snapshots().front().screen;
    EXPECT_EQ(row_of(shown, 3), "");
    EXPECT_EQ(row_of(shown, 5), "  Nothing here");
    EXPECT_EQ(row_of(shown, 24), "");
    EXPECT_EQ(row_of(shown, 25), std::string(35, ' ') + "<Esc> back");
  }
}

}  // namespace
}  // namespace quill
