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

#include "text_format/amount_mask.h"
#include "year/line_captions.h"

namespace quill {

struct YearTexts {
  std::string_view version_text;   // "VERSION 92.2"
  std::string_view product_name;   // "QUILL"
  std::string_view tax_year_text;  // "1992"
};

struct TaxYearParameters {
  float tax_year = 0;  // year arithmetic: children born in tax_year - 18 or later

  // Federal brackets and surtax: 17% up to bracket 1, 26% up to bracket 2,
  // 29% above; the surtax is 4.5% of basic federal tax plus 5% of the part
  // above the threshold.
  float federal_bracket_1 = 0;
  float federal_tax_on_bracket_1 = 0;
  float federal_bracket_2 = 0;
  float federal_tax_on_bracket_2 = 0;
  float federal_surtax_threshold = 0;

  // Personal amounts (lines 300, 301, 316, and the spouse's on Schedule 2).
  float basic_personal_amount = 0;
  float age_amount = 0;
  float disability_amount = 0;

  // Married and equivalent-to-married amount: full up to the threshold,
  // then the base less the spouse's or relative's income, at most the max.
  float married_income_threshold = 0;
  float married_amount_max = 0;
  float married_amount_base = 0;

  // Dependent children (line 304): each amount falls dollar for dollar with
  // the child's income above the threshold and reaches 0 at its limit
  // (amount + threshold).
  float child_amount_first_two = 0;
  float child_amount_third_on = 0;
  float infirm_child_amount = 0;
  float dependant_income_threshold = 0;
  float child_income_limit_first_two = 0;
  float child_income_limit_third_on = 0;
  float infirm_child_income_limit = 0;

  // Schedule 2: a spouse's education or tuition amount above it is warned about.
  float spouse_tuition_transfer_max = 0;

  // Canada Pension Plan: the line 308 cap, and Schedule 8's exemption and
  // earnings ceiling.
  float cpp_max_contribution = 0;
  float cpp_basic_exemption = 0;
  float cpp_max_earnings = 0;

  // Unemployment insurance: the line 312 cap for each pay-period method.
  float ui_max_premium_52 = 0;  // 52 weekly pay periods
  float ui_max_premium_53 = 0;  // 53 weekly pay periods
  float ui_max_premium_27 = 0;  // 27 bi-weekly pay periods

  // Social benefits repayment (line 235): income above which UI benefits,
  // and old age security with family allowance, are repaid.
  float ui_repayment_threshold = 0;
  float social_benefits_repayment_threshold = 0;

  // Schedule 7, child tax credit.
  float child_tax_credit_per_child = 0;
  float child_tax_credit_supplement = 0;   // per child born in tax_year - 6 or later
  float child_care_supplement_limit = 0;   // child care expenses per such child
  float child_tax_credit_base_income = 0;  // 5% of family income above it reduces the credit

  // Ontario income tax (T1C): surtax thresholds on basic Ontario tax and the
  // amounts of the Ontario tax reduction.
  float ontario_surtax_threshold_1 = 0;
  float ontario_surtax_threshold_2 = 0;
  float ontario_reduction_basic = 0;
  float ontario_reduction_per_child = 0;
  float ontario_reduction_per_disabled = 0;

  // Ontario property tax credit: cap on the occupancy-cost part (standard
  // and seniors' forms).
  float occupancy_cost_cap = 0;
  float senior_occupancy_cost_cap = 0;

  // Ontario tax credits: the base amount taken off the family income before
  // the credits are reduced (standard form line B, seniors' form line A).
  float credit_base_amount = 0;
  float senior_credit_base_amount = 0;

  // GST credit screen: the family income below which a family with 0, 1,
  // 2, 3 or 4 children may qualify.
  float gst_income_limit_0 = 0;
  float gst_income_limit_1 = 0;
  float gst_income_limit_2 = 0;
  float gst_income_limit_3 = 0;
  float gst_income_limit_4 = 0;
};

struct AmountMasks {
  AmountMask mask_amount;
  AmountMask mask_two_digits;
  AmountMask mask_fraction;
  AmountMask mask_three_digits;
  AmountMask mask_amount_narrow;
  AmountMask mask_whole_dollars;
};

// The press-any-key prompts under which a schedule waits before it clears
// the screen.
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
