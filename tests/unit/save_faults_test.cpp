// A save in real folders that meets a fault or a stranger's file: once its
// commit record is made it stands, whatever fails in its tidying, which the
// next meeting of the name finishes; before that it changes nothing. A
// name it works under that something else already holds is in the way,
// and nothing QUILL did not make is renamed over or removed. What it makes
// is its owner's alone; what it replaces keeps its permissions.

#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "console/answers_journal.h"
#include "failing_calls.h"
#include "folder.h"
#include "harness.h"
#include "platform/folder_drives.h"
#include "platform/journal_file.h"
#include "shell/program.h"
#include "shell/save_return.h"
#include "special_keys.h"

namespace quill {
namespace {

using testing::failure_of;
using testing::Folder;
using testing::StepHarness;

// The three files of a save of HUSBAND by `writer`.
std::vector<FileToSave> save_of(const std::string& writer) {
  return {{"HUSBAND.TAX", writer + " return"}, {"HUSBAND.KEYS", writer + " answers"},
          {"HUSBAND.TXT", writer + " printout"}};
}

void expect_files(const Folder& folder, const std::vector<FileToSave>& files) {
  for (const FileToSave& file : files) EXPECT_EQ(folder.read(file.file), file.bytes) << file.file;
}

// The hidden names a save works under, found in `folder`.
std::vector<std::string> temporaries_in(const Folder& folder) {
  std::vector<std::string> found;
  for (const std::string& name : folder.names())
    if (name.find(".quill-") != std::string::npos && !name.ends_with(".quill-lock")) found.push_back(name);
  return found;
}

std::string full_path(const Folder& folder) {
  char resolved[PATH_MAX];
  return realpath(folder.path().c_str(), resolved);
}

// No fault is left chosen for the tests that follow.
struct NoFaultsAfter {
  ~NoFaultsAfter() { failing_calls_after_commit(""); }
};

// The calls after the commit record is made, in order: the folder's sync
// (open, fsync); the three new files put in (rename); the folder's sync
// again; the cleanup's look at the four names it left (lstat), the three
// earlier files removed (unlink), the folder's sync, and the record
// removed (unlink). A fault up to the last put-in undoes the save; from
// then on the save stands and only its tidying waits. Where undoing it
// fails too, the record stays and the save stands all the same.
TEST(SaveFaults, AfterTheCommitRecordTheSaveStands) {
  const NoFaultsAfter reset;
  enum class Outcome { failed, stands };
  struct Case {
    const char* what;
    const char* faults;
    Outcome outcome;
    int error = EIO;  // the first fault's, which a save that stands gives as the cause
  };
  const Case cases[] = {
      {"opening the folder to sync the record", "open 1 EIO", Outcome::failed},
      {"syncing the record", "fsync 1 EIO", Outcome::failed},
      {"putting the data file in", "rename 1 EIO", Outcome::failed},
      {"putting the answers in", "rename 2 ENOSPC", Outcome::failed},
      {"putting the answers in, then taking the data file back", "rename 2 EIO rename 3 EIO", Outcome::stands},
      {"putting the data file in, then removing the record", "rename 1 EIO unlink 1 EIO", Outcome::stands},
      {"opening the folder once all are in", "open 2 ENOSPC", Outcome::stands, ENOSPC},
      {"syncing the folder once all are in", "fsync 2 EIO", Outcome::stands},
      {"looking at the first name left", "lstat 1 EIO", Outcome::stands},
      {"looking at the second name left", "lstat 2 EIO", Outcome::stands},
      {"looking at the third name left", "lstat 3 EIO", Outcome::stands},
      {"looking at the fourth name left", "lstat 4 EIO", Outcome::stands},
      {"removing the first earlier file", "unlink 1 EIO", Outcome::stands},
      {"removing the last earlier file", "unlink 3 ENOSPC", Outcome::stands, ENOSPC},
      {"syncing the folder before the record goes", "fsync 3 EIO", Outcome::stands},
      {"removing the record", "unlink 4 EIO", Outcome::stands},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    FolderDrives drives(folder.path());
    const std::vector<FileToSave> earlier = save_of("earlier"), later = save_of("later");
    drives.save_files(earlier);
    const int faults = failing_calls_after_commit(c.faults);
    Saved saved;
    const int failure = failure_of([&] { saved = drives.save_files(later); });
    EXPECT_EQ(failing_calls_failed(), faults) << "the fault was never reached";
    failing_calls_after_commit("");
    if (c.outcome == Outcome::failed) {
      EXPECT_NE(failure, -1) << "reported as saved";
      expect_files(folder, earlier);
      EXPECT_EQ(temporaries_in(folder), std::vector<std::string>{});
    } else {
      EXPECT_EQ(failure, -1) << "a save that stands reported as failed";
      EXPECT_FALSE(saved.tidied);
      EXPECT_EQ(saved.cause, std::strerror(c.error));
      EXPECT_NE(temporaries_in(folder), std::vector<std::string>{});
    }
    // The next meeting of the name, a listing, finishes what is left: the
    // files are of one save, and no hidden name of it is left.
    drives.list("C:");
    expect_files(folder, c.outcome == Outcome::failed ? earlier : later);
    EXPECT_EQ(temporaries_in(folder), std::vector<std::string>{});
  }
}

// An earlier file standing aside alone, without a new file beside it or a
// record, is no killed save's: no listing brings it back beside a newer
// data file (here its answers were removed since), and nothing removes it.
TEST(SaveFaults, AnEarlierFileAloneIsNeverBroughtBack) {
  Folder folder;
  folder.write("HUSBAND.TAX", "the newer return");
  folder.write(".HUSBAND.KEYS.quill-old", "older answers");
  FolderDrives drives(folder.path());
  drives.list("C:");
  drives.read_file("HUSBAND.TAX");
  EXPECT_EQ(folder.names(), (std::vector<std::string>{".HUSBAND.KEYS.quill-old", ".HUSBAND.quill-lock", "HUSBAND.TAX"}));
  EXPECT_EQ(folder.read(".HUSBAND.KEYS.quill-old"), "older answers");
}

// What stands where a save of HUSBAND over an earlier one works, planted
// there: each is in the way, a fault of unknown origin that names it; the
// save changes no file, and what was planted is as it was.
TEST(SaveFaults, APlantedNameIsInTheWay) {
  enum class Planted { link, pipe, other_users, own_file };
  struct Case {
    const char* name;
    Planted planted;
  };
  const Case cases[] = {
      {".HUSBAND.TAX.quill-new", Planted::link},         {".HUSBAND.TAX.quill-new", Planted::pipe},
      {".HUSBAND.KEYS.quill-new", Planted::other_users}, {".HUSBAND.TAX.quill-old", Planted::link},
      {".HUSBAND.TAX.quill-old", Planted::pipe},         {".HUSBAND.TAX.quill-old", Planted::other_users},
      {".HUSBAND.KEYS.quill-old", Planted::own_file},    {".HUSBAND.TXT.quill-old", Planted::own_file},
      {".HUSBAND.quill-commit", Planted::link},          {".HUSBAND.quill-commit", Planted::pipe},
      {".HUSBAND.quill-commit", Planted::other_users},
  };
  const bool root = geteuid() == 0;
  for (const Case& c : cases) {
    if (c.planted == Planted::other_users && !root) continue;  // a second user's file needs root to make
    constexpr const char* kPlanted[] = {"a link", "a pipe", "another user's file", "a file of one's own"};
    SCOPED_TRACE(std::string(c.name) + ", " + kPlanted[static_cast<int>(c.planted)]);
    Folder folder, outside;
    outside.write("AIM", "outside");
    FolderDrives(folder.path()).save_files(save_of("earlier"));
    const std::string path = folder.path() + "/" + c.name;
    int made = 0;
    if (c.planted == Planted::link) made = symlink((outside.path() + "/AIM").c_str(), path.c_str());
    if (c.planted == Planted::pipe) made = mkfifo(path.c_str(), 0644);
    if (c.planted == Planted::other_users || c.planted == Planted::own_file) folder.write(c.name, "planted");
    if (c.planted == Planted::other_users) made = chown(path.c_str(), 1, 1);
    ASSERT_EQ(made, 0);
    struct stat before {};
    ASSERT_EQ(lstat(path.c_str(), &before), 0);

    // In a child, so that a save held up by the pipe ends the test.
    const pid_t saving = fork();
    if (saving == 0) {
      alarm(10);
      try {
        FolderDrives(folder.path()).save_files(save_of("later"));
      } catch (const DeviceFailure& failure) {
        _exit(failure.kind == failure::unknown && failure.cause == full_path(folder) + "/" + c.name + " is in the way"
                  ? 0
                  : 2);
      }
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(saving, &status, 0), saving);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "1 saved, 2 another failure, else the save hung: " << status;

    expect_files(folder, save_of("earlier"));
    EXPECT_EQ(temporaries_in(folder), std::vector<std::string>{c.name});
    struct stat after {};
    if (lstat(path.c_str(), &after) != 0) {
      ADD_FAILURE() << "what was planted is gone";
      continue;
    }
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    if (c.planted == Planted::other_users || c.planted == Planted::own_file) {
      EXPECT_EQ(folder.read(c.name), "planted");
    }
    EXPECT_EQ(outside.read("AIM"), "outside");
    EXPECT_EQ(outside.names(), std::vector<std::string>{"AIM"});
  }
}

mode_t mode_of(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Under any umask: the files a save makes, its hidden ones among them, are
// their owner's alone; a file it replaces keeps the permissions its owner
// gave it.
TEST(SaveFaults, WhatASaveMakesIsItsOwnersAlone) {
  struct Restore {
    mode_t mask = umask(0);
    ~Restore() { umask(mask); }
  } restore;
  for (const mode_t mask : {022, 077}) {
    SCOPED_TRACE(mask);
    umask(mask);
    Folder folder;
    FolderDrives drives(folder.path());
    std::vector<std::pair<std::string, mode_t>> hidden;
    {
      const testing::WatchedSaveSteps watched([&](const std::string& step) {
        if (step != "committed") return;
        for (const std::string& name : temporaries_in(folder))
          hidden.emplace_back(name, mode_of(folder.path() + "/" + name));
      });
      drives.save_files(save_of("first"));
    }
    EXPECT_EQ(hidden.size(), 4u);  // the three new files and the record
    for (const auto& [name, mode] : hidden) EXPECT_EQ(mode, 0600u) << name;
    for (const char* file : {"HUSBAND.TAX", "HUSBAND.KEYS", "HUSBAND.TXT"})
      EXPECT_EQ(mode_of(folder.path() + "/" + file), 0600u) << file;

    ASSERT_EQ(chmod((folder.path() + "/HUSBAND.TAX").c_str(), 0644), 0);
    ASSERT_EQ(chmod((folder.path() + "/HUSBAND.KEYS").c_str(), 0640), 0);
    drives.save_files(save_of("second"));
    expect_files(folder, save_of("second"));
    EXPECT_EQ(mode_of(folder.path() + "/HUSBAND.TAX"), 0644u);
    EXPECT_EQ(mode_of(folder.path() + "/HUSBAND.KEYS"), 0640u);
    EXPECT_EQ(mode_of(folder.path() + "/HUSBAND.TXT"), 0600u);
  }
}

// The screen of a save whose tidying a fault left: the saving line, then
// that it was saved and that the tidying is left for later, with the
// cause, for two seconds.
TEST(SaveFaults, TheScreenSaysSavedAndThatTheTidyingIsLeft) {
  const NoFaultsAfter reset;
  Folder folder;
  FolderDrives drives(folder.path());
  drives.replace_file("HUSBAND.TAX", "earlier");
  StepHarness h("", drives);
  h.ret().data_file_name = "C:HUSBAND.TAX";
  failing_calls_after_commit("unlink 1 EIO");
  EXPECT_EQ(h.run(SaveReturn), StepHarness::Ending::returned);
  EXPECT_EQ(h.row(2), "              Saving file named  >        C:HUSBAND.TAX");
  EXPECT_EQ(h.row(5), "              Saved; tidying up left for later (Input/output error)");
  ASSERT_EQ(h.terminal().pauses().size(), 2u);
  EXPECT_EQ(h.terminal().pauses()[1].seconds, 2);
  EXPECT_EQ(h.screen().row(), 6);
}

// In the whole program: a save whose tidying was left is a save. The main
// menu follows, not the end-of-calculation menu's choices again, and the
// return's journal is gone, so that the next start offers nothing.
TEST(SaveFaults, ASaveThatStandsEndsTheReturn) {
  const NoFaultsAfter reset;
  Folder drive, journals;
  FolderDrives drives(drive.path());
  drives.replace_file("SMITH.TAX", "earlier");
  testing::SpecialKeys k;
  k.end = "s\nsmith\n";
  ScriptedTerminal terminal(parse_key_script("abcs" + k.script()));
  FixedClock clock;
  NoShell shell;
  MemoryPrinter printer;
  Platform platform{terminal, clock, shell, printer, drives};
  AnswersJournal journal(journals.path());
  failing_calls_after_commit("unlink 1 EIO");
  RunProgram(platform, &journal);
  EXPECT_EQ(failing_calls_failed(), 1);
  const auto& shots = terminal.snapshots();
  ASSERT_FALSE(shots.empty());
  EXPECT_NE(testing::find_row(shots.back().screen, "MAIN  MENU"), 0) << shots.back().screen.text();
  EXPECT_EQ(testing::find_row(shots.back().screen, "End of calculations"), 0);
  EXPECT_EQ(JournalFile::found_in(journals.path()).size(), 0u);
  EXPECT_NE(drive.read("SMITH.TAX"), "earlier");
}

}  // namespace
}  // namespace quill
