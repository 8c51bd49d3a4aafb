#pragma once
// Drives in memory that fail on demand, for the tests of what a step does
// when a drive fails: any operation can fail at its Nth call with any
// system error, the drives can be made small enough that a save runs out
// of space, and a drive's folder can hold folders beside its files. A save
// that fails changes nothing, as on the real drives.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/memory_drives.h"

namespace quill::testing {

class FailingDrives final : public MemoryDrives {
 public:
  enum class Operation { replace, read, list };

  // Each file of a save is one call of replace, taken in turn, and what
  // the drives would say of the files up to it (a drive not ready, no
  // room) comes before the next file's call: a copy of them is tried with
  // those files first.
  Saved save_files(const std::vector<FileToSave>& files) override {
    for (std::size_t i = 0; i < files.size(); ++i) {
      count(Operation::replace);
      MemoryDrives trial(*this);
      trial.save_files({files.begin(), files.begin() + static_cast<std::ptrdiff_t>(i) + 1});
    }
    return MemoryDrives::save_files(files);
  }
  std::string read_file(std::string_view file) override {
    count(Operation::read);
    return MemoryDrives::read_file(file);
  }
  FolderListing list(std::string_view drive) override {
    count(Operation::list);
    FolderListing listing = MemoryDrives::list(drive);
    for (const std::string& name : subfolders_[split_drive(drive).drive]) listing.entries.push_back({name, true});
    return listing;
  }

  // The `nth` call of `operation` from now on (1 is the next one) fails
  // with the system error `error`.
  void fail_call(Operation operation, int nth, int error) {
    injected_.push_back({operation, calls_[static_cast<int>(operation)] + nth, error});
  }
  // Saves that would take the bytes on the drives past `bytes` fail with
  // ENOSPC.
  void set_space(std::uint64_t bytes) { capacity_ = bytes; }
  void add_folder(char drive, std::string name) { subfolders_[drive].insert(std::move(name)); }

  int calls(Operation operation) const { return calls_[static_cast<int>(operation)]; }

 private:
  void count(Operation operation) {
    const int call = ++calls_[static_cast<int>(operation)];
    for (const Injected& fault : injected_)
      if (fault.operation == operation && fault.at_call == call)
        throw failure_from_errno(fault.error, operation == Operation::replace ? Access::writing : Access::reading);
  }

  struct Injected {
    Operation operation;
    int at_call;
    int error;
  };
  std::vector<Injected> injected_;
  int calls_[3] = {0, 0, 0};
  std::map<char, std::set<std::string>> subfolders_;
};

}  // namespace quill::testing
