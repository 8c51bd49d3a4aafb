/*
 * Keeps each drive's files as a map from name to content, one map per drive letter. Saving and
 * reading split the given path into drive and name, then go through folder(), which throws for a
 * letter outside A to F or a drive not yet added. A save works on a copy of all the drives and
 * swaps it in at the end, so a failure on the way leaves folders_ untouched.
 */
#include "platform/memory_drives.h"

#include <cerrno>

namespace quill {
namespace {

using Folders = std::map<char, std::map<std::string, std::string>>;

std::uint64_t bytes_held(const Folders& folders) {
  std::uint64_t used = 0;
  for (const auto& [letter, held] : folders)
    for (const auto& [name, content] : held) used += content.size();
  return used;
}

}  // namespace

std::map<std::string, std::string>& MemoryDrives::folder(char drive) {
  if (drive < 'A' || drive > 'F') throw DeviceFailure{failure::path_not_found, no_such_drive(drive)};
  const auto found = folders_.find(drive);
  if (found == folders_.end())
    throw DeviceFailure{failure::drive_not_ready, "folder " + std::string(1, drive) + " does not exist"};
  return found->second;
}

// The pointer leads into folders_, which a successful save_files replaces whole, so fetch it again
// after a save.
const std::map<std::string, std::string>* MemoryDrives::files(char drive) const {
  const auto found = folders_.find(drive);
  return found == folders_.end() ? nullptr : &found->second;
}

// The files are put in place only once every one has been written, as on
// the real drives.
Saved MemoryDrives::save_files(const std::vector<FileToSave>& files) {
  Folders after = folders_;
  for (const FileToSave& file : files) {
    const DriveAndName where = split_drive(file.file);
    folder(where.drive);  // ready, or the failure
    // The drive is known to be there by now, so the [] finds it and never makes a new one.
    auto& held = after[where.drive];
    if (!is_plain_name(where.name))
      throw DeviceFailure{failure::path_not_found, "\"" + std::string(where.name) + "\" is not a file name"};
    held[std::string(where.name)] = file.bytes;
    // Counted again after each file, a replaced file's old bytes no longer included. With 999,990
    // of 1,000,000 bytes held, a new file of 10 bytes fits and one of 11 throws.
    if (bytes_held(after) > capacity_) throw failure_from_errno(ENOSPC, Access::writing);
  }
  folders_ = std::move(after);
  return {};
}

std::string MemoryDrives::read_file(std::string_view file) {
  const DriveAndName where = split_drive(file);
  const auto& files = folder(where.drive);
  std::vector<std::string> names;
  for (const auto& [name, content] : files) names.push_back(name);
  const std::string_view found = pick_name(names, where.name);
  if (found.empty() || !is_plain_name(found))
    throw DeviceFailure{failure::file_not_found, std::string(where.name) + " is not on " + where.drive + ":"};
  const std::string& content = files.at(std::string(found));
  if (content.size() > kLargestFile)
    throw DeviceFailure{failure::unknown, std::string(found) + " is too large to be a return"};
  return content;
}

FolderListing MemoryDrives::list(std::string_view drive) {
  FolderListing listing;
  for (const auto& [name, content] : folder(split_drive(drive).drive)) listing.entries.push_back({name, false});
  const std::uint64_t used = bytes_held(folders_);
  // files_of can fill a drive past the capacity; the unsigned subtraction would then wrap to a
  // huge number.
  listing.free_bytes = used < capacity_ ? capacity_ - used : 0;
  return listing;
}

}  // namespace quill
