// Whole returns corrected: one answer changed, the return run again from
// its start on the answers it was given, and the person handed the screen
// where they are needed. The test of truth is a straight run typed with
// the corrected answers: the same data file, answers file and printout.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>

#include "golden.h"
#include "harness.h"
#include "interview_keys.h"
#include "special_keys.h"
#include "shell/main_loop.h"
#include "model/refund_or_balance.h"
#include "answers_notation/notation.h"
#include "console/answers_list.h"
#include "storage/data_file_reader.h"

namespace quill {
namespace {

using testing::find_row;
using testing::Page1Keys;
using testing::Page2Keys;
using testing::Page3Keys;
using testing::Page4Keys;
using testing::StepHarness;

void WholeProgram(Session& s) {
  StartUp(s);
  MainLoop(s);
}

// An employee on the short calculation, with pension plan and R.R.S.P.
// contributions of 1,500 each, CPP of 696, U.I. of 900 on the 52-week
// period and 9,000 of tax deducted: the keys from start-up to the end menu
// with `page1` for page 1 and the questions of pages 3 and 4 answered as
// `p3` and `p4` say, then `end_menu`.
std::string general(const Page1Keys& page1, const std::string& end_menu, Page3Keys p3 = {}, Page4Keys p4 = {}) {
  Page2Keys p2;
  p2.amounts = {{207, "1500"}, {208, "1500"}};
  if (page1.schedule5 != "n") p2.schedule5.clear();  // Schedule 5 is done
  p3.amounts = {{308, "696"}, {312, "900"}};
  p3.pay_period = "a";
  p4.amounts = {{437, "9000"}};
  p4.end_menu = end_menu;
  return "abc" "g" + page1.script() + p2.script() + p3.script() + p4.script();
}

std::string simple_general(const std::string& employment, const std::string& end_menu) {
  Page1Keys p1;
  p1.amounts = {{101, employment}};
  return general(p1, end_menu);
}

// The same with rent and other income, and `schedule5` at its question.
std::string general_with_rent(const std::string& schedule5, const std::string& end_menu) {
  Page1Keys p1;
  p1.amounts = {{101, "45000"}, {126, "400"}, {130, "200"}};
  p1.schedule5 = schedule5;
  return general(p1, end_menu);
}

std::unique_ptr<StepHarness> whole_program(const std::string& keys) {
  auto h = std::make_unique<StepHarness>(keys);
  h->run(WholeProgram);
  return h;
}

// The keys that choose answer `row` of the answers list (0 its first) and
// correct it.
std::string correct_row(std::size_t row) {
  std::string keys = "<Home>";
  for (std::size_t i = 0; i < row; ++i) keys += "<Down>";
  return keys + "<Enter>";
}

// The number of key reads `keys` make: the index of the screen read next.
std::size_t reads(const std::string& keys) { return parse_key_script(keys).size(); }

const std::string& file_on_c(StepHarness& h, const std::string& name) {
  static const std::string none = "(no such file)";
  const auto* files = h.drives().files('C');
  return files->count(name) != 0 ? files->at(name) : none;
}

void expect_same_files(StepHarness& corrected, StepHarness& straight, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_NE(file_on_c(corrected, name), "(no such file)");
    EXPECT_EQ(file_on_c(corrected, name), file_on_c(straight, name));
  }
}

// What the person sees of a screen: every cell, its colour and the cursor
// (not the count of rows scrolled since the program started).
::testing::AssertionResult same_view(const Screen& seen, const Screen& expected) {
  for (int r = 1; r <= Screen::kRows; ++r) {
    const auto a = seen.row_cells(r), b = expected.row_cells(r);
    if (!std::equal(a.begin(), a.end(), b.begin(), b.end()))
      return ::testing::AssertionFailure() << "row " << r << ":\n  " << seen.row_text(r) << "\n  "
                                           << expected.row_text(r);
  }
  if (seen.row() != expected.row() || seen.column() != expected.column() ||
      seen.wrap_pending() != expected.wrap_pending())
    return ::testing::AssertionFailure() << "the cursor at " << seen.row() << "," << seen.column() << ", not "
                                         << expected.row() << "," << expected.column();
  return ::testing::AssertionSuccess();
}

// The rows of the list: line 101 is the first answer of the return.
constexpr std::size_t kLine101 = 0, kSchedule5Question = 9;

// A new line 101 stops the run at lines 308 and 312, the CPP and U.I.
// premiums paid on it, each with its kept amount typed: Enter keeps both.
constexpr std::string_view kKeepCppAndUi = "\n\n";

TEST(Corrections, AnAmountCorrectedAtTheEndMenuMakesTheReturnOfAStraightRun) {
  const std::string typed = simple_general("45000", "");
  const std::string asked = typed + "<F2>" + correct_row(kLine101);
  // The person erases the old amount, types the new one, goes on from what
  // it changed with a key, and saves with S.
  const std::string new_amount = asked + "<S-Esc>50000\n";
  const std::string retyped = new_amount + std::string(kKeepCppAndUi);
  // What it changed fills two pages: PgDn turns to the second.
  auto fixed = whole_program(retyped + "<PgDn> " "s\nSIMPLE\n");
  auto straight = whole_program(simple_general("50000", "s\nSIMPLE\n"));
  expect_same_files(*fixed, *straight, {"SIMPLE.TAX", "SIMPLE.KEYS"});

  TaxReturn back;
  ASSERT_EQ(read_data_file(file_on_c(*fixed, "SIMPLE.TAX"), fixed->session().year.version_text, back).outcome,
            DataFileOutcome::read);
  EXPECT_EQ(back.line101, 50000);
  EXPECT_EQ(back.line150, 50000);
  EXPECT_EQ(back.line260, 47000);
  // 5,030 + 26% of 17,410 = 9,556.60, less 17% of 8,052 (basic 6,456, CPP
  // 696, UI 900) = 8,187.76; surtax 4.5% of it, 368.45; Ontario 54.5% of
  // it, 4,462.33; 13,018.54 payable less 9,000 deducted: 4,018.54 due.
  EXPECT_NEAR(back.line435, 13018.54, 0.005);
  EXPECT_NEAR(back.refund_or_balance, 4018.54, 0.005);
  EXPECT_FALSE(is_refund(back));

  // Handed over at line 101 as it stood when 45000 had been typed there,
  // drawn once; after the new amount, what it changed; after a key, the end
  // menu of the straight run.
  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(retyped + "<PgDn> "));
  const std::size_t line101_typed = reads("abcg45000");
  EXPECT_TRUE(same_view(shots[reads(asked)].screen, shots[line101_typed].screen));
  EXPECT_EQ(shots[reads(asked)].presented - shots[reads(asked) - 1].presented, 1u);
  // Then lines 308 and 312, their kept amounts typed after the prompt.
  for (const auto& [at, row] : {std::pair{reads(new_amount), "Canada Pension Plan contributions   (line 308)"},
                                std::pair{reads(new_amount) + 1, "Unemployment Insurance payments     (line 312)"}}) {
    const Screen& stop = shots[at].screen;
    const std::string text = testing::row_of(stop, stop.row());
    EXPECT_EQ(text, testing::at_column(row, 70, at == reads(new_amount) ? "$696" : "$900"));
    EXPECT_EQ(stop.column(), static_cast<int>(text.size()) + 1);
  }
  // Every printed line whose figure changed, in the form's order under the
  // heading of its form, then the balance due; 45,000 less 3,000 deducted
  // is 42,000 taxable: 5,030.30 + 26% of 12,410 = 8,256.60, less 1,368.84
  // of credits = 6,887.76; surtax 309.95, Ontario 54.5% of 6,887.76 =
  // 3,753.83 (no Ontario surtax under 5,500, no reduction above 175 X 3 /
  // 2); 10,951.54 payable less 9,000 deducted: 1,951.54 due. A heading
  // that would end the first page starts the second.
  const std::vector<std::vector<std::pair<std::string, std::string>>> pages = {
      {
          {"T1 page 1: total income", ""},
          {"  Employment Income before deductions (line 101)", "$45,000.00     $50,000.00"},
          {"  TOTAL INCOME  (line 150)", "$45,000.00     $50,000.00"},
          {"T1 page 2: net income and taxable income", ""},
          {"  Income before adjustments  (line 234)", "$42,000.00     $47,000.00"},
          {"  NET INCOME  (line 236)", "$42,000.00     $47,000.00"},
          {"  Total of lines 236 and 237           (line 239)", "$42,000.00     $47,000.00"},
          {"  TAXABLE INCOME    (line 260)", "$42,000.00     $47,000.00"},
          {"T1 page 4: summary of tax and credits", ""},
          {"  Federal Income Tax                (line 401)", " $8,256.60      $9,556.60"},
          {"  Federal Tax  (line 406)", " $6,887.76      $8,187.76"},
          {"  Federal tax before surtax  (line 417)", " $6,887.76      $8,187.76"},
          {"  Federal individual surtax  (line 419)", "   $309.95        $368.45"},
          {"  Net Federal Tax  (line 420)", " $7,197.71      $8,556.21"},
          {"  Ontario Tax     (line 428)", " $3,753.83      $4,462.33"},
          {"  Total Tax Payable     (line 435)", "$10,951.54     $13,018.54"},
          // Formed by the GST screen from the net income alone.
          {"Family net income (Schedule 7, T1C credits, GST credit)", ""},
          {"  Income from Part A (line 10)", "$42,000.00     $47,000.00"},
      },
      {
          {"T1C (ONT): Ontario income tax", ""},
          {"  Basic Ontario Income Tax: 54.5% of Federal Tax", " $3,753.83      $4,462.33"},
          {"  Ontario tax: Sub-Total", " $3,753.83      $4,462.33"},
          {"  Ontario Income Tax (Section I)", " $3,753.83      $4,462.33"},
          {"  Ontario Income Tax X 2", " $7,507.66      $8,924.66"},
          {"  Ontario Tax (after the reduction)", " $3,753.83      $4,462.33"},
          {"", ""},
          {"  Balance Due (line 485)", " $1,951.54      $4,018.54"},
      },
  };
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const Screen& changes = shots[reads(retyped) + page].screen;
    SCOPED_TRACE("page " + std::to_string(page + 1));
    EXPECT_EQ(testing::row_of(changes, 1), "                          WHAT THE CORRECTION CHANGED");
    const auto& rows = pages[page];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& [caption, figures] = rows[i];
      const int row = 4 + static_cast<int>(i);
      EXPECT_EQ(testing::row_of(changes, row), figures.empty() ? caption : testing::at_column(caption, 54, figures))
          << caption;
    }
    EXPECT_EQ(testing::row_of(changes, 4 + static_cast<int>(rows.size())), "");
    EXPECT_EQ(testing::row_of(changes, 24), testing::at_column("", 70, "Page " + std::to_string(page + 1) + " of 2"));
  }
  // The headings in the schedules' colour.
  EXPECT_EQ(shots[reads(retyped)].screen.at(4, 1).colour, colour::light_magenta);
  const auto& end_menu = straight->terminal().snapshots()[reads(simple_general("50000", ""))];
  EXPECT_TRUE(same_view(shots[reads(retyped + "<PgDn> ")].screen, end_menu.screen));
}

// Schedule 5 from page 1: dividends, no savings bonds, other interest and
// foreign income, a loss, the carrying charges, and the key at its end.
constexpr std::string_view kSchedule5 = "y" "100\n" "n" "50\n25\n" "-30\n" "10\n20\n30.5\n" "5\n6\n" "7\n" " ";

TEST(Corrections, AYesTurnedFromNoHandsOverTheScheduleItOpensThenGoesOn) {
  const std::string asked = general_with_rent("n", "") + "<F2>" + correct_row(kSchedule5Question);
  auto fixed = whole_program(asked + std::string(kSchedule5) + " " "t\nFIVE\n");
  auto straight = whole_program(general_with_rent(std::string(kSchedule5), "t\nFIVE\n"));
  expect_same_files(*fixed, *straight, {"FIVE.TAX", "FIVE.KEYS", "FIVE.TXT"});
  TaxReturn back;
  read_data_file(file_on_c(*fixed, "FIVE.TAX"), fixed->session().year.version_text, back);
  EXPECT_EQ(back.line120, 100);
  EXPECT_EQ(back.line126, 400);  // kept from page 1 after the schedule
  EXPECT_EQ(back.line130, 200);

  // Handed over at the question, then at the schedule's first entry as a
  // straight run shows it; after the schedule's last key, what the
  // correction changed, and after a key the end menu.
  const auto& shots = fixed->terminal().snapshots();
  const std::size_t at_question = reads(asked);
  ASSERT_GT(shots.size(), at_question + kSchedule5.size() + 1);
  EXPECT_NE(find_row(shots[at_question].screen, "Complete Schedule 5 - Investment Income ?"), 0);
  const Screen* first_entry = straight->first_seen_showing("(line 120 on page 1");
  ASSERT_NE(first_entry, nullptr);
  EXPECT_TRUE(same_view(shots[at_question + 1].screen, *first_entry));
  EXPECT_NE(find_row(shots[at_question + kSchedule5.size()].screen, "WHAT THE CORRECTION CHANGED"), 0);
  const auto& after_schedule = shots[at_question + kSchedule5.size() + 1];
  EXPECT_NE(find_row(after_schedule.screen, "End of calculations"), 0);
  EXPECT_EQ(after_schedule.answer, "t");
}

// A second slip corrected where the first correction stopped (the opened
// schedule's first entry) keeps the answers that correction still held:
// rent and other income reach page 1 after the schedule as before. Back
// at the end menu, one screen shows what both changed, against the return
// as it stood before the first.
TEST(Corrections, ASecondCorrectionOnTheWayKeepsTheLaterAnswers) {
  const std::string opened = general_with_rent("n", "") + "<F2>" + correct_row(kSchedule5Question) + "y";
  const std::string again = opened + "<F2>" + correct_row(kLine101) + "<S-Esc>46000\n";
  const std::string to_end = again + std::string(kSchedule5.substr(1)) + std::string(kKeepCppAndUi);
  auto fixed = whole_program(to_end + " " "t\nFIVE\n");
  Page1Keys p1;
  p1.amounts = {{101, "46000"}, {126, "400"}, {130, "200"}};
  p1.schedule5 = std::string(kSchedule5);
  auto straight = whole_program(general(p1, "t\nFIVE\n"));
  expect_same_files(*fixed, *straight, {"FIVE.TAX", "FIVE.KEYS", "FIVE.TXT"});
  TaxReturn back;
  read_data_file(file_on_c(*fixed, "FIVE.TAX"), fixed->session().year.version_text, back);
  EXPECT_EQ(back.line101, 46000);
  EXPECT_EQ(back.line126, 400);
  EXPECT_EQ(back.line130, 200);

  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(to_end));
  std::size_t changes_shown = 0;
  for (const auto& shot : shots) changes_shown += find_row(shot.screen, "WHAT THE CORRECTION CHANGED") != 0;
  EXPECT_EQ(changes_shown, 1u);
  const Screen& changes = shots[reads(to_end)].screen;
  EXPECT_EQ(testing::row_of(changes, find_row(changes, "(line 101)")),
            testing::at_column("  Employment Income before deductions (line 101)", 54, "$45,000.00     $46,000.00"));
  EXPECT_NE(find_row(changes, "(line 120)"), 0);  // the dividends Schedule 5 brought
}

// Children opened on a return whose Schedule 6 claims a young dependant:
// the children's count, asked in the words of Schedule 6's, and their names
// are the person's, and Schedule 6 still takes its own answers after them.
// The Ontario tax's count of children, a later question about them, stops
// with its kept 0, which Enter keeps.
TEST(Corrections, AQuestionTheChangeOpensTakesNoLaterAnswerOfTheSameCaption) {
  const std::string children = "y" "2\n" "ANN\n" "0\n" "CAT\n" "0\n" "n" " ";
  const std::string schedule6 = "y" "n" "1\n" "BOB\n" "0\n" "n" " ";
  Page1Keys p1;
  p1.amounts = {{101, "45000"}};
  constexpr std::size_t kChildrenQuestion = 46;  // after pages 1 and 2, age and spouse
  Page3Keys with_schedule6;
  with_schedule6.schedule6 = schedule6;
  const std::string asked = general(p1, "", with_schedule6) + "<F2>" + correct_row(kChildrenQuestion);
  auto fixed = whole_program(asked + children + "\n" " " "s\nSIX\n");
  Page3Keys with_children = with_schedule6;
  with_children.children = children;
  auto straight = whole_program(general(p1, "s\nSIX\n", with_children));
  expect_same_files(*fixed, *straight, {"SIX.TAX", "SIX.KEYS"});
  TaxReturn back;
  read_data_file(file_on_c(*fixed, "SIX.TAX"), fixed->session().year.version_text, back);
  EXPECT_EQ(back.children_count, 2);
  EXPECT_EQ(back.sched6_young_count, 1);
}

TEST(Corrections, StopsWhereF2WasPressedWithWhatWasTypedThere) {
  // F2 at line 308 with 69 typed; line 101 corrected; what it changed, then
  // back at line 308 with 69 typed, where the person types the 6 that was
  // still to come.
  Page1Keys p1;
  p1.amounts = {{101, "45000"}};
  const std::string until_308 = "abc" "g" + p1.script() + [] {
    Page2Keys p2;
    p2.amounts = {{207, "1500"}, {208, "1500"}};
    return p2.script();
  }() + "nnnn" "69";
  const std::string asked = until_308 + "<F2>" + correct_row(kLine101);
  const std::string rest = simple_general("50000", "s\nSIMPLE\n").substr(reads(until_308));
  auto fixed = whole_program(asked + "<S-Esc>50000\n" " " + rest);
  auto straight = whole_program(simple_general("50000", "s\nSIMPLE\n"));
  expect_same_files(*fixed, *straight, {"SIMPLE.TAX", "SIMPLE.KEYS"});

  const auto& shots = fixed->terminal().snapshots();
  const std::size_t back_at_308 = reads(asked + "<S-Esc>50000\n" " ");
  ASSERT_GT(shots.size(), back_at_308);
  // Only lines the return has reached: no refund or balance due yet.
  const Screen& changes = shots[back_at_308 - 1].screen;
  EXPECT_NE(find_row(changes, "TAXABLE INCOME    (line 260)"), 0);
  EXPECT_EQ(find_row(changes, "(line 485)"), 0);
  EXPECT_EQ(find_row(changes, "(line 484)"), 0);
  EXPECT_TRUE(same_view(shots[back_at_308].screen, straight->terminal().snapshots()[reads(until_308)].screen));
}

// The whole example returns of both forms, their first answer (line 101)
// corrected at the end-of-calculation menu: every later answer, of every
// kind of question (menus, names, counts, schedules), reaches its question,
// and the saved files are those of the example typed with the new amount.
TEST(Corrections, TheFirstAnswerOfEachExampleCorrectedGivesItsStraightFiles) {
  struct Case {
    const char* example;
    const char* first;      // the example's keys up to the end of line 101
    const char* corrected;  // a new line 101 that asks the same questions
    // Enter at each stop it makes: Schedule 8's employment earnings and
    // contributions where self-employment runs it (then the key the
    // example turns the schedule's last page with), lines 308 and 312.
    const char* kept;
    const char* end_menu;   // its keys at the end-of-calculation menu
    std::vector<std::string> files;
  };
  const Case cases[] = {
      {"general_full.keys", "abcg65210.37\n", "65000", "\n\n" "x" "\n\n", "m\n", {"LAST.TAX", "LAST.KEYS"}},
      {"general_return.keys", "abcg35210.37\n", "35000", "\n\n" "x" "\n\n", "m\n", {"LAST.TAX", "LAST.KEYS"}},
      {"special_full.keys", "abcs30000\n", "31000", "\n\n", "t\nSMITH\n", {"SMITH.TAX", "SMITH.KEYS", "SMITH.TXT"}},
      {"special_seniors.keys", "abcs\n", "100", "\n\n", "s\nJONES\n", {"JONES.TAX", "JONES.KEYS"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    const std::string example = testing::example(c.example);
    const std::size_t first = example.find(c.first);
    ASSERT_NE(first, std::string::npos);
    ASSERT_TRUE(example.ends_with(c.end_menu));
    const std::string typed = example.substr(0, example.size() - std::string_view(c.end_menu).size());
    auto fixed =
        whole_program(typed + "<F2>" + correct_row(kLine101) + "<S-Esc>" + c.corrected + "\n" + c.kept + " " + c.end_menu);
    std::string with_new_amount = example;
    with_new_amount.replace(first + 4, std::string_view(c.first).size() - 5, c.corrected);
    auto straight = whole_program(with_new_amount);
    expect_same_files(*fixed, *straight, c.files);
  }
}

// A saved return retrieved with R and corrected from its summary, then
// saved again under its name: the files of a straight run.
TEST(Corrections, ASavedReturnIsCorrectedFromItsSummaryAndSavedAgain) {
  const std::string retrieved = simple_general("45000", "s\nSIMPLE\n") + "r\nsimple\n";
  const std::string asked = retrieved + "<F2>" + correct_row(kLine101);
  auto fixed = whole_program(asked + "<S-Esc>50000\n" + std::string(kKeepCppAndUi) + " " "s\nSIMPLE\n");
  auto straight = whole_program(simple_general("50000", "s\nSIMPLE\n"));
  expect_same_files(*fixed, *straight, {"SIMPLE.TAX", "SIMPLE.KEYS"});

  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(asked));
  const Screen& summary = shots[reads(retrieved)].screen;
  EXPECT_NE(find_row(summary, "ONE PAGE SUMMARY"), 0);
  EXPECT_EQ(testing::row_of(summary, 24), "             Press F2 to see the answers given and correct one");
  EXPECT_TRUE(same_view(shots[reads(asked)].screen, shots[reads("abcg45000")].screen));
  // What changed is told against the return as saved.
  const Screen& changes = shots[reads(asked + "<S-Esc>50000\n" + std::string(kKeepCppAndUi))].screen;
  EXPECT_EQ(testing::row_of(changes, find_row(changes, "TOTAL INCOME  (line 150)")),
            testing::at_column("  TOTAL INCOME  (line 150)", 54, "$45,000.00     $50,000.00"));
  EXPECT_NE(find_row(shots.back().screen, "MAIN  MENU"), 0);
}

// However a return was saved, F2 at its summary lists its answers and a
// correction saves what a straight run saves: a printout after the save
// (P, T) leaves the data file as it was saved, and a return saved on
// another drive is run again with that drive there.
TEST(Corrections, EverySavedReturnIsCorrectedFromItsSummary) {
  struct Case {
    const char* how;
    const char* end_menu;  // the same saves it again after the correction
    char drive;
    const char* name;      // typed at R's name question
    const char* file;
  };
  const Case cases[] = {
      {"S", "s\nSIMPLE\n", 'C', "simple", "SIMPLE.TAX"},
      {"P, a key at the printer prompt", "p\nSIMPLE\nx", 'C', "simple", "SIMPLE.TAX"},
      {"T", "t\nSIMPLE\n", 'C', "simple", "SIMPLE.TAX"},
      {"M", "m", 'C', "last", "LAST.TAX"},
      {"S on D:", "sd\nSIMPLE\n", 'D', "simple", "SIMPLE.TAX"},
      {"P on A:", "pa\nSIMPLE\nx", 'A', "simple", "SIMPLE.TAX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // R's drive question: Enter keeps the drive of the save.
    const std::string summary = simple_general("45000", c.end_menu) + "r\n" + c.name + "\n";
    // A key past the screen of what the correction changed, then the save again.
    const std::string keys =
        summary + "<F2>" + correct_row(kLine101) + "<S-Esc>50000\n" + std::string(kKeepCppAndUi) + " " + c.end_menu;
    StepHarness fixed(keys);
    StepHarness straight(simple_general("50000", c.end_menu));
    for (StepHarness* h : {&fixed, &straight}) {
      h->drives().add_drive(c.drive);
      h->run(WholeProgram);
    }
    const auto& shots = fixed.terminal().snapshots();
    ASSERT_GT(shots.size(), reads(summary + "<F2>"));
    const Screen& list = shots[reads(summary + "<F2>")].screen;
    EXPECT_NE(find_row(list, "ANSWERS GIVEN TO THIS RETURN"), 0);
    EXPECT_NE(find_row(list, "<Enter> correct"), 0);
    const auto* corrected = fixed.drives().files(c.drive);
    ASSERT_NE(corrected, nullptr);
    ASSERT_EQ(corrected->count(c.file), 1u);
    EXPECT_EQ(corrected->at(c.file), straight.drives().files(c.drive)->at(c.file));
  }
}

std::string edited(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The fullest example's dependent children lowered from two to one at the
// end menu: the run stops, the kept answer typed, at the first child's name
// and income, at every later count of the children (the Ontario tax's,
// Schedule 7's lines 545 and 546, the Ontario credits' line 566) and at the
// child care of line 550, and nowhere else (not at the infirm child's);
// Enter keeps each, and the files are those of the example typed with one
// child.
// A question the run stops at, with its kept answer typed after it (for a
// key question, the row under it: "Answered before: Y"), and the keys the
// person answers it with (a prompt turned after it included).
struct Stop {
  std::string_view caption;
  std::string_view kept;
  std::string_view keys = "\n";
};

// The keys of `before` and then of each stop in turn.
std::string through(const std::string& before, std::span<const Stop> stops) {
  std::string keys = before;
  for (const Stop& stop : stops) keys += stop.keys;
  return keys;
}

// The run stopped at each of `stops` in turn after the keys of `before`,
// its kept answer standing typed on the question's row, the cursor after it.
void expect_stops(const StepHarness& run, const std::string& before, std::span<const Stop> stops) {
  const auto& shots = run.terminal().snapshots();
  std::string keys = before;
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.caption);
    ASSERT_GT(shots.size(), reads(keys));
    const Screen& at = shots[reads(keys)].screen;
    const std::string row = testing::row_of(at, at.row());
    if (stop.kept.starts_with("Answered before: ")) {
      // The question as first asked, what was answered before under it.
      EXPECT_NE(testing::row_of(at, at.row() - 1).find(stop.caption), std::string::npos)
          << testing::row_of(at, at.row() - 1);
      EXPECT_TRUE(row.ends_with(stop.kept)) << row;
    } else {
      EXPECT_NE(row.find(stop.caption), std::string::npos) << row;
      EXPECT_TRUE(row.ends_with(stop.kept)) << row;
    }
    EXPECT_EQ(at.column(), static_cast<int>(from_utf8(row).size()) + 1);
    keys += stop.keys;
  }
}

// The fullest example's dependent children lowered from two to one at the
// end menu: the run stops, the kept answer typed, at the first child's name
// and income, at every later count of the children (the Ontario tax's,
// Schedule 7's lines 545 and 546, the Ontario credits' line 566), at the
// child care of line 550 and at the question whether children are
// claimed for the sales tax credit, "Answered before: Y" under it, and
// nowhere else (not at the infirm child's); Enter keeps each typed one, Y
// the question, and the files are those of the example typed with one
// child.
TEST(Corrections, ChildrenCorrectedStopAtEveryLaterCountOfThem) {
  const std::string example = testing::example("general_full.keys");
  ASSERT_TRUE(example.ends_with("m\n"));
  constexpr std::size_t kChildrenCount = 76;  // the row of the list after pages 1 and 2, age and spouse
  const std::string corrected =
      example.substr(0, example.size() - 2) + "<F2>" + correct_row(kChildrenCount) + "<S-Esc>1\n";
  const Stop stops[] = {
      {"What is the name of child # 1  ? ", "ANN"},
      {"What is ANN's income  ? ", "0"},
      {"Number of dependent children born in 1974 or later", "2"},
      {"(line 545 on schedule 7)", "2"},
      {"Number of children born in 1986 or later (line 546)", "1"},
      {"Child care expenses               (line 550)", "$1000"},
      // Over the limit of one young child: the warning, and the question
      // after it the person's too, so that the warning is seen.
      {"Enter Child Tax Credit Prepayment (line 15)", "$400", "\n" "x"},
      {"Are you claiming for dependent children ?", "Answered before: Y", "y"},
      {"How many dependent children are you claiming ? (line 566)", "2"},
  };
  const std::string kept = through(corrected, stops);
  auto fixed = whole_program(kept + " " "m\n");
  auto straight = whole_program(edited(example, "xy2\nANN\n0\nBOB\n1500\n", "xy1\nANN\n0\n"));
  expect_same_files(*fixed, *straight, {"LAST.TAX", "LAST.KEYS"});
  expect_stops(*fixed, corrected, stops);
  const std::string to_prepayment = through(corrected, std::span(stops).first(6));
  EXPECT_NE(find_row(fixed->terminal().snapshots().at(reads(to_prepayment)).screen, "***** EXCEEDS MAXIMUM CLAIM *****"), 0);

  // Then what changed: the children's amounts, 417 for BOB no longer
  // claimed (ANN 417, BOB 417 and the infirm CAL 1,583 less the 310 of
  // income above 2,690, 1,273).
  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(kept));
  const Screen& changes = shots[reads(kept)].screen;
  EXPECT_EQ(testing::row_of(changes, 1), "                          WHAT THE CORRECTION CHANGED");
  const int line304 = find_row(changes, "Amounts for dependent children      (line 304)");
  ASSERT_NE(line304, 0);
  EXPECT_EQ(testing::row_of(changes, line304),
            testing::at_column("  Amounts for dependent children      (line 304)", 54, " $2,107.00      $1,690.00"));
}

// The fullest example's foreign income (Schedule 5) corrected from 2,000
// to 0: the run stops at every later question about it, Schedule 1's tax
// paid and net foreign income (lines 507 and 508), the surtax's additional
// foreign credit (line 511) and the Ontario tax's provincial foreign tax
// credit, each with its kept amount typed. Set to 0 there, the return is
// the example typed without foreign income: Ontario's credit of 50 is not
// kept behind the person's back.
TEST(Corrections, ForeignIncomeCorrectedStopsAtEachForeignTaxCredit) {
  const std::string example = testing::example("general_full.keys");
  ASSERT_TRUE(example.ends_with("m\n"));
  constexpr std::size_t kForeignIncome = 13;  // the row of the list: page 1's lines, then Schedule 5's
  const std::string corrected =
      example.substr(0, example.size() - 2) + "<F2>" + correct_row(kForeignIncome) + "<S-Esc>0\n";
  const Stop stops[] = {
      {"Income tax paid to Foreign country (line 507)", "$300", "<S-Esc>0\n"},
      // With no foreign income or tax the foreign rows are not shown; the
      // key under line 406 turns the page, as in the example.
      {"Total Net Foreign Income  (line 508)", "$2000", "<S-Esc>0\n" "x"},
      {"Additional Foreign Tax Credit     (line 511)", "$"},
      {"Subtract: Provincial Foreign Tax Credit from form T2036", "$50", "<S-Esc>0\n"},
  };
  const std::string answered = through(corrected, stops);
  auto fixed = whole_program(answered + " " "m\n");
  const std::string without_foreign =
      edited(edited(edited(example, "n300\n2000\n", "n300\n0\n"), "2,000.>\n300\n2000\n", "2,000.>\n0\n0\n"), "xx50\n", "xx0\n");
  auto straight = whole_program(without_foreign);
  expect_same_files(*fixed, *straight, {"LAST.TAX", "LAST.KEYS"});
  expect_stops(*fixed, corrected, stops);
  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(answered));
  EXPECT_NE(find_row(shots[reads(answered)].screen, "WHAT THE CORRECTION CHANGED"), 0);
}

// A T1 GENERAL of a married filer whose spouse was disabled (Schedule 2)
// and who claims the Ontario sales tax credit for the spouse, `married`,
// `disabled` and `spouse_claim` answering those questions.
std::string married_general(const std::string& married, const std::string& disabled,
                            const std::string& spouse_claim, const std::string& end_menu) {
  Page3Keys p3;
  p3.married = married;
  p3.schedule2 = "y" + std::string(9, '\n') + "n" + disabled + "\n\n" "x";
  Page4Keys p4;
  p4.ontario_credits = "y" "a" "\n\n" "x" "6000\n\n" "n" + spouse_claim + "n" "nn" "x";
  p4.gst = "";
  Page1Keys p1;
  p1.amounts = {{101, "30000"}};
  return general(p1, end_menu, p3, p4);
}

// Married corrected from Y to N on the T1 GENERAL: every later answer
// about the spouse stops the run. Schedule 2's typed lines stand typed as
// kept, Enter keeps each; its questions, and the Ontario sales tax
// credit's claim for the spouse, are asked as first asked with the key
// answered before under them. N at "Was your spouse disabled ?" drops the
// disability amount transferred (line 326 as a straight run has it), N at
// the claim the spouse's $100 of sales tax credit.
TEST(Corrections, MarriedTurnedToNoStopsAtEveryLaterAnswerAboutTheSpouse) {
  constexpr std::size_t kMarried = 45;  // pages 1 and 2, then age
  const std::string asked = married_general("yn" "x", "y", "y", "") + "<F2>" + correct_row(kMarried);
  // N; Schedule 2 still Y, its nine lines kept, not 65, not disabled, the
  // last two lines kept, its closing key; the Ontario spouse's income kept.
  const std::string to_disabled = asked + "n" "y" + std::string(9, '\n') + "n";
  const std::string to_claim = to_disabled + "n" "\n\n" "x" "\n";
  const std::string back = to_claim + "n";
  auto fixed = whole_program(back + " " "s\nSPOUSE\n");
  auto straight = whole_program(married_general("n", "n", "n", "s\nSPOUSE\n"));
  expect_same_files(*fixed, *straight, {"SPOUSE.TAX", "SPOUSE.KEYS"});

  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(back));
  for (const auto& [at, question] : {std::pair{reads(to_disabled), "Was your spouse disabled ?"},
                                     std::pair{reads(to_claim), "Do you have an additional claim for spouse ?"}}) {
    SCOPED_TRACE(question);
    const Screen& stop = shots[at].screen;
    EXPECT_NE(testing::row_of(stop, stop.row() - 1).find(question), std::string::npos)
        << testing::row_of(stop, stop.row() - 1);
    EXPECT_EQ(testing::row_of(stop, stop.row()), "Answered before: Y");
  }
  const Screen& changes = shots[reads(back)].screen;
  EXPECT_EQ(testing::row_of(changes, 1), "                          WHAT THE CORRECTION CHANGED");
  EXPECT_NE(find_row(changes, "(line 326)"), 0);
  EXPECT_NE(find_row(changes, "(line 479)"), 0);
}

// Married corrected from N to Y while Schedule 6 claims the
// equivalent-to-married amount: the married amount's questions are the
// person's, and the run stops at the equivalent's question, "Answered
// before: Y" under it. Y there claims both, as a straight run does, with
// the form's warning shown above the question after it, which is the
// person's too; N drops line 305.
TEST(Corrections, MarriedTurnedToYesStopsAtTheEquivalentToMarriedClaimWithItsWarning) {
  constexpr std::size_t kMarried = 45;
  const auto keys = [](const std::string& married, const std::string& schedule6, const std::string& end_menu) {
    Page3Keys p3;
    p3.married = married;
    p3.schedule6 = schedule6;
    return general(Page1Keys{}, end_menu, p3);
  };
  // The equivalent claimed, the relative's income not over the limit, the
  // key under its amount; no other dependants.
  const std::string claimed = "y" "y" "n" "x" "0\n" "n" "x";
  const std::string asked = keys("n", claimed, "") + "<F2>" + correct_row(kMarried);
  // Y, the spouse's income not over the limit, the key under the amount.
  const std::string to_equivalent = asked + "y" "n" "x";
  struct Case {
    const char* what;
    std::string person;      // at the equivalent's question and after it
    std::string schedule6;   // the straight run's
    bool warned;
  };
  const Case cases[] = {
      {"Y: both claimed, the warning shown", "y" "n" "x", claimed, true},
      {"N: the equivalent dropped", "n", "y" "n" "0\n" "n" "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Then the later questions about the spouse: Schedule 2 (N) and the
    // spouse's income of the GST screen's family income (kept empty).
    auto fixed = whole_program(to_equivalent + c.person + "n" "\n" " " "s\nSIX\n");
    auto straight = whole_program(keys("y" "n" "x", c.schedule6, "s\nSIX\n"));
    expect_same_files(*fixed, *straight, {"SIX.TAX", "SIX.KEYS"});
    const auto& shots = fixed->terminal().snapshots();
    ASSERT_GT(shots.size(), reads(to_equivalent + c.person));
    const Screen& stop = shots[reads(to_equivalent)].screen;
    EXPECT_NE(testing::row_of(stop, stop.row() - 1).find("Are you claiming for Equivalent to Married Amount ?"),
              std::string::npos);
    EXPECT_EQ(testing::row_of(stop, stop.row()), "Answered before: Y");
    if (c.warned) {
      const Screen& after = shots[reads(to_equivalent + "y")].screen;
      EXPECT_NE(find_row(after, "**** YOU HAVE ALREADY MADE A CLAIM FOR MARRIED SPOUSE ****"), 0);
      EXPECT_NE(testing::row_of(after, after.row() - 1).find("Was relative's income over"), std::string::npos);
    }
    TaxReturn back;
    read_data_file(file_on_c(*fixed, "SIX.TAX"), fixed->session().year.version_text, back);
    EXPECT_EQ(back.line303, 5380);
    EXPECT_EQ(back.sched6_lineB, c.warned ? 5380 : 0);
  }
}

// A T1 SPECIAL of a married filer with two children and the Ontario
// credits, the sales tax credit claimed for the spouse too.
testing::SpecialKeys married_special(const std::string& married, const std::string& spouse_claim,
                                     const std::string& end) {
  testing::SpecialKeys k;
  k.amounts = {{101, "30000"}, {207, "1500"}, {208, "2000"}, {308, "800"}, {312, "900"}, {437, "3000"}};
  k.married = married;
  k.children = "y" "2\nANN\n0\nBOB\n0\n" "n" "x";
  k.ontario_tax = "x" "2\n\n" "x";
  k.ontario_credits = "y" "a" "\n\n" "x" "6000\n\n" "n" + spouse_claim + "y2\n" "nn" "x";
  k.gst = "";
  k.end = end;
  return k;
}

// Married corrected from Y to N on the T1 SPECIAL: the run stops at the
// later questions about the spouse. The spouse's income for the family
// income stands typed as kept (empty), Enter keeps it; the sales tax
// credit's claim for the spouse is asked as first asked, "Answered before:
// Y" under it, and N drops the claim: line 479 is $100 lower, as in a
// straight run without a spouse. The equivalent-to-married question the
// change opens is the person's.
TEST(Corrections, MarriedTurnedToNoStopsAtTheSpousesClaimsOnTheSpecial) {
  constexpr std::size_t kMarried = 24;  // the income page's 23 answers, then age
  const std::string typed = "abc" "s" + married_special("yn" "x", "y", "").script();
  const std::string asked = typed + "<F2>" + correct_row(kMarried);
  // N, the equivalent's N, Enter at the spouse's income, N at the claim.
  const std::string to_claim = asked + "n" "n" "\n";
  const std::string back = to_claim + "n";
  auto fixed = whole_program(back + " " "s\nSMITH\n");
  auto straight = whole_program("abc" "s" + married_special("n", "n", "s\nSMITH\n").script());
  expect_same_files(*fixed, *straight, {"SMITH.TAX", "SMITH.KEYS"});

  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(back));
  const Screen& claim = shots[reads(to_claim)].screen;
  EXPECT_NE(testing::row_of(claim, claim.row() - 1).find("Do you have an additional claim for spouse ?"),
            std::string::npos);
  EXPECT_EQ(testing::row_of(claim, claim.row()), "Answered before: Y");
  const Screen& changes = shots[reads(back)].screen;
  const int line479 = find_row(changes, "(line 479)");
  ASSERT_NE(line479, 0);
  // The spouse's $100 of sales tax credit no longer claimed.
  EXPECT_EQ(testing::row_of(changes, line479),
            "  Ontario tax credits           (line 479)              $220.00        $120.00");
}

// The row of the answers list, opened at the end of `keys`, whose question
// holds `text`.
std::size_t list_row(const std::string& keys, std::string_view text) {
  auto h = whole_program(keys);
  const std::vector<ListedAnswer> rows = listed_answers(h->session().console.answers().answers(), 1);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].caption.find(text) != std::string::npos) return i;
  ADD_FAILURE() << "no row " << text;
  return 0;
}

// The example T1 GENERAL up to the end-of-calculation menu, on the short
// calculation as it was typed, or with Schedule 1 chosen: its lines taken
// as they come (the key under line 406, lines 511 and 518, the key under
// line 419 among them), then the Ontario tax asked at its end, before the
// political credit.
std::string general_return(bool schedule1) {
  std::string keys = testing::example("general_return.keys");
  keys.resize(keys.rfind("xm"));
  keys += "x";
  if (!schedule1) return keys;
  constexpr std::string_view kOntarioTax = "x\n2\n\n<# No Section III, any key back to page 4; line 437, tax deducted.>\nnx";
  keys = edited(keys, "xnxy100\n", "xy" "\n\n\n\nx\n\n\nx" + std::string(kOntarioTax) + "y100\n");
  return edited(keys, "x" + std::string(kOntarioTax) + "6200", "x6200");
}

// Schedule 1 chosen instead of the short calculation, or the short one
// instead of Schedule 1: page 4 asks the Ontario tax before the political
// credit or after Schedule 7, and every answer whose question is asked
// again is given to it wherever it comes; the person answers Schedule 1's
// lines and the prompts after them, and the files are a straight run's.
TEST(Corrections, Schedule1SwitchedKeepsEveryAnswerAskedAgainInItsNewOrder) {
  struct Case {
    const char* what;
    bool from_schedule1;
    std::string person;  // the keys after the answer is chosen in the list
  };
  const Case cases[] = {
      // Y; Schedule 1's lines and keys; the Ontario tax's notice after them.
      {"N turned to Y", false, "y" "\n\n\n\nx\n\n\nx" "x"},
      // N; the key under the short calculation's notice.
      {"Y turned to N", true, "n" "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string typed = general_return(c.from_schedule1);
    const std::string asked = typed + "<F2>" + correct_row(list_row(typed, "Complete Schedule 1"));
    auto fixed = whole_program(asked + c.person + " " "m\n");
    auto straight = whole_program(general_return(!c.from_schedule1) + "m\n");
    expect_same_files(*fixed, *straight, {"LAST.TAX", "LAST.KEYS"});
    // No question with an answer kept was asked again of the person.
    const auto& shots = fixed->terminal().snapshots();
    ASSERT_GT(shots.size(), reads(asked + c.person));
    EXPECT_NE(find_row(shots[reads(asked + c.person)].screen, "WHAT THE CORRECTION CHANGED"), 0);
  }
}

// The Ontario political contributions corrected from Y to N: line 565's
// kept answer is never asked again, yet the run comes back at the end
// menu with what the correction changed (after the key under the credit
// form, shown to the person who has just answered), the refund 75 dollars
// lower.
TEST(Corrections, AKeptAnswerNeverAskedAgainDoesNotKeepTheRunFromComingBack) {
  const std::string typed = general_return(false);
  const std::string back =
      typed + "<F2>" + correct_row(list_row(typed, "Ontario political contributions")) + "n" "x";
  auto fixed = whole_program(back + " " "m\n");
  std::string without = general_return(false);
  without.replace(without.rfind("ny100\n"), std::string::npos, "nn" "x");  // the comments after it too
  auto straight = whole_program(without + "m\n");
  expect_same_files(*fixed, *straight, {"LAST.TAX", "LAST.KEYS"});
  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(back));
  const Screen& changes = shots[reads(back)].screen;
  EXPECT_EQ(testing::row_of(changes, 1), "                          WHAT THE CORRECTION CHANGED");
  // The Ontario political credit, 75 of the 100 given, is gone, with the
  // lines of its form.
  const std::pair<const char*, const char*> rows[] = {
      {"T1 page 4: summary of tax and credits", ""},
      {"  Ontario tax credits           (line 479)", "    $75.00          $0.00"},
      {"  Total credits  (line 482)", " $7,217.03      $7,142.03"},
      {"Ontario political contribution credit", ""},
      {"  Total Ontario Political Contributions (line 565)", "   $100.00          $0.00"},
      {"  75% of first $200.00", "    $75.00          $0.00"},
      {"  Total allowable credit (line K)", "    $75.00          $0.00"},
      {"  Ontario Tax in excess (line N)", " $2,061.37          $0.00"},
      {"  Allowable Ontario Political credit (line O)", "    $75.00          $0.00"},
      {"", ""},
      {"  Refund Due  (line 484)", " $1,278.12      $1,203.12"},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto& [caption, figures] = rows[i];
    EXPECT_EQ(testing::row_of(changes, 4 + static_cast<int>(i)),
              *figures == '\0' ? std::string(caption) : testing::at_column(caption, 54, figures));
  }
}

// The children's count lowered from two to one, then, at its first stop
// (the first child's name), line 104 corrected: the second run keeps the
// first's later stops, with the name as it stood typed at F2, and one
// screen at the end shows what both changed against the return as it was
// before the first.
TEST(Corrections, ACorrectionAtAStopOfAnotherKeepsItsLaterStops) {
  const std::string example = testing::example("general_full.keys");
  constexpr std::size_t kChildrenCount = 76, kLine104 = 2;
  const std::string first = example.substr(0, example.size() - 2) + "<F2>" + correct_row(kChildrenCount) +
                            "<S-Esc>1\n";
  const std::string second = first + "<F2>" + correct_row(kLine104) + "<S-Esc>1300\n";
  // Enter at the name and income, at three counts, the child care and the
  // prepayment after its warning (then the key under Schedule 7), Y at the
  // claim for children, Enter at its count.
  const std::string stops = "\n\n" "\n\n\n" "\n\n" "x" "y" "\n";
  auto fixed = whole_program(second + stops + " " "m\n");
  auto straight = whole_program(edited(edited(example, "xy2\nANN\n0\nBOB\n1500\n", "xy1\nANN\n0\n"),
                                       "income.>\n1200\n", "income.>\n1300\n"));
  expect_same_files(*fixed, *straight, {"LAST.TAX", "LAST.KEYS"});

  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), reads(second + stops));
  const Screen& name = shots[reads(second)].screen;
  EXPECT_NE(testing::row_of(name, name.row()).find("What is the name of child # 1  ? "), std::string::npos);
  EXPECT_TRUE(testing::row_of(name, name.row()).ends_with("ANN"));
  std::size_t changes_shown = 0;
  for (const auto& shot : shots) changes_shown += find_row(shot.screen, "WHAT THE CORRECTION CHANGED") != 0;
  EXPECT_EQ(changes_shown, 1u);
  const Screen& changes = shots[reads(second + stops)].screen;
  EXPECT_NE(testing::row_of(changes, find_row(changes, "(line 104)")).find(" $1,200.00      $1,300.00"),
            std::string::npos);
  const int line304 = find_row(changes, "Amounts for dependent children");
  EXPECT_NE(testing::row_of(changes, line304).find(" $2,107.00      $1,690.00"), std::string::npos);
  EXPECT_NE(testing::row_of(changes, find_row(changes, "Number of dependent children")).find("2              1"),
            std::string::npos);
}

// What F2 at the summary finds instead of answers to correct: one line in
// place of the F2 line, the summary as it was, and no file changed.
// A return copied under another name, its answers file beside it, is
// corrected from that file, though the data file still names the first;
// so it is when the copy's answers are changed to save it under the
// copy's name: the return they give is compared with the one saved
// leaving out the name each was saved under.
TEST(Corrections, ACopiedReturnIsCorrectedFromTheAnswersBesideIt) {
  auto saved = whole_program(simple_general("45000", "s\nSIMPLE\n"));
  const std::string keys = file_on_c(*saved, "SIMPLE.KEYS");
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"the answers as they were saved", keys},
      {"the answers saving it as MARY", edited(keys, "\nSIMPLE<#", "\nMARY<#")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepHarness h("abc" "r\nmary\n" "<F2>");
    auto& files = h.drives().files_of('C');
    files["MARY.TAX"] = file_on_c(*saved, "SIMPLE.TAX");
    files["MARY.KEYS"] = c.keys;
    h.run(WholeProgram);
    const auto& shots = h.terminal().snapshots();
    ASSERT_GT(shots.size(), reads("abc" "r\nmary\n<F2>"));
    const Screen& after_f2 = shots[reads("abc" "r\nmary\n<F2>")].screen;
    EXPECT_NE(find_row(after_f2, "ANSWERS GIVEN TO THIS RETURN"), 0);
    EXPECT_NE(find_row(after_f2, "<Enter> correct"), 0);
  }
}

TEST(Corrections, AReturnWithoutItsAnswersSaysSoAndKeepsEverything) {
  auto saved = whole_program(simple_general("45000", "s\nSIMPLE\n"));
  auto other = whole_program(simple_general("50000", "s\nSIMPLE\n"));
  const std::string keys = file_on_c(*saved, "SIMPLE.KEYS");
  struct Case {
    const char* name;
    std::optional<std::string> keys;  // none: no answers file
    const char* line;
  };
  const Case cases[] = {
      {"no answers file", std::nullopt, "No answers file C:SIMPLE.KEYS beside this return - it cannot be corrected"},
      {"a key name made up", keys + "<Bogus>", "C:SIMPLE.KEYS does not hold the answers of a whole return - nothing changed"},
      {"cut short", keys.substr(0, keys.size() / 2),
       "C:SIMPLE.KEYS does not hold the answers of a whole return - nothing changed"},
      {"the answers of another save", file_on_c(*other, "SIMPLE.KEYS"),
       "These answers belong to another save of C:SIMPLE.TAX, made 04-30-1993 12:00:00."},
      {"an amount edited in the answers", edited(keys, "45000<#", "46000<#"),
       "C:SIMPLE.KEYS gives another return than the one saved - nothing changed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StepHarness h("abc" "r\nsimple\n" "<F2>" "x");
    auto& files = h.drives().files_of('C');
    files["SIMPLE.TAX"] = file_on_c(*saved, "SIMPLE.TAX");
    if (c.keys) files["SIMPLE.KEYS"] = *c.keys;
    const auto before = files;
    h.run(WholeProgram);
    const auto& shots = h.terminal().snapshots();
    ASSERT_GE(shots.size(), 7u);
    const Screen& summary = shots[reads("abc" "r\nsimple\n")].screen;
    const Screen& after_f2 = shots[reads("abc" "r\nsimple\n<F2>")].screen;
    EXPECT_EQ(testing::row_of(after_f2, 24), c.line);
    for (int r = 1; r <= 23; ++r) EXPECT_EQ(after_f2.row_text(r), summary.row_text(r)) << r;
    EXPECT_EQ(after_f2.row(), summary.row());
    EXPECT_EQ(h.drives().files_of('C'), before);
    EXPECT_NE(find_row(shots.back().screen, "MAIN  MENU"), 0);  // x at the summary
  }
}

}  // namespace
}  // namespace quill
