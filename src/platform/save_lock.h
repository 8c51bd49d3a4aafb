#pragma once
// The files of one save belong together: while a save writes them it holds
// a lock on their name in their folder, so that two saves of one name never
// mix their files, and the temporary files of saves killed half-way are
// removed by a later save once no save is writing them.
//
// Beside SMITH.TAX a save writes ".SMITH.TAX.quill-XXXXXX" (six random
// characters) while the file is being written, and holds the lock file
// ".SMITH.quill-lock" (flock, on the name up to its first point, so that
// SMITH.TAX, SMITH.KEYS and SMITH.TXT share it). The lock file stays: a
// lock file that is removed can be locked twice.

#include <chrono>
#include <string>
#include <string_view>

namespace quill {

// mkstemp's pattern for a temporary file of `name` (a plain file name).
std::string temporary_pattern(std::string_view name);

// The lock file of `name`'s save.
std::string lock_file_name(std::string_view name);

class SaveLock {
 public:
  // Take the lock of `name` in `folder`, waiting up to `wait` for a save
  // that holds it. Throws DeviceFailure: of unknown origin with the cause
  // when the lock is still held then; as a write when the lock file cannot
  // be made (a read-only disk is write-protected). Where the file system
  // has no locks the save goes on without one.
  SaveLock(const std::string& folder, std::string_view name, std::chrono::milliseconds wait);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

 private:
  int fd_ = -1;
};

// Remove from `folder` the temporary files that saves killed half-way left:
// those of `locked_name`, whose lock the caller holds, and those of any
// other name whose lock no save holds now. Files of the pattern of earlier
// versions (".quill-XXXXXX", no name) go once they are a minute old.
void remove_left_temporaries(const std::string& folder, std::string_view locked_name);

}  // namespace quill
