#pragma once
// What a typed line means. Typed amounts are never validated or rejected:
// the leading number of the line is taken and anything else gives 0.

#include <string>
#include <string_view>

namespace quill {

// The longest magnitude a typed amount may have. A larger number (or one
// too large for a double) reads as 0, like any other unreadable entry, so
// that no total can ever overflow into infinity. Fifteen integer digits are
// also all that the data file writes without an exponent.
inline constexpr double kLargestTypedAmount = 1e15;

// The number at the start of `line`: leading blanks skipped; an optional
// sign; digits with at most one decimal point; an optional exponent (E or D,
// either case, optional sign, digits). Reading stops at the first character
// that cannot continue the number. 1,234 gives 1; $1500 gives 0;
// 12.50abc gives 12.5; an empty line gives 0.
double parse_amount(std::string_view line);

// The first item of `line`: leading blanks dropped; the text ends before
// the first comma, and trailing blanks are dropped; a text that starts
// with a double quote runs to the next double quote, commas included.
// "SMITH, JOHN" gives "SMITH".
std::string parse_text_item(std::string_view line);

}  // namespace quill
