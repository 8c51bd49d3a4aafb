#pragma once
// How a device or file operation fails: it throws a DeviceFailure with the
// kind of failure, and the one error handler (ErrorRecovery) shows its
// message and either runs the step again or goes back to the main menu.
// No operation returns an error to its caller.
//
// Like the other ways out of a step, it does not derive from
// std::exception, so no general catch on the way can swallow it.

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
  int kind = failure::unknown;
};

// The failure kind of a system error (an errno value) met while reading
// (a file or a folder) or while writing. A read-only file system, or a
// folder we may not write in, is a write-protected disk; no space or quota
// is a full disk; a missing file is not found; EIO is a device fault;
// anything else, a file we may not read included, is of unknown origin.
enum class Access { reading, writing };
int failure_for_errno(int error, Access access);

}  // namespace quill
