// Esc during a return asks before it throws the return away: Y leaves for
// the main menu, any other key puts the question back as it stood. Outside
// a return Esc leaves at once, as it always has.

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "interview_keys.h"

namespace quill {
namespace {

using testing::find_row;
using testing::Page1Keys;
using testing::Page3Keys;
using testing::Page4Keys;
using testing::row_of;
using testing::StartUpAndOneReturn;
using testing::StepHarness;
using Ending = StepHarness::Ending;
using Shots = std::vector<ScriptedTerminal::Snapshot>;

constexpr const char* kAbandon = "Abandon this return and lose its answers ?  Y or N";

// A whole T1 GENERAL with `escape` (Esc and the key answering the
// question, or nothing) typed at one question, chosen by `where`.
enum class Where { typed_amount, yes_no, choice_menu, end_menu };

std::string general_with(Where where, const std::string& escape) {
  Page1Keys p1;
  p1.amounts = {{101, "1500"}};
  Page3Keys p3;
  p3.amounts = {{312, "900"}};
  p3.pay_period = "a";
  Page4Keys p4;
  switch (where) {
    case Where::typed_amount:
      // Esc amid the digits, two digits more, then Enter, which services
      // it; kept, the line comes back as it stood at the Enter, "1500",
      // and the Enter after the answer ends it.
      if (!escape.empty()) p1.amounts[101] = "15" + escape.substr(0, 5) + "00\n" + escape.substr(5);
      break;
    case Where::yes_no:
      p1.schedule5 = escape + "n";
      break;
    case Where::choice_menu:
      p3.pay_period = escape + "a";
      break;
    case Where::end_menu:
      p4.end_menu = escape + "m";
      break;
  }
  return "abcg" + p1.script() + testing::Page2Keys{}.script() + p3.script() + p4.script();
}

TEST(EscapeQuestion, AskedOnTheNextLineYLeavesAnyOtherKeyAsksAgain) {
  const struct {
    const char* name;
    Where where;
  } places[] = {
      {"a typed amount", Where::typed_amount},
      {"a Y or N question", Where::yes_no},
      {"a choice menu", Where::choice_menu},
      {"the end-of-calculation menu", Where::end_menu},
  };
  const struct {
    const char* key;
    bool leaves;
  } answers[] = {{"y", true}, {"Y", true}, {"n", false}, {"<Esc>", false}, {"<Enter>", false}};

  for (const auto& place : places) {
    StepHarness plain(general_with(place.where, ""));
    ASSERT_EQ(plain.run(StartUpAndOneReturn), Ending::returned);
    for (const auto& answer : answers) {
      SCOPED_TRACE(std::string(place.name) + ", then " + answer.key);
      std::string keys = general_with(place.where, std::string("<Esc>") + answer.key);
      // Leaving, the keys after the answer would go to the main menu.
      if (answer.leaves) keys = keys.substr(0, keys.find(answer.key, keys.find("<Esc>") + 5) + 1);
      StepHarness h(keys);
      ASSERT_EQ(h.run(StartUpAndOneReturn), answer.leaves ? Ending::escaped : Ending::returned);

      const Shots& shots = h.terminal().snapshots();
      std::size_t esc = 0;
      while (esc < shots.size() && shots[esc].answer != "<Esc>") ++esc;
      ASSERT_LT(esc, shots.size());
      const bool typed = place.where == Where::typed_amount;
      // Read after the two digits and the Enter for a line.
      const std::size_t asked = esc + (typed ? 4 : 1);
      ASSERT_LT(asked, shots.size());
      const Screen& question = shots[asked].screen;
      const int row = shots[esc].screen.row() + (typed ? 1 : 0);
      EXPECT_EQ(row_of(question, row), kAbandon);
      EXPECT_EQ(question.row(), row);
      EXPECT_EQ(row_of(question, row - 1), row_of(shots[asked - 1].screen, row - 1));

      if (answer.leaves) {
        EXPECT_TRUE(h.drives().files('C')->empty());
        continue;
      }
      // Back at the question exactly as it stood, answered as if Esc had
      // never been pressed: the same return and the same answers saved. A
      // key question stands as at the Esc, a typed line as at the Enter,
      // every digit typed, the cursor after them.
      ASSERT_LT(asked + 1, shots.size());
      const Screen& before = shots[typed ? asked - 1 : esc].screen;
      EXPECT_EQ(shots[asked + 1].screen, before);
      if (typed) {
        EXPECT_TRUE(row_of(before, before.row()).ends_with("1500")) << row_of(before, before.row());
      }
      EXPECT_EQ(*h.drives().files('C'), *plain.drives().files('C'));
    }
  }
}

TEST(EscapeQuestion, NotAskedOutsideAReturn) {
  // Esc at the main menu, on a help page and at R's drive question: the
  // main menu each time, nothing asked.
  auto run = RunScript("abc" "<Esc>" "h<Esc>" "r<Esc>\n" "q");
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
  EXPECT_EQ(run->terminal.steps_left(), 0u);
  for (const auto& shot : run->terminal.snapshots()) EXPECT_EQ(find_row(shot.screen, "Abandon"), 0);
}

TEST(EscapeQuestion, AskedAgainAtTheChoicesASaveLeftWithEscGoesBackTo) {
  // Esc at the drive question after S is no question of the return: it
  // goes back to the end-of-calculation choices, where Esc asks again.
  Page4Keys end;
  end.end_menu = "s<Esc>\n" "<Esc>y";
  auto run = RunScript("abcg" + Page1Keys{}.script() + testing::Page2Keys{}.script() +
                       Page3Keys{}.script() + end.script() + "q");
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
  const Shots& shots = run->terminal.snapshots();
  std::size_t first_asked = 0;
  while (first_asked < shots.size() && find_row(shots[first_asked].screen, kAbandon) == 0) ++first_asked;
  ASSERT_LT(first_asked, shots.size());
  EXPECT_EQ(shots[first_asked].answer, "y");
  EXPECT_NE(find_row(shots[first_asked].screen, "End of calculations"), 0);
  ASSERT_NE(run->drives.files('C'), nullptr);
  EXPECT_TRUE(run->drives.files('C')->empty());
}

TEST(EscapeQuestion, ShiftEscStillErasesTheLineAndIsNoQuestion) {
  Page1Keys p1;
  p1.amounts = {{101, "999<S-Esc>28000"}};
  StepHarness h("abcg" + p1.script());
  h.run(StartUpAndOneReturn);
  EXPECT_EQ(h.ret().line101, 28000);
  for (const auto& shot : h.terminal().snapshots()) EXPECT_EQ(find_row(shot.screen, "Abandon"), 0);
}

}  // namespace
}  // namespace quill
