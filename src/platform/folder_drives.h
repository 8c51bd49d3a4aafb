#pragma once
// The data drives as folders: C: is the folder QUILL was started in, and
// A:, B:, D:, E: and F: are the folders named A, B, D, E and F inside it
// (any of them may be a link to a mounted stick). A drive whose folder is
// missing is not ready; any other drive letter is a path not found.

#include <cstddef>
#include <string>

#include "platform/drives.h"

namespace quill {

class FolderDrives final : public Drives {
 public:
  explicit FolderDrives(std::string root = ".") : root_(std::move(root)) {}

  void replace_file(std::string_view file, std::string_view bytes) override;
  std::string read_file(std::string_view file) override;
  FolderListing list(std::string_view drive) override;

  // For tests of a write cut off half-way: after `bytes` more bytes have
  // been written, every write fails with the system error `error`.
  void fail_writes_after(std::size_t bytes, int error) {
    write_budget_ = bytes;
    write_error_ = error;
  }

 private:
  std::string folder_of(char drive) const;
  void write_all(int fd, std::string_view bytes);

  std::string root_;
  std::size_t write_budget_ = static_cast<std::size_t>(-1);
  int write_error_ = 0;
};

}  // namespace quill
