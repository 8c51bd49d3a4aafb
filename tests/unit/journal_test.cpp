// The journal: the answers of a return on disk as they are given, removed
// once the return is saved or abandoned, and a journal left by a closed
// QUILL read back, offered at the next start and taken up again or kept
// as an answers file.

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "console/answers_journal.h"
#include "every_instant.h"
#include "failing_journal_calls.h"
#include "folder.h"
#include "golden.h"
#include "harness.h"
#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/journal_file.h"
#include "platform/memory_drives.h"
#include "platform/memory_printer.h"
#include "answers_notation/notation.h"
#include "platform/scripted_terminal.h"
#include "shell/program.h"
#include "shell/read_back_answers.h"
#include "shell/unsaved_returns.h"

namespace quill {
namespace {

using testing::ArmedCalls;
using testing::Folder;

// A T1 SPECIAL with every amount empty and every question answered no, up
// to the end-of-calculation menu.
constexpr std::string_view kZeroSpecial =
    "s\n\n\n\n\n\n\n\nn\n\n\n\n\n\n\n\n\n\n\n\n\n\nxnnnn\n\n\nnn\n\n\n\nxxnnx\n\nx\n\nnx\n";

// The whole program on `keys` (the intro pages first) with its journal in
// `folder`, saving to `drives`; the screens at its key reads.
// The whole program on `keys` keeping its answers in `journal`, which
// outlives it as the journal of a QUILL still running would.
ProgramOutcome run_keeping(AnswersJournal& journal, std::string_view keys, MemoryDrives& drives,
                           std::vector<ScriptedTerminal::Snapshot>* screens = nullptr) {
  ScriptedTerminal terminal(parse_key_script(keys));
  FixedClock clock;
  NoShell shell;
  MemoryPrinter printer;
  Platform platform{terminal, clock, shell, printer, drives};
  ProgramOutcome outcome = RunProgram(platform, &journal);
  if (screens != nullptr) *screens = terminal.snapshots();
  return outcome;
}

ProgramOutcome run_with_journal(const Folder& folder, std::string_view keys, MemoryDrives& drives,
                                std::vector<ScriptedTerminal::Snapshot>* screens = nullptr) {
  AnswersJournal journal(folder.path());
  return run_keeping(journal, keys, drives, screens);
}

ProgramOutcome run_with_journal(const Folder& folder, std::string_view keys) {
  MemoryDrives drives;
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
  // Its permissions: the owner's alone, read and written, whatever the
  // umask.
  struct stat info {};
  ASSERT_EQ(stat((folder.path() + "/" + journals_in(folder)[0]).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  Folder masked;
  const mode_t umask_was = umask(0277);
  run_with_journal(masked, "abcG35000\n");
  umask(umask_was);
  ASSERT_EQ(stat((masked.path() + "/" + journals_in(masked).at(0)).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u) << "under umask 0277";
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
  testing::FailingDrives full;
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

// The Ontario political contributions of the example return corrected
// from Y to N at the end menu: line 565's kept answer is never asked
// again, yet once the run is back with what the correction changed, the
// journal holds the corrected return, as if typed straight, not the one
// before the correction.
TEST(Journal, ACorrectionBackWithAnAnswerUnusedKeepsTheCorrectedReturn) {
  std::string typed = testing::example("general_return.keys");
  typed.resize(typed.rfind("xm"));
  typed += "x";  // up to the end-of-calculation menu
  std::string without = typed;
  without.replace(without.rfind("ny100\n"), std::string::npos, "nn" "x");  // the comments after it too
  Folder before;
  run_with_journal(before, typed);
  // The answer above line 565, N, the key under the credit form; the
  // script ends at what the correction changed.
  Folder after;
  run_with_journal(after, typed + "<F2><Up><Enter>" "n" "x");
  Folder straight;
  run_with_journal(straight, without);
  EXPECT_EQ(journal_text(after), journal_text(straight));
  EXPECT_NE(journal_text(after), journal_text(before));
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
  MemoryDrives drives;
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
  MemoryDrives drives;
  run_with_journal(folder, "abcnn", drives, &screens);
  EXPECT_NE(row_text(screens[3].screen, 3).find("MAIN  MENU"), std::string::npos);
  EXPECT_EQ(folder.read(name), before);
  close(held);
}

bool main_menu_at(const Screen& screen) { return row_text(screen, 3).find("MAIN  MENU") != std::string::npos; }

// What the next QUILL started in `folder` shows after its intro pages.
Screen shown_at_start(const Folder& folder) {
  std::vector<ScriptedTerminal::Snapshot> screens;
  MemoryDrives drives;
  run_with_journal(folder, "abc", drives, &screens);
  return screens.at(3).screen;
}

// A running QUILL holds its journal, whether it made it or took it up: a
// second QUILL in the folder neither offers nor touches it, and finds it
// locked.
TEST(Journal, ARunningQuillHoldsItsJournal) {
  for (const bool taken_up : {false, true}) {
    Folder folder;
    MemoryDrives drives;
    if (taken_up) leave_journal(folder, "abcG35000\n", 1000);
    AnswersJournal running(folder.path());
    run_keeping(running, taken_up ? "abcy7\n" : "abcG35000\n7\n", drives);
    ASSERT_TRUE(running.file_name()) << taken_up;
    const std::string name = *running.file_name();
    const std::string before = folder.read(name);
    EXPECT_TRUE(main_menu_at(shown_at_start(folder))) << taken_up;
    EXPECT_EQ(folder.read(name), before) << taken_up;
    const int other = open((folder.path() + "/" + name).c_str(), O_RDWR);
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), -1) << taken_up;
    EXPECT_EQ(errno, EWOULDBLOCK) << taken_up;
    close(other);
  }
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
    MemoryDrives drives;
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

// --- only the person's own journal, and only what it holds -----------------

// `body` run in a child process as the user nobody, for QUILL run by
// another user than the files' owner; its exit status, or -1 when no such
// child can be had here (not root, no user nobody).
int as_nobody(const std::function<int()>& body) {
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() != 0 || nobody == nullptr) return -1;
  constexpr int kCannotHere = 100;
  const pid_t child = fork();
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(kCannotHere);
    _exit(body());
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kCannotHere)
    return -1;
  return WEXITSTATUS(status);
}

// A file as lstat and a read see it, to tell that nothing touched it.
std::string looked_at(const Folder& folder, const std::string& name) {
  struct stat info {};
  const std::string path = folder.path() + "/" + name;
  if (lstat(path.c_str(), &info) != 0) return "(gone)";
  std::string seen = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid) + " " +
                     std::to_string(info.st_size) + " ";
  if (S_ISREG(info.st_mode)) seen += folder.read(name);
  if (S_ISLNK(info.st_mode)) seen += std::filesystem::read_symlink(path).string();
  return seen;
}

// Of all that bears a journal's name, QUILL offers, takes up and removes
// only the person's own journals: their own plain files of mode 0600 that
// begin with the journal's first line. The rest stays as it was, and the
// main menu follows the intro pages.
TEST(Journal, OnlyThePersonsOwnIsOfferedTakenUpOrRemoved) {
  const passwd* nobody = getpwnam("nobody");
  Folder elsewhere;
  const std::string whole = [&] {
    const std::string name = leave_journal(elsewhere, "abcG35000\n\n7\n", 1000);
    return elsewhere.read(name);
  }();
  struct Case {
    std::string_view what;
    bool needs_root;  // a file of another user
    std::function<void(const std::string& path)> plant;
  };
  const auto journal_as = [&](mode_t mode, uid_t owner) {
    return [&whole, mode, owner](const std::string& path) {
      std::ofstream(path, std::ios::binary) << whole;
      chmod(path.c_str(), mode);
      if (chown(path.c_str(), owner, owner) != 0) std::abort();
    };
  };
  const uid_t me = geteuid();
  const uid_t other = nobody != nullptr ? nobody->pw_uid : me;
  const std::vector<Case> cases = {
      {"another user's journal", true, journal_as(0600, other)},
      {"a journal others may read", false, journal_as(0644, me)},
      {"a journal others may write", false, journal_as(0666, me)},
      {"a file of one's own that is no journal",
       false,
       [](const std::string& path) {
         std::ofstream(path, std::ios::binary) << "my notes\n";
         chmod(path.c_str(), 0600);
       }},
      {"another user's file that is no journal",
       true,
       [other](const std::string& path) {
         std::ofstream(path, std::ios::binary) << "nobody's own\n";
         chmod(path.c_str(), 0600);
         if (chown(path.c_str(), other, other) != 0) std::abort();
       }},
      {"a link to a journal",
       false,
       [&](const std::string& path) {
         const std::string target = elsewhere.path() + "/" + journals_in(elsewhere).at(0);
         if (symlink(target.c_str(), path.c_str()) != 0) std::abort();
       }},
      {"a pipe", false, [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
  };
  for (const Case& c : cases) {
    if (c.needs_root && (me != 0 || nobody == nullptr)) continue;
    Folder folder;
    const std::string name = ".quill-journal-NOBODY";
    c.plant(folder.path() + "/" + name);
    const std::string before = looked_at(folder, name);
    std::vector<ScriptedTerminal::Snapshot> screens;
    MemoryDrives drives;
    run_with_journal(folder, "abcy5\n", drives, &screens);
    EXPECT_TRUE(main_menu_at(screens.at(3).screen)) << c.what;
    EXPECT_TRUE(looked_at(folder, name) == before) << c.what << ": changed";
    EXPECT_EQ(folder.names(), std::vector<std::string>{name}) << c.what;
  }
  EXPECT_TRUE(elsewhere.read(journals_in(elsewhere).at(0)) == whole) << "the link's journal changed";
}

// QUILL run by nobody leaves alone root's journal, even one anybody may
// write, in a folder of nobody's own.
TEST(Journal, AnotherUsersJournalIsLeftAloneHoweverOpen) {
  Folder folder;
  const std::string name = leave_journal(folder, "abcG35000\n\n7\n", 1000);
  chmod((folder.path() + "/" + name).c_str(), 0666);
  const passwd* nobody = getpwnam("nobody");
  if (nobody != nullptr && geteuid() == 0) {
    ASSERT_EQ(chown(folder.path().c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  }
  const std::string before = looked_at(folder, name);
  const int status = as_nobody([&] { return main_menu_at(shown_at_start(folder)) ? 0 : 1; });
  if (status == -1) GTEST_SKIP() << "QUILL as another user needs root to run";
  EXPECT_EQ(status, 0) << "root's journal offered to nobody";
  EXPECT_TRUE(looked_at(folder, name) == before) << "changed";
}

// --- faults of the disk -----------------------------------------------------

// A read that fails at start-up is no end of the journal: it is neither
// removed, cut nor offered short, and the next start offers it whole.
TEST(Journal, ThatCannotBeReadIsLeftForALaterStart) {
  struct Case {
    std::string_view what;
    std::size_t at_most;  // the bytes each read gives
    int fails_at;         // the read that fails
  };
  const std::vector<Case> cases = {
      {"its first read fails", 0, 1},
      {"a read fails after a part was read", 100, 3},
  };
  for (const Case& c : cases) {
    Folder folder;
    const std::string name = leave_journal(folder, "abcG35000\n\n7\n", 1000);
    const std::string before = folder.read(name);
    {
      ArmedCalls failing({.folder = folder.path(), .pread_at_most = c.at_most, .pread_fails_at = c.fails_at,
                          .pread_error = EIO});
      std::vector<ScriptedTerminal::Snapshot> screens;
      MemoryDrives drives;
      run_with_journal(folder, "abcy5\n", drives, &screens);
      EXPECT_TRUE(main_menu_at(screens.at(3).screen)) << c.what;
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{name}) << c.what;
    EXPECT_TRUE(folder.read(name) == before) << c.what << ": changed";
    EXPECT_EQ(row_text(shown_at_start(folder), 8), "         Answers given                      3") << c.what;
  }
}

// A lock refused leaves no file behind; where the file system keeps no
// locks at all, the return has one journal all the same, written as it
// goes, and the next start offers it.
TEST(Journal, WhoseLockFailsLeavesNoFileBehind) {
  const std::string keys = "abc" + std::string(kZeroSpecial);
  Folder plain;
  run_with_journal(plain, keys);
  Folder refused;
  {
    ArmedCalls failing({.folder = refused.path(), .flock_error = EWOULDBLOCK});
    run_with_journal(refused, keys);
  }
  EXPECT_TRUE(refused.names().empty()) << refused.names().size() << " files left";

  Folder unlocked;
  {
    ArmedCalls failing({.folder = unlocked.path(), .flock_error = ENOLCK});
    run_with_journal(unlocked, keys);
    EXPECT_EQ(unlocked.names().size(), 1u);
    EXPECT_EQ(journal_text(unlocked), journal_text(plain));
    EXPECT_EQ(row_text(shown_at_start(unlocked), 6), "         Form                               T1 SPECIAL");
  }
}

// The resident size of this process, and its peak since the last reset,
// in KiB.
std::size_t resident_kib(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stoul(line.substr(field.size() + 1));
  return 0;
}

// A journal far larger than any return (1 GiB, sparse: damage, or a file
// made to look like one) is read only as far as its answers, offered up to
// its last whole answer, and taken up into a new journal of a return's
// size: the program's memory does not grow by the file's size, and the
// file is given no blocks.
TEST(Journal, FarLargerThanAnyReturnIsTakenUpAtItsRightSize) {
  Folder folder;
  const std::string name = leave_journal(folder, "abcG35000\n\n", 1000);
  const std::string path = folder.path() + "/" + name;
  {
    std::string held = journal_text(folder) + "12<# (line 1";  // cut in a comment
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << held;
  }
  ASSERT_EQ(truncate(path.c_str(), off_t{1} << 30), 0);
  EXPECT_EQ(row_text(shown_at_start(folder), 8), "         Answers given                      2");

  std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here
  const std::size_t resident = resident_kib("VmRSS:");
  MemoryDrives drives;
  run_with_journal(folder, "abcy7\n", drives);
  EXPECT_LT(resident_kib("VmHWM:") - resident, 64u * 1024) << "KiB more at the peak";

  const std::vector<std::string> journals = journals_in(folder);
  ASSERT_EQ(journals.size(), 1u);
  struct stat info {};
  ASSERT_EQ(stat((folder.path() + "/" + journals[0]).c_str(), &info), 0);
  EXPECT_LE(static_cast<std::size_t>(info.st_size), kLargestJournal);
  EXPECT_LE(info.st_blocks * 512, 1 << 20);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  Folder straight;
  run_with_journal(straight, "abcG35000\n\n7\n");
  EXPECT_EQ(journal_text(folder), journal_text(straight));
}

// What a damaged journal holds after its first zero is no answer: taken
// up, its room is zeros from its answers on, and the next answer is read
// back as the last.
TEST(Journal, DamageAfterItsAnswersIsNoAnswer) {
  Folder folder;
  const std::string name = leave_journal(folder, "abcG35000\n\n", 1000);
  std::string damage = std::string(1, '\0');
  for (int i = 0; i < 50; ++i) damage += "5<# (line 104)>\n";
  {
    std::fstream file(folder.path() + "/" + name, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(journal_text(folder).size()));
    file << damage;
  }
  MemoryDrives drives;
  run_with_journal(folder, "abcy7\n", drives);
  Folder straight;
  run_with_journal(straight, "abcG35000\n\n7\n");
  EXPECT_EQ(journal_text(folder), journal_text(straight));
  EXPECT_EQ(row_text(shown_at_start(folder), 8), "         Answers given                      3");
}

// The zeros of the room after the answers are no keys: a journal left at
// a Y or N question (which a zero would answer no) comes back at it.
TEST(Journal, LeftAtAYesOrNoQuestionComesBackThere) {
  const std::string keys = "abcG30000\n\n\n\n\n\n\n\n\n";  // line 101, eight lines empty: Schedule 5's question
  Folder folder;
  leave_journal(folder, keys, 1000);
  EXPECT_EQ(row_text(shown_at_start(folder), 8), "         Answers given                      9");
  std::vector<ScriptedTerminal::Snapshot> resumed, straight;
  MemoryDrives drives;
  run_with_journal(folder, "abcy", drives, &resumed);
  Folder other;
  run_with_journal(other, keys, drives, &straight);
  EXPECT_EQ(resumed.back().screen, straight.back().screen);
}

// --- a kill at any instant ----------------------------------------------------

// What the next start would make of a journal's content: the answers it
// offers, or that it offers none.
std::string offered_from(std::string_view content) {
  const std::optional<UnsavedReturn> unsaved = ReadJournal(content);
  return unsaved ? answers_body(unsaved->answers) : "(nothing offered)";
}

// The answers of a return as far as `keys` give them, as the recorder
// hands them to the journal.
AnswerRecorder answers_of(std::string_view keys) { return RunAnswersInMemory(parse_key_script(keys)).answers; }

// The journal's text for the answers `keys` give, as QUILL writes it.
std::string journal_of(std::string_view keys) {
  std::string text;
  for (const std::string& piece : journal_pieces(answers_of(keys))) text += piece;
  return text;
}

// A journal's file brought from one return's answers to the next, killed
// at any instant on the way, leaves the next start the old answers or the
// new, never others; and whatever bears a journal's name in the folder is
// a journal whole.
TEST(Journal, AKillAtAnyInstantLeavesTheOldAnswersOrTheNew) {
  struct Case {
    std::string_view what;
    std::string from, to;  // the keys of the answers before and after
    std::size_t keep;      // the bytes of the old text the write keeps
  };
  const std::string at_end_menu = "abc" + std::string(kZeroSpecial);
  const std::string header = journal_header();
  const auto common = [](const std::string& a, const std::string& b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
  };
  const std::vector<Case> cases = {
      {"the first answer", "", "abcG35000\n", 0},
      {"an answer added", "abcG35000\n\n", "abcG35000\n\n7\n", std::string::npos},
      {"the first answer changed, as by a correction", "abcG35000\n\n7\n", "abcG40000\n\n7\n", std::string::npos},
      {"written again whole, as after a write that failed", "abcG35000\n\n7\n", "abcG35000\n\n8\n", 0},
      {"a save's choices forgotten", at_end_menu + "s\n", at_end_menu, std::string::npos},
      {"the return abandoned: its header kept", "abcG35000\n\n7\n", "", header.size()},
  };
  for (const Case& c : cases) {
    const std::string from = c.from.empty() ? "" : journal_of(c.from);
    const std::string to = c.to.empty() ? header : journal_of(c.to);
    const std::size_t keep = c.keep != std::string::npos ? c.keep : common(from, to);
    Folder folder;
    std::optional<JournalFile> file;
    std::set<std::vector<std::string>> seen;  // the journals' texts at each instant
    std::vector<std::string_view> mapped;      // the journals in the folder, mapped here
    const auto unmap = [&] {
      for (std::string_view bytes : mapped) munmap(const_cast<char*>(bytes.data()), bytes.size());
      mapped.clear();
    };
    const long instants = testing::at_every_instant(
        [&] {
          if (!from.empty()) file = JournalFile::create(folder.path(), from);
        },
        [&] {
          if (file) file->write_from(keep, std::string_view(to).substr(keep));
          else file = JournalFile::create(folder.path(), to);
        },
        [&](bool after_system_call) {
          if (after_system_call) {
            unmap();
            for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
              if (!JournalFile::is_journal_name(entry.path().filename().string())) continue;
              const int fd = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
              struct stat info {};
              void* bytes = MAP_FAILED;
              if (fd >= 0 && fstat(fd, &info) == 0 && info.st_size > 0)
                bytes = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
              if (fd >= 0) close(fd);
              mapped.push_back(bytes == MAP_FAILED ? std::string_view()
                                                   : std::string_view(static_cast<const char*>(bytes),
                                                                      static_cast<std::size_t>(info.st_size)));
            }
          }
          std::vector<std::string> texts;
          for (std::string_view bytes : mapped) texts.emplace_back(bytes.substr(0, bytes.find('\0')));
          std::sort(texts.begin(), texts.end());
          seen.insert(std::move(texts));
        });
    unmap();
    if (instants < 0) GTEST_SKIP() << "no child process can be traced here";
    const std::set<std::string> allowed = {offered_from(from), offered_from(to)};
    for (const std::vector<std::string>& journals : seen) {
      if (journals.empty()) {
        EXPECT_TRUE(allowed.contains(offered_from(""))) << c.what << ": no journal at all";
      }
      for (const std::string& text : journals) {
        EXPECT_TRUE(begins_as_journal(text)) << c.what << ": a file half made, of " << text.size() << " bytes";
        EXPECT_TRUE(allowed.contains(offered_from(text))) << c.what << ": neither old nor new\n" << offered_from(text);
      }
    }
    EXPECT_GT(seen.size(), 1u) << c.what;
  }
}

}  // namespace
}  // namespace quill
