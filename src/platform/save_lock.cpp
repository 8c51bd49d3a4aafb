/*
 * Guards the files of one save with an flock on a hidden file beside them. Both ways in, the
 * waiting constructor and try_take, open that file through open_lock_file and then ask for the
 * lock without blocking. The open descriptor is the lock: whoever holds the object holds it, until
 * the destructor closes it.
 */
#include "platform/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/device_failure.h"

namespace quill {
namespace {

// The lock file of `name` opened for locking: made when missing, never
// through a link and never a pipe or a device, which could hold the open
// or the lock up, or lead out of the folder.
int open_lock_file(const std::string& folder, std::string_view name) {
  const std::string file = lock_file_name(name);
  const std::string path = folder + "/" + file;
  const DeviceFailure not_a_file{failure::unknown, file + " is not a plain file"};
  struct stat info {};
  if (lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) throw not_a_file;
  // The mask can only be read by setting it, so it is put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666 & ~mask);
  if (fd < 0) {
    if (errno == ELOOP) throw not_a_file;
    throw failure_from_errno(errno, Access::writing);
  }
  // Asked of the descriptor itself, since something else may have taken the name after the lstat
  // above.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    throw not_a_file;
  }
  return fd;
}

}  // namespace

// Without a point, find gives npos and the whole name is kept.
std::string_view save_name_of(std::string_view name) { return name.substr(0, name.find('.')); }

std::string lock_file_name(std::string_view name) { return "." + std::string(save_name_of(name)) + ".quill-lock"; }

SaveLock::SaveLock(const std::string& folder, std::string_view name, std::chrono::milliseconds wait)
    : fd_(open_lock_file(folder, name)) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    // Tried before the clock is looked at, so a wait of zero still gets one attempt.
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locks here: save without
    if (std::chrono::steady_clock::now() >= until) {
      // The destructor does not run for a constructor that throws.
      close(fd_);
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
      throw DeviceFailure{failure::unknown, "another save of " + std::string(save_name_of(name)) +
                                                " is still writing it after " + std::to_string(seconds) +
                                                " seconds"};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::optional<SaveLock> SaveLock::try_take(const std::string& folder, std::string_view name) {
  int fd = -1;
  try {
    fd = open_lock_file(folder, name);
  } catch (const DeviceFailure&) {
    return std::nullopt;
  }
  // Only a lock held elsewhere counts as refusal; other errors go on without one, as in the
  // constructor.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(fd);
    return std::nullopt;
  }
  return SaveLock(fd);
}

SaveLock::~SaveLock() {
  // A moved-from lock holds -1 and leaves the descriptor to its new owner.
  if (fd_ >= 0) close(fd_);
}

}  // namespace quill
