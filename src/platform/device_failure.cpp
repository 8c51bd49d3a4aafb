/*
 * Sorts errno values into the program's failure kinds and pairs each kind with the system's
 * wording.
 */
#include "platform/device_failure.h"

#include <cerrno>
#include <cstring>

namespace quill {

int failure_for_errno(int error, Access access) {
  switch (error) {
    case EROFS:
      return failure::write_protected;
    case EACCES:
    case EPERM:
      return access == Access::writing ? failure::write_protected : failure::unknown;
    case ENOSPC:
    case EDQUOT:
      return failure::disk_full;
    case ENOENT:
      return failure::file_not_found;
    case EIO:
      return failure::device_fault;
    default:
      return failure::unknown;
  }
}

DeviceFailure failure_from_errno(int error, Access access) {
  // The std::string cause copies strerror's text at once, since a later strerror call may
  // overwrite the buffer it points to.
  return DeviceFailure{failure_for_errno(error, access), std::strerror(error)};
}

}  // namespace quill
