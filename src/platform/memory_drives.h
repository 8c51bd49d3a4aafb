#pragma once
// Drives held in memory, where answers run again with nothing of them
// reaching the person's disk (a saved return's answers for F2, a journal
// found at start-up) and where the tests save: which drives are ready and
// what files they hold. Together they hold at most their capacity; a save
// that would take them past it fails with ENOSPC and changes nothing, as
// a failed save on the real drives does.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace quill {

class MemoryDrives : public Drives {
 public:
  // Only C: is ready at first.
  MemoryDrives() { folders_['C']; }

  Saved save_files(const std::vector<FileToSave>& files) override;
  std::string read_file(std::string_view file) override;
  FolderListing list(std::string_view drive) override;

  // Make drive `letter` ready (its folder exists), empty.
  void add_drive(char letter) { folders_[letter]; }

  // The files of a drive, by name; nullptr for a drive that is not ready.
  const std::map<std::string, std::string>* files(char drive) const;
  std::map<std::string, std::string>& files_of(char drive) { return folders_[drive]; }

 protected:
  // The bytes all the drives' files may take together.
  std::uint64_t capacity_ = 1'000'000;

 private:
  std::map<std::string, std::string>& folder(char drive);

  std::map<char, std::map<std::string, std::string>> folders_;
};

}  // namespace quill
