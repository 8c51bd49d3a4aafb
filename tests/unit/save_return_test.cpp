// Saving a return as the user sees it, on drives in memory that fail on
// demand, and on real folders.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "failing_calls.h"
#include "folder.h"
#include "harness.h"
#include "platform/folder_drives.h"
#include "shell/print_runs.h"
#include "shell/save_return.h"
#include "storage/data_file_writer.h"

namespace quill {
namespace {

using testing::column_of;
using testing::failure_of;
using testing::find_row;
using testing::Folder;
using testing::StepHarness;
using Op = testing::FailingDrives::Operation;

TEST(SaveReturn, ShowsTheNameThenWritesTheStampedFile) {
  StepHarness h("");
  h.ret().data_file_name = "C:HUSBAND.TAX";
  h.ret().line101 = 45000;
  EXPECT_EQ(h.run(SaveReturn), StepHarness::Ending::returned);
  EXPECT_EQ(h.row(1), "");
  EXPECT_EQ(h.row(2), "              Saving file named  >        C:HUSBAND.TAX");
  EXPECT_EQ(column_of(h.screen(), 2, "C:HUSBAND.TAX"), 43);
  EXPECT_EQ(h.screen().row(), 5);  // the name line stands three rows up
  ASSERT_EQ(h.terminal().pauses().size(), 1u);
  EXPECT_EQ(h.terminal().pauses()[0].seconds, 2);

  const std::string& saved = h.drives().files('C')->at("HUSBAND.TAX");
  EXPECT_EQ(saved.substr(0, 42), "\"04-30-1993\",\"12:00:00\",\"C:HUSBAND.TAX\",\"\r");
  EXPECT_EQ(saved, write_data_file(h.ret(), "VERSION 92.2"));
}

TEST(SaveReturn, AWriteProtectedDiskIsTriedAgainAfterAKey) {
  StepHarness h("x");
  h.ret().data_file_name = "C:HUSBAND.TAX";
  h.drives().fail_call(Op::replace, 1, EROFS);
  EXPECT_EQ(h.run(SaveReturn), StepHarness::Ending::returned);
  ASSERT_NE(h.seen_showing("DISK IS WRITE PROTECTED"), nullptr);
  EXPECT_EQ(h.drives().calls(Op::replace), 3);  // the data file twice, then its answers
  EXPECT_EQ(h.drives().files('C')->count("HUSBAND.TAX"), 1u);
}

// A retry where it can mend the failure; else the save is left, and the
// end-of-calculation menu takes the return back to its choices.
TEST(SaveReturn, EachSystemErrorShowsItsMessageThenRetriesOrLeavesTheSave) {
  struct Case {
    int error;
    const char* message;
    bool retried;
    const char* cause;
  };
  for (const Case c : {Case{EROFS, "DISK IS WRITE PROTECTED", true, "Read-only file system"},
                       Case{EACCES, "DISK IS WRITE PROTECTED", true, "Permission denied"},
                       Case{EIO, "AN I/O FAULT HAS OCCURRED", true, "Input/output error"},
                       Case{ENOSPC, "THE RETURN WAS NOT SAVED", false, "No space left on device"},
                       Case{EDQUOT, "DISK IS FULL", false, "Disk quota exceeded"},
                       Case{EMFILE, "FAULT OF UNKNOWN ORIGIN", false, "Too many open files"},
                       Case{ENOENT, "FILE NOT FOUND", false, "No such file or directory"}}) {
    StepHarness h("x");
    h.ret().data_file_name = "C:HUSBAND.TAX";
    h.drives().fail_call(Op::replace, 1, c.error);
    EXPECT_EQ(h.run(SaveReturn), c.retried ? StepHarness::Ending::returned : StepHarness::Ending::escaped)
        << c.error;
    const Screen* seen = h.seen_showing(c.message);
    ASSERT_NE(seen, nullptr) << c.error;
    EXPECT_EQ(testing::cause_line(*seen), c.cause);
    EXPECT_EQ(h.drives().files('C')->count("HUSBAND.TAX"), c.retried ? 1u : 0u) << c.error;
  }
}

// A missing drive is tried again at every key until Esc leaves the save;
// a drive that is no drive is not tried again, which could only fail again.
TEST(SaveReturn, AMissingDriveIsTriedUntilEscButAPathNotFoundOnlyOnce) {
  struct Case {
    const char* file;
    const char* script;
    const char* message;
    int tries;
  };
  for (const Case c : {Case{"A:HUSBAND.TAX", "xx<Esc>", "DISK DRIVE NOT READY", 3},
                       Case{"-:HUSBAND.TAX", "x", "PATH NOT FOUND", 1}}) {
    StepHarness h(c.script);
    h.ret().data_file_name = c.file;
    EXPECT_EQ(h.run(SaveReturn), StepHarness::Ending::escaped) << c.file;
    EXPECT_NE(h.seen_showing(c.message), nullptr) << c.file;
    EXPECT_EQ(h.drives().calls(Op::replace), c.tries) << c.file;
    EXPECT_EQ(h.terminal().steps_left(), 0u) << c.file;
  }
}

TEST(SaveReturn, AFullDiskSaysTheReturnWasNotSavedAndKeepsTheEarlierFile) {
  StepHarness h("x");
  h.drives().files_of('C')["HUSBAND.TAX"] = "the earlier return";
  h.drives().set_space(1000);
  h.ret().data_file_name = "C:HUSBAND.TAX";
  EXPECT_EQ(h.run(SaveReturn), StepHarness::Ending::escaped);
  const Screen* seen = h.seen_showing("DISK IS FULL");
  ASSERT_NE(seen, nullptr);
  const int row = find_row(*seen, "DISK IS FULL");
  EXPECT_EQ(h.row(row + 1), "                           THE RETURN WAS NOT SAVED");
  EXPECT_EQ(find_row(*seen, "DATA HAS BEEN LOST"), 0);
  EXPECT_EQ(h.drives().files('C')->at("HUSBAND.TAX"), "the earlier return");
}

std::string cause_of(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const DeviceFailure& failure) {
    return failure.cause;
  }
  return "(no failure)";
}

TEST(FolderDrives, SavesListsAndReadsInTheFoldersOfTheDrives) {
  Folder c;
  FolderDrives drives(c.path());
  drives.replace_file("C:HUSBAND.TAX", "first");
  drives.replace_file("HUSBAND.TAX", "second");  // no drive is C:
  // Beside it stays the lock file of the saves of HUSBAND, and no other.
  EXPECT_EQ(c.names(), (std::vector<std::string>{".HUSBAND.quill-lock", "HUSBAND.TAX"}));
  EXPECT_EQ(drives.read_file("C:HUSBAND.TAX"), "second");

  // A: is the folder A inside; without it the drive is not ready.
  EXPECT_EQ(failure_of([&] { drives.replace_file("A:X.TAX", "x"); }), failure::drive_not_ready);
  EXPECT_EQ(failure_of([&] { drives.list("A:"); }), failure::drive_not_ready);
  const std::string full_path = std::filesystem::canonical(c.path()).string();
  EXPECT_EQ(cause_of([&] { drives.list("A:"); }), "folder A does not exist in " + full_path);
  std::filesystem::create_directory(c.path() + "/A");
  drives.replace_file("A:X.TAX", "x");
  EXPECT_EQ(c.read("A/X.TAX"), "x");
  EXPECT_EQ(failure_of([&] { drives.replace_file("-:X.TAX", "x"); }), failure::path_not_found);
  EXPECT_EQ(failure_of([&] { drives.replace_file("C:../X.TAX", "x"); }), failure::path_not_found);
  EXPECT_EQ(cause_of([&] { drives.replace_file("-:X.TAX", "x"); }), "there is no drive -: (A: to F: only)");
  EXPECT_EQ(cause_of([&] { drives.replace_file("C:../X.TAX", "x"); }), "\"../X.TAX\" is not a file name");

  // A name differing only in case is found when the exact one is not.
  std::ofstream(c.path() + "/john.tax") << "john";
  EXPECT_EQ(drives.read_file("C:JOHN.TAX"), "john");
  EXPECT_EQ(failure_of([&] { drives.read_file("C:MARY.TAX"); }), failure::file_not_found);
  EXPECT_EQ(cause_of([&] { drives.read_file("C:MARY.TAX"); }), "MARY.TAX is not in " + full_path);

  const FolderListing listing = drives.list("C:");
  std::vector<std::string> listed;
  for (const FolderEntry& e : listing.entries) listed.push_back(e.name + (e.directory ? "/" : ""));
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::string>{".HUSBAND.quill-lock", "A/", "HUSBAND.TAX", "john.tax"}));
  EXPECT_GT(listing.free_bytes, 0u);
}

// The three files of a save cut off in the last of them: none is put in
// place, so the earlier three stay together, and no temporary file stays.
TEST(FolderDrives, ASaveCutOffHalfWayLeavesTheEarlierFilesAndNoOther) {
  Folder c;
  FolderDrives drives(c.path());
  const std::vector<FileToSave> earlier{{"HUSBAND.TAX", "the earlier return"},
                                        {"HUSBAND.KEYS", "its answers"},
                                        {"HUSBAND.TXT", "its printout"}};
  drives.save_files(earlier);
  const testing::CutNewFileWrites cut(2000 + 5, ENOSPC);
  const std::vector<FileToSave> later{{"HUSBAND.TAX", std::string(1000, 'r')},
                                      {"HUSBAND.KEYS", std::string(1000, 'k')},
                                      {"HUSBAND.TXT", std::string(1000, 't')}};
  EXPECT_EQ(failure_of([&] { drives.save_files(later); }), failure::disk_full);
  EXPECT_EQ(cause_of([&] { drives.replace_file("C:HUSBAND.TAX", "x"); }), "No space left on device");
  for (const FileToSave& file : earlier) EXPECT_EQ(c.read(file.file), file.bytes);
  EXPECT_EQ(c.names(), (std::vector<std::string>{".HUSBAND.quill-lock", "HUSBAND.KEYS", "HUSBAND.TAX", "HUSBAND.TXT"}));
}

// Write `text` to the file `path`; false when it cannot be.
bool write_to(const char* path, const std::string& text) {
  const int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  return written;
}

// The status a child process exits with when what it needs cannot be had
// here (a mount, a user to run as).
constexpr int kCannotHere = 100;

// Run `body` in a child process and return the status it exits with, or -1
// when the child could not be had or ended with kCannotHere.
int in_child(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kCannotHere)
    return -1;
  return WEXITSTATUS(status);
}

// Run `body` in a child process on `folder` made a read-only disk: a
// file system of its own, mounted in a mount namespace of the child's, that
// holds `file` with `content` and is then made read-only. Returns the
// status `body` exits with, or -1 when no such disk can be made here.
int on_read_only_disk(const std::string& folder, const std::string& file, const std::string& content,
                      const std::function<int()>& body) {
  return in_child([&] {
    const std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
    if (unshare(CLONE_NEWNS) != 0) {
      // Not allowed as we are: become root in a user namespace first.
      if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !write_to("/proc/self/setgroups", "deny") ||
          !write_to("/proc/self/uid_map", "0 " + uid + " 1") || !write_to("/proc/self/gid_map", "0 " + gid + " 1"))
        return kCannotHere;
    }
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("quill", folder.c_str(), "tmpfs", 0, nullptr) != 0)
      return kCannotHere;
    std::ofstream(folder + "/" + file, std::ios::binary) << content;
    if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) return kCannotHere;
    return body();
  });
}

// Run `body` in a child process that may not write where its owner has
// not allowed it: root, who may write anywhere, first hands `folder` to the
// user nobody and becomes nobody. Returns as in_child.
int without_root(const std::string& folder, const std::function<int()>& body) {
  return in_child([&] {
    if (geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (nobody == nullptr || chown(folder.c_str(), nobody->pw_uid, nobody->pw_gid) != 0 ||
          setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0 ||
          access(folder.c_str(), W_OK) != 0)
        return kCannotHere;
    }
    return body();
  });
}

// A file that may not be written is not replaced (a fault of unknown
// origin, the file kept); a folder that may not be written is a
// write-protected disk.
TEST(FolderDrives, FilesAndFoldersThatMayNotBeWritten) {
  Folder c;
  const int status = without_root(c.path(), [&] {
    FolderDrives drives(c.path());
    drives.replace_file("C:KEPT.TAX", "kept");
    chmod((c.path() + "/KEPT.TAX").c_str(), 0444);
    int wrong = 0;
    if (failure_of([&] { drives.replace_file("C:KEPT.TAX", "new"); }) != failure::unknown) wrong |= 1;
    if (c.read("KEPT.TAX") != "kept") wrong |= 2;
    chmod(c.path().c_str(), 0555);
    if (failure_of([&] { drives.replace_file("C:NEW.TAX", "new"); }) != failure::write_protected) wrong |= 4;
    return wrong;
  });
  ASSERT_NE(status, -1) << "no child process without root's rights could be had";
  EXPECT_EQ(status, 0) << "1 a read-only file not refused as unknown, 2 the file changed, "
                          "4 a read-only folder not write-protected";
}

// In a shared folder with the sticky bit a file of another user cannot be
// replaced, however open its permissions. A save of the three files whose
// text file is such a file is write-protected and changes no file: the
// data file and the answers set aside before it was met are put back.
TEST(FolderDrives, AFileOfAnotherUserInAStickyFolderChangesNoFile) {
  if (geteuid() != 0) GTEST_SKIP() << "a second user's file needs root to make";
  Folder c;
  const passwd* nobody = getpwnam("nobody");
  ASSERT_NE(nobody, nullptr);
  ASSERT_EQ(chmod(c.path().c_str(), 01777), 0);
  const std::pair<const char*, uid_t> earlier[] = {
      {"HUSBAND.TAX", nobody->pw_uid}, {"HUSBAND.KEYS", nobody->pw_uid}, {"HUSBAND.TXT", 1}};
  for (const auto& [file, owner] : earlier) {
    c.write(file, std::string("earlier ") + file);
    const std::string path = c.path() + "/" + file;
    ASSERT_EQ(chown(path.c_str(), owner, owner), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  }
  const int status = in_child([&] {
    if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) return kCannotHere;
    FolderDrives drives(c.path());
    StepHarness h("x", drives);
    h.ret().data_file_name = "C:HUSBAND.TAX";
    h.run(SaveReturnAndTextFile);
    return h.seen_showing("DISK IS WRITE PROTECTED") != nullptr ? 0 : 1;
  });
  ASSERT_NE(status, -1) << "no child process as nobody could be had";
  EXPECT_EQ(status, 0) << "the save was not refused as write-protected";
  std::vector<std::string> names;
  for (const auto& [file, owner] : earlier) {
    EXPECT_EQ(c.read(file), std::string("earlier ") + file);
    names.push_back(file);
  }
  names.push_back(".HUSBAND.quill-lock");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(c.names(), names);
}

// A read-only disk is write-protected whether or not it already holds a
// file of the name: the screen says so, and after a key the save is tried
// again. The earlier file stays.
TEST(FolderDrives, SavingOnAReadOnlyDiskIsWriteProtectedAndTriedAgain) {
  for (const char* name : {"C:HUSBAND.TAX", "C:NEW.TAX"}) {
    Folder c;
    const int status = on_read_only_disk(c.path(), "HUSBAND.TAX", "the earlier return", [&] {
      FolderDrives drives(c.path());
      StepHarness h("x", drives);
      h.ret().data_file_name = name;
      const StepHarness::Ending ending = h.run(SaveReturn);
      int wrong = 0;
      // Tried again after the key, and shown again as the retry fails too.
      if (ending != StepHarness::Ending::script_ran_out) wrong |= 1;
      int banners = 0;
      for (const auto& shot : h.terminal().snapshots())
        if (find_row(shot.screen, "DISK IS WRITE PROTECTED") != 0) ++banners;
      if (banners != 2) wrong |= 2;
      if (c.read("HUSBAND.TAX") != "the earlier return") wrong |= 4;
      const Screen* seen = h.seen_showing("DISK IS WRITE PROTECTED");
      if (seen == nullptr || testing::cause_line(*seen) != "Read-only file system") wrong |= 8;
      return wrong;
    });
    if (status == -1) GTEST_SKIP() << "no read-only file system can be mounted here";
    EXPECT_EQ(status, 0) << name
                         << ": 1 not tried again, 2 not shown as write-protected, 4 earlier file changed, "
                            "8 the cause not shown";
  }
}

}  // namespace
}  // namespace quill
