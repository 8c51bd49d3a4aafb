#pragma once
// Drives in memory, for tests: which drives are ready, what files they
// hold, and failures on demand. Any operation can be made to fail at its
// Nth call with any system error, and a drive can run out of space after a
// number of bytes. A failed write changes nothing, as on the real drives.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace quill {

class MemoryDrives final : public Drives {
 public:
  enum class Operation { replace, read, list };

  // Only C: is ready at first.
  MemoryDrives() { folders_['C']; }

  Saved save_files(const std::vector<FileToSave>& files) override;
  std::string read_file(std::string_view file) override;
  FolderListing list(std::string_view drive) override;

  // Make drive `letter` ready (its folder exists), empty.
  void add_drive(char letter) { folders_[letter]; }
  // The `nth` call of `operation` from now on (1 is the next one) fails
  // with the system error `error`.
  void fail_call(Operation operation, int nth, int error);
  // Writes that would take the bytes on the drives past `bytes` fail with
  // ENOSPC.
  void set_space(std::uint64_t bytes) { space_ = bytes; }
  void add_folder(char drive, std::string name) { subfolders_[drive].insert(std::move(name)); }

  // The files of a drive, by name; nullptr for a drive that is not ready.
  const std::map<std::string, std::string>* files(char drive) const;
  std::map<std::string, std::string>& files_of(char drive) { return folders_[drive]; }
  int calls(Operation operation) const { return calls_[static_cast<int>(operation)]; }

 private:
  std::map<std::string, std::string>& folder(char drive);
  void count(Operation operation);
  std::uint64_t used_bytes() const;

  std::map<char, std::map<std::string, std::string>> folders_;
  std::map<char, std::set<std::string>> subfolders_;
  struct Injected {
    Operation operation;
    int at_call;
    int error;
  };
  std::vector<Injected> injected_;
  int calls_[3] = {0, 0, 0};
  std::uint64_t space_ = 1'000'000;
};

}  // namespace quill
