#pragma once
// The journal's system calls failing on demand, for the cases of a lock
// refused and a read that fails: the test program's own flock and pread
// (failing_journal_calls.cpp) stand in front of the C library's and hand
// every call on to the system, unless a failure is armed and the call is
// on a file in the armed folder.

#include <cstddef>
#include <string>

namespace quill::testing {

struct FailingCalls {
  std::string folder;           // the calls on files in this folder fail
  int flock_error = 0;          // each flock fails with this errno (0: none)
  std::size_t pread_at_most = 0;  // each pread gives at most this many bytes (0: as asked)
  int pread_fails_at = 0;       // the pread that fails, counted from 1 (0: none)
  int pread_error = 0;          // with this errno
};

// The failures armed for as long as it lives.
class ArmedCalls {
 public:
  explicit ArmedCalls(FailingCalls calls);
  ~ArmedCalls();
  ArmedCalls(const ArmedCalls&) = delete;
  ArmedCalls& operator=(const ArmedCalls&) = delete;
};

}  // namespace quill::testing
