#pragma once
// How a device or file operation fails: it throws a DeviceFailure with the
// kind of failure and its cause, and the one error handler (ErrorRecovery)
// shows the kind's message with the cause below it, then either runs the
// step again or goes back to the main menu. No operation returns an error
// to its caller.
//
// Like the other ways out of a step, it does not derive from
// std::exception, so no general catch on the way can swallow it.

#include <string>

namespace quill {

// The kinds of failure, numbered as the messages have always been chosen.
namespace failure {
inline constexpr int out_of_paper = 27;
inline constexpr int file_not_found = 53;  // a missing file, or nothing matches a listing
inline constexpr int device_fault = 57;    // printer error, or a general disk failure
inline constexpr int disk_full = 61;
inline constexpr int write_protected = 70;
inline constexpr int drive_not_ready = 71;
inline constexpr int path_not_found = 76;
inline constexpr int unknown = 0;  // every other failure, all treated alike
}  // namespace failure

struct DeviceFailure {
  explicit DeviceFailure(int kind = failure::unknown, std::string cause = {}) : kind(kind), cause(std::move(cause)) {}

  int kind;
  // What the system said, in plain words, for the line under the message:
  // "No space left on device", "folder D does not exist in /home/jane",
  // the first line of `lp`'s complaint. Empty when there is nothing to add.
  std::string cause;
};

// The failure kind of a system error (an errno value) met while reading
// (a file or a folder) or while writing. A read-only file system, or a
// folder we may not write in, is a write-protected disk; no space or quota
// is a full disk; a missing file is not found; EIO is a device fault;
// anything else, a file we may not read included, is of unknown origin.
enum class Access { reading, writing };
int failure_for_errno(int error, Access access);

// The failure of a system error: its kind as above, and the system's own
// words for it (strerror) as the cause.
DeviceFailure failure_from_errno(int error, Access access);

}  // namespace quill
