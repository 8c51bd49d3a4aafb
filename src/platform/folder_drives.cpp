#include "platform/folder_drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/folder_save.h"
#include "platform/interrupted_saves.h"
#include "platform/save_lock.h"

namespace quill {
namespace {

[[noreturn]] void fail(int error, Access access) { throw failure_from_errno(error, access); }

bool is_folder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(errno, Access::writing);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Closes a descriptor on every way out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

std::vector<std::string> names_in(const std::string& folder) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) fail(errno, Access::reading);
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  if (errno != 0) fail(errno, Access::reading);
  return names;
}

// A return is its owner's business: a file a save makes anew may be read
// and written by its owner alone, whatever the umask.
constexpr mode_t kNewFileMode = 0600;

// A folder as the user would look for it: its full path when it has one.
std::string full_path(const std::string& folder) {
  char resolved[PATH_MAX];
  return realpath(folder.c_str(), resolved) != nullptr ? std::string(resolved) : folder;
}

// What a name that is no plain file stands for, in the words of the cause.
const char* kind_of_file(mode_t mode) {
  if (S_ISFIFO(mode)) return "a pipe, not a file";
  if (S_ISDIR(mode)) return "a folder, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
  return "not a plain file";
}

}  // namespace

std::string FolderDrives::folder_of(char drive) const {
  if (drive == 'C') return root_;
  if (drive < 'A' || drive > 'F')
    throw DeviceFailure{failure::path_not_found, no_such_drive(drive)};
  const std::string folder = root_ + "/" + drive;
  if (!is_folder(folder))
    throw DeviceFailure{failure::drive_not_ready,
                        "folder " + std::string(1, drive) + " does not exist in " + full_path(root_)};
  return folder;
}


Saved FolderDrives::save_files(const std::vector<FileToSave>& files) {
  if (files.empty()) return {};
  const char drive = split_drive(files.front().file).drive;
  const std::string folder = folder_of(drive);
  std::vector<FolderSave::Target> targets;
  for (const FileToSave& file : files) {
    const DriveAndName where = split_drive(file.file);
    if (where.drive != drive) throw DeviceFailure{failure::unknown, "the files of one save are on one drive"};
    if (!is_plain_name(where.name))
      throw DeviceFailure{failure::path_not_found, "\"" + std::string(where.name) + "\" is not a file name"};
    const std::string path = folder + "/" + std::string(where.name);
    // A file of that name that we may not write stays as it is, as it
    // would if it were opened for output in place; on a read-only disk that
    // is the disk's write protection, which the user can put right.
    mode_t mode = kNewFileMode;
    struct stat existing {};
    if (stat(path.c_str(), &existing) == 0) {
      if (S_ISDIR(existing.st_mode)) throw DeviceFailure{failure::unknown, full_path(path) + " is a folder"};
      if (access(path.c_str(), W_OK) != 0)
        throw DeviceFailure{errno == EROFS ? failure::write_protected : failure::unknown, std::strerror(errno)};
      mode = existing.st_mode & 07777;
    }
    targets.push_back({std::string(where.name), mode});
  }

  const SaveLock lock(folder, targets.front().name, lock_wait_);
  finish_interrupted_saves(folder, targets.front().name);
  FolderSave save(folder, targets);
  try {
    for (std::size_t i = 0; i < files.size(); ++i) save.write_new(i, [&](int fd) { write_all(fd, files[i].bytes); });
    for (std::size_t i = 0; i < files.size(); ++i) save.set_aside(i);
    save.commit();
    for (std::size_t i = 0; i < files.size(); ++i) save.put_in(i);
    save.finish();
  } catch (const DeviceFailure& failure) {
    // A fault once the record stands costs only the tidying, which the
    // next meeting of the name does.
    if (!save.give_up()) throw;
    return Saved{.tidied = false, .cause = failure.cause};
  }
  return {};
}

std::string FolderDrives::read_file(std::string_view file) {
  const DriveAndName where = split_drive(file);
  const std::string folder = folder_of(where.drive);
  if (!is_plain_name(where.name))
    throw DeviceFailure{failure::file_not_found, "\"" + std::string(where.name) + "\" is not a file name"};

  // A save of the name killed half-way is finished or undone first, so
  // that what is read is of one save.
  finish_interrupted_save_before_reading(folder, where.name, lock_wait_);

  // Opened without waiting: a pipe of the name would otherwise hold the
  // program until something wrote to it.
  const auto open_to_read = [](const std::string& path) {
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  };
  std::string name(where.name);
  Descriptor in{open_to_read(folder + "/" + name)};
  if (in.fd < 0 && errno == ENOENT) {
    const std::vector<std::string> names = names_in(folder);
    const std::string_view other = pick_name(names, where.name);
    if (other.empty()) throw DeviceFailure{failure::file_not_found, name + " is not in " + full_path(folder)};
    name = other;
    in.fd = open_to_read(folder + "/" + name);
  }
  if (in.fd < 0) fail(errno, Access::reading);

  struct stat info {};
  if (fstat(in.fd, &info) != 0) fail(errno, Access::reading);
  if (!S_ISREG(info.st_mode)) throw DeviceFailure{failure::unknown, name + " is " + kind_of_file(info.st_mode)};
  const DeviceFailure too_large{failure::unknown, name + " is too large to be a return"};
  if (info.st_size > static_cast<off_t>(kLargestFile)) throw too_large;

  // Read to the bound and one byte past it, never further, in case the
  // file grows while it is read.
  std::string content;
  char buffer[65536];
  for (;;) {
    const std::size_t room = kLargestFile + 1 - content.size();
    const ssize_t got = read(in.fd, buffer, std::min(sizeof buffer, room));
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno, Access::reading);
    }
    if (got == 0) return content;
    content.append(buffer, static_cast<std::size_t>(got));
    if (content.size() > kLargestFile) throw too_large;
  }
}

FolderListing FolderDrives::list(std::string_view drive) {
  const std::string folder = folder_of(split_drive(drive).drive);
  finish_interrupted_saves(folder);  // so that a return whose save was killed is listed
  FolderListing listing;
  for (std::string& name : names_in(folder))
    listing.entries.push_back({name, is_folder(folder + "/" + name)});
  struct statvfs space {};
  if (statvfs(folder.c_str(), &space) != 0) fail(errno, Access::reading);
  listing.free_bytes = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
  return listing;
}

}  // namespace quill
