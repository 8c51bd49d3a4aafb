#include "text_format/amount_mask.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace quill {
namespace {

// Enough decimals beyond the mask's own to see the exact binary value past
// any decimal half-way point: a double differs from such a point (k + 0.5)
// x 10^-D, if at all, by far more than 10^-(D + 40).
constexpr int kGuardDigits = 40;

// The magnitude's integer digits and `decimals` decimal digits, rounded
// half away from zero on the exact value.
struct RoundedDigits {
  std::string integer;   // no leading zeros; empty for 0
  std::string fraction;  // exactly `decimals` digits
};

RoundedDigits round_magnitude(double magnitude, int decimals) {
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::fixed, decimals + kGuardDigits);
  const std::string_view exact(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t point = exact.find('.');
  std::string digits(exact.substr(0, point));
  digits += exact.substr(point + 1, static_cast<std::size_t>(decimals));
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  const std::size_t fraction_start = digits.size() - static_cast<std::size_t>(decimals);
  RoundedDigits out{digits.substr(0, fraction_start), digits.substr(fraction_start)};
  out.integer.erase(0, out.integer.find_first_not_of('0'));
  return out;
}

std::string group_by_thousands(const std::string& digits) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

std::string format_amount(const AmountMask& mask, double value) {
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  const bool negative = value < 0;
  const RoundedDigits rounded = round_magnitude(std::fabs(value), mask.decimals);

  std::string integer = rounded.integer;
  if (integer.empty() && mask.integer_positions >= 1) integer.push_back('0');
  if (mask.grouped) integer = group_by_thousands(integer);

  std::string body;
  if (negative) body += '-';
  if (mask.floating_dollar) body += '$';
  body += integer;
  if (mask.has_point) body += '.';
  body += rounded.fraction;

  const int needed = static_cast<int>(integer.size()) + (negative ? 1 : 0);
  std::string field;
  if (needed > mask.integer_positions) {
    field = body;
    field.insert(field.begin(), '%');
  } else {
    field.assign(static_cast<std::size_t>(std::max(0, mask.width - static_cast<int>(body.size()))), ' ');
    field += body;
  }
  if (mask.literal_dollar) field.insert(field.begin(), '$');
  return field;
}

}  // namespace quill
