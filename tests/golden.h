#pragma once
// The checked-in files the tests compare against: golden data files,
// golden printouts and the answer files they are made from.

#include <cstdlib>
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

// The bytes of examples/`name`, the commented answer files of whole returns.
inline std::string example(const std::string& name) {
  std::ifstream file(std::string(QUILL_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// With QUILL_DUMP_PRINTOUTS set, what the program wrote where `name` was
// expected goes beside the golden file, as tests/golden/`name`.new, so that
// a change is diffed and read before anyone takes it over by hand. The
// golden file itself is never written.
inline void dump_beside_golden(const std::string& name, const std::string& bytes) {
  if (std::getenv("QUILL_DUMP_PRINTOUTS") == nullptr) return;
  std::ofstream(std::string(QUILL_GOLDEN_DIR) + "/" + name + ".new", std::ios::binary) << bytes;
}

}  // namespace quill::testing
