#pragma once
// The data drives as folders: C: is the folder QUILL was started in, and
// A:, B:, D:, E: and F: are the folders named A, B, D, E and F inside it
// (any of them may be a link to a mounted stick). A drive whose folder is
// missing is not ready; any other drive letter is a path not found.

#include <chrono>
#include <string>

#include "platform/drives.h"

namespace quill {

class FolderDrives final : public Drives {
 public:
  // A save waits up to `lock_wait` for another save of its name.
  explicit FolderDrives(std::string root = ".", std::chrono::milliseconds lock_wait = std::chrono::seconds(3))
      : root_(std::move(root)), lock_wait_(lock_wait) {}

  Saved save_files(const std::vector<FileToSave>& files) override;
  std::string read_file(std::string_view file) override;
  FolderListing list(std::string_view drive) override;


 private:
  std::string folder_of(char drive) const;

  std::string root_;
  std::chrono::milliseconds lock_wait_;
};

}  // namespace quill
