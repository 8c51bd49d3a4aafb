// How the figures were worked out, as the person meets it: F3 at a
// question, the list of figures, a figure's working and the working of a
// figure it used, Esc back to the question as it stood, F2 on a typed
// figure's working correcting its answer; at what a correction changed and
// at the summary of a saved return. And a working's lines themselves:
// each figure used by its line, a year amount by its meaning, the branch
// taken, and the cents that do not add up given to four places.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "golden.h"
#include "harness.h"
#include "interview_keys.h"
#include "shown_rows.h"
#include "special_keys.h"
#include "workings/shown_working.h"
#include "workings/worksheet.h"

namespace quill {
namespace {

using testing::at_column;
using testing::find_row;
using testing::read_by;
using testing::row_of;
using testing::Shots;
using testing::StepHarness;
using R = TaxReturn;
using Y = TaxYearParameters;

const YearParameters kYear = LoadYearParameters();

void WholeProgram(Session& s) {
  StartUp(s);
  MainLoop(s);
}

std::unique_ptr<StepHarness> whole_program(const std::string& keys) {
  auto h = std::make_unique<StepHarness>(keys);
  h->run(WholeProgram);
  return h;
}

// The simple T1 GENERAL of the examples up to its end-of-calculation menu
// (where it chooses M), with line 437 at `tax_deducted`.
std::string simple_return(const std::string& tax_deducted = "4300") {
  std::string keys = testing::example("general_simple.keys");
  EXPECT_TRUE(keys.ends_with("xm\n"));
  keys.resize(keys.size() - 2);
  keys.replace(keys.find("nx4300"), 6, "nx" + tax_deducted);
  return keys;
}

// The keys that select the figure `name` in the list of `r`'s workings.
std::string select(const TaxReturn& r, std::string_view name) {
  std::string keys = "<Home>";
  for (const ListedFigure& row : listed_figures(r.workings, kYear)) {
    if (row.name == name) return keys;
    if (row.heading.empty()) keys += "<Down>";
  }
  ADD_FAILURE() << "no figure " << name << " listed";
  return keys;
}

// A row with the selection's pointer as a blank, so that columns count
// characters.
std::string unpointed(std::string row) {
  if (row.starts_with("►")) row.replace(0, std::string_view("►").size(), " ");
  return row;
}

std::string title_row() { return at_column("", 27, "HOW THE FIGURES WERE WORKED OUT"); }

// A row of the list or of a working: `left` from column 1, the amount
// ending at column 78.
std::string with_amount(std::string_view left, std::string_view amount) {
  return at_column(left, 79 - static_cast<int>(amount.size()), amount);
}

const std::string& file_on_c(StepHarness& h, const std::string& name) {
  static const std::string none = "(no such file)";
  const auto* files = h.drives().files('C');
  return files != nullptr && files->count(name) != 0 ? files->at(name) : none;
}

TEST(FigureWorkingsScreen, Line338OfTheSimpleReturnIsLine335X17PercentAndEscGivesTheEndMenuBack) {
  const std::string typed = simple_return();
  const auto worked = whole_program(typed);
  const std::string keys =
      typed + "<F3>" + select(worked->ret(), "338") + "<Enter>" + "<F2>" + "<Enter>" + "<Esc><Esc><Esc>" + "m";
  const auto h = whole_program(keys);
  const Shots& shots = h->terminal().snapshots();
  const std::size_t f3 = read_by(shots, "<F3>");
  const std::size_t enter = read_by(shots, "<Enter>", f3);
  const std::size_t m = read_by(shots, "m", enter);
  ASSERT_EQ(m, enter + 6);

  // The list: line 338 selected among page 3's figures, its caption
  // without the line number its name gives, its figure in the mask.
  const Screen& list = shots[enter].screen;
  EXPECT_EQ(row_of(list, 1), title_row());
  EXPECT_EQ(list.at(1, 27).colour, colour::yellow);
  EXPECT_EQ(row_of(list, 3), with_amount("  Line", "Figure"));
  const int at338 = find_row(list, "► 338");
  ASSERT_NE(at338, 0);
  EXPECT_EQ(unpointed(row_of(list, at338)), with_amount(at_column("  338", 12, "Line 335 X 17%"), "$1,368.84"));
  EXPECT_EQ(list.at(at338, 12).colour, colour::yellow);
  EXPECT_EQ(row_of(list, at338 - 1), with_amount(at_column("  335", 12, "Total"), "$8,052.00"));
  EXPECT_EQ(list.at(at338 - 1, 12).colour, colour::grey);
  // Home: the first figure under the heading of its form.
  const Screen& home = shots[f3 + 2].screen;
  EXPECT_EQ(row_of(home, 4), "T1 page 1: total income");
  EXPECT_EQ(home.at(4, 1).colour, colour::light_magenta);
  EXPECT_TRUE(row_of(home, 5).starts_with("► 101")) << row_of(home, 5);
  EXPECT_EQ(row_of(list, 25), "   <Up> <Down> <PgUp> <PgDn> <Home> <End>   <Enter> working   <Esc> <F3> back");

  // Its working: the rule, the arithmetic in the amounts shown, and line
  // 335 among the figures used, selected.
  const Screen& line338 = shots[enter + 1].screen;
  EXPECT_EQ(row_of(line338, 1), title_row());
  EXPECT_EQ(row_of(line338, 3), with_amount("  Line 338  Line 335 X 17%", "$1,368.84"));
  EXPECT_EQ(row_of(line338, 4), "  Rule: Line 335 X 17%");
  EXPECT_EQ(row_of(line338, 5), with_amount("  Worked out: 17% X $8,052.00", "$1,368.84"));
  EXPECT_EQ(row_of(line338, 6), "  Figures used:");
  EXPECT_EQ(unpointed(row_of(line338, 7)), with_amount("    Line 335  Total", "$8,052.00"));
  EXPECT_EQ(line338.at(7, 5).colour, colour::yellow);
  EXPECT_EQ(row_of(line338, 8), "");
  EXPECT_EQ(row_of(line338, 25), "     <Up> <Down> <PgUp> <PgDn>   <Enter> working   <Esc> back   <F3> close");
  // F2 on a computed figure's working does nothing: the two tones, and
  // the working stays.
  const auto& tones = h->terminal().tones();
  ASSERT_GE(tones.size(), 2u);
  EXPECT_EQ(tones[tones.size() - 2].hertz, 1000);
  EXPECT_EQ(tones.back().hertz, 500);
  EXPECT_EQ(tones.back().at_snapshot, enter + 2);
  EXPECT_EQ(shots[enter + 2].screen, line338);

  // Enter on line 335: its own working.
  const Screen& line335 = shots[enter + 3].screen;
  EXPECT_EQ(row_of(line335, 3), with_amount("  Line 335  Total", "$8,052.00"));
  EXPECT_EQ(row_of(line335, 4), "  Rule: Add lines 300 to 332");
  EXPECT_NE(find_row(line335, "►   Line 300  Basic personal amount"), 0);

  // Esc three times: line 338's working, the list, then the end menu
  // exactly as it was, every cell, colour and the cursor.
  EXPECT_EQ(shots[enter + 4].screen, line338);
  EXPECT_EQ(shots[enter + 5].screen, list);
  EXPECT_EQ(shots[m].screen, shots[f3].screen);

  // Its keys are no answers: the return and its answers are those of the
  // keys without them.
  const auto straight = whole_program(typed + "m");
  for (const char* name : {"LAST.TAX", "LAST.KEYS"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(file_on_c(*h, name), "(no such file)");
    EXPECT_EQ(file_on_c(*h, name), file_on_c(*straight, name));
  }
}

TEST(FigureWorkingsScreen, ClosesOntoTheQuestionExactlyAsItStood) {
  // Each case opens the workings at one question, moves in them and closes
  // them; the screen must be the question's as F3 found it, and the return
  // the one given without them.
  struct Case {
    const char* where;
    std::string keys;
    std::string over;  // the keys of the workings, cut out for the plain run
  };
  const std::string typed_half = "<F3><Home><Enter><Esc><Esc>";
  testing::Page1Keys amount;  // 12 typed, then 5 after the workings
  amount.amounts = {{101, "28000"}, {102, "12" + typed_half + "5"}};
  testing::Page1Keys yes_no;
  yes_no.amounts = {{101, "28000"}};
  yes_no.schedule5 = "<F3><Up><Esc>n";
  testing::Page4Keys any_key;
  any_key.gst = "<F3><Enter><F3>x\n";  // F3 in a working closes them all
  testing::Page4Keys end_menu;
  end_menu.end_menu = "<F3><PgUp><F3>m";
  testing::SpecialKeys special;
  special.amounts = {{101, "31000"}, {104, "3<F3><Enter><Esc><Esc>00"}};
  const testing::Page2Keys p2;
  const testing::Page3Keys p3;
  const Case cases[] = {
      {"a partly typed amount", "abcg" + amount.script() + p2.script() + p3.script() + testing::Page4Keys{}.script(),
       typed_half},
      {"a Y or N question", "abcg" + yes_no.script() + p2.script() + p3.script() + testing::Page4Keys{}.script(),
       "<F3><Up><Esc>"},
      {"a press-any-key prompt", "abcg" + testing::Page1Keys{}.script() + p2.script() + p3.script() + any_key.script(),
       "<F3><Enter><F3>"},
      {"the end-of-calculation menu",
       "abcg" + testing::Page1Keys{}.script() + p2.script() + p3.script() + end_menu.script(), "<F3><PgUp><F3>"},
      {"a typed amount of the T1 SPECIAL", "abcs" + special.script(), "<F3><Enter><Esc><Esc>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    std::string plain = c.keys;
    const std::size_t at = plain.find(c.over);
    ASSERT_NE(at, std::string::npos);
    plain.erase(at, c.over.size());
    const auto with = whole_program(c.keys);
    const auto without = whole_program(plain);

    const Shots& shots = with->terminal().snapshots();
    const std::size_t opened = read_by(shots, "<F3>");
    const std::size_t closed = opened + parse_key_script(c.over).size();
    ASSERT_LT(closed, shots.size());
    EXPECT_EQ(row_of(shots[opened + 1].screen, 1), title_row());
    EXPECT_EQ(shots[closed].screen, shots[opened].screen);
    EXPECT_EQ(*with->drives().files('C'), *without->drives().files('C'));
  }
}

TEST(FigureWorkingsScreen, F2OnATypedFiguresWorkingCorrectsItsAnswer) {
  const std::string typed = simple_return();
  const auto worked = whole_program(typed);
  const std::string asked = typed + "<F3>" + select(worked->ret(), "437") + "<Enter>";
  // The working of line 437 names its question; F2 there takes the person
  // back to it with the old amount typed, as Enter in the answers list
  // does; after the new amount, what it changed, a key, and M.
  const auto fixed = whole_program(asked + "<F2>" + "<S-Esc>5000\n" + " " + "m");
  const auto straight = whole_program(simple_return("5000") + "m");
  for (const char* name : {"LAST.TAX", "LAST.KEYS"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(file_on_c(*fixed, name), "(no such file)");
    EXPECT_EQ(file_on_c(*fixed, name), file_on_c(*straight, name));
  }

  const Shots& shots = fixed->terminal().snapshots();
  const std::size_t f2 = read_by(shots, "<F2>");
  const Screen& working = shots[f2].screen;
  EXPECT_EQ(row_of(working, 3), with_amount("  Line 437  Total Tax deducted", "$4,300.00"));
  EXPECT_EQ(row_of(working, 4), "  Typed in answer to the question");
  EXPECT_EQ(row_of(working, 5), "  Total Tax deducted (line 437)");
  EXPECT_EQ(row_of(working, 25), at_column("", 16, "<F2> correct this answer   <Esc> back   <F3> close"));
  const Screen& again = shots[f2 + 1].screen;
  const std::string question = row_of(again, again.row());
  EXPECT_TRUE(question.starts_with("Total Tax deducted")) << question;
  EXPECT_NE(question.find("(line 437)"), std::string::npos) << question;
  EXPECT_TRUE(question.ends_with(" $4300")) << question;
}

TEST(FigureWorkingsScreen, AtWhatACorrectionChangedShowsTheFiguresAsTheyNowStand) {
  // Line 101 corrected from the end menu; the run stops at lines 308 and
  // 312 (Enter keeps them), then shows what changed, where F3 is pressed.
  const std::string typed = simple_return();
  const std::string back = typed + "<F2><Home><Enter><S-Esc>30000\n" "\n\n";
  const auto h = whole_program(back + "<F3><Home><Esc>" " " "m");
  const Shots& shots = h->terminal().snapshots();
  const std::size_t f3 = read_by(shots, "<F3>");
  EXPECT_NE(find_row(shots[f3].screen, "WHAT THE CORRECTION CHANGED"), 0);
  const Screen& first = shots[f3 + 2].screen;  // Home: line 101 first
  EXPECT_EQ(row_of(first, 4), "T1 page 1: total income");
  EXPECT_TRUE(row_of(first, 5).starts_with("► 101"));
  EXPECT_TRUE(row_of(first, 5).ends_with("$30,000.00"));
  // Esc: what changed again as it stood, and a key goes on to the menu.
  EXPECT_EQ(shots[f3 + 3].screen, shots[f3].screen);
  EXPECT_NE(find_row(shots[f3 + 4].screen, "End of calculations"), 0);
  std::string corrected = testing::example("general_simple.keys");
  corrected.replace(corrected.find("g28000"), 6, "g30000");
  const auto straight = whole_program(corrected);
  EXPECT_EQ(file_on_c(*h, "LAST.TAX"), file_on_c(*straight, "LAST.TAX"));
}

TEST(FigureWorkingsScreen, AtTheSummaryOfASavedReturnFromItsAnswers) {
  const std::string typed = simple_return();
  const std::string saved = typed + "s\nSIMPLE\n";
  const std::string retrieved = saved + "r\nsimple\n";
  const auto worked = whole_program(typed);
  const auto at_menu = whole_program(typed + "<F3>");

  // The list of the return as its answers work it out again, the same as
  // at its end menu; Esc gives the summary back as it stood.
  const auto h = whole_program(retrieved + "<F3><Esc>" + "<F3>" + select(worked->ret(), "437") + "<Enter>" + "<F2>" +
                               "<S-Esc>5000\n" " " "s\nSIMPLE\n");
  const Shots& shots = h->terminal().snapshots();
  const std::size_t f3 = read_by(shots, "<F3>");
  const Screen& list = shots[f3 + 1].screen;
  const Screen& menu_list = at_menu->terminal().snapshots().back().screen;
  for (int r = 1; r <= Screen::kRows; ++r) EXPECT_EQ(row_of(list, r), row_of(menu_list, r)) << "row " << r;
  EXPECT_EQ(shots[f3 + 2].screen, shots[f3].screen);
  EXPECT_NE(find_row(shots[f3].screen, "ONE PAGE SUMMARY"), 0);

  // F2 on a typed figure's working corrects the saved return, which S
  // saves again as a straight run with the new amount saves it.
  const auto straight = whole_program(simple_return("5000") + "s\nSIMPLE\n");
  for (const char* name : {"SIMPLE.TAX", "SIMPLE.KEYS"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(file_on_c(*h, name), file_on_c(*straight, name));
  }
  EXPECT_NE(find_row(shots[read_by(shots, "<F2>") + 1].screen, "(line 437)"), 0);

  // Without its answers file, one line says so and the summary stays.
  const auto once = whole_program(saved);
  StepHarness bare("abc" "r\nsimple\n" "<F3>" "x");
  bare.drives().files_of('C')["SIMPLE.TAX"] = file_on_c(*once, "SIMPLE.TAX");
  bare.run(WholeProgram);
  const Shots& bare_shots = bare.terminal().snapshots();
  const std::size_t bare_f3 = read_by(bare_shots, "<F3>");
  const Screen& noted = bare_shots[bare_f3 + 1].screen;
  EXPECT_EQ(row_of(noted, 24), "No answers file C:SIMPLE.KEYS beside this return - no workings shown");
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(noted.row_text(r), bare_shots[bare_f3].screen.row_text(r)) << r;
}

// --- a working's lines ----------------------------------------------------------

// A contribution typed, then capped at the year's largest: the cap names
// the year amount by its meaning, the branch with its test in amounts,
// and the typed figure as it stood, whose working is its question.
TEST(ShownWorking, NamesTheFiguresUsedAYearAmountByItsMeaningAndTheBranchTaken) {
  TaxReturn r{};
  Worksheet w(r, kYear);
  w.typed(&R::line308, 750, "Canada Pension Plan contributions   (line 308)", 7);
  const std::uint32_t typed = r.workings.latest(place_of(r, &R::line308));
  if (const Branch over = w.branch("The contributions are over the largest C.P.P. contribution",
                                   w.was(&R::line308) > w.year(&Y::cpp_max_contribution)))
    w.set(&R::line308, "The largest C.P.P. contribution", w.year(&Y::cpp_max_contribution));
  w.set(&R::line335, "Add lines 300 to 332", w[&R::line300] + w[&R::line308]);

  const ShownWorking capped = shown_working(r.workings, r.workings.latest(place_of(r, &R::line308)), kYear);
  EXPECT_EQ(capped.title, "Line 308  Canada Pension Plan contributions");
  EXPECT_EQ(capped.shown, "$696.00");
  struct Line {
    std::string text, right;
    std::uint32_t opens;
  };
  const std::vector<Line> lines = {
      {"Rule: The largest C.P.P. contribution", "", kNoIndex},
      {"The contributions are over the largest C.P.P. contribution: $750.00 > $696.00", "Yes", kNoIndex},
      {"Figures used:", "", kNoIndex},
      {"Largest C.P.P. contribution", "$696.00", kNoIndex},
      {"Line 308 as typed: Canada Pension Plan contributions", "$750.00", typed},
  };
  ASSERT_EQ(capped.lines.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(capped.lines[i].text, lines[i].text);
    EXPECT_EQ(capped.lines[i].right, lines[i].right) << lines[i].text;
    EXPECT_EQ(capped.lines[i].opens, lines[i].opens) << lines[i].text;
  }
  // The typed figure: its question, and the answer F2 corrects.
  const ShownWorking as_typed = shown_working(r.workings, typed, kYear);
  EXPECT_EQ(as_typed.shown, "$750.00");
  ASSERT_EQ(as_typed.lines.size(), 2u);
  EXPECT_EQ(as_typed.lines[1].text, "Canada Pension Plan contributions (line 308)");
  EXPECT_EQ(as_typed.answer, 7u);
  // A later figure names line 308 by its line, opening its latest working.
  const ShownWorking total = shown_working(r.workings, r.workings.latest(place_of(r, &R::line335)), kYear);
  EXPECT_EQ(total.lines.back().text, "Line 308  Canada Pension Plan contributions");
  EXPECT_EQ(total.lines.back().opens, r.workings.latest(place_of(r, &R::line308)));
}

TEST(ShownWorking, TheCentsShownThatDoNotAddUpAreGivenToFourPlaces) {
  struct Case {
    double a, b;
    const char* worked_out;
    const char* shown;
    const char* note;  // empty: the amounts shown give the figure
  };
  const Case cases[] = {
      {7945.6551, 6187.3549, "Worked out: $7,945.66 - $6,187.35", "$1,758.30",
       "The cents shown do not add up: kept to four places, $7,945.6551 - $6,187.3549 = $1,758.3002"},
      {7945.66, 6187.35, "Worked out: $7,945.66 - $6,187.35", "$1,758.31", ""},
      {0.004, 0.004, "Worked out: $0.00 - $0.00", "$0.00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worked_out);
    TaxReturn r{};
    r.line101 = c.a;
    r.line104 = c.b;
    Worksheet w(r, kYear);
    w.set(&R::line150, "Line 101 less line 104", w[&R::line101] - w[&R::line104]);
    const ShownWorking shown = shown_working(r.workings, r.workings.latest(place_of(r, &R::line150)), kYear);
    ASSERT_GE(shown.lines.size(), 2u);
    EXPECT_EQ(shown.lines[1].text, c.worked_out);
    EXPECT_EQ(shown.lines[1].right, c.shown);
    const bool noted = shown.lines.size() > 2 && shown.lines[2].text != "Figures used:";
    EXPECT_EQ(noted ? shown.lines[2].text : std::string(), c.note);
  }
}

}  // namespace
}  // namespace quill
