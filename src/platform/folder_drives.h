#pragma once
// The data drives as folders: C: is the folder QUILL was started in, and
// A:, B:, D:, E: and F: are the folders named A, B, D, E and F inside it
// (any of them may be a link to a mounted stick). A drive whose folder is
// missing is not ready; any other drive letter is a path not found.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/drives.h"

namespace quill {

class FolderDrives final : public Drives {
 public:
  // A save waits up to `lock_wait` for another save of its name.
  explicit FolderDrives(std::string root = ".", std::chrono::milliseconds lock_wait = std::chrono::seconds(3))
      : root_(std::move(root)), lock_wait_(lock_wait) {}

  Saved save_files(const std::vector<FileToSave>& files) override;
  std::string read_file(std::string_view file) override;
  FolderListing list(std::string_view drive) override;

  // For tests of a write cut off half-way: after `bytes` more bytes have
  // been written, every write fails with the system error `error`.
  void fail_writes_after(std::size_t bytes, int error) {
    write_budget_ = bytes;
    write_error_ = error;
  }
  // For tests of a save killed half-way: called with "written NAME" once
  // each new file is complete, "set aside NAME" once an earlier file of
  // the name stands aside, "committed" once the commit record is on disk,
  // and "renamed NAME" once the new file is in place
  // (platform/interrupted_saves.h).
  void watch_steps(std::function<void(const std::string& step)> watcher) { watcher_ = std::move(watcher); }

 private:
  std::string folder_of(char drive) const;
  void write_all(int fd, std::string_view bytes);

  void step_done(const std::string& step) const {
    if (watcher_) watcher_(step);
  }

  std::string root_;
  std::chrono::milliseconds lock_wait_;
  std::function<void(const std::string& step)> watcher_;
  std::size_t write_budget_ = static_cast<std::size_t>(-1);
  int write_error_ = 0;
};

}  // namespace quill
