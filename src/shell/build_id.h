#pragma once
// What `--version` prints: the program's version and the build's own
// identification, which the build system writes into the two programs only.

#include <ostream>

#include "year/year_parameters.h"

namespace quill::build {

extern const char commit[];  // the source tree's git commit, or "unknown"
extern const char date[];    // the day of the build, YYYY-MM-DD
extern const char type[];    // the CMake build type, e.g. RelWithDebInfo

inline void print_version(std::ostream& out) {
  const YearParameters year = LoadYearParameters();
  out << year.product_name << ' ' << year.version_text << '\n'
      << "commit " << commit << ", built " << date << " (" << type << ")\n";
}

}  // namespace quill::build
