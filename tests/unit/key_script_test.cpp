#include <gtest/gtest.h>

#include "harness.h"
#include "platform/key_script.h"
#include "screen/dialogue.h"

namespace quill {
namespace {

std::string round_trip(std::string_view script) {
  std::string out;
  for (const ScriptStep& step : parse_key_script(script)) out += describe_step(step);
  return out;
}

TEST(KeyScript, ReadsCharactersNamedKeysAndLineEnds) {
  const auto steps = parse_key_script("1,5\n<Esc><S-Esc><F10><lt>é<A-x><Resize 70x20><C-c>");
  ASSERT_EQ(steps.size(), 12u);
  EXPECT_EQ(steps[3].key.ch, ascii::enter);
  EXPECT_TRUE(steps[4].key.is_plain_esc());
  EXPECT_TRUE(steps[5].key.shift);
  EXPECT_EQ(steps[6].key.scan, scan::f10);
  EXPECT_EQ(steps[7].key.ch, U'<');
  EXPECT_EQ(steps[8].key.ch, U'é');
  EXPECT_TRUE(steps[9].key.alt);
  EXPECT_EQ(steps[10].kind, ScriptStep::Kind::resize);
  EXPECT_EQ(steps[11].kind, ScriptStep::Kind::ctrl_break);
  EXPECT_EQ(steps[10].size.columns, 70);

  EXPECT_EQ(round_trip("12\r\nab<Left><S-F1>"), "12<Enter>ab<Left><S-F1>");
  EXPECT_EQ(round_trip("<A-Q><C-H><C-m><S-Tab><C-z><C-Y>"), "<A-q><Bksp><Enter><S-Tab><C-z><C-y>");
  // The brackets themselves, plain and with a modifier, read back as written.
  EXPECT_EQ(round_trip("><gt><lt><S-gt><S-lt>"), ">><lt><S-gt><S-<>");
}

TEST(KeyScript, CommentLinesGiveNoKeys) {
  EXPECT_EQ(round_trip("<# page 1 >\n1500\n   <# line 104>\n250<# line 113>\n"),
            "1500<Enter>250<Enter>");
}

TEST(KeyScript, NamesTheLineOfAnUnknownKey) {
  for (const char* bad : {"12\n<Foo>", "12\n3 < 4", "<Resize 80>", "<S->"}) {
    try {
      parse_key_script(bad);
      ADD_FAILURE() << bad;
    } catch (const KeyScriptError& error) {
      EXPECT_NE(std::string(error.what()).find("line"), std::string::npos);
    }
  }
}

// Alt with a letter is an extended key, Ctrl with a letter its control
// character, in a key script as on a terminal.
TEST(KeyScript, AltAndCtrlLettersMeanWhatTheKeyboardGives) {
  // At the menu Alt+Q, Alt+H and Ctrl+Q are keys of no choice: the menu
  // comes back each time, and only the plain q quits.
  auto run = RunScript("abc<A-q><A-h><C-q>q");
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
  const auto& shots = run->terminal.snapshots();
  ASSERT_EQ(shots.size(), 7u);
  for (std::size_t i = 4; i < shots.size(); ++i) EXPECT_EQ(shots[i].screen, shots[3].screen) << i;

  // At a question Alt+Y and Ctrl+Y mean no.
  for (const char* answer : {"<A-y>", "<C-y>", "<S-A-y>"}) {
    testing::StepHarness h(answer);
    bool yes = true;
    h.run([&](Session& s) { yes = question_row(s, "Complete Schedule 4 ?  Y or N"); });
    EXPECT_FALSE(yes) << answer;
  }

  // In a typed line Alt letters are ignored and Ctrl+H is Backspace.
  testing::StepHarness h("1<A-5><A-x>7<C-h>2\n");
  double amount = 0;
  h.run([&](Session& s) { amount = s.console.input_amount("$"); });
  EXPECT_EQ(amount, 12);
  EXPECT_EQ(h.row(1), "$12");
}

TEST(KeyScript, CtrlZIsAStopThatTheProgramNeverSees) {
  auto run = RunScript("abc<C-z>q");
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
}

}  // namespace
}  // namespace quill
