// `quill FILE.KEYS`: an answers file named on the command line, run in
// memory after the intro pages and handed over at the question after its
// last answer, exactly as a straight run shows it there; a saved return's
// answers at its end-of-calculation menu; and a file that gives nothing to
// take up said in one line before the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "console/answers_journal.h"
#include "folder.h"
#include "harness.h"
#include "platform/folder_drives.h"
#include "platform/journal_file.h"
#include "shell/answers_taken_up.h"
#include "shell/program.h"
#include "special_keys.h"

namespace quill {
namespace {

using testing::find_row;
using testing::Folder;
using testing::row_of;
using testing::SpecialKeys;

constexpr std::string_view kIntro = "abc";

struct Shown {
  std::vector<ScriptedTerminal::Snapshot> screens;
  const Screen& last() const { return screens.back().screen; }
};

// The whole program on `keys`, taking up `given` (none: a plain start), on
// `drives`, its journal in `journal_folder` when one is given.
Shown run(std::string_view keys, const GivenAnswers* given, Drives& drives, const Folder* journal_folder = nullptr) {
  ScriptedTerminal terminal(parse_key_script(keys));
  FixedClock clock;
  NoShell shell;
  MemoryPrinter printer;
  Platform platform{terminal, clock, shell, printer, drives};
  std::optional<AnswersJournal> journal;
  if (journal_folder != nullptr) journal.emplace(journal_folder->path());
  RunProgram(platform, journal ? &*journal : nullptr, given);
  return {terminal.snapshots()};
}

GivenAnswers given(std::string content) { return {"SMITH.KEYS", std::move(content), {}}; }

bool lists(const Screen& list, std::string_view amount) {
  for (int r = 2; r <= Screen::kRows; ++r)
    if (row_of(list, r).ends_with(amount)) return true;
  return false;
}

TEST(AnswersTakenUp, UnfinishedAnswersGoOnAtTheQuestionAfterTheLast) {
  // An answers file as a person keeps one: comments, single keys in front
  // of the next answer, an empty amount written 0.
  const GivenAnswers unfinished = given(
      "<# The answers of a return that was not saved.>\n"
      "abcS20000<# Employment income (line 101)>\n"
      "0<# Other employment income (line 104)>\n"
      "5<# Old age Security pension (line 113)>\n");
  MemoryDrives drives;
  Folder journal;
  const Shown taken = run(kIntro, &unfinished, drives, &journal);
  // The screen of a straight run of the same keys, line 104's 0 and all.
  const Shown straight = run(unfinished.content, nullptr, drives);
  EXPECT_EQ(taken.last(), straight.last()) << taken.last().text();

  // The return taken up is kept in a journal like any other from there.
  const std::vector<FoundJournal> journals = JournalFile::found_in(journal.path());
  ASSERT_EQ(journals.size(), 1u);
  EXPECT_NE(journal.read(journals[0].name).find("20000"), std::string::npos);

  const Shown listed = run(std::string(kIntro) + "<F2>", &unfinished, drives);
  EXPECT_NE(row_of(listed.last(), 1).find("ANSWERS GIVEN TO THIS RETURN"), std::string::npos);
  EXPECT_TRUE(lists(listed.last(), "20000"));
  EXPECT_TRUE(lists(listed.last(), "5"));
}

TEST(AnswersTakenUp, ASavedReturnsAnswersOpenItAtItsEndMenuReadyToSaveAgain) {
  SpecialKeys k;
  k.amounts = {{101, "30000"}, {437, "5000"}};
  k.end = "s\nSMITH\n";
  MemoryDrives drives;
  run("abcs" + k.script(), nullptr, drives);
  const std::string saved = drives.read_file("SMITH.TAX");
  const GivenAnswers answers = given(drives.read_file("SMITH.KEYS"));
  ASSERT_NE(answers.content.find("<# Saved "), std::string::npos) << "stamped";

  // The end-of-calculation menu as a straight run of the same answers
  // shows it when its S is read.
  const Shown taken = run(kIntro, &answers, drives);
  const Shown straight = run(answers.content, nullptr, drives);
  const auto at_choice = std::find_if(straight.screens.begin(), straight.screens.end(), [](const auto& shot) {
    return shot.answer == "s" && find_row(shot.screen, "End of calculations") != 0;
  });
  ASSERT_NE(at_choice, straight.screens.end());
  EXPECT_EQ(taken.last(), at_choice->screen) << taken.last().text();

  const Shown listed = run(std::string(kIntro) + "<F2>", &answers, drives);
  EXPECT_TRUE(lists(listed.last(), "5000")) << listed.last().text();

  // Saved again under its name, it is the same return.
  run(std::string(kIntro) + "s\nSMITH\n", &answers, drives);
  EXPECT_EQ(drives.read_file("SMITH.TAX"), saved);
}

TEST(AnswersTakenUp, SaysInOneLineWhyNothingIsTakenUpThenGoesToTheMainMenu) {
  MemoryDrives drives;
  SpecialKeys k;
  k.end = "s\nSMITH\n";
  run("abcs" + k.script(), nullptr, drives);
  const std::string first_keys = drives.read_file("SMITH.KEYS");
  k.amounts = {{101, "100"}};
  run("abcs" + k.script(), nullptr, drives);  // saved again, with another return

  struct Case {
    GivenAnswers given;
    std::string line;
  };
  const Case cases[] = {
      {{"NONE.KEYS", {}, "NONE.KEYS is not in /home/jane"}, "NONE.KEYS cannot be read: NONE.KEYS is not in /home/jane"},
      {given("abcs1000\n<Foo>\n"), "SMITH.KEYS is not a file of answers: key script line 2: unknown key <Foo>"},
      {given("abcr"), "SMITH.KEYS holds no answers of a return"},
      {given(""), "SMITH.KEYS holds no answers of a return"},
      {given(first_keys), "These answers belong to another save of C:SMITH.TAX, made 04-30-1993 12:00:00."},
  };
  for (const Case& c : cases) {
    const Shown said = run(kIntro, &c.given, drives);
    const int row = find_row(said.last(), c.line);
    EXPECT_NE(row, 0) << c.line << "\n" << said.last().text();
    EXPECT_NE(find_row(said.last(), "[ Press any key to continue ]"), 0);
    EXPECT_NE(find_row(run(std::string(kIntro) + "x", &c.given, drives).last(), "MAIN  MENU"), 0) << c.line;
  }
}

TEST(AnswersTakenUp, ReadsOnlyAPlainFileByItsPath) {
  Folder folder;
  folder.write("SMITH.KEYS", "abcS20000\n");
  EXPECT_EQ(ReadGivenAnswers(folder.path() + "/SMITH.KEYS").content, "abcS20000\n");
  EXPECT_EQ(ReadGivenAnswers(folder.path()).unreadable, "it is a folder, not a file");
  const GivenAnswers missing = ReadGivenAnswers(folder.path() + "/NONE\x1b[2J.KEYS");
  EXPECT_EQ(missing.name, folder.path() + "/NONE?[2J.KEYS");
  EXPECT_NE(missing.unreadable.find("is not in"), std::string::npos) << missing.unreadable;
}

}  // namespace
}  // namespace quill
