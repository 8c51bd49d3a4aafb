// The journal: the answers of a return on disk as they are given, removed
// once the return is saved or abandoned, and a journal left by a closed
// QUILL read back, offered at the next start and taken up again or kept
// as an answers file.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <vector>

#include "console/answers_journal.h"
#include "folder.h"
#include "harness.h"
#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/fake_drives.h"
#include "platform/fake_printer.h"
#include "platform/journal_file.h"
#include "answers_notation/notation.h"
#include "platform/scripted_terminal.h"
#include "shell/program.h"
#include "shell/read_back_answers.h"
#include "shell/unsaved_returns.h"

namespace quill {
namespace {

using testing::Folder;

// A T1 SPECIAL with every amount empty and every question answered no, up
// to the end-of-calculation menu.
constexpr std::string_view kZeroSpecial =
    "s\n\n\n\n\n\n\n\nn\n\n\n\n\n\n\n\n\n\n\n\n\n\nxnnnn\n\n\nnn\n\n\n\nxxnnx\n\nx\n\nnx\n";

// The whole program on `keys` (the intro pages first) with its journal in
// `folder`, saving to `drives`; the screens at its key reads.
ProgramOutcome run_with_journal(const Folder& folder, std::string_view keys, FakeDrives& drives,
                                std::vector<ScriptedTerminal::Snapshot>* screens = nullptr) {
  ScriptedTerminal terminal(parse_key_script(keys));
  FixedClock clock;
  FakeShell shell;
  FakePrinter printer;
  Platform platform{terminal, clock, shell, printer, drives};
  AnswersJournal journal(folder.path());
  ProgramOutcome outcome = RunProgram(platform, &journal);
  if (screens != nullptr) *screens = terminal.snapshots();
  return outcome;
}

ProgramOutcome run_with_journal(const Folder& folder, std::string_view keys) {
  FakeDrives drives;
  return run_with_journal(folder, keys, drives);
}

std::vector<std::string> journals_in(const Folder& folder) {
  std::vector<std::string> found;
  for (const FoundJournal& j : JournalFile::found_in(folder.path())) found.push_back(j.name);
  return found;
}

// A journal's answers, without the zeros of the room kept after them.
std::string journal_text(const Folder& folder) {
  const std::vector<std::string> found = journals_in(folder);
  if (found.size() != 1) return "(" + std::to_string(found.size()) + " journals)";
  std::string text = folder.read(found[0]);
  text.resize(std::min(text.size(), text.find('\0')));
  return text;
}

std::string row_text(const Screen& screen, int row) {
  std::string text = screen.row_text(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(Journal, HoldsEveryAnswerBeforeTheNextQuestionIsShown) {
  // Ended at line 113's prompt: the journal as it stood when it was shown.
  Folder folder;
  run_with_journal(folder, "abcG35000\n\n77\n");
  EXPECT_EQ(journal_text(folder),
            "<# QUILL: the answers of a return not saved yet, kept as they are given, so that>\n"
            "<# QUILL can take the return up again when it next starts in this folder.>\n"
            "<Space><Space><Space><# the introduction pages, one key each>"
            "G<# ‹G›   -  Ontario T1 General form calculations>"
            "35000<# from Box 14 on all T4 slips     (line 101)>\n"
            "<# Commissions from T4 slip          (line 102)>\n"
            "\n"
            "77<# Other employment income           (line 104)>\n");
  // Its permissions: the owner's alone.
  struct stat info {};
  ASSERT_EQ(stat((folder.path() + "/" + journals_in(folder)[0]).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Journal, ComesAndGoesWithTheReturn) {
  struct Case {
    std::string_view what;
    std::string keys;
    bool kept;
  };
  const std::string special(kZeroSpecial);
  const std::vector<Case> cases = {
      {"the main menu's key alone is no answer of a return", "abcG", false},
      {"help and a retrieval hold no return", "abcHxxxxxxR\n", false},
      {"the interview's first answer", "abcG1\n", true},
      {"at the end-of-calculation menu", "abc" + special, true},
      {"at the drive question after S", "abc" + special + "s", true},
      {"saved with S", "abc" + special + "s\nSMITH\n", false},
      {"saved with M as LAST.TAX", "abc" + special + "m", false},
      {"saved with T", "abc" + special + "t\nSMITH\n", false},
      {"saved with P, at the printer prompt", "abc" + special + "p\nSMITH\n", false},
      {"Esc and Y", "abcG1\n<Esc><Enter>y", false},
      {"Esc and N: the return goes on", "abcG1\n<Esc><Enter>n", true},
      {"Esc and Y, then another return begun", "abcG1\n<Esc><Enter>yS2\n", true},
  };
  for (const Case& c : cases) {
    Folder folder;
    run_with_journal(folder, c.keys);
    EXPECT_EQ(journals_in(folder).size(), c.kept ? 1u : 0u) << c.what;
  }
}

TEST(Journal, ASaveThatFailsLeavesItAsAtTheChoice) {
  const std::string to_end_menu = "abc" + std::string(kZeroSpecial);
  Folder before;
  run_with_journal(before, to_end_menu);
  // The save fails (a full disk): a key at the error screen goes back to
  // the choices, and the answers of the attempt are forgotten.
  Folder after;
  FakeDrives full;
  full.set_space(10);
  run_with_journal(after, to_end_menu + "s\nSMITH\nx", full);
  EXPECT_EQ(journal_text(after), journal_text(before));
}

TEST(Journal, ACorrectionUnderWayKeepsTheReturnAsItStoodBefore) {
  const auto page_1 = [](std::string_view line101) {
    return "abcG" + std::string(line101) + "\n\n\n\n\n\n\n\n\nn\nn\n\n\n\n\n\n\n\n\n\n\nx";
  };
  Folder before;
  run_with_journal(before, page_1("35000"));
  // F2 at the prompt that ends page 1, line 101 chosen: the run still holds
  // the later answers, and the journal the return as it was.
  const std::string corrected = page_1("35000") + "<F2><Home><Enter>";
  Folder during;
  run_with_journal(during, corrected);
  EXPECT_EQ(journal_text(during), journal_text(before));
  // Once the run has given them all, the journal is the corrected return's,
  // as if typed straight.
  Folder after;
  run_with_journal(after, corrected + "<Bksp><Bksp><Bksp><Bksp><Bksp>40000\n");
  Folder straight;
  run_with_journal(straight, page_1("40000"));
  EXPECT_EQ(journal_text(after), journal_text(straight));
}

// --- a journal read back --------------------------------------------------

std::string whole_journal(std::string_view body) { return journal_header() + std::string(body); }

TEST(Journal, IsReadBackUpToItsLastWholeAnswer) {
  const std::string start = "<Space><Space><Space><# the introduction pages, one key each>G<# ‹G›   -  x>";
  struct Case {
    std::string_view what;
    std::string body;
    int answers;  // -1: none whole, nothing to offer
  };
  const std::vector<Case> cases = {
      {"two whole answers", start + "35000<# (line 101)>\n12<# (line 102)>\n", 2},
      {"cut in a typed line: no Enter yet", start + "35000<# (line 101)>\n12", 1},
      {"cut in a comment", start + "35000<# (line 101)>\n12<# (line 1", 1},
      {"cut in a key's name", start + "35000<# (line 101)>\n<Spa", 1},
      {"damaged: a name no key has, and what follows it", start + "35000<# (line 101)>\n<Bogus>12\n", 1},
      {"the main menu's key alone", start, -1},
      {"nothing but its header", "", -1},
      {"bytes that are no script", "\xff\xfe<<<", -1},
  };
  for (const Case& c : cases) {
    const std::optional<UnsavedReturn> unsaved = ReadJournal(whole_journal(c.body));
    if (c.answers < 0) {
      EXPECT_FALSE(unsaved) << c.what;
      continue;
    }
    ASSERT_TRUE(unsaved) << c.what;
    EXPECT_EQ(unsaved->answers_given, static_cast<std::size_t>(c.answers)) << c.what;
    EXPECT_EQ(unsaved->form, "T1 GENERAL") << c.what;
  }
}

TEST(Journal, OneKilledDuringASaveAsksTheChoiceAgain) {
  // The journal as a save killed after its name was typed left it.
  Folder folder;
  run_with_journal(folder, "abc" + std::string(kZeroSpecial) + "s\n");
  const std::string at_drive = journal_text(folder);
  const std::optional<UnsavedReturn> unsaved = ReadJournal(at_drive + "SMITH<# Name of file>\n");
  ASSERT_TRUE(unsaved);
  EXPECT_EQ(unsaved->form, "T1 SPECIAL");
  // Up to the end-of-calculation menu, without its S.
  const std::vector<Answer>& answers = unsaved->answers.answers();
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().kind, Answer::Kind::line);
  EXPECT_EQ(ReadJournal(at_drive)->answers_given, unsaved->answers_given + 2) << "S and its drive";
}

// --- offered at the next start ---------------------------------------------

// A journal left in `folder` by a QUILL closed at the end of `keys`, its
// last answer given at `modified`.
std::string leave_journal(const Folder& folder, std::string_view keys, std::time_t modified) {
  Folder own;
  run_with_journal(own, keys);
  const std::string name = journals_in(own).at(0);
  folder.write(name, own.read(name));
  const std::string path = folder.path() + "/" + name;
  chmod(path.c_str(), 0600);
  const timespec times[2] = {{modified, 0}, {modified, 0}};
  utimensat(AT_FDCWD, path.c_str(), times, 0);
  return name;
}

TEST(Journal, OfferedNewestFirstAndTakenUpAtTheQuestionAfterItsLastAnswer) {
  Folder folder;
  leave_journal(folder, "abcG35000\n\n", 1000);        // older: line 104 next
  leave_journal(folder, "abcS20000\n\n5\n", 2000000);  // newer: line 113 next
  std::vector<ScriptedTerminal::Snapshot> screens;
  FakeDrives drives;
  run_with_journal(folder, "abcy", drives, &screens);
  ASSERT_GE(screens.size(), 5u);
  const Screen& offer = screens[3].screen;
  EXPECT_EQ(row_text(offer, 2), std::string(29, ' ') + "A RETURN WAS NOT SAVED");
  EXPECT_EQ(offer.row_cells(2)[29].colour, colour::yellow);
  const std::string moment = [] {
    const std::time_t when = 2000000;
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%m-%d-%Y %H:%M:%S", &local));
  }();
  EXPECT_EQ(row_text(offer, 6), "         Form                               T1 SPECIAL");
  EXPECT_EQ(row_text(offer, 7), "         Its last answer                    " + moment);
  EXPECT_EQ(row_text(offer, 8), "         Answers given                      3");
  EXPECT_EQ(row_text(offer, 10), "         Continue this return ?  Y or N");

  // Y: the SPECIAL's line 113 asked, as a straight run asks it, with the
  // cursor after its prompt; the older journal waits for the next start.
  std::vector<ScriptedTerminal::Snapshot> straight;
  Folder other;
  run_with_journal(other, "abcS20000\n\n5\n", drives, &straight);
  EXPECT_EQ(screens.back().screen, straight.back().screen);
  EXPECT_EQ(journals_in(folder).size(), 2u);

  // F2 there lists every answer.
  run_with_journal(folder, "abcy<F2>", drives, &screens);
  const Screen& list = screens.back().screen;
  EXPECT_NE(row_text(list, 1).find("ANSWERS GIVEN TO THIS RETURN"), std::string::npos);
  for (const char* amount : {"20000", "5"}) {
    bool listed = false;
    for (int r = 2; r <= Screen::kRows; ++r) listed = listed || row_text(list, r).ends_with(amount);
    EXPECT_TRUE(listed) << amount;
  }

  // N and N: that one goes, and the older one is offered after it.
  run_with_journal(folder, "abcnn", drives, &screens);
  EXPECT_EQ(row_text(screens.back().screen, 6), "         Form                               T1 GENERAL");
  EXPECT_EQ(journals_in(folder).size(), 1u);
}

TEST(Journal, HeldByARunningQuillIsNeitherOfferedNorTouched) {
  Folder folder;
  const std::string name = leave_journal(folder, "abcG35000\n", 1000);
  const std::string before = folder.read(name);
  const int held = open((folder.path() + "/" + name).c_str(), O_RDWR);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  std::vector<ScriptedTerminal::Snapshot> screens;
  FakeDrives drives;
  run_with_journal(folder, "abcnn", drives, &screens);
  EXPECT_NE(row_text(screens[3].screen, 3).find("MAIN  MENU"), std::string::npos);
  EXPECT_EQ(folder.read(name), before);
  close(held);
}

TEST(Journal, NoAndNoRemovesItNoAndYesKeepsItsAnswersAsAFile) {
  struct Case {
    std::string_view what;
    std::string keys;
    std::vector<std::string> left;  // the files of C: afterwards
  };
  const std::vector<Case> cases = {
      {"N and N", "abcnn", {}},
      {"N and Y", "abcnyx", {"UNSAVED1.KEYS"}},
      {"N and Y with UNSAVED1.KEYS taken", "abcnyx", {"UNSAVED1.KEYS", "UNSAVED2.KEYS"}},
  };
  for (const Case& c : cases) {
    Folder folder;
    leave_journal(folder, "abcG35000\n\n7\n", 1000);
    FakeDrives drives;
    if (c.left.size() == 2) drives.replace_file("unsaved1.keys", "mine");
    std::vector<ScriptedTerminal::Snapshot> screens;
    run_with_journal(folder, c.keys, drives, &screens);
    EXPECT_TRUE(journals_in(folder).empty()) << c.what;
    std::vector<std::string> files;
    for (const auto& [name, bytes] : *drives.files('C'))
      if (name.ends_with(".KEYS") || name.ends_with(".keys")) files.push_back(name);
    std::vector<std::string> expected = c.left;
    if (c.left.size() == 2) expected[0] = "unsaved1.keys";
    std::sort(files.begin(), files.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files, expected) << c.what;
    if (c.left.empty()) continue;
    const std::string name = c.left.back();
    bool named = false;
    for (const auto& shot : screens)
      for (int r = 1; r <= Screen::kRows; ++r)
        named = named || row_text(shot.screen, r).ends_with("Its answers are kept as C:" + name);
    EXPECT_TRUE(named) << c.what;
    // The file runs to the same answers as the journal, and says how to
    // run it.
    const std::string& kept = drives.files('C')->at(name);
    EXPECT_NE(kept.find("quill-replay " + name), std::string::npos) << c.what;
    const AnswersRun run = RunAnswersInMemory(parse_key_script(kept));
    ASSERT_EQ(run.answers.answers().size(), 4u) << c.what;
    EXPECT_EQ(run.answers.answers()[3].line, "7") << c.what;
  }
}

}  // namespace
}  // namespace quill
