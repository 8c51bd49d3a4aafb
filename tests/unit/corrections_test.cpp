// Whole returns corrected: one answer changed, the return run again from
// its start on the answers it was given, and the person handed the screen
// where they are needed. The test of truth is a straight run typed with
// the corrected answers: the same data file, answers file and printout.

#include <gtest/gtest.h>

#include "harness.h"
#include "interview_keys.h"
#include "shell/main_loop.h"
#include "storage/data_file_reader.h"

namespace quill {
namespace {

using testing::find_row;
using testing::Page1Keys;
using testing::Page2Keys;
using testing::Page3Keys;
using testing::Page4Keys;
using testing::row_of;
using testing::StepHarness;

void WholeProgram(Session& s) {
  StartUp(s);
  MainLoop(s);
}

// An employee on the short calculation, with pension plan and R.R.S.P.
// contributions of 1,500 each: the keys from start-up to the end menu with
// `page1` for page 1, then `end_menu`.
std::string general(const Page1Keys& page1, const std::string& end_menu) {
  Page2Keys p2;
  p2.amounts = {{207, "1500"}, {208, "1500"}};
  if (page1.schedule5 != "n") p2.schedule5.clear();  // Schedule 5 is done
  Page3Keys p3;
  p3.amounts = {{308, "696"}, {312, "900"}};
  p3.pay_period = "a";
  Page4Keys p4;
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

// What a run typed up to where its keys end was given, and the question it
// waits at there: where the person asks for the correction.
struct Typed {
  std::vector<Answer> answers;
  AskedQuestion waiting_at;
  std::vector<ScriptedTerminal::Snapshot> shots;
};

Typed typed_until_its_keys_end(const std::string& script, Answer::Kind waiting) {
  StepHarness h(script);
  h.run(WholeProgram);
  return {h.session().console.answers().answers(), {waiting, asked_at_cursor(h.screen())}, h.terminal().snapshots()};
}

std::size_t answer_to(const Typed& typed, std::string_view caption, int occurrence = 1) {
  for (std::size_t i = 0; i < typed.answers.size(); ++i)
    if (typed.answers[i].asked.find(caption) != std::string::npos && --occurrence == 0) return i;
  ADD_FAILURE() << "no answer to " << caption;
  return 0;
}

// The program from start-up, asked at once to correct answer `index` of
// `typed`: `keys` are the person's, from the start-up pages on.
std::unique_ptr<StepHarness> corrected(const Typed& typed, std::size_t index, const std::string& keys) {
  auto h = std::make_unique<StepHarness>(keys);
  h->run([&](Session& s) {
    StartUp(s);
    CorrectedMainLoop(s, {typed.answers, index, typed.waiting_at, {}});
  });
  return h;
}

std::unique_ptr<StepHarness> straight(const std::string& keys) {
  auto h = std::make_unique<StepHarness>(keys);
  h->run(WholeProgram);
  return h;
}

const std::string& file_on_c(StepHarness& h, const std::string& name) {
  static const std::string none = "(no such file)";
  const auto* files = h.drives().files('C');
  return files->count(name) != 0 ? files->at(name) : none;
}

// The first screen that showed `text` and read `answer` there.
const ScriptedTerminal::Snapshot* shot_showing(const std::vector<ScriptedTerminal::Snapshot>& shots,
                                               std::string_view text, std::string_view answer) {
  for (const auto& shot : shots)
    if (find_row(shot.screen, text) != 0 && shot.answer == answer) return &shot;
  return nullptr;
}

TEST(Corrections, AnAmountCorrectedAtTheEndMenuMakesTheReturnOfAStraightRun) {
  const Typed typed = typed_until_its_keys_end(simple_general("45000", ""), Answer::Kind::key);
  ASSERT_EQ(typed.waiting_at.caption, "All selections will also return you to the Main Menu");
  // The person erases the old amount, types the new one, and saves with S.
  auto fixed = corrected(typed, answer_to(typed, "(line 101)"), "abc" "<S-Esc>50000\n" "s\nSIMPLE\n");
  auto typed_so = straight(simple_general("50000", "s\nSIMPLE\n"));

  for (const std::string name : {"SIMPLE.TAX", "SIMPLE.KEYS"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(file_on_c(*fixed, name), "(no such file)");
    EXPECT_EQ(file_on_c(*fixed, name), file_on_c(*typed_so, name));
  }
  TaxReturn back;
  ASSERT_EQ(read_data_file(file_on_c(*fixed, "SIMPLE.TAX"), fixed->session().year.version_text, back).outcome,
            DataFileOutcome::read);
  EXPECT_EQ(back.line150, 50000);
  EXPECT_EQ(back.line260, 47000);
  // 5,030 + 26% of 17,410 = 9,556.60, less 17% of 8,052 (basic 6,456, CPP
  // 696, UI 900) = 8,187.76; surtax 4.5% of it, 368.45; Ontario 54.5% of
  // it, 4,462.33; 13,018.54 payable less 9,000 deducted: 4,018.54 due.
  EXPECT_NEAR(back.line435, 13018.54, 0.005);
  EXPECT_NEAR(back.refund_or_balance, 4018.54, 0.005);

  // Handed over at line 101 as it was first asked, 45000 typed after the
  // prompt, drawn once; after the new amount, the end menu as a straight
  // run shows it.
  const auto& shots = fixed->terminal().snapshots();
  ASSERT_GT(shots.size(), 10u);
  const auto* asked_first = shot_showing(typed.shots, "(line 101)", "<Enter>");
  ASSERT_NE(asked_first, nullptr);
  EXPECT_EQ(shots[3].screen, asked_first->screen);
  EXPECT_EQ(shots[3].presented - shots[2].presented, 1u);
  const auto* end_menu = shot_showing(typed_so->terminal().snapshots(), "End of calculations", "s");
  ASSERT_NE(end_menu, nullptr);
  EXPECT_EQ(shots[10].answer, "s");
  EXPECT_EQ(shots[10].screen, end_menu->screen);
  EXPECT_EQ(shots[10].presented - shots[9].presented, 1u);
}

// Schedule 5 from page 1: dividends, no savings bonds, other interest and
// foreign income, a loss, the carrying charges, and the key at its end.
constexpr std::string_view kSchedule5 = "y" "100\n" "n" "50\n25\n" "-30\n" "10\n20\n30.5\n" "5\n6\n" "7\n" " ";

TEST(Corrections, AYesTurnedFromNoHandsOverTheScheduleItOpensThenGoesOn) {
  const Typed typed = typed_until_its_keys_end(general_with_rent("n", ""), Answer::Kind::key);
  auto fixed = corrected(typed, answer_to(typed, "Complete Schedule 5 - Investment Income ?"),
                         "abc" + std::string(kSchedule5) + "t\nFIVE\n");
  auto typed_so = straight(general_with_rent(std::string(kSchedule5), "t\nFIVE\n"));

  for (const std::string name : {"FIVE.TAX", "FIVE.KEYS", "FIVE.TXT"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(file_on_c(*fixed, name), "(no such file)");
    EXPECT_EQ(file_on_c(*fixed, name), file_on_c(*typed_so, name));
  }
  TaxReturn back;
  read_data_file(file_on_c(*fixed, "FIVE.TAX"), fixed->session().year.version_text, back);
  EXPECT_EQ(back.line120, 100);
  EXPECT_EQ(back.line126, 400);  // kept from page 1 after the schedule
  EXPECT_EQ(back.line130, 200);

  // Handed over at the question, then at the schedule's first entry as a
  // straight run shows it; after the schedule's last key, the end menu.
  const auto& shots = fixed->terminal().snapshots();
  const auto* first_entry = shot_showing(typed_so->terminal().snapshots(), "(line 120 on page 1", "1");
  ASSERT_NE(first_entry, nullptr);
  ASSERT_GT(shots.size(), 5u);
  EXPECT_EQ(shots[3].answer, "y");
  EXPECT_EQ(shots[4].screen, first_entry->screen);
  const std::size_t after_schedule = 3 + kSchedule5.size();
  ASSERT_GT(shots.size(), after_schedule);
  EXPECT_EQ(shots[after_schedule].answer, "t");
  EXPECT_NE(find_row(shots[after_schedule].screen, "End of calculations"), 0);
}

}  // namespace
}  // namespace quill
