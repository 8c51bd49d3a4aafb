// The stand-ins for flock and pread that tests/failing_journal_calls.h arms. The
// product's calls bind to these, defined in the test program itself; they
// make the system call themselves, so that nothing of the C library's is
// needed to hand a call on.

#include "failing_journal_calls.h"

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace quill::testing {
namespace {

std::optional<FailingCalls> armed;
int preads = 0;

bool in_armed_folder(int fd) {
  if (!armed) return false;
  char path[4096];
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
  return length > 0 && std::string_view(path, static_cast<std::size_t>(length)).starts_with(armed->folder + "/");
}

}  // namespace

ArmedCalls::ArmedCalls(FailingCalls calls) {
  armed = std::move(calls);
  preads = 0;
}

ArmedCalls::~ArmedCalls() { armed.reset(); }

}  // namespace quill::testing

using quill::testing::armed;
using quill::testing::in_armed_folder;

extern "C" int flock(int fd, int operation) noexcept {
  if (in_armed_folder(fd) && armed->flock_error != 0) {
    errno = armed->flock_error;
    return -1;
  }
  return static_cast<int>(syscall(SYS_flock, fd, operation));
}

extern "C" ssize_t pread(int fd, void* buffer, size_t bytes, off_t offset) {
  if (in_armed_folder(fd)) {
    if (++quill::testing::preads == armed->pread_fails_at) {
      errno = armed->pread_error;
      return -1;
    }
    if (armed->pread_at_most != 0 && bytes > armed->pread_at_most) bytes = armed->pread_at_most;
  }
  return syscall(SYS_pread64, fd, buffer, bytes, offset);
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t bytes, off_t offset) { return pread(fd, buffer, bytes, offset); }
