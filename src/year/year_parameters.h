#pragma once
// Everything about the 1992 tax year that is not written into a particular
// calculation: texts, amounts and thresholds, masks, prompts and the line
// captions. Set by LoadYearParameters at start and on every main-loop pass.
//
// The numeric parameters are single precision, as the program has always
// held them: they enter the double-precision calculations with their single
// value, so 1107.6 takes part as 1107.5999755859375. Files and printouts
// depend on those exact values.

#include <string_view>

#include "console/amount_mask.h"
#include "year/line_captions.h"

namespace quill {

struct YearTexts {
  std::string_view version_text;   // "VERSION 92.2"
  std::string_view product_name;   // "QUILL"
  std::string_view tax_year_text;  // "1992"
};

struct TaxYearParameters {
  float tax_year = 0;
  // Federal brackets and surtax.
  float federal_bracket_1 = 0;
  float federal_tax_on_bracket_1 = 0;
  float federal_bracket_2 = 0;
  float federal_tax_on_bracket_2 = 0;
  float federal_surtax_threshold = 0;
  // (the remaining amounts of the year follow, in the order of the table
  // of tax-year parameters)
};

struct AmountMasks {
  AmountMask mask_amount;
  AmountMask mask_two_digits;
  AmountMask mask_fraction;
  AmountMask mask_three_digits;
  AmountMask mask_amount_narrow;
  AmountMask mask_whole_dollars;
};

struct Prompts {
  std::string_view prompt_continue;
  std::string_view prompt_page_2;
  std::string_view prompt_page_3;
  std::string_view prompt_page_4;
  std::string_view double_rule;  // 66 x U+2550, a separator on several screens
};

// All of it together, read by name: year.federal_bracket_1,
// year.mask_amount, year.caption_line101.
struct YearParameters : YearTexts, TaxYearParameters, AmountMasks, Prompts, LineCaptions {};

// The parameters of the 1992 return.
YearParameters LoadYearParameters();

}  // namespace quill
