#include "platform/memory_drives.h"

#include <cerrno>

namespace quill {

void MemoryDrives::fail_call(Operation operation, int nth, int error) {
  injected_.push_back({operation, calls_[static_cast<int>(operation)] + nth, error});
}

void MemoryDrives::count(Operation operation) {
  const int call = ++calls_[static_cast<int>(operation)];
  for (const Injected& fault : injected_)
    if (fault.operation == operation && fault.at_call == call)
      throw failure_from_errno(fault.error, operation == Operation::replace ? Access::writing : Access::reading);
}

std::map<std::string, std::string>& MemoryDrives::folder(char drive) {
  if (drive < 'A' || drive > 'F') throw DeviceFailure{failure::path_not_found, no_such_drive(drive)};
  const auto found = folders_.find(drive);
  if (found == folders_.end())
    throw DeviceFailure{failure::drive_not_ready, "folder " + std::string(1, drive) + " does not exist"};
  return found->second;
}

const std::map<std::string, std::string>* MemoryDrives::files(char drive) const {
  const auto found = folders_.find(drive);
  return found == folders_.end() ? nullptr : &found->second;
}

std::uint64_t MemoryDrives::used_bytes() const {
  std::uint64_t used = 0;
  for (const auto& [letter, held] : folders_)
    for (const auto& [name, content] : held) used += content.size();
  return used;
}

// Each file counts as one call of replace; the files are put in place only
// once every one has been written, as on the real drives.
Saved MemoryDrives::save_files(const std::vector<FileToSave>& files) {
  std::map<char, std::map<std::string, std::string>> after = folders_;
  for (const FileToSave& file : files) {
    count(Operation::replace);
    const DriveAndName where = split_drive(file.file);
    folder(where.drive);  // ready, or the failure
    auto& held = after[where.drive];
    if (!is_plain_name(where.name))
      throw DeviceFailure{failure::path_not_found, "\"" + std::string(where.name) + "\" is not a file name"};
    held[std::string(where.name)] = file.bytes;
    std::uint64_t used = 0;
    for (const auto& [letter, names] : after)
      for (const auto& [name, content] : names) used += content.size();
    if (used > space_) throw failure_from_errno(ENOSPC, Access::writing);
  }
  folders_ = std::move(after);
  return {};
}

std::string MemoryDrives::read_file(std::string_view file) {
  count(Operation::read);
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
  count(Operation::list);
  const char letter = split_drive(drive).drive;
  FolderListing listing;
  for (const auto& [name, content] : folder(letter)) listing.entries.push_back({name, false});
  for (const std::string& name : subfolders_[letter]) listing.entries.push_back({name, true});
  const std::uint64_t used = used_bytes();
  listing.free_bytes = used < space_ ? space_ - used : 0;
  return listing;
}

}  // namespace quill
