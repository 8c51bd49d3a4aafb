// The files of one save belong together: the answers name the data file
// they were saved with; two saves of one name never mix their files; a
// save killed half-way is finished or undone when its name is next met, so
// that its files are of one save; one that fails changes none; and what
// killed saves left is swept only of the names they made.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <thread>

#include "answers_notation/notation.h"
#include "failing_calls.h"
#include "folder.h"
#include "harness.h"
#include "platform/folder_drives.h"
#include "platform/save_lock.h"
#include "shell/answers_file.h"
#include "shell/save_return.h"
#include "storage/checksum.h"

namespace quill {
namespace {

using testing::failure_of;
using testing::Folder;
using testing::StepHarness;
using testing::WatchedSaveSteps;

TEST(Checksum, IsTheCrc32OfZipAndPng) {
  EXPECT_EQ(crc32(""), 0u);
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
}

// The answers of a save, as the save writes them: stamped with the data
// file they were saved with.
std::string answers_for(std::string_view data_file, std::string_view time = "12:00:00") {
  const AnswersStamp stamp{"C:HUSBAND.TAX", "04-30-1993", std::string(time), crc32(data_file)};
  return answers_script(AnswerRecorder{}, {"C:HUSBAND.TAX", "HUSBAND.KEYS", false, stamp});
}

TEST(AnswersFile, StatesTheSaveItBelongsTo) {
  StepHarness h("");
  // This data file's CRC-32 begins with a 0 (016A00E8, as zlib and gzip
  // compute it for the file's bytes): the checksum keeps all eight digits.
  h.ret().data_file_name = "C:HUSBAND.TAX";
  h.ret().line101 = 45100;
  ASSERT_EQ(h.run(SaveReturn), StepHarness::Ending::returned);
  const std::string& keys = h.drives().files('C')->at("HUSBAND.KEYS");
  const std::string& data = h.drives().files('C')->at("HUSBAND.TAX");
  ASSERT_EQ(crc32(data), 0x016A00E8u);
  EXPECT_NE(keys.find("\n<# Saved 04-30-1993 12:00:00; the data file's CRC-32 is 016A00E8.>\n"), std::string::npos)
      << keys;
  const std::optional<AnswersStamp> stamp = read_answers_stamp(keys);
  ASSERT_TRUE(stamp);
  EXPECT_EQ(stamp->saved_as, "C:HUSBAND.TAX");
  EXPECT_EQ(stamp->date, "04-30-1993");
  EXPECT_EQ(stamp->time, "12:00:00");
  EXPECT_EQ(answers_belong(keys, data), AnswersBelong::to_this_save);
}

TEST(AnswersFile, BelongsToTheDataFileItsStampNames) {
  const std::string data = "\"04-30-1993\",\"12:00:00\",\"C:HUSBAND.TAX\"\r\n45000\r\n";
  std::string one_byte_changed = data;
  one_byte_changed[30] = 'X';
  std::string unstamped = answers_for(data);
  unstamped.erase(unstamped.find("<# Saved "), unstamped.find('\n', unstamped.find("<# Saved ")) + 1 -
                                                  unstamped.find("<# Saved "));
  struct Case {
    const char* what;
    std::string answers;
    std::string data_file;
    AnswersBelong belong;
  };
  const Case cases[] = {
      {"the data file saved with them", answers_for(data), data, AnswersBelong::to_this_save},
      {"a data file one byte apart", answers_for(data), one_byte_changed, AnswersBelong::to_another_save},
      {"answers from before the stamp", unstamped, data, AnswersBelong::unstamped},
      {"a script that is no answers file", "s\nsmith\n", data, AnswersBelong::unstamped},
  };
  for (const Case& c : cases) EXPECT_EQ(answers_belong(c.answers, c.data_file), c.belong) << c.what;
  EXPECT_EQ(another_save_line(answers_for(data, "09:15:00")),
            "These answers belong to another save of C:HUSBAND.TAX, made 04-30-1993 09:15:00.");
}

// What quill-replay is told before it replays answers: only answers of
// another save than the data file there now are worth a word.
TEST(AnswersFile, TheNoticeBeforeAReplay) {
  const std::string data = "the data file";
  MemoryDrives drives;
  EXPECT_EQ(another_save_notice(answers_for(data), drives), "") << "no data file there";
  drives.files_of('C')["HUSBAND.TAX"] = data;
  EXPECT_EQ(another_save_notice(answers_for(data), drives), "");
  drives.files_of('C')["HUSBAND.TAX"] = "a later save";
  EXPECT_EQ(another_save_notice(answers_for(data), drives),
            "These answers belong to another save of C:HUSBAND.TAX, made 04-30-1993 12:00:00.");
}

// The three files of a save of HUSBAND in round `round` by `writer`.
std::vector<FileToSave> save_of(char writer, int round) {
  const std::string data = std::string(1, writer) + std::to_string(round) + std::string(3000, writer);
  return {{"HUSBAND.TAX", data},
          {"HUSBAND.KEYS", answers_for(data)},
          {"HUSBAND.TXT", std::string(1, writer) + std::to_string(round) + " printout"}};
}

// Whether the three files in `folder` come from one save.
bool from_one_save(const Folder& folder) {
  const std::string data = folder.read("HUSBAND.TAX");
  return answers_belong(folder.read("HUSBAND.KEYS"), data) == AnswersBelong::to_this_save &&
         folder.read("HUSBAND.TXT").starts_with(data.substr(0, data.find(data.back())));
}

// Fork a child that runs `body` and exits with its status.
pid_t child(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid == 0) _exit(body());
  return pid;
}

int status_of(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Two processes saving one name at the same moment, many times over: each
// looks, while its save still holds the lock, at the files it has just put
// in place, and finds all three its own.
TEST(SavesTogether, TwoProcessesSavingOneNameNeverMixTheirFiles) {
  Folder folder;
  const auto saver = [&](char writer) {
    return [&folder, writer] {
      FolderDrives drives(folder.path());
      bool mixed = false;
      const WatchedSaveSteps watched([&](const std::string& step) {
        if (step == "renamed HUSBAND.TAX") std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (step == "renamed HUSBAND.TXT" && !from_one_save(folder)) mixed = true;
      });
      for (int round = 0; round < 15; ++round) drives.save_files(save_of(writer, round));
      return mixed ? 1 : 0;
    };
  };
  const pid_t a = child(saver('a')), b = child(saver('b'));
  EXPECT_EQ(status_of(a), 0) << "a found files of another save beside its own";
  EXPECT_EQ(status_of(b), 0) << "b found files of another save beside its own";
  EXPECT_TRUE(from_one_save(folder));
}

// A second save waits for the first; past its time it gives up, as a
// fault of unknown origin that says why.
TEST(SavesTogether, ASecondSaveWaitsForTheFirstThenGivesUp) {
  Folder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = child([&] {
    FolderDrives drives(folder.path());
    const WatchedSaveSteps watched([&](const std::string& step) {
      if (step != "written HUSBAND.TAX") return;
      (void)!write(ready[1], "x", 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    });
    drives.save_files(save_of('a', 1));
    return 0;
  });
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);

  FolderDrives impatient(folder.path(), std::chrono::milliseconds(200));
  try {
    impatient.save_files(save_of('b', 1));
    ADD_FAILURE() << "the second save did not wait";
  } catch (const DeviceFailure& failure) {
    EXPECT_EQ(failure.kind, failure::unknown);
    EXPECT_EQ(failure.cause, "another save of HUSBAND is still writing it after 0 seconds");
  }
  FolderDrives patient(folder.path());
  patient.save_files(save_of('b', 2));  // once the first is done
  EXPECT_EQ(status_of(first), 0);
  EXPECT_EQ(folder.read("HUSBAND.TXT"), "b2 printout");
  EXPECT_TRUE(from_one_save(folder));
  close(ready[0]);
  close(ready[1]);
}

std::vector<std::string> temporaries_in(const Folder& folder) {
  std::vector<std::string> found;
  for (const std::string& name : folder.names())
    if (name.find(".quill-") != std::string::npos && !name.ends_with(".quill-lock")) found.push_back(name);
  return found;
}

// A save of `later` over `earlier` in `folder`, killed once it has taken
// `step`.
void kill_at(const Folder& folder, const std::string& step, const std::vector<FileToSave>& earlier,
             const std::vector<FileToSave>& later) {
  FolderDrives(folder.path()).save_files(earlier);
  const pid_t killed = child([&] {
    FolderDrives dying(folder.path());
    const WatchedSaveSteps watched([&](const std::string& now) {
      if (now == step) raise(SIGKILL);
    });
    dying.save_files(later);
    return 0;
  });
  ASSERT_EQ(status_of(killed), 128 + SIGKILL);
}

// A save killed at each of its steps, over an earlier save of the name:
// once the name is met again (a read of one of its files, a listing of
// its drive), all three files are the earlier save's when it was killed
// before its commit record was on disk, all three the new one's from then
// on, and nothing the killed save made is left. The next save of the name
// puts it right first, then saves over it.
TEST(SavesTogether, ASaveKilledAtAnyStepIsOneSaveOnceItsNameIsMetAgain) {
  const char* steps[] = {"written HUSBAND.TAX",   "written HUSBAND.KEYS",   "written HUSBAND.TXT",
                         "set aside HUSBAND.TAX", "set aside HUSBAND.KEYS", "set aside HUSBAND.TXT",
                         "committed",             "renamed HUSBAND.TAX",    "renamed HUSBAND.KEYS",
                         "renamed HUSBAND.TXT"};
  const std::vector<FileToSave> earlier = save_of('a', 1), later = save_of('b', 2), next = save_of('c', 3);
  struct Meeting {
    const char* what;
    std::function<void(FolderDrives&)> meet;
    bool saves = false;
  };
  const Meeting meetings[] = {
      {"a read", [](FolderDrives& drives) { drives.read_file("HUSBAND.TAX"); }},
      {"a listing", [](FolderDrives& drives) { drives.list("C:"); }},
      {"a read in other letters", [](FolderDrives& drives) { drives.read_file("husband.keys"); }},
      {"the next save", [&](FolderDrives& drives) { drives.save_files(next); }, true},
  };
  bool committed = false;
  for (const std::string step : steps) {
    committed = committed || step == "committed";
    for (const Meeting& meeting : meetings) {
      SCOPED_TRACE(step + ", then " + meeting.what);
      Folder folder;
      kill_at(folder, step, earlier, later);
      FolderDrives drives(folder.path());
      meeting.meet(drives);
      const std::vector<FileToSave>& standing = meeting.saves ? next : committed ? later : earlier;
      for (const FileToSave& file : standing) EXPECT_EQ(folder.read(file.file), file.bytes) << file.file;
      EXPECT_EQ(temporaries_in(folder), std::vector<std::string>{});
    }
  }
}

// A file put in the place of an earlier one that a killed save had set
// aside stays where it was put: the earlier file is not put back over it
// but stays aside, and the files not yet set aside are the earlier save's.
TEST(SavesTogether, AFilePutInAnEarlierOnesPlaceMeanwhileStays) {
  Folder folder;
  const std::vector<FileToSave> earlier = save_of('a', 1);
  kill_at(folder, "set aside HUSBAND.TAX", earlier, save_of('b', 2));
  folder.write("HUSBAND.TAX", "put there meanwhile");
  FolderDrives(folder.path()).list("C:");
  EXPECT_EQ(folder.read("HUSBAND.TAX"), "put there meanwhile");
  EXPECT_EQ(folder.read(".HUSBAND.TAX.quill-old"), earlier[0].bytes);
  EXPECT_EQ(folder.read("HUSBAND.KEYS"), earlier[1].bytes);
  EXPECT_EQ(folder.read("HUSBAND.TXT"), earlier[2].bytes);
  EXPECT_EQ(temporaries_in(folder), std::vector<std::string>{".HUSBAND.TAX.quill-old"});
}

// A save with a rename that fails, while it sets the earlier files aside
// or while it puts the new ones in, puts every earlier file back that it
// can: here all but the one in whose way the test put a folder.
TEST(SavesTogether, ASaveThatFailsChangesNoFile) {
  // A folder with a file in it where a rename of the text file goes fails
  // that rename.
  const auto block = [](const std::string& path) {
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/in");
  };
  struct Case {
    const char* what;
    const char* blocked_at;  // the step after which the way is blocked
    const char* blocked;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {"setting aside", "written HUSBAND.TXT", ".HUSBAND.TXT.quill-old", {".HUSBAND.TXT.quill-old"}},
      {"putting in", "renamed HUSBAND.KEYS", "HUSBAND.TXT", {".HUSBAND.TXT.quill-old"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder folder;
    FolderDrives drives(folder.path());
    const std::vector<FileToSave> earlier = save_of('a', 1);
    drives.save_files(earlier);
    const WatchedSaveSteps watched([&](const std::string& step) {
      if (step == c.blocked_at) block(folder.path() + "/" + c.blocked);
    });
    EXPECT_NE(failure_of([&] { drives.save_files(save_of('b', 2)); }), -1);
    for (const FileToSave& file : earlier) {
      if (file.file == c.blocked) continue;
      EXPECT_EQ(folder.read(file.file), file.bytes) << file.file;
    }
    EXPECT_EQ(temporaries_in(folder), c.left);
  }
}

// Set the time `path` was last changed to `seconds` ago.
void age(const std::string& path, int seconds) {
  const timeval then[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
  utimes(path.c_str(), then);
}

// What a save puts right of what killed saves left in its folder: its own
// name's, and that of names whose lock no save holds; never what a save is
// writing, and never a name it did not make: a person's file that looks
// alike, a link (never followed), a pipe (never opened, so that nothing
// waits for a writer), another user's file.
TEST(SavesTogether, ASaveSweepsOnlyWhatKilledSavesLeft) {
  Folder folder, outside;
  outside.write("AIM", "outside");
  enum class Made { file, pipe, link, other_users };
  struct Left {
    const char* name;
    Made made;
    bool stays;
  };
  const Left left[] = {
      {".HUSBAND.TAX.quill-a1B2c3", Made::file, false},  // an earlier version's, of the name saved
      {".WIFE.KEYS.quill-d4E5f6", Made::file, false},    // of a name no save holds
      {".WIFE.TXT.quill-new", Made::file, false},        // a new file, no commit record
      {".SON.TAX.quill-g7H8i9", Made::file, true},       // a save of SON is writing
      {".SON.TAX.quill-new", Made::file, true},
      {".quill-j0K1l2", Made::file, true},               // no name: anyone's
      {".quill-backup", Made::file, true},
      {".notes.quill-backup", Made::file, true},
      {".NOTES.quill-ab", Made::file, true},
      {".NOTES.DOC.quill-x1Y2z3", Made::file, true},     // no kind of file a save writes
      {"quill-p6Q7r8", Made::file, true},
      {".OTHER.quill-lock", Made::pipe, true},
      {".OTHER.TAX.quill-new", Made::file, true},        // its lock is no file: left
      {".LINKED.TAX.quill-new", Made::link, true},
      {".LINKED.TAX.quill-old", Made::link, true},
      {".GUEST.TAX.quill-new", Made::other_users, true},
  };
  const bool root = geteuid() == 0;
  for (const Left& l : left) {
    const std::string path = folder.path() + "/" + l.name;
    int made = 0;
    if (l.made == Made::pipe) made = mkfifo(path.c_str(), 0666);
    if (l.made == Made::link) made = symlink((outside.path() + "/AIM").c_str(), path.c_str());
    if (l.made == Made::file || l.made == Made::other_users) folder.write(l.name, "left");
    if (l.made == Made::other_users && root) made = chown(path.c_str(), 1, 1);
    ASSERT_EQ(made, 0) << l.name;
  }
  age(folder.path() + "/.quill-j0K1l2", 120);
  age(folder.path() + "/.quill-backup", 120);
  // A save of SON holds its lock in another process.
  int ready[2], done[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(done), 0);
  const pid_t son = child([&] {
    const SaveLock lock(folder.path(), "SON.TAX", std::chrono::milliseconds(0));
    char byte;
    (void)!write(ready[1], "x", 1);
    return read(done[0], &byte, 1) == 1 ? 0 : 1;
  });
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  // In a child, so that a save held up by the pipe ends the test.
  const pid_t saving = child([&] {
    alarm(10);
    FolderDrives(folder.path()).replace_file("HUSBAND.TAX", "saved");
    return 0;
  });
  EXPECT_EQ(status_of(saving), 0) << "the save did not end";
  (void)!write(done[1], "x", 1);
  EXPECT_EQ(status_of(son), 0);
  for (const Left& l : left) {
    if (l.made == Made::other_users && !root) continue;
    std::error_code no_error;
    EXPECT_EQ(std::filesystem::is_symlink(folder.path() + "/" + l.name, no_error) ||
                  std::filesystem::exists(folder.path() + "/" + l.name, no_error),
              l.stays)
        << l.name;
  }
  EXPECT_EQ(folder.read("HUSBAND.TAX"), "saved");
  EXPECT_EQ(outside.read("AIM"), "outside");
  EXPECT_EQ(outside.names(), std::vector<std::string>{"AIM"});
  for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

// A lock file that is no plain file (a link, say to a file elsewhere, or
// a pipe) is never followed or opened: the save fails, nothing is made
// outside the folder, and the earlier file stays.
TEST(SavesTogether, ALockFileThatIsNoFileFailsTheSave) {
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "a link" : "a pipe");
    Folder folder, outside;
    folder.write("HUSBAND.TAX", "earlier");
    const std::string lock = folder.path() + "/.HUSBAND.quill-lock";
    ASSERT_EQ(link ? symlink((outside.path() + "/MADE").c_str(), lock.c_str()) : mkfifo(lock.c_str(), 0666), 0);
    const pid_t saving = child([&] {
      alarm(10);
      try {
        FolderDrives(folder.path()).replace_file("HUSBAND.TAX", "saved");
      } catch (const DeviceFailure& failure) {
        return failure.kind == failure::unknown && failure.cause == ".HUSBAND.quill-lock is not a plain file" ? 0 : 2;
      }
      return 1;
    });
    EXPECT_EQ(status_of(saving), 0) << "1 saved, 2 another failure, else the save hung";
    EXPECT_EQ(folder.read("HUSBAND.TAX"), "earlier");
    EXPECT_EQ(outside.names(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace quill
