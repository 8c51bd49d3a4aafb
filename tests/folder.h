/*
 * Gives tests a real directory on disk: the constructor creates it, the members work on its
 * entries by plain name, and failure_of turns a thrown DeviceFailure into a number to compare.
 */
#pragma once
// A fresh folder for one test, removed afterwards, and the failure kind an
// operation on it throws.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <stdlib.h>

#include "platform/device_failure.h"

namespace quill::testing {

class Folder {
 public:
  Folder() {
    // mkdtemp overwrites the six X characters in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "quill-drives-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~Folder() {
    std::error_code ignored;
    // A test may have withdrawn access to the folder; without restoring it, the contents could not
    // be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& path() const { return path_; }
  std::string read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ + "/" + name, std::ios::binary) << content;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> all;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) all.push_back(entry.path().filename());
    // directory_iterator promises no order; sorting makes the result comparable.
    std::sort(all.begin(), all.end());
    return all;
  }

 private:
  std::string path_;
};

// The kind of the DeviceFailure `operation` throws; -1 when it throws none.
inline int failure_of(const std::function<void()>& operation) {
  try {
    // Exceptions of other types pass through to the caller.
    operation();
  } catch (const DeviceFailure& failure) {
    return failure.kind;
  }
  return -1;
}

}  // namespace quill::testing
