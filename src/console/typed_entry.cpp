#include "console/typed_entry.h"

#include <charconv>
#include <cmath>

namespace quill {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double parse_amount(std::string_view line) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;

  bool negative = false;
  if (line[i] == '+' || line[i] == '-') negative = line[i++] == '-';

  // The number as from_chars reads it: digits, one point, "e" exponent.
  std::string number;
  bool any_digit = false;
  bool seen_point = false;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (is_digit(c)) {
      number += c;
      any_digit = true;
    } else if (c == '.' && !seen_point) {
      number += c;
      seen_point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return 0;

  // An exponent counts only when digits follow its letter and sign.
  if (i < line.size() && (line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) exponent += line[j++];
    const std::size_t digits_start = j;
    while (j < line.size() && is_digit(line[j])) exponent += line[j++];
    if (j > digits_start) number += exponent;
  }

  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // Out of range either way: an underflow is truly 0, an overflow reads as
  // an unreadable entry does.
  if (result.ec != std::errc{} || !std::isfinite(value) || value >= kLargestTypedAmount) return 0;
  return negative ? -value : value;
}

std::string parse_text_item(std::string_view line) {
  const std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  if (line.front() == '"') {
    line.remove_prefix(1);
    return std::string(line.substr(0, line.find('"')));
  }
  std::string_view item = line.substr(0, line.find(','));
  const std::size_t last = item.find_last_not_of(' ');
  return std::string(item.substr(0, last == std::string_view::npos ? 0 : last + 1));
}

}  // namespace quill
