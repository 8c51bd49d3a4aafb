#pragma once
// The data drives A: to F: as the program addresses them, and the files on
// them. A file is named the DOS way: an optional drive, then a plain name
// with no folder in it ("A:HUSBAND.TAX", or "LAST.TAX" for the current
// drive, which is C:). Every operation either does its whole job or throws
// DeviceFailure; a failed write leaves any earlier file of that name as it
// was.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_failure.h"

namespace quill {

// One name in a drive's folder.
struct FolderEntry {
  std::string name;  // as it is on disk
  bool directory = false;
};

// What a drive's folder holds, and its free space in bytes.
struct FolderListing {
  std::vector<FolderEntry> entries;
  std::uint64_t free_bytes = 0;
};

// A data file is a few kilobytes; nothing QUILL reads is near this.
inline constexpr std::size_t kLargestFile = 1 << 20;

// One file of a save: its DOS name and its whole content.
struct FileToSave {
  std::string file;
  std::string bytes;
};

// A save that stands. Once its commit record is made the save has
// happened, whatever fails after it: the earlier files it set aside and its
// own hidden names are then left for the next meeting of the name to
// tidy, and `cause` says what the system said of the fault.
struct Saved {
  bool tidied = true;
  std::string cause;
};

class Drives {
 public:
  virtual ~Drives() = default;

  // Create each of `files`, or replace it, with exactly its bytes: the
  // files of one save (NAME.TAX, NAME.KEYS, NAME.TXT), all on one drive.
  // They change all together or not at all: a save that fails leaves every
  // earlier file as it was, and one killed half-way is finished or undone
  // by the next save or read of the name, so that its files are always of
  // one save. It returns once all are on disk. A second save of the same
  // name waits for the first to finish. A file made anew is its owner's
  // alone (0600); one replaced keeps the permissions it had.
  virtual Saved save_files(const std::vector<FileToSave>& files) = 0;

  // One file saved that way.
  Saved replace_file(std::string_view file, std::string_view bytes) {
    return save_files({{std::string(file), std::string(bytes)}});
  }

  // The whole content of `file`. The exact name is taken first; failing
  // that, the one name in the folder that differs from it only in the case
  // of its letters (a file copied from elsewhere may be in lower case).
  // Only a plain file of at most kLargestFile bytes is read: anything else
  // of the name (a pipe, a device, a folder, a file far too large to be a
  // return) is a damaged file, a failure of unknown origin, found without
  // waiting for it and without reading more than the bound.
  virtual std::string read_file(std::string_view file) = 0;

  // Every name in the folder of `drive` ("A:" to "F:"; empty is C:).
  virtual FolderListing list(std::string_view drive) = 0;
};

// A DOS file name taken apart at its first ':': the drive letter ('C' when
// there is no ':', the byte before it when that is one byte, and NUL, which
// is no drive, otherwise) and the name after it.
struct DriveAndName {
  char drive = 'C';
  std::string_view name;
};
DriveAndName split_drive(std::string_view file);

// The cause of a failure for a drive letter outside A: to F: (or a file
// name with no drive in it at all).
std::string no_such_drive(char drive);

// Whether `name` may stand for a file in a drive's folder: not empty, not
// "." or "..", and holding no '/' or NUL, so that it can never lead out of
// the folder.
bool is_plain_name(std::string_view name);

// The name among `names` that is `wanted` exactly, else the only one equal
// to it but for the case of ASCII letters; empty when there is none, or
// more than one of the second kind.
std::string_view pick_name(const std::vector<std::string>& names, std::string_view wanted);

}  // namespace quill
