/*
 * Rounds a value once to a string of digits and a power of ten, then places the point from those
 * two alone; both plain_number overloads add the blanks around that text.
 */
#include "text_format/plain_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quill {

std::string plain_digits(double value, int significant) {
  if (value == 0 || std::isnan(value)) return "0";
  if (std::isinf(value)) value = std::copysign(1.7976931348623157e308, value);

  // Round to the significant digits once, in scientific form: d.ddddde+XX.
  std::array<char, 64> buffer{};
  // A carry shows up in the exponent, so nothing later adjusts for it: 9.9999999 at 7 digits
  // becomes 1.000000e+01 and ends as 10.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::scientific, significant - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e_at = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e_at))
    if (c != '.') digits += c;
  digits.erase(digits.find_last_not_of('0') + 1);
  const int exponent = std::atoi(std::string(text.substr(e_at + 1)).c_str());

  const int count = static_cast<int>(digits.size());
  const int before_point = exponent + 1;
  // For 1234.5 the digits 12345 and exponent 3 put 4 before the point and 1 after; .001 gives -2
  // and 3, so two zeros follow the point.
  const int after_point = std::max(0, count - before_point);

  std::string out = value < 0 ? "-" : "";
  // At 15 digits, 1E+15 needs 16 places and goes here, while 1E+14 is written out.
  if (before_point > significant || after_point > significant) {
    out += digits[0];
    if (count > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    out += std::to_string(std::abs(exponent));
  } else if (before_point <= 0) {
    out += "." + std::string(static_cast<std::size_t>(-before_point), '0') + digits;
  } else if (count <= before_point) {
    out += digits + std::string(static_cast<std::size_t>(before_point - count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(before_point)) + "." +
           digits.substr(static_cast<std::size_t>(before_point));
  }
  return out;
}

namespace {
std::string with_blanks(double value, int significant) {
  std::string digits = plain_digits(value, significant);
  return (digits[0] == '-' ? "" : " ") + digits + " ";
}
}  // namespace

std::string plain_number(float value) { return with_blanks(value, 7); }
std::string plain_number(double value) { return with_blanks(value, 15); }

}  // namespace quill
