/*
 * Pairs each numeric parameter of the year with the words a working shows for it. The rows hold
 * pointers to members, not amounts, so one table serves whichever set of parameters a reader
 * applies them to, and loading other amounts leaves the names as they are.
 */
#include "year/year_amount_names.h"

namespace quill {
namespace {

using Y = TaxYearParameters;

// Rows follow the declaration order of TaxYearParameters, so a parameter added there needs its row
// at the same position here. Some names repeat facts of the rules, such as the 17% and 26% rates,
// the 5% surtax, the pay periods or the age of 6, and these words don't follow a change in the
// calculation. Others depend on how amounts relate: the first two children's amount is 0 at 3107
// because 417 plus the 2690 threshold gives 3107, and likewise 834 plus 2690 gives 3524 for a
// later child.
constexpr YearAmountName kNames[] = {
    {&Y::tax_year, "The tax year"},
    // Federal tax.
    {&Y::federal_bracket_1, "Top of the 17% bracket"},
    {&Y::federal_tax_on_bracket_1, "Federal tax on the 17% bracket"},
    {&Y::federal_bracket_2, "Top of the 26% bracket"},
    {&Y::federal_tax_on_bracket_2, "Federal tax on the first two brackets"},
    {&Y::federal_surtax_threshold, "Federal tax above which the 5% surtax applies"},
    // Personal amounts.
    {&Y::basic_personal_amount, "Basic personal amount"},
    {&Y::age_amount, "Age amount"},
    {&Y::disability_amount, "Disability amount"},
    // Married and equivalent-to-married amount.
    {&Y::married_income_threshold, "Spouse's income up to which the married amount is whole"},
    {&Y::married_amount_max, "Largest married amount"},
    {&Y::married_amount_base, "Married amount base, less the spouse's income"},
    // Dependent children.
    {&Y::child_amount_first_two, "Amount for each of the first two children"},
    {&Y::child_amount_third_on, "Amount for the third and each later child"},
    {&Y::infirm_child_amount, "Amount for an infirm child"},
    {&Y::dependant_income_threshold, "Dependant's income from which the amount falls"},
    {&Y::child_income_limit_first_two, "Income at which the first two children's amount is 0"},
    {&Y::child_income_limit_third_on, "Income at which a later child's amount is 0"},
    {&Y::infirm_child_income_limit, "Income at which an infirm child's amount is 0"},
    {&Y::spouse_tuition_transfer_max, "Largest tuition and education amount a spouse transfers"},
    // Canada Pension Plan.
    {&Y::cpp_max_contribution, "Largest C.P.P. contribution"},
    {&Y::cpp_basic_exemption, "C.P.P. basic exemption"},
    {&Y::cpp_max_earnings, "C.P.P. maximum pensionable earnings"},
    // Unemployment insurance.
    {&Y::ui_max_premium_52, "Largest U.I. premium, 52 pay periods"},
    {&Y::ui_max_premium_53, "Largest U.I. premium, 53 pay periods"},
    {&Y::ui_max_premium_27, "Largest U.I. premium, 27 pay periods"},
    // Social benefits repayment.
    {&Y::ui_repayment_threshold, "Income above which U.I. benefits are repaid"},
    {&Y::social_benefits_repayment_threshold, "Income above which O.A.S. and family allowance are repaid"},
    // Child tax credit.
    {&Y::child_tax_credit_per_child, "Child tax credit for each child"},
    {&Y::child_tax_credit_supplement, "Supplement for each child 6 or younger"},
    {&Y::child_care_supplement_limit, "Child care expenses that reduce the supplement, each child"},
    {&Y::child_tax_credit_base_income, "Family income above which the credit is reduced"},
    // Ontario income tax.
    {&Y::ontario_surtax_threshold_1, "Ontario tax above which the first surtax applies"},
    {&Y::ontario_surtax_threshold_2, "Ontario tax above which the second surtax applies"},
    {&Y::ontario_reduction_basic, "Ontario tax reduction, basic amount"},
    {&Y::ontario_reduction_per_child, "Ontario tax reduction for each child"},
    {&Y::ontario_reduction_per_disabled, "Ontario tax reduction for each disabled dependant"},
    // Ontario property tax credit.
    {&Y::occupancy_cost_cap, "Largest occupancy cost part"},
    {&Y::senior_occupancy_cost_cap, "Largest occupancy cost part, seniors"},
    // Ontario tax credits.
    {&Y::credit_base_amount, "Base amount taken off family income"},
    {&Y::senior_credit_base_amount, "Base amount taken off family income, seniors"},
    // GST credit.
    {&Y::gst_income_limit_0, "GST credit family income limit, no children"},
    {&Y::gst_income_limit_1, "GST credit family income limit, one child"},
    {&Y::gst_income_limit_2, "GST credit family income limit, two children"},
    {&Y::gst_income_limit_3, "GST credit family income limit, three children"},
    {&Y::gst_income_limit_4, "GST credit family income limit, four children or more"},
};

}  // namespace

// The span takes its length from the array, so adding a row needs no count changed. It refers to
// the table without copying it; the table and its literals have static storage, so callers may
// keep the span or any name from it for as long as the program runs.
std::span<const YearAmountName> year_amount_names() { return kNames; }

}  // namespace quill
