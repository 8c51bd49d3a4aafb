#pragma once
// The files of one save belong together: while a save writes them it holds
// a lock on their name in their folder, so that two saves of one name never
// mix their files, and what a save killed half-way left is put right only
// by whoever holds that lock (platform/interrupted_saves.h).
//
// The lock is flock on ".SMITH.quill-lock" beside the files, taken on the
// name up to its first point, so that SMITH.TAX, SMITH.KEYS and SMITH.TXT
// share it. The lock file stays: a lock file that is removed can be locked
// twice. Only a plain file is taken for it: a link is never followed and a
// pipe never opened, so that nothing of that name can send the save outside
// its folder or hold it up.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quill {

// The name up to its first point: what the files of one save share
// ("SMITH.TAX" gives "SMITH").
std::string_view save_name_of(std::string_view name);

// The lock file of `name`'s save.
std::string lock_file_name(std::string_view name);

class SaveLock {
 public:
  // Take the lock of `name` in `folder`, waiting up to `wait` for a save
  // that holds it. Throws DeviceFailure: of unknown origin with the cause
  // when the lock is still held then, or when the lock file is no plain
  // file; as a write when the lock file cannot be made (a read-only disk is
  // write-protected). Where the file system has no locks the save goes on
  // without one.
  SaveLock(const std::string& folder, std::string_view name, std::chrono::milliseconds wait);
  // The lock when no one holds it now, without waiting; nothing when it is
  // held or cannot be taken.
  static std::optional<SaveLock> try_take(const std::string& folder, std::string_view name);
  ~SaveLock();
  SaveLock(SaveLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  SaveLock& operator=(SaveLock&&) = delete;

 private:
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace quill
