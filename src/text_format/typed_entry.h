#pragma once
// What a typed line means. A typed amount must be a number and nothing
// else, so that no slip of the keyboard is taken for a different amount.

#include <string>
#include <string_view>

namespace quill {

// The smallest magnitude an amount may not reach. Typed entry refuses a
// larger number (or one too large for a double), and the data file reader
// reads it as 0, so that no total can ever overflow into infinity. Fifteen
// integer digits are also all that the data file writes without an exponent.
inline constexpr double kLargestTypedAmount = 1e15;

// The number at the start of `line`: leading blanks skipped; an optional
// sign; digits with at most one decimal point; an optional exponent (E or D,
// either case, optional sign, digits). Reading stops at the first character
// that cannot continue the number. 1,234 gives 1; $1500 gives 0;
// 12.50abc gives 12.5; an empty line gives 0; so does a number of
// kLargestTypedAmount or more.
double parse_amount(std::string_view line);

// A typed amount as typed entry takes it: an empty (or blank) line is 0;
// otherwise, after its leading blanks, the line must hold one number as
// parse_amount reads it, followed only by blanks. 1,250, $100, 12a34, 1.2.3
// and 3e are misread; 1e5, 1D3, -.5 and "  42  " are numbers.
struct TypedAmount {
  enum class Reading { number, misread, too_large };
  Reading reading = Reading::number;
  double value = 0;  // the amount, for a number
};
TypedAmount read_typed_amount(std::string_view line);

// The first item of `line`: leading blanks dropped; the text ends before
// the first comma, and trailing blanks are dropped; a text that starts
// with a double quote runs to the next double quote, commas included.
// "SMITH, JOHN" gives "SMITH".
std::string parse_text_item(std::string_view line);

}  // namespace quill
