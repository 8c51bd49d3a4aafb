#include "platform/folder_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/device_failure.h"
#include "platform/interrupted_saves.h"
#include "platform/rename_no_replace.h"

namespace quill {
namespace {

[[noreturn]] void fail() { throw failure_from_errno(errno, Access::writing); }

// What stands under a name the save would make, in the folder's full path.
[[noreturn]] void in_the_way(const std::string& folder, const std::string& entry) {
  char resolved[PATH_MAX];
  const std::string shown = realpath(folder.c_str(), resolved) != nullptr ? std::string(resolved) : folder;
  throw DeviceFailure{failure::unknown, shown + "/" + entry + " is in the way"};
}

// A file of ours made anew in `folder`, its owner's alone, never through a
// link or over a file already there.
int make_file(const std::string& folder, const std::string& entry) {
  const int fd = open((folder + "/" + entry).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  if (errno == EEXIST) in_the_way(folder, entry);
  fail();
}

void close_or_fail(int fd) {
  if (close(fd) != 0) fail();
}

}  // namespace

FolderSave::FolderSave(std::string folder, std::vector<Target> targets)
    : folder_(std::move(folder)),
      targets_(std::move(targets)),
      written_(targets_.size(), false),
      set_aside_(targets_.size(), false) {}

void FolderSave::write_new(std::size_t i, const std::function<void(int fd)>& write) {
  const int fd = make_file(folder_, new_file_name(targets_[i].name));
  written_[i] = true;
  try {
    write(fd);
    if (fchmod(fd, targets_[i].mode) != 0 || fsync(fd) != 0) fail();
  } catch (const DeviceFailure&) {
    close(fd);
    throw;
  }
  close_or_fail(fd);
}

bool FolderSave::set_aside(std::size_t i) {
  const std::string target = path(targets_[i].name);
  struct stat existing {};
  if (lstat(target.c_str(), &existing) != 0) return false;
  // The rename is also the proof that the file may be replaced: in a
  // folder with the sticky bit another user's file cannot be. It never
  // goes over anything that stands under the aside name: QUILL did not
  // put that there.
  const std::string aside = old_file_name(targets_[i].name);
  if (!rename_no_replace(target, path(aside))) {
    if (errno == EEXIST) in_the_way(folder_, aside);
    fail();
  }
  set_aside_[i] = true;
  return true;
}

void FolderSave::commit() {
  const int fd = make_file(folder_, commit_record_name(targets_.front().name));
  recorded_ = true;
  close_or_fail(fd);
  sync_folder(folder_);
}

void FolderSave::put_in(std::size_t i) {
  if (rename(path(new_file_name(targets_[i].name)).c_str(), path(targets_[i].name).c_str()) != 0) fail();
  ++put_in_;
}

void FolderSave::finish() {
  // The new names are on disk once the folder is; then the rest may go.
  sync_folder(folder_);
  finish_interrupted_save(folder_, targets_.front().name);
}

bool FolderSave::give_up() {
  if (put_in_ == targets_.size()) return true;
  // The new files already in place go back to their own names, which is
  // the committed state before any went in.
  for (; put_in_ > 0; --put_in_) {
    const std::string& name = targets_[put_in_ - 1].name;
    if (rename(path(name).c_str(), path(new_file_name(name)).c_str()) != 0) return true;
  }
  return !undo();
}

// Before the commit, or taken back to it: true once the record is gone and
// the earlier files are back, as far as each can be.
bool FolderSave::undo() {
  if (recorded_) {
    if (unlink(path(commit_record_name(targets_.front().name)).c_str()) != 0 && errno != ENOENT) return false;
    recorded_ = false;
  }
  // An earlier file that cannot come back now keeps its new file beside
  // it, which tells the next meeting of the name to try again; one whose
  // place something else has taken stays aside.
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (set_aside_[i] && !rename_no_replace(path(old_file_name(targets_[i].name)), path(targets_[i].name)) &&
        errno != EEXIST)
      continue;
    if (written_[i]) unlink(path(new_file_name(targets_[i].name)).c_str());
  }
  return true;
}

}  // namespace quill
