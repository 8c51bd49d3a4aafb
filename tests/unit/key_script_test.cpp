// Key scripts as the tests and the replay tool read them: the notation,
// the reader that takes a script a block at a time, and the scripted
// terminal that takes its keys from it as they are needed.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <streambuf>

#include "harness.h"
#include "answers_notation/notation.h"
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
  // A terminal with no columns or no rows is no size: the screen could not
  // be shown on it, nor the notice that it is too small.
  for (const char* bad : {"12\n<Foo>", "12\n3 < 4", "<Resize 80>", "<S->", "<Resize 0x25>", "<Resize 80x0>",
                          "<Resize -80x25>", "<Resize 80x25x>"}) {
    try {
      parse_key_script(bad);
      ADD_FAILURE() << bad;
    } catch (const KeyScriptError& error) {
      EXPECT_NE(std::string(error.what()).find("line"), std::string::npos);
    }
  }
}

TEST(KeyScript, LinesOfBlanksCommentsAndLineEndsGiveTheirKeys) {
  struct Case {
    const char* script;
    const char* keys;
  };
  for (const Case c : {Case{"  \n", "<Space><Space><Enter>"},  // blanks alone are keys
                       Case{"  <# c>  \nx", "x"},                 // with a comment they go with it
                       Case{" <# c> x\n", "<Space><Space>x<Enter>"},  // a key keeps the blanks before it
                       Case{"<#>\n", ""},
                       Case{"a\r\rb\r\n", "a<Enter><Enter>b<Enter>"},  // only the CR of CR LF goes
                       Case{"x\r", "x"}})
    EXPECT_EQ(round_trip(c.script), c.keys) << c.script;
}

TEST(KeyScript, ACharacterCutByTheEndOfABlockIsReadWhole) {
  // The reader takes 64 KiB at a time: each character of two, three and
  // four bytes, cut after each of its bytes but the last by the end of the
  // first block, and again by the end of the second.
  constexpr std::size_t kBlock = 65536;
  struct Case {
    std::string utf8;
    char32_t ch;
  };
  for (const Case& c : {Case{"é", U'é'}, Case{"€", U'€'}, Case{"𝄞", U'𝄞'}}) {
    for (std::size_t before_end = 1; before_end < c.utf8.size(); ++before_end) {
      SCOPED_TRACE(std::to_string(c.utf8.size()) + " bytes, " + std::to_string(before_end) + " before the end");
      std::string script(kBlock - before_end, 'a');
      script += c.utf8;
      script.append(kBlock - c.utf8.size(), 'b');
      script += c.utf8 + "\r\n<# the end>\n";
      const auto steps = parse_key_script(script);
      const std::size_t first = kBlock - before_end;
      const std::size_t second = first + 1 + kBlock - c.utf8.size();
      ASSERT_EQ(steps.size(), second + 2);
      EXPECT_EQ(steps[first - 1].key.ch, U'a');
      EXPECT_EQ(steps[first].key.ch, c.ch);
      EXPECT_EQ(steps[first + 1].key.ch, U'b');
      EXPECT_EQ(steps[second].key.ch, c.ch);
      EXPECT_EQ(steps.back().key.ch, ascii::enter);
    }
  }
}

TEST(KeyScript, AnUnknownNameIsShownCutAndWithoutControlCharacters) {
  const auto message = [](const std::string& script) {
    try {
      parse_key_script(script);
    } catch (const KeyScriptError& error) {
      return std::string(error.what());
    }
    return std::string("no error");
  };
  const std::string huge = "<" + std::string(1 << 20, 'Q') + ">";
  EXPECT_EQ(message("12\n" + huge),
            "key script line 2: unknown key <" + std::string(40, 'Q') + "...> (1048576 characters)");
  EXPECT_EQ(message("<\x1b]0;owned\x07>"), "key script line 1: unknown key <?]0;owned?>");
  // A comment of any length is no key, and a long row of prefixes is one.
  EXPECT_EQ(round_trip("<#" + std::string(1 << 20, 'c') + ">x"), "x");
  EXPECT_EQ(round_trip("<S-S-S-S-Esc>"), "<S-Esc>");
}

// Counts the bytes a stream has handed out.
class CountingBuffer final : public std::streambuf {
 public:
  explicit CountingBuffer(std::string text) : text_(std::move(text)) {}
  std::size_t handed_out = 0;

 protected:
  std::streamsize xsgetn(char* out, std::streamsize wanted) override {
    const std::size_t n = std::min(static_cast<std::size_t>(wanted), text_.size() - handed_out);
    text_.copy(out, n, handed_out);
    handed_out += n;
    return static_cast<std::streamsize>(n);
  }
  int_type underflow() override {
    return handed_out < text_.size() ? traits_type::to_int_type(text_[handed_out]) : traits_type::eof();
  }
  int_type uflow() override {
    return handed_out < text_.size() ? traits_type::to_int_type(text_[handed_out++]) : traits_type::eof();
  }

 private:
  std::string text_;
};

// What a watcher of the scripted terminal was told, in one text.
struct Told final : ScriptedTerminal::Watcher {
  void key_read(const Screen& screen, std::string_view answer) override {
    text += "screen " + std::string(answer) + "\n" + screen.text();
  }
  void tone(int hertz, int ticks) override { text += "tone " + std::to_string(hertz) + " " + std::to_string(ticks) + "\n"; }
  void pause(int seconds) override { text += "pause " + std::to_string(seconds) + "\n"; }
  std::string text;
};

ProgramOutcome run_streamed(ScriptedTerminal& terminal) {
  FixedClock clock;
  NoShell shell;
  MemoryPrinter printer;
  MemoryDrives drives;
  Platform platform{terminal, clock, shell, printer, drives};
  return RunProgram(platform);
}

TEST(StreamedScript, KeysAreReadAsTheProgramWantsThem) {
  // Q at the main menu ends the run; the megabytes after it are never read.
  CountingBuffer buffer("abcq" + std::string(4 << 20, 'x'));
  std::istream in(&buffer);
  KeyScriptReader keys(in);
  ScriptedTerminal terminal([&keys] { return keys.next(); }, nullptr);
  EXPECT_EQ(run_streamed(terminal).ending, ProgramOutcome::Ending::quit);
  EXPECT_LE(buffer.handed_out, 65536u);
  EXPECT_EQ(terminal.key_reads(), 4u);
  EXPECT_TRUE(terminal.snapshots().empty());
}

TEST(StreamedScript, TheWatcherIsToldWhatARecordedRunKeeps) {
  // A whole return with its pauses and tones, once recorded and once told
  // as it goes: the same screens, answers, tones and pauses in the same order.
  std::ifstream file(std::string(QUILL_EXAMPLES_DIR) + "/general_simple.keys", std::ios::binary);
  std::ostringstream script;
  script << file.rdbuf();
  auto recorded = RunScript(script.str());
  const ScriptedTerminal& kept = recorded->terminal;
  Told expected;
  std::size_t tone = 0, pause = 0;
  for (std::size_t i = 0; i < kept.snapshots().size(); ++i) {
    for (; tone < kept.tones().size() && kept.tones()[tone].at_snapshot <= i; ++tone)
      expected.tone(kept.tones()[tone].hertz, kept.tones()[tone].ticks);
    for (; pause < kept.pauses().size() && kept.pauses()[pause].at_snapshot <= i; ++pause)
      expected.pause(kept.pauses()[pause].seconds);
    expected.key_read(kept.snapshots()[i].screen, kept.snapshots()[i].answer);
  }
  ASSERT_GT(kept.pauses().size(), 0u);

  std::istringstream in(script.str());
  KeyScriptReader keys(in);
  Told told;
  ScriptedTerminal terminal([&keys] { return keys.next(); }, &told);
  const ProgramOutcome outcome = run_streamed(terminal);
  EXPECT_EQ(outcome.final_screen, recorded->outcome.final_screen);
  EXPECT_TRUE(told.text == expected.text) << "the told run differs from the recorded one";
  EXPECT_TRUE(terminal.tones().empty());
}

TEST(StreamedScript, AKeyThatCannotBeReadEndsTheInputAndSaysWhy) {
  std::istringstream in("abc\n<Foo>q");
  KeyScriptReader keys(in);
  ScriptedTerminal terminal([&keys] { return keys.next(); }, nullptr);
  EXPECT_EQ(run_streamed(terminal).ending, ProgramOutcome::Ending::input_ended);
  EXPECT_EQ(terminal.script_error(), "key script line 2: unknown key <Foo>");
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
