#include "platform/save_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/device_failure.h"

namespace quill {
namespace {

constexpr std::string_view kTemporaryMark = ".quill-";
constexpr std::size_t kRandomPart = 6;  // mkstemp's XXXXXX

// The name up to its first point: what the files of one save share.
std::string_view base_of(std::string_view name) { return name.substr(0, name.find('.')); }

bool is_random_part(std::string_view text) {
  if (text.size() != kRandomPart) return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// The name whose temporary file `entry` is (".SMITH.TAX.quill-a1B2c3" gives
// "SMITH.TAX"); empty for one of the old pattern (".quill-a1B2c3"); nullopt
// for anything else.
std::optional<std::string_view> temporary_of(std::string_view entry) {
  if (entry.size() < kTemporaryMark.size() + kRandomPart) return std::nullopt;
  const std::size_t mark = entry.size() - kRandomPart - kTemporaryMark.size();
  if (entry.substr(mark, kTemporaryMark.size()) != kTemporaryMark ||
      !is_random_part(entry.substr(mark + kTemporaryMark.size())))
    return std::nullopt;
  if (mark == 0) return std::string_view{};
  if (entry[0] != '.' || mark < 2) return std::nullopt;
  return entry.substr(1, mark - 1);
}

// Whether a save could hold the lock of `base` in `folder` now: false once
// we have taken it ourselves, or when no save ever made its lock file.
bool held_by_a_save(const std::string& folder, std::string_view base) {
  const int fd = open((folder + "/" + lock_file_name(base)).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno != ENOENT;
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);  // and with it our lock, if we took it
  return held;
}

bool older_than_a_minute(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && info.st_mtime < std::time(nullptr) - 60;
}

}  // namespace

std::string temporary_pattern(std::string_view name) {
  return "." + std::string(name) + std::string(kTemporaryMark) + std::string(kRandomPart, 'X');
}

std::string lock_file_name(std::string_view name) { return "." + std::string(base_of(name)) + ".quill-lock"; }

SaveLock::SaveLock(const std::string& folder, std::string_view name, std::chrono::milliseconds wait) {
  const mode_t mask = umask(0);
  umask(mask);
  fd_ = open((folder + "/" + lock_file_name(name)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666 & ~mask);
  if (fd_ < 0) throw failure_from_errno(errno, Access::writing);
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locks here: save without
    if (std::chrono::steady_clock::now() >= until) {
      close(fd_);
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait).count();
      throw DeviceFailure{failure::unknown, "another save of " + std::string(base_of(name)) +
                                                " is still writing it after " + std::to_string(seconds) +
                                                " seconds"};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);
}

void remove_left_temporaries(const std::string& folder, std::string_view locked_name) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return;  // the save itself will say what is wrong with the folder
  std::vector<std::string> left;
  while (const dirent* entry = readdir(dir.get()))
    if (temporary_of(entry->d_name)) left.push_back(entry->d_name);
  dir.reset();

  const std::string_view ours = base_of(locked_name);
  for (const std::string& entry : left) {
    const std::string path = folder + "/" + entry;
    const std::string_view of = *temporary_of(entry);
    const bool unwritten = of.empty() ? older_than_a_minute(path)
                                      : base_of(of) == ours || !held_by_a_save(folder, base_of(of));
    if (unwritten) unlink(path.c_str());
  }
}

}  // namespace quill
