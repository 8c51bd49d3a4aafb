#include "year/year_parameters.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quill {
namespace {

// The UI maxima are the only parameters with cents; the calculations see
// them widened from single precision, and files and printouts carry those
// digits.
TEST(YearParameters, UiMaximaKeepTheirSinglePrecisionValue) {
  const YearParameters year = LoadYearParameters();
  EXPECT_EQ(static_cast<double>(year.ui_max_premium_52), 1107.5999755859375);
  EXPECT_EQ(static_cast<double>(year.ui_max_premium_53), 1128.9000244140625);
  EXPECT_EQ(static_cast<double>(year.ui_max_premium_27), 1150.199951171875);
}

TEST(YearParameters, MasksHaveTheirFieldShape) {
  const YearParameters year = LoadYearParameters();
  struct Case {
    const char* name;
    const AmountMask& mask;
    int width;
    int integer_positions;
    int decimals;
  };
  const Case cases[] = {
      {"mask_amount", year.mask_amount, 12, 8, 2},
      {"mask_amount_narrow", year.mask_amount_narrow, 11, 7, 2},
      {"mask_whole_dollars", year.mask_whole_dollars, 6, 6, 0},
      {"mask_two_digits", year.mask_two_digits, 2, 2, 0},
      {"mask_fraction", year.mask_fraction, 4, 0, 3},
      {"mask_three_digits", year.mask_three_digits, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mask.width, c.width);
    EXPECT_EQ(c.mask.integer_positions, c.integer_positions);
    EXPECT_EQ(c.mask.decimals, c.decimals);
  }
}

// Page 1 prints these rows one under the other; their inner blanks put the
// line numbers in one column.
TEST(YearParameters, EmploymentCaptionsAlignTheirLineNumbers) {
  const YearParameters year = LoadYearParameters();
  const std::size_t column = year.caption_line101.find("(line 101)");
  ASSERT_NE(column, std::string_view::npos);
  EXPECT_EQ(year.caption_line102.find("(line 102)"), column);
  EXPECT_EQ(year.caption_line104.find("(line 104)"), column);
}

}  // namespace
}  // namespace quill
