#pragma once
// The checked-in files the tests compare against: golden data files,
// golden printouts and the answer files they are made from.

#include <fstream>
#include <sstream>
#include <string>

namespace quill::testing {

// The bytes of tests/golden/`name`; empty when there is no such file.
inline std::string golden(const std::string& name) {
  std::ifstream file(std::string(QUILL_GOLDEN_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

}  // namespace quill::testing
