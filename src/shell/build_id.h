#pragma once
// What `--version` prints: the program's version and the build's own
// identification, which the build system writes into the two programs only.

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// The status of a run that only printed its help or version: 0, or 1 with
// a word on standard error when standard output could not take it (a full
// disk), so that a script is not told it worked.
inline int status_after_printing(const char* program) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  std::fprintf(stderr, "%s: cannot write to standard output: %s\n", program, std::strerror(errno));
  return 1;
}

}  // namespace quill::build
