// The answers kept with a return: what the recorder keeps of the keys a
// person pressed, the key script written from it, and that running that
// script gives the same return again.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "answers_notation/notation.h"
#include "federal/general_interview.h"
#include "harness.h"
#include "interview_keys.h"
#include "screen/dialogue.h"
#include "shell/answers_file.h"
#include "shell/end_menu.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "shell/save_return.h"
#include "special/special_interview.h"

namespace quill {
namespace {

using testing::StartUpAndOneReturn;
using testing::FailingDrives;
using testing::StepHarness;
using Ending = StepHarness::Ending;

std::string script_of(StepHarness& h) {
  return answers_script(h.session().console.answers(), {"C:SMITH.TAX", "SMITH.KEYS"});
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Page 1 typed with corrections: line 101 typed over after Backspace, line
// 104 after Shift+Esc erased a first try, line 113 corrected with Left, a
// rental loss, Enter as the "no" to Schedule 3, and ignored keys nowhere.
constexpr std::string_view kPage1WithCorrections =
    "abcg"
    "45000<Bksp><Bksp><Bksp><Bksp><Bksp>35210.37\n"
    "\n"
    "999<S-Esc>1200\n"
    "12<Left>5\n"
    "\n\n\n\n\n"
    "n-1500\n"
    "<Enter>"
    "\n\n\n4000\n\n\n\n\n\n\n\n"
    "xx35210.37\n1000\nx";

TEST(AnswersFile, PageOneIsWrittenAsAnswersWithTheirCaptions) {
  StepHarness h(kPage1WithCorrections, false);
  h.run(StartUpAndOneReturn);
  const std::vector<std::string> lines = lines_of(script_of(h));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "<# QUILL: the answers given for the return saved as C:SMITH.TAX.>");
  EXPECT_EQ(lines[5], "<#     quill-replay SMITH.KEYS>");

  // The intro pages, the menu choice, then line 101 as finally typed.
  EXPECT_EQ(lines[7],
            "<Space><Space><Space><# the introduction pages, one key each>"
            "g<# ‹G›   -  Ontario T1 General form calculations>"
            "35210.37<# from Box 14 on all T4 slips     (line 101)>");
  EXPECT_EQ(lines[8], "0<# Commissions from T4 slip          (line 102)>");
  EXPECT_EQ(lines[9], "1200<# Other employment income           (line 104)>");
  EXPECT_EQ(lines[10].substr(0, 3), "15<");
  // A single key in front of the next answer, with its question.
  const std::string schedule5 =
      "n<# Complete Schedule 5 - Investment Income ?                Y or N>-1500<#";
  EXPECT_EQ(lines[16].substr(0, schedule5.size()), schedule5);
  EXPECT_EQ(lines[17].substr(0, 55),
            "<Enter><# Complete Schedule 3 - Capital property ?     ");
  EXPECT_EQ(lines[lines.size() - 3],
            "x<# [ Press any key to continue ]>x<# [ Press any key to continue ]>"
            "35210.37<# Pensionable earnings from employment>");
  // The last key (under Schedule 8) ends the file without a line end.
  EXPECT_EQ(lines.back(), "x<# [ Press any key to continue ]>");
}

TEST(AnswersFile, ReplayingItGivesTheSameReturnAndTheSameFile) {
  // Pages 2 to 4 answered with Enter and N, so that the return runs to its end.
  StepHarness typed(std::string(kPage1WithCorrections) + testing::Page2Keys{}.script() +
                        testing::Page3Keys{}.script() + testing::Page4Keys{}.script(),
                    false);
  ASSERT_EQ(typed.run(StartUpAndOneReturn), Ending::returned);
  const std::string script = script_of(typed);

  StepHarness replayed(script, false);
  ASSERT_EQ(replayed.run(StartUpAndOneReturn), Ending::returned);
  EXPECT_EQ(replayed.terminal().steps_left(), 0u);
  const TaxReturn& a = typed.ret();
  const TaxReturn& b = replayed.ret();
  using Field = double TaxReturn::*;
  const Field fields[] = {&TaxReturn::line101, &TaxReturn::line104, &TaxReturn::line113,
                          &TaxReturn::line126, &TaxReturn::line135, &TaxReturn::line150,
                          &TaxReturn::sched8_employee_contributions};
  for (Field field : fields) EXPECT_EQ(b.*field, a.*field);
  EXPECT_EQ(b.line101, 35210.37);
  EXPECT_EQ(b.line113, 15);
  EXPECT_EQ(b.line150, 1200 + 35210.37 + 15 - 1500 + 4000);
  EXPECT_EQ(b.sched8_employment_earnings, 35210.37);
  // The replay's own answers are the same answers.
  EXPECT_EQ(script_of(replayed), script);
}

// One typed text answer, read the way the name questions read it.
struct TypedText {
  std::string item;
  std::string line;
};
TypedText type_text(std::string_view script) {
  StepHarness h(script);
  std::string item;
  h.run([&](Session& s) { item = s.console.input_text("Name of child  >"); });
  const auto& answers = h.session().console.answers().answers();
  return {item, answers.empty() ? "<nothing recorded>" : answers.back().line};
}

TEST(AnswersFile, TypedTextComesBackExactly) {
  struct Case {
    const char* keys;
    const char* line;
  };
  const Case cases[] = {
      {"Smith, John\n", "Smith, John"},
      {"\"O'Neil, Mary\"\n", "\"O'Neil, Mary\""},
      {"Ann<lt>B>C\n", "Ann<B>C"},
      {"<lt># no comment>\n", "<# no comment>"},
      {"  Ré mi  \n", "  Ré mi  "},
      {"Jo<Bksp><Bksp>JOAN\n", "JOAN"},
      {"   \n", "   "},
      {"\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const TypedText typed = type_text(c.keys);
    EXPECT_EQ(typed.line, c.line);

    AnswerRecorder recorder;
    recorder.record_line(typed.line, false, "Name of child");
    const std::string script = answers_script(recorder, {"LAST.TAX", "LAST.KEYS"});
    const TypedText again = type_text(script);
    EXPECT_EQ(again.item, typed.item);
    // Blanks alone read as an empty answer, and are written as one.
    EXPECT_EQ(again.line, typed.line.find_first_not_of(' ') == std::string::npos ? "" : typed.line);
  }
}

// Any mix of typed lines and single keys, with captions full of the
// script's own signs, reads back as the same answers.
TEST(AnswersFile, AnyAnswersReadBackAsThemselves) {
  const std::u32string line_chars = U"ab <>#\"',;:$.-1é";
  const Key keys[] = {Key::character(U'y'), Key::character(U'N'), Key::character(U'<'),
                      Key::character(U'>'), Key::character(U'#'), Key::character(U' '),
                      Key::character(ascii::enter), Key::extended(scan::f1),
                      Key{ascii::esc, 0, true, false, false}, Key::character(25)};
  unsigned seed = 1992;
  const auto next = [&](unsigned below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % below;
  };
  const auto text = [&](std::size_t longest) {
    std::string out;
    for (std::size_t n = next(static_cast<unsigned>(longest) + 1); n > 0; --n)
      append_utf8(out, line_chars[next(static_cast<unsigned>(line_chars.size()))]);
    return out;
  };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    AnswerRecorder typed;
    for (int n = static_cast<int>(next(8)); n > 0; --n) {
      if (next(2) == 0) {
        // Only a number is ever taken as an amount.
        if (next(2) == 0) {
          typed.record_line(std::string(next(3), ' ') + std::to_string(next(100000)), true, text(20));
        } else {
          typed.record_line(text(12), false, text(20));
        }
      } else {
        Screen question;
        for (char32_t ch : from_utf8(text(30))) question.put(ch, colour::grey);
        typed.record_key(keys[next(std::size(keys))], question);
      }
    }
    const std::string script = answers_script(typed, {"LAST.TAX", "LAST.KEYS"});
    StepHarness replayed(script);
    replayed.run([&](Session& s) {
      for (const Answer& a : typed.answers()) {
        if (a.kind == Answer::Kind::key) {
          s.console.wait_key();
        } else if (a.amount) {
          s.console.input_amount();
        } else {
          s.console.input_text();
        }
      }
    });
    EXPECT_EQ(replayed.terminal().steps_left(), 0u) << script;
    const auto& again = replayed.session().console.answers().answers();
    ASSERT_EQ(again.size(), typed.answers().size()) << script;
    for (std::size_t i = 0; i < again.size(); ++i) {
      const Answer& a = typed.answers()[i];
      if (a.kind == Answer::Kind::key) {
        EXPECT_EQ(again[i].key, a.key) << script;
        EXPECT_EQ(last_key_text(again[i].key), last_key_text(a.key));
      } else if (a.line.find_first_not_of(' ') == std::string::npos) {
        EXPECT_EQ(again[i].line, a.amount ? "0" : "") << script;  // blanks read as nothing
      } else {
        EXPECT_EQ(again[i].line, a.line) << script;
      }
    }
  }
}

// Shift+">" has no notation of its own; it is kept as the key wait_key
// made of it.
TEST(AnswersFile, AKeyWithoutNotationIsKeptAsWhatItAnswered) {
  AnswerRecorder typed;
  typed.record_key(Key{U'>', 0, true, false, false}, Screen{});
  const std::string script = answers_script(typed, {"LAST.TAX", "LAST.KEYS"});
  const std::vector<ScriptStep> steps = parse_key_script(script);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(last_key_text(steps[0].key), ">");
}

TEST(AnswersFile, AChoiceKeepsOnlyTheLetterItTookWithItsMenuLine) {
  StepHarness h("x<F1><S-Esc>s");
  h.run([](Session& s) {
    text_row(s, "End of calculations", 6);
    menu_line(s, 26, "S", ">   SAVE data to disk");
    menu_line(s, 26, "M", ">   MAIN MENU (saves data as LAST.TAX)");
    choose_letter(s, "SPTM");
  });
  const auto& answers = h.session().console.answers().answers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].key.ch, U's');
  EXPECT_EQ(script_comment(answers[0].asked), "<# ‹S›   SAVE data to disk>");
  // The question it answered is the menu's, whichever letter was taken.
  EXPECT_EQ(answers[0].question, "<M>   MAIN MENU (saves data as LAST.TAX)");
}

TEST(AnswersFile, EscAndAnAbandonedPassLeaveNothing) {
  // Line 101 typed, then Esc inside line 102: back at the menu, whose pass
  // starts a fresh record; the script ends there.
  StepHarness h("abcg100\n5<Esc>\ny", false);
  h.run([](Session& s) {
    StartUp(s);
    MainLoop(s);
  });
  EXPECT_TRUE(h.session().console.answers().answers().empty());
  EXPECT_EQ(h.session().console.answers().start_up_keys(), 3);

  // Esc at a key read is not an answer either.
  StepHarness at_key("<Esc>");
  EXPECT_EQ(at_key.run([](Session& s) { s.console.wait_key(); }), Ending::escaped);
  EXPECT_TRUE(at_key.session().console.answers().answers().empty());
}

// The answers go beside the data file in the same save, through the same
// error handler; a key read on an error screen is no answer.
TEST(AnswersFile, SavedBesideTheDataFileUnderTheErrorHandler) {
  StepHarness h("1500\n" "x");
  h.drives().add_drive('D');
  h.drives().fail_call(FailingDrives::Operation::replace, 2, EROFS);
  EXPECT_EQ(h.run([](Session& s) {
              s.ret.line101 = entry_row(s, "Employment income");
              s.ret.data_file_name = "D:HUSBAND.TAX";
              SaveReturn(s);
            }),
            Ending::returned);
  ASSERT_NE(h.seen_showing("DISK IS WRITE PROTECTED"), nullptr);
  const auto& files = *h.drives().files('D');
  ASSERT_EQ(files.count("HUSBAND.KEYS"), 1u);
  const std::vector<std::string> lines = lines_of(files.at("HUSBAND.KEYS"));
  EXPECT_EQ(lines.front(), "<# QUILL: the answers given for the return saved as D:HUSBAND.TAX.>");
  EXPECT_EQ(lines[5], "<#     quill-replay D/HUSBAND.KEYS>");
  EXPECT_EQ(lines.back(), "1500<# Employment income>");
  EXPECT_TRUE(files.at("HUSBAND.KEYS").ends_with(">\n"));

  // The answers are saved with the data file: a full disk at either leaves
  // the earlier return with its own answers.
  for (const int failing_write : {1, 2}) {
    StepHarness full("x");
    full.ret().data_file_name = "LAST.TAX";
    full.drives().files_of('C') = {{"LAST.TAX", "earlier return"}, {"LAST.KEYS", "earlier answers"}};
    full.drives().fail_call(FailingDrives::Operation::replace, failing_write, ENOSPC);
    EXPECT_EQ(full.run(SaveReturn), Ending::escaped);
    ASSERT_NE(full.seen_showing("DISK IS FULL"), nullptr);
    const auto& kept = *full.drives().files('C');
    EXPECT_EQ(kept.at("LAST.TAX"), "earlier return") << failing_write;
    EXPECT_EQ(kept.at("LAST.KEYS"), "earlier answers") << failing_write;
  }
}

TEST(AnswersFile, NamedAfterTheDataFile) {
  EXPECT_EQ(answers_file_name("C:HUSBAND.TAX"), "C:HUSBAND.KEYS");
  EXPECT_EQ(answers_file_name("LAST.TAX"), "LAST.KEYS");
  EXPECT_EQ(answers_file_name("E:.TAX"), "E:.KEYS");
  EXPECT_EQ(answers_file_path("C:HUSBAND.KEYS"), "HUSBAND.KEYS");
  EXPECT_EQ(answers_file_path("LAST.KEYS"), "LAST.KEYS");
  EXPECT_EQ(answers_file_path("A:WIFE.KEYS"), "A/WIFE.KEYS");

  // The command line in the file's first lines quotes a name with blanks.
  const AnswerRecorder none;
  EXPECT_NE(answers_script(none, {"C:MY SON'S.TAX", "MY SON'S.KEYS"})
                .find("<#     quill-replay 'MY SON'\\''S.KEYS'>"),
            std::string::npos);
}

// The command line of the file's first lines, given to a real shell, names
// the file itself, whatever characters the typed name brought along; the
// comment it stands in can hold neither "<" nor ">".
TEST(AnswersFile, ItsCommandLineNamesTheFileInAShell) {
  const AnswerRecorder none;
  for (const std::string name :
       {"SMITH.KEYS", "D/MY SON'S.KEYS", "A\"B<C>.KEYS", "<>.KEYS", "50% 'X'.KEYS", "E/%S<'>.KEYS"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = lines_of(answers_script(none, {"C:X.TAX", name}));
    const std::string prefix = "<#     quill-replay ";
    ASSERT_TRUE(lines.at(5).starts_with(prefix));
    ASSERT_TRUE(lines.at(5).ends_with(">"));
    const std::string word = lines[5].substr(prefix.size(), lines[5].size() - prefix.size() - 1);
    EXPECT_EQ(word.find_first_of("<>"), std::string::npos);

    const std::string command = "printf '%s' " + word;
    FILE* shell = popen(command.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string named;
    char buffer[256];
    while (const std::size_t got = fread(buffer, 1, sizeof buffer, shell)) named.append(buffer, got);
    EXPECT_EQ(pclose(shell), 0);
    EXPECT_EQ(named, name);
  }
}

}  // namespace
}  // namespace quill
