#include "platform/folder_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/device_failure.h"
#include "platform/interrupted_saves.h"

namespace quill {
namespace {

[[noreturn]] void fail() { throw failure_from_errno(errno, Access::writing); }

// A file of ours made anew in `folder`, never through a link or over a
// file already there: one that is in the way is named, in the folder's full
// path.
int make_file(const std::string& folder, const std::string& entry) {
  const int fd = open((folder + "/" + entry).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  if (errno != EEXIST) fail();
  char resolved[PATH_MAX];
  const std::string shown = realpath(folder.c_str(), resolved) != nullptr ? std::string(resolved) : folder;
  throw DeviceFailure{failure::unknown, shown + "/" + entry + " is in the way"};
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
  // folder with the sticky bit another user's file cannot be.
  if (rename(target.c_str(), path(old_file_name(targets_[i].name)).c_str()) != 0) fail();
  set_aside_[i] = true;
  return true;
}

void FolderSave::commit() {
  close_or_fail(make_file(folder_, commit_record_name(targets_.front().name)));
  recorded_ = true;
  sync_folder(folder_);
}

void FolderSave::put_in(std::size_t i) {
  if (rename(path(new_file_name(targets_[i].name)).c_str(), path(targets_[i].name).c_str()) == 0) return;
  const DeviceFailure failure = failure_from_errno(errno, Access::writing);
  take_back(i);
  throw failure;
}

void FolderSave::finish() {
  // The new names are on disk once the folder is; then the rest may go.
  sync_folder(folder_);
  finish_interrupted_save(folder_, targets_.front().name);
}

void FolderSave::undo() {
  if (recorded_ && unlink(path(commit_record_name(targets_.front().name)).c_str()) == 0) recorded_ = false;
  if (recorded_) return;  // the record stands: the next meeting of the name finishes the save
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (set_aside_[i]) rename(path(old_file_name(targets_[i].name)).c_str(), path(targets_[i].name).c_str());
    if (written_[i]) unlink(path(new_file_name(targets_[i].name)).c_str());
  }
}

// The new files already in place go back to their own names, which is the
// committed state before any went in, and the save is undone from there.
// Where a step of that fails too, the record stays and whoever next meets
// the name finishes the save instead.
void FolderSave::take_back(std::size_t in_place) {
  for (std::size_t i = 0; i < in_place; ++i)
    if (rename(path(targets_[i].name).c_str(), path(new_file_name(targets_[i].name)).c_str()) != 0) return;
  undo();
}

}  // namespace quill
