#pragma once
// The plain number format: how a number without a mask is written, on
// screen (a year or a count inside a sentence) and in the data file.

#include <string>

namespace quill {

// The digits of `value` with at most `significant` significant digits,
// rounded; trailing zeros of a fraction removed; no point for a whole
// number; no 0 before the point below 1 (one half is ".5"); "-" for a
// negative value and nothing for others. A value that would need more
// than `significant` digits before the point, or after it, is written as a
// mantissa, "E", a sign and the exponent without leading zeros
// (1.4210854715202E-14).
std::string plain_digits(double value, int significant);

// As `print_number` shows it: a blank (or "-") in front and one blank after.
// Single precision carries 7 significant digits, double precision 15.
std::string plain_number(float value);
std::string plain_number(double value);

}  // namespace quill
