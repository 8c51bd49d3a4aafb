/*
 * Pure string rules for DOS-style file names: splitting off the drive, vetting the name and
 * matching it regardless of case.
 */
#include "platform/drives.h"

#include <algorithm>

namespace quill {
namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_but_case(std::string_view a, std::string_view b) {
  // Sizes must match first, because this std::equal form would read past the end of a shorter b.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

DriveAndName split_drive(std::string_view file) {
  const std::size_t colon = file.find(':');
  if (colon == std::string_view::npos) return {'C', file};
  // "A:X" gives 'A'; ":X" and "AB:X" give NUL. The name is a view into the caller's buffer.
  return {colon == 1 ? file[0] : '\0', file.substr(colon + 1)};
}

std::string no_such_drive(char drive) {
  if (drive > ' ' && drive <= '~') return "there is no drive " + std::string(1, drive) + ": (A: to F: only)";
  return "a drive is one letter, A: to F:";
}

bool is_plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string_view pick_name(const std::vector<std::string>& names, std::string_view wanted) {
  if (std::find(names.begin(), names.end(), wanted) != names.end()) return wanted;
  std::string_view found;
  for (const std::string& name : names) {
    if (!same_but_case(name, wanted)) continue;
    // With "a.tax" and "A.tax" present, "A.TAX" is ambiguous and yields nothing.
    if (!found.empty()) return {};
    found = name;
  }
  return found;
}

}  // namespace quill
