/*
 * Flushes a folder through a briefly opened read-only descriptor.
 */
#include "platform/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quill {

bool folder_synced(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  // close() may overwrite the errno of fsync(), which sync_folder() turns into its DeviceFailure.
  const int error = errno;
  close(fd);
  errno = error;
  return synced;
}

}  // namespace quill
