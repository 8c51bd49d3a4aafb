#include "year/year_parameters.h"

namespace quill {

namespace {

// U+2550 BOX DRAWINGS DOUBLE HORIZONTAL, 66 times.
constexpr std::string_view kDoubleRule =
    "══════════════════════════════════════════════════════════════════";
// size() counts bytes, not columns: the character takes three in UTF-8, so 66 columns make 198
// bytes. A dropped character stops the build.
static_assert(kDoubleRule.size() == 66 * 3);

}  // namespace

YearParameters LoadYearParameters() {
  YearParameters p;

  p.version_text  = "VERSION 92.2";
  p.product_name  = "QUILL";
  p.tax_year_text = "1992";

  p.tax_year = 1992;

  // Federal tax.
  p.federal_bracket_1        = 29590;
  p.federal_tax_on_bracket_1 = 5030;
  p.federal_bracket_2        = 59180;
  p.federal_tax_on_bracket_2 = 12724;
  p.federal_surtax_threshold = 12500;

  // Personal amounts.
  p.basic_personal_amount = 6456;
  p.age_amount            = 3482;
  p.disability_amount     = 4233;

  // Married and equivalent-to-married amount.
  p.married_income_threshold = 538;
  p.married_amount_max       = 5380;
  p.married_amount_base      = 5918;

  // Dependent children.
  p.child_amount_first_two       = 417;
  p.child_amount_third_on        = 834;
  p.infirm_child_amount          = 1583;
  p.dependant_income_threshold   = 2690;
  p.child_income_limit_first_two = 3107;
  p.child_income_limit_third_on  = 3524;
  p.infirm_child_income_limit    = 4273;

  p.spouse_tuition_transfer_max = 4000;

  // Canada Pension Plan.
  p.cpp_max_contribution = 696;
  p.cpp_basic_exemption  = 3200;
  p.cpp_max_earnings     = 29000;

  // Unemployment insurance premium maxima; single precision, so 1107.6 is
  // held as 1107.5999755859375.
  p.ui_max_premium_52 = 1107.6f;
  p.ui_max_premium_53 = 1128.9f;
  p.ui_max_premium_27 = 1150.2f;

  // Social benefits repayment.
  p.ui_repayment_threshold              = 55380;
  p.social_benefits_repayment_threshold = 53215;

  // Child tax credit.
  p.child_tax_credit_per_child   = 601;
  p.child_tax_credit_supplement  = 213;
  p.child_care_supplement_limit  = 852;
  p.child_tax_credit_base_income = 25921;

  // Ontario income tax.
  p.ontario_surtax_threshold_1     = 5500;
  p.ontario_surtax_threshold_2     = 10000;
  p.ontario_reduction_basic        = 175;
  p.ontario_reduction_per_child    = 375;
  p.ontario_reduction_per_disabled = 375;

  // Ontario property tax credit.
  p.occupancy_cost_cap        = 250;
  p.senior_occupancy_cost_cap = 500;

  // Ontario tax credits: family income base amounts.
  p.credit_base_amount        = 4000;
  p.senior_credit_base_amount = 22000;

  // GST credit.
  p.gst_income_limit_0 = 34000;
  p.gst_income_limit_1 = 36000;
  p.gst_income_limit_2 = 38500;
  p.gst_income_limit_3 = 40500;
  p.gst_income_limit_4 = 42500;

  // Number masks.
  p.mask_amount        = AmountMask::parse("$$###,###.##");
  p.mask_two_digits    = AmountMask::parse("##");
  p.mask_fraction      = AmountMask::parse(".###");
  p.mask_three_digits  = AmountMask::parse("###");
  p.mask_amount_narrow = AmountMask::parse("$$##,###.##");
  p.mask_whole_dollars = AmountMask::parse("$##,###");

  // Prompts and the separator rule.
  p.prompt_continue = "[ Press any key to continue ]";
  p.prompt_page_2   = "[ Press any key to return to page 2 ]";
  p.prompt_page_3   = "[ Press any key to return to page 3 ]";
  p.prompt_page_4   = "[ Press any key to return to page 4 ]";
  p.double_rule     = kDoubleRule;

  LoadLineCaptions(p);
  return p;
}

}  // namespace quill
