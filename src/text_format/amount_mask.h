#pragma once
// Number masks in the style of "$$###,###.##" and the exact way an amount
// is formatted through them, on screen and on paper alike.

#include <string>
#include <string_view>

namespace quill {

struct AmountMask {
  std::string_view text;          // the mask as written, e.g. "$$###,###.##"
  int width = 0;                  // W: characters that belong to the field
  int integer_positions = 0;      // P: "#" and comma left of the point, "$$" as one
  int decimals = 0;               // D: "#" after the point
  bool floating_dollar = false;   // "$$" at the front
  bool literal_dollar = false;    // a single "$" printed before the field
  bool grouped = false;           // a comma among the integer positions
  bool has_point = false;

  // Read a mask text. Anything that is not a mask character is ignored.
  static constexpr AmountMask parse(std::string_view mask);
};

// Format `value` through `mask`:
//  - round the magnitude to the mask's decimals, halves away from zero,
//    judged on the exact binary value (0.125 -> 0.13, 2.675 -> 2.67);
//  - group the integer digits by three when the mask has a comma;
//  - a value too wide for the field is written with a leading "%" at the
//    width it needs; nothing is cut;
//  - otherwise the field is padded on the left to its width, with the
//    floating dollar sign and then the minus sign before the digits.
std::string format_amount(const AmountMask& mask, double value);

constexpr AmountMask AmountMask::parse(std::string_view mask) {
  AmountMask m;
  m.text = mask;
  std::size_t i = 0;
  if (mask.substr(0, 2) == "$$") {
    m.floating_dollar = true;
    m.width = 2;
    m.integer_positions = 1;
    i = 2;
  } else if (mask.substr(0, 1) == "$") {
    m.literal_dollar = true;
    i = 1;
  }
  for (; i < mask.size(); ++i) {
    const char c = mask[i];
    if (c == '#') {
      ++m.width;
      if (m.has_point) ++m.decimals; else ++m.integer_positions;
    } else if (c == ',' && !m.has_point) {
      m.grouped = true;
      ++m.width;
      ++m.integer_positions;
    } else if (c == '.' && !m.has_point) {
      m.has_point = true;
      ++m.width;
    }
  }
  return m;
}

}  // namespace quill
