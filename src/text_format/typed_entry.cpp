#include "text_format/typed_entry.h"

#include <charconv>
#include <cmath>

namespace quill {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The number that starts at `i` of a line, as far as it reaches.
struct ScannedNumber {
  bool any_digit = false;
  bool negative = false;
  bool beyond_largest = false;  // kLargestTypedAmount or more, or no double
  double magnitude = 0;
  std::size_t end = 0;  // just past the last character of the number
};

ScannedNumber scan_number(std::string_view line, std::size_t i) {
  ScannedNumber n;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) n.negative = line[i++] == '-';

  // The number as from_chars reads it: digits, one point, "e" exponent.
  // Where the first significant digit stands tells an overflow from an
  // underflow when from_chars can read neither.
  std::string number;
  bool seen_point = false;
  bool significant = false;
  long order = 0;  // the power of ten of the first significant digit, plus one
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (is_digit(c)) {
      number += c;
      n.any_digit = true;
      if (c != '0') significant = true;
      if (!seen_point && significant) ++order;
      if (seen_point && !significant) --order;
    } else if (c == '.' && !seen_point) {
      number += c;
      seen_point = true;
    } else {
      break;
    }
  }
  n.end = i;
  if (!n.any_digit) return n;

  // An exponent counts only when digits follow its letter and sign.
  if (i < line.size() && (line[i] == 'E' || line[i] == 'e' || line[i] == 'D' || line[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    bool exponent_negative = false;
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) {
      exponent_negative = line[j] == '-';
      exponent += line[j++];
    }
    const std::size_t digits_start = j;
    long power = 0;
    for (; j < line.size() && is_digit(line[j]); ++j) {
      exponent += line[j];
      if (power < 1'000'000) power = power * 10 + (line[j] - '0');
    }
    if (j > digits_start) {
      number += exponent;
      order += exponent_negative ? -power : power;
      n.end = j;
    }
  }

  const auto result = std::from_chars(number.data(), number.data() + number.size(), n.magnitude);
  if (result.ec != std::errc{}) {
    // Out of range either way: an underflow is truly 0.
    n.magnitude = 0;
    n.beyond_largest = significant && order > 0;
  } else if (!std::isfinite(n.magnitude) || n.magnitude >= kLargestTypedAmount) {
    n.beyond_largest = true;
  }
  return n;
}

}  // namespace

double parse_amount(std::string_view line) {
  const std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  const ScannedNumber n = scan_number(line, i);
  if (!n.any_digit || n.beyond_largest) return 0;
  return n.negative ? -n.magnitude : n.magnitude;
}

TypedAmount read_typed_amount(std::string_view line) {
  const std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos) return {TypedAmount::Reading::number, 0};
  const ScannedNumber n = scan_number(line, i);
  if (!n.any_digit || line.find_first_not_of(' ', n.end) != std::string_view::npos)
    return {TypedAmount::Reading::misread, 0};
  if (n.beyond_largest) return {TypedAmount::Reading::too_large, 0};
  return {TypedAmount::Reading::number, n.negative ? -n.magnitude : n.magnitude};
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
