/*
 * Checks text going out and text coming in: amounts laid out by a mask or written as bare digits,
 * typed lines read as numbers or text items, and characters carried between code page 437 and
 * UTF-8. The formatting and typing tests run tables of inputs against exact results, while the
 * code page test takes its expected characters from iconv. The masks are constants parsed at
 * compile time and shared by the formatting tests; no test leaves state behind for another.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

#include "text_format/amount_mask.h"
#include "text_format/code_page_437.h"
#include "text_format/plain_number.h"
#include "text_format/typed_entry.h"

namespace quill {
namespace {

// The second dollar sign adds a place that a digit or a minus can use, so the field is 12 wide:
// -999999.99 fills it exactly, while 1000000 needs 13 and is shown whole behind a percent sign.
constexpr AmountMask kAmount = AmountMask::parse("$$###,###.##");
constexpr AmountMask kNarrow = AmountMask::parse("$$##,###.##");
// A single dollar sign stays in the first column instead of moving up to the digits, so 5 gives
// the sign, five spaces and the digit. The overflow mark then comes after the sign, as in
// $%1,234,567.
constexpr AmountMask kWholeDollars = AmountMask::parse("$##,###");
constexpr AmountMask kTwoDigits = AmountMask::parse("##");
// With no place before the point, a whole digit or a minus already overflows: 1 gives %1.000 and
// -0.25 gives %-.250.
constexpr AmountMask kFraction = AmountMask::parse(".###");
constexpr AmountMask kThreeDigits = AmountMask::parse("###");

struct FormatCase {
  const AmountMask* mask;
  double value;
  const char* shown;
};

TEST(FormatAmount, FollowsTheMaskToTheLetter) {
  const FormatCase cases[] = {
      {&kAmount, 0, "       $0.00"},
      {&kAmount, 1234.5, "   $1,234.50"},
      {&kAmount, -1234.5, "  -$1,234.50"},
      {&kAmount, -5.5, "      -$5.50"},
      {&kAmount, 999999.99, " $999,999.99"},
      {&kAmount, -999999.99, "-$999,999.99"},
      {&kAmount, 999999.996, "%$1,000,000.00"},
      {&kAmount, 1000000, "%$1,000,000.00"},
      {&kAmount, 1234567, "%$1,234,567.00"},
      {&kAmount, -1e9, "%-$1,000,000,000.00"},
      // Halves away from zero, judged on the exact binary value.
      {&kAmount, 0.125, "       $0.13"},
      {&kAmount, -0.125, "      -$0.13"},
      {&kAmount, 2.675, "       $2.67"},
      {&kAmount, 1.005, "       $1.00"},
      {&kAmount, static_cast<double>(1107.6f), "   $1,107.60"},
      {&kAmount, static_cast<double>(1150.2f), "   $1,150.20"},
      {&kAmount, 0.995, "       $0.99"},
      {&kAmount, 9.995, "       $9.99"},
      {&kAmount, 0.375, "       $0.38"},
      {&kNarrow, 999999.99, "$999,999.99"},
      {&kNarrow, -99999.99, "-$99,999.99"},
      {&kNarrow, -100000, "%-$100,000.00"},
      {&kWholeDollars, 29590, "$29,590"},
      {&kWholeDollars, 59180, "$59,180"},
      {&kWholeDollars, 5, "$     5"},
      {&kWholeDollars, 1234567, "$%1,234,567"},
      {&kTwoDigits, 5, " 5"},
      {&kTwoDigits, 17, "17"},
      {&kTwoDigits, -9, "-9"},
      {&kTwoDigits, -10, "%-10"},
      {&kTwoDigits, 0.5, " 1"},
      {&kThreeDigits, 999, "999"},
      {&kThreeDigits, 1000, "%1000"},
      {&kFraction, 0.25, ".250"},
      {&kFraction, 0.5, ".500"},
      {&kFraction, 0.0005, ".001"},
      {&kFraction, 1, "%1.000"},
      {&kFraction, 0.9996, "%1.000"},
      {&kFraction, -0.25, "%-.250"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(format_amount(*c.mask, c.value), c.shown) << c.mask->text << " " << c.value;
}

TEST(FormatAmount, NeverShowsInfinityOrNan) {
  // Finite extremes stand beside the non-finite values: 1e308 has 309 digits before the point, and
  // 5e-324 is the smallest positive double.
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN(), 1e308, -1e308, 5e-324}) {
    const std::string shown = format_amount(kAmount, v);
    // For the infinities only the absence of these words is required, not a particular text; NaN
    // is held to a plain zero below.
    EXPECT_EQ(shown.find("inf"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("nan"), std::string::npos) << shown;
  }
  EXPECT_EQ(format_amount(kAmount, std::numeric_limits<double>::quiet_NaN()), "       $0.00");
}

TEST(PlainNumber, WritesSignificantDigitsOnly) {
  struct Case {
    double value;
    // The number of significant digits kept. At 7 the float 1234.56f reads 1234.56, at 15 its
    // binary error shows as 1234.56005859375. The limit also decides when an exponent is used:
    // 1e15 needs 16 digits and becomes 1E+15, while 123456789012345 has 15 and is written out.
    int digits;
    const char* written;
  };
  const Case cases[] = {
      {1992, 7, "1992"},
      {0.5, 7, ".5"},
      {-0.5, 15, "-.5"},
      {6456, 15, "6456"},
      {92.4, 15, "92.4"},
      {static_cast<double>(1107.6f), 15, "1107.59997558594"},
      {static_cast<double>(1234.56f), 15, "1234.56005859375"},
      {static_cast<double>(1234.56f), 7, "1234.56"},
      {1.4210854715202004e-14, 15, "1.4210854715202E-14"},
      {1e15, 15, "1E+15"},
      {123456789012345, 15, "123456789012345"},
      {1e-15, 15, ".000000000000001"},
      {1e-16, 15, "1E-16"},
      {0, 15, "0"},
      {2.5, 15, "2.5"},
      {100.25, 15, "100.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(plain_digits(c.value, c.digits), c.written) << c.value;

  // Unlike plain_digits, plain_number keeps a place in front for the sign, blank unless negative,
  // and adds a space behind.
  EXPECT_EQ(plain_number(1974.0f), " 1974 ");
  EXPECT_EQ(plain_number(-3.0), "-3 ");
  EXPECT_EQ(plain_number(0.5f), " .5 ");
}

// Reading stops at the first character that cannot continue the number, so 1,500 gives 1, and an
// exponent letter without digits is dropped, so 3e+ gives 3. Leading spaces are skipped but a tab
// is not. A size of 1e15 or more gives 0.
TEST(TypedEntry, TakesTheLeadingNumberOfTheLine) {
  struct Case {
    const char* typed;
    double value;
  };
  const Case cases[] = {
      {"", 0},          {"abc", 0},        {"1,500", 1},       {"1,234", 1},
      {"$1500", 0},     {"   1500", 1500}, {"12.50abc", 12.5}, {"-50", -50},
      {"+7", 7},        {".5", 0.5},       {"5.", 5},          {"-", 0},
      {".", 0},         {"-.", 0},         {"1.2.3", 1.2},     {"1e3", 1000},
      {"2D2", 200},     {"1E-2", 0.01},    {"3e", 3},          {"3e+", 3},
      {"3ex", 3},       {"1 000", 1},      {"\t5", 0},         {"1e-400", 0},
      {"1e400", 0},     {"1e99999999999999999999", 0},          {"999999999999999", 999999999999999},
      {"1000000000000000", 0},             {"-1e15", 0},       {"00012", 12},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_amount(c.typed), c.value) << '"' << c.typed << '"';

  // A line of ten thousand digits is a number far beyond any amount.
  EXPECT_EQ(parse_amount(std::string(10000, '9')), 0);
  // This zero comes from underflow, not from the size limit: the 1 stands in decimal place 10,001,
  // far below the smallest double.
  EXPECT_EQ(parse_amount("0." + std::string(10000, '0') + "1"), 0);
  EXPECT_DOUBLE_EQ(parse_amount("0." + std::string(10000, '3')), 1.0 / 3);
}

// parse_amount gives 0 for both a bad line and a huge one; here the reading tells them apart. Form
// is judged before size, so 1e400x is misread and not too large, and a blank line counts as the
// number 0.
TEST(TypedEntry, TakesATypedAmountOnlyWhenTheWholeLineIsANumber) {
  using Reading = TypedAmount::Reading;
  struct Case {
    std::string typed;
    Reading reading;
    double value;
  };
  const Case cases[] = {
      {"", Reading::number, 0},
      {"    ", Reading::number, 0},
      {"  1500  ", Reading::number, 1500},
      {"-50", Reading::number, -50},
      {"+.5", Reading::number, 0.5},
      {"5.", Reading::number, 5},
      {"1e5", Reading::number, 1e5},
      {"1D3", Reading::number, 1000},
      {"2d-2", Reading::number, 0.02},
      {"1e-400", Reading::number, 0},
      {"0." + std::string(10000, '0') + "1", Reading::number, 0},
      {"999999999999999", Reading::number, 999999999999999},
      {"1,250", Reading::misread, 0},
      {"$100", Reading::misread, 0},
      {"12a34", Reading::misread, 0},
      {"12.50abc", Reading::misread, 0},
      {"1.2.3", Reading::misread, 0},
      {"abc", Reading::misread, 0},
      {"-", Reading::misread, 0},
      {".", Reading::misread, 0},
      {"3e", Reading::misread, 0},
      {"3e+", Reading::misread, 0},
      {"1 000", Reading::misread, 0},
      {"1e400x", Reading::misread, 0},
      {"1e15", Reading::too_large, 0},
      {"-1e15", Reading::too_large, 0},
      {"1000000000000000", Reading::too_large, 0},
      {"1e400", Reading::too_large, 0},
      {"0.0001e400", Reading::too_large, 0},
      {"1e99999999999999999999", Reading::too_large, 0},
      {std::string(10000, '9'), Reading::too_large, 0},
  };
  for (const Case& c : cases) {
    const TypedAmount read = read_typed_amount(c.typed);
    // Only the first 30 characters go into the message, since some cases are 10,000 characters
    // long.
    EXPECT_EQ(read.reading, c.reading) << '"' << c.typed.substr(0, 30) << '"';
    EXPECT_EQ(read.value, c.value) << '"' << c.typed.substr(0, 30) << '"';
  }
}

// An unquoted item ends at the first comma and loses its outer spaces. Quotes let a comma stand
// inside the item, and a missing closing quote lets it run to the end of the line.
TEST(TypedEntry, TakesTheFirstTextItem) {
  struct Case {
    const char* typed;
    const char* item;
  };
  const Case cases[] = {
      {"SMITH, JOHN", "SMITH"},
      {"   JOHN SMITH  ", "JOHN SMITH"},
      {"\"SMITH, JOHN\" and more", "SMITH, JOHN"},
      {"\"open quote, no end", "open quote, no end"},
      {"", ""},
      {"   ", ""},
      {",leading comma", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_text_item(c.typed), c.item) << c.typed;
}

// The text `in` converted by the C library's iconv, from one character
// set to another; empty when it cannot be converted whole.
std::string iconv_converted(const char* from, const char* to, const std::string& in) {
  // iconv_open takes the target set first, the reverse of this function's own parameter order.
  iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  std::string source = in;
  // Room for the single characters converted here; a longer result makes iconv fail, and the
  // function then returns an empty string.
  char out[16];
  char* in_at = source.data();
  std::size_t in_left = source.size();
  char* out_at = out;
  std::size_t out_left = sizeof out;
  const std::size_t done = iconv(converter, &in_at, &in_left, &out_at, &out_left);
  // Closed before the result is examined, so the early return below does not leak the converter.
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1) || in_left != 0) return {};
  // iconv has moved out_at just past the last byte written, and it adds no terminator, so the
  // length must come from the pointer.
  return std::string(out, out_at);
}

// The upper half of the DOS character set, where the accented letters,
// the box characters and the Greek letters stand, is the one the C
// library knows as CP437: every byte, both ways. (Its lower half shows
// symbols for the control codes, which iconv keeps as control codes.)
TEST(CodePage437, TheUpperHalfIsTheCLibrarysCp437BothWays) {
  // The counter is an int because an 8-bit one could never exceed 0xFF and the loop would not end.
  for (int b = 0x80; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string character = iconv_converted("CP437", "UTF-8", byte);
    ASSERT_FALSE(character.empty()) << "iconv has no CP437 for byte " << b;
    EXPECT_EQ(from_code_page_437(byte), character) << "byte " << b;
    EXPECT_EQ(to_code_page_437(character), byte) << "byte " << b;
  }
}

}  // namespace
}  // namespace quill
