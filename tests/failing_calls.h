#pragma once
// The calls a save makes in its folder, failed and watched on demand
// (failing_calls.c).

#ifdef __cplusplus
#include <cstddef>
#include <functional>
#include <string>
extern "C" {
#else
#include <stddef.h>
#endif

// Faults once a save's commit record stands: "CALL N ERROR" one after
// another, such as "unlink 1 EIO" or "rename 2 EIO rename 3 EIO", counted
// from the next commit record made; "" for none. Returns how many faults
// it read.
int failing_calls_after_commit(const char* faults);
// How many of the calls have failed since the faults were chosen.
int failing_calls_failed(void);

// Once `bytes` more bytes have been written to a save's new files
// (".NAME.EXT.quill-new"), each write to one fails with `error`; SIZE_MAX
// for no cut.
void failing_calls_cut_new_files_after(size_t bytes, int error);

// `watcher` is told each step of a save as the calls take it: "written
// NAME" once a new file is synced whole, "set aside NAME" once an earlier
// file stands aside, "committed" once the commit record's folder is
// synced, and "renamed NAME" once a new file stands in its place (a
// killed save finished later renames its files in too). NULL for none.
void failing_calls_watch_steps(void (*watcher)(const char* step, void* data), void* data);

#ifdef __cplusplus
}

namespace quill::testing {

// The writes to a save's new files cut off after `bytes` more bytes, each
// write then failing with the system error `error`, as a disk that fills
// in the middle of a save, for as long as it lives.
class CutNewFileWrites {
 public:
  CutNewFileWrites(std::size_t bytes, int error) { failing_calls_cut_new_files_after(bytes, error); }
  ~CutNewFileWrites() { failing_calls_cut_new_files_after(static_cast<std::size_t>(-1), 0); }
  CutNewFileWrites(const CutNewFileWrites&) = delete;
  CutNewFileWrites& operator=(const CutNewFileWrites&) = delete;
};

// Each step of the saves this process makes handed to `watcher` as it is
// taken, for as long as it lives: for a test of a save killed, held or
// blocked at a step.
class WatchedSaveSteps {
 public:
  explicit WatchedSaveSteps(std::function<void(const std::string& step)> watcher) : watcher_(std::move(watcher)) {
    failing_calls_watch_steps(&WatchedSaveSteps::tell, this);
  }
  ~WatchedSaveSteps() { failing_calls_watch_steps(nullptr, nullptr); }
  WatchedSaveSteps(const WatchedSaveSteps&) = delete;
  WatchedSaveSteps& operator=(const WatchedSaveSteps&) = delete;

 private:
  static void tell(const char* step, void* self) { static_cast<WatchedSaveSteps*>(self)->watcher_(step); }
  std::function<void(const std::string& step)> watcher_;
};

}  // namespace quill::testing
#endif
