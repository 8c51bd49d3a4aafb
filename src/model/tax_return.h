#pragma once
// The one record of the return being prepared, saved and retrieved.
//
// Amounts are signed double-precision dollars, stored as entered or
// computed and never rounded unless a step says so. Completion flags are
// single precision holding 0 or 1, and every test asks whether a flag
// equals 1. The record is made of groups so that each step's fields stand
// together, but is read flat: ret.line150, ret.sched3_done.
//
// Resetting the return is one assignment of a fresh record, which resets
// the workings of its figures with it.

#include <string>
#include <vector>

#include "model/csb_series_entry.h"
#include "model/dependants.h"
#include "model/workings.h"

namespace quill {

struct ReturnTexts {
  std::string return_form;     // "GENERAL" or "SPECIAL"
  std::string data_file_name;
  std::string saved_date;
  std::string saved_time;
};

// Which steps have run and which pages the printout carries.
struct CompletionFlags {
  float sched1_done = 0;
  float sched2_done = 0;
  float sched3_done = 0;
  float sched4_done = 0;
  float sched5_done = 0;
  float sched6_used = 0;  // Schedule 6, or the Special's married or children step
  float sched7_done = 0;
  float sched8_done = 0;
  float ontario_credits_done = 0;
  float seniors_credits_done = 0;
  float ohosp_done = 0;
  float ontario_political_done = 0;
  float sched1_required = 0;     // Schedule 1 chosen or forced on page 4
  float married_claimed = 0;     // the married-amount step has run
  float equivalent_claimed = 0;  // equivalent-to-married claimed (0 again if ineligible)
  float csb_chart_needed = 0;    // print the savings-bond accrual chart
  float gst_may_qualify = 0;     // the GST screen gave the favourable verdict
};

// How the printout is being produced.
struct PrintState {
  float output_channel = 0;       // 2: the printer, 3: a text file
  float show_print_progress = 0;  // 1 while printing to the printer
};

// Page 1: total income.
struct IncomeLines {
  double line101 = 0;
  double line102 = 0;  // memo: commissions, already in line 101
  double line104 = 0;
  double line113 = 0;
  double line114 = 0;
  double line115 = 0;
  double line118 = 0;
  double line119 = 0;
  double line120 = 0;
  double line121 = 0;
  double line122 = 0;
  double line126 = 0;
  double line127 = 0;
  double line128 = 0;
  double line129 = 0;
  double line130 = 0;
  double line135 = 0;
  double line137 = 0;
  double line139 = 0;
  double line141 = 0;
  double line143 = 0;
  double line144 = 0;
  double line145 = 0;
  double line146 = 0;
  double line147 = 0;  // 144 + 145 + 146, deducted again as line 250
  double line150 = 0;
  double line152 = 0;  // memo: disability benefits, already in line 114
};

// Page 2: deductions, net income and taxable income.
struct DeductionLines {
  double line206 = 0;  // memo: pension adjustment, not deducted
  double line207 = 0;
  double line208 = 0;
  double line212 = 0;
  double line214 = 0;
  double line215 = 0;
  double line217 = 0;
  double line219 = 0;
  double line220 = 0;
  double line221 = 0;
  double line224 = 0;
  double line229 = 0;
  double line232 = 0;                   // includes the depletion allowances
  double line232_ui_repayment = 0;      // part of 232 repaying UI benefits
  double line232_oas_fa_repayment = 0;  // part of 232 repaying OAS and family allowance
  double line233 = 0;
  double line234 = 0;
  double line235 = 0;
  double line236 = 0;
  double line237 = 0;
  double line239 = 0;
  double line248 = 0;
  double line249 = 0;
  double line251 = 0;
  double line252 = 0;
  double line253 = 0;
  double line254 = 0;
  double line255 = 0;
  double line256 = 0;
  double line256_treaty_exempt = 0;  // part of 256 exempt under a tax treaty
  double line257 = 0;
  double line260 = 0;
};

// Working amounts of the social benefits repayment (line 235).
struct BenefitsRepaymentWork {
  double ui_benefits_net = 0;
  double ui_excess_income = 0;
  double ui_repayment = 0;
  double oas_fa_benefits = 0;
  double oas_fa_benefits_net = 0;
  double oas_income_base = 0;
  double oas_excess_income = 0;
  double oas_repayment_limit = 0;
  double oas_fa_repayment = 0;
};

// Page 3: non-refundable tax credits.
struct CreditLines {
  double line300 = 0;
  double line301 = 0;
  double line303 = 0;
  double line304 = 0;
  double line305 = 0;
  double line308 = 0;
  double line310 = 0;
  double line312 = 0;
  double line314 = 0;
  double line316 = 0;
  double line318 = 0;
  double line320 = 0;
  double line322 = 0;
  double line324 = 0;
  double line326 = 0;
  double line330 = 0;
  double line332 = 0;
  double line335 = 0;
  double line338 = 0;
  double line340 = 0;
  double line342 = 0;
  double line344 = 0;
  double line350 = 0;
};

// Schedule 4 medical expenses and the donations credit.
struct MedicalAndDonations {
  double medical_threshold = 0;  // 3% of net income, at most 1,614
  double donation_limit = 0;     // 20% of net income, only warned about
  double donations_first = 0;    // the part credited at 17% (at most 250)
  double donations_credit_first = 0;
  double donations_balance = 0;  // the part above 250, credited at 29%
  double donations_credit_balance = 0;
};

// Married amount and dependent children (lines 303 and 304).
struct MarriedAndChildren {
  double spouse_net_income = 0;  // entered only between the two married thresholds
  double children_count = 0;
  double infirm_children_count = 0;
  std::vector<DependentChild> children;         // entry i is children[i - 1]
  std::vector<DependentChild> infirm_children;  // entry i is infirm_children[i - 1]
};

// Page 4: summary of tax, credits, refund or balance due.
struct SummaryLines {
  double federal_rate_low = 0;     // 0.17
  double federal_rate_middle = 0;  // 0.26
  double federal_rate_high = 0;    // 0.29
  double line401 = 0;              // by the short calculation; 0 with Schedule 1
  double line406 = 0;
  double line409 = 0;
  double line410 = 0;
  double line412 = 0;
  double line414 = 0;
  double line416 = 0;
  double line417 = 0;
  double surtax_general = 0;  // surtax parts of the short calculation
  double surtax_high = 0;
  double line419 = 0;
  double line420 = 0;
  double line426 = 0;
  double line428 = 0;
  double line435 = 0;
  double line437 = 0;
  double line444 = 0;
  double line448 = 0;  // CPP overpayment, rounded to cents
  double line450 = 0;  // UI overpayment, rounded to cents
  double line454 = 0;
  double line456 = 0;
  double line457 = 0;
  double line476 = 0;
  double line478 = 0;
  double line479 = 0;
  double line482 = 0;
  // Refund (line 484) or balance due (line 485), never negative: a refund
  // when line482 is greater than line435.
  double refund_or_balance = 0;
};

// Schedule 1: detailed federal tax, dividend and foreign credits, surtax.
struct Schedule1Lines {
  double sched1_bracket_base = 0;  // "On the first"
  double sched1_tax_on_base = 0;
  double sched1_remaining = 0;     // taxable income above the base
  double sched1_rate_percent = 0;  // 26 or 29
  double sched1_tax_on_remaining = 0;
  double sched1_income_tax = 0;
  double sched1_line500 = 0;
  double sched1_total_500 = 0;
  double sched1_line502 = 0;
  double sched1_line504 = 0;
  double sched1_total_504 = 0;
  double sched1_line506 = 0;  // basic federal tax
  double sched1_line507 = 0;
  double sched1_line508 = 0;
  double sched1_foreign_income = 0;  // net foreign income after the treaty reduction
  double sched1_net_income_508 = 0;  // net income for the foreign proportion
  double sched1_tax_x = 0;           // tax the foreign proportion applies to
  double sched1_foreign_calc = 0;    // proportional foreign credit before the limit
  double sched1_line509 = 0;
  double sched1_fwd_avg_credit = 0;
  double sched1_amount_a = 0;  // surtax base
  double sched1_surtax_general = 0;
  double sched1_surtax_high = 0;
  double sched1_line510 = 0;
  double sched1_line511 = 0;
  double sched1_line517 = 0;
  double sched1_line518 = 0;
};

// Schedule 2: amounts transferred from spouse (line 326).
struct Schedule2Lines {
  double sched2_line1 = 0;
  double sched2_line2 = 0;
  double sched2_line3 = 0;
  double sched2_line4 = 0;
  double sched2_line5 = 0;
  double sched2_line6 = 0;
  double sched2_line7 = 0;
  double sched2_line8 = 0;
  double sched2_line9 = 0;
  double sched2_line10 = 0;
  double sched2_line11 = 0;
  double sched2_line12 = 0;
  double sched2_line13 = 0;
  double sched2_line14 = 0;
  double sched2_line15 = 0;
  double sched2_line16 = 0;
  double sched2_line17 = 0;
  double sched2_line18 = 0;
  double sched2_line19 = 0;
  double sched2_exempt_income = 0;  // taken off the spouse's pension income
  double sched2_line20 = 0;
  double sched2_line21 = 0;
};

// Schedule 3: capital gains (line 127).
struct Schedule3Lines {
  double sched3_line513 = 0;
  double sched3_line516 = 0;
  double sched3_line520 = 0;
  double sched3_line522 = 0;
  double sched3_line528 = 0;
  double sched3_line530 = 0;
  double sched3_listed_gain = 0;    // listed personal property
  double sched3_listed_losses = 0;  // stored as its absolute value
  double sched3_line531 = 0;
  double sched3_line533 = 0;
  double sched3_line535 = 0;  // business investment loss, stored negative
  double sched3_line536 = 0;  // memo, not added
  double sched3_line537 = 0;
  double sched3_line538 = 0;
  double sched3_line539 = 0;
  double sched3_line540 = 0;
  double sched3_line543 = 0;
  double sched3_line544 = 0;
  double sched3_taxable_gains = 0;  // may be negative; line 127 is floored
};

// Schedule 5: investment income and carrying charges.
struct Schedule5Lines {
  double sched5_other_interest = 0;
  double sched5_foreign_income = 0;
  double sched5_carrying_charges = 0;
  double sched5_interest_to_earn_income = 0;
  double sched5_interest_partnership = 0;
  double sched5_exploration_expenses = 0;
  double sched5_resource_expenses = 0;
  double depletion_allowances = 0;  // added into line 232
};

// Canada Savings Bonds interest calculator of Schedule 5.
struct SavingsBonds {
  float csb_s44_selected = 0;  // series chosen in the menu
  float csb_s43_selected = 0;
  float csb_s42_selected = 0;
  float csb_s41_selected = 0;
  float csb_s40_selected = 0;
  CsbSeriesEntry csb_s44;
  CsbSeriesEntry csb_s43;
  CsbSeriesEntry csb_s42;
  CsbSeriesEntry csb_s41;
  CsbSeriesEntry csb_s40;  // matured: cashed bonds only
  double csb_compound_interest = 0;  // S40 to S44 together
  double csb_s45_interest = 0;       // S45 and later, entered
  double csb_regular_interest = 0;   // "R" bonds, entered
  // Working copy of the rate table, taken when the calculator starts.
  double csb_units_divisor = 0;  // 100
  double csb_rate_s44_accrual = 0;
  double csb_rate_s44_change = 0;
  double csb_rate_s44_prior = 0;
  double csb_rate_s43_accrual = 0;
  double csb_rate_s43_change = 0;
  double csb_rate_s43_prior = 0;
  double csb_rate_s42_accrual = 0;
  double csb_rate_s42_change = 0;
  double csb_rate_s42_prior = 0;
  double csb_rate_s41_accrual = 0;
  double csb_rate_s41_change = 0;
  double csb_rate_s41_prior = 0;
  double csb_rate_s40_prior = 0;
};

// Schedule 6: equivalent-to-married and other dependants (line 305).
struct Schedule6Lines {
  double sched6_lineB = 0;                 // equivalent-to-married amount
  double equivalent_dependant_income = 0;  // entered only between the two thresholds
  double sched6_young_count = 0;           // born in tax_year - 18 or later
  double sched6_older_count = 0;           // 19 or older, or infirm
  double sched6_lineC = 0;                 // total for the other dependants
  std::vector<OtherDependant> sched6_young_dependants;  // entry i is element i - 1
  std::vector<OtherDependant> sched6_older_dependants;  // entry i is element i - 1
};

// Schedule 7: child tax credit (lines 444 and 426).
struct Schedule7Lines {
  double sched7_line545 = 0;  // number of eligible children
  double sched7_line5 = 0;
  double sched7_line546 = 0;  // number of children born in tax_year - 6 or later
  double sched7_line6 = 0;
  double sched7_line550 = 0;  // child care expenses
  double sched7_line7 = 0;
  double sched7_line8 = 0;
  double sched7_line9 = 0;
  double sched7_line12 = 0;
  double sched7_line13 = 0;
  double sched7_line14 = 0;
  double sched7_line15 = 0;  // prepayment received
  double sched7_line16 = 0;  // signed: a credit above 0, a repayment otherwise
};

// Schedule 8: CPP on self-employment earnings (line 310).
struct Schedule8Lines {
  double sched8_self_employment_earnings = 0;
  double sched8_employment_earnings = 0;
  double sched8_total_earnings = 0;
  double sched8_basic_exemption = 0;
  double sched8_contributory_earnings = 0;
  double sched8_required_contribution = 0;
  double sched8_employee_contributions = 0;
  double sched8_calculated_contribution = 0;  // twice the employee contributions
};

// Ontario income tax, form T1C (ONT) (line 428).
struct OntarioTaxLines {
  double ontario_basic_tax = 0;  // 54.5% of basic federal tax
  double ontario_surtax_1 = 0;
  double ontario_surtax_2 = 0;
  double ontario_surtax = 0;
  double ontario_tax_subtotal = 0;
  double provincial_foreign_tax_credit = 0;
  double ontario_income_tax = 0;
  // Ontario tax reduction.
  double ontario_personal_amount = 0;
  double ontario_children_count = 0;
  double ontario_children_amount = 0;
  double ontario_disabled_count = 0;
  double ontario_disabled_amount = 0;
  double ontario_total_personal_amount = 0;
  double ontario_reduction_base = 0;    // 3 x the total personal amount
  double ontario_reduction_offset = 0;  // 2 x Ontario income tax
  double ontario_tax_reduction = 0;
  double ontario_tax_after_reduction = 0;
  // Ontario investment and worker ownership credits.
  double oiwop_labour_fund_credit = 0;
  double oiwop_employee_ownership_credit = 0;
  double oiwop_unused_credit = 0;  // unused employee ownership credit of last year
  double oiwop_total_credit = 0;
};

// Family net income, formed once and shared by Schedule 7, the Ontario
// credits and the GST screen.
struct FamilyIncomeLines {
  double family_spouse_net_income = 0;
  double family_other_net_income = 0;  // other supporting person
  double family_extra_income = 0;      // never set by an interview; kept from a file
  double family_net_income = 0;        // 0 until formed
  double seniors_family_net_income = 0;
  double t1c_lineB = 0;      // family income above 4,000
  double seniors_lineA = 0;  // family income above 22,000
};

// Ontario tax credits, form T1C (ONT): property and sales tax credits.
struct OntarioCreditLines {
  double t1c_line555 = 0;  // rent paid
  double t1c_rent_part = 0;
  double t1c_line556 = 0;  // property taxes paid
  double t1c_line558 = 0;  // college residence
  double t1c_line559 = 0;  // occupancy cost
  double property_tax_base = 0;
  double occupancy_tenth = 0;
  double property_tax_credit = 0;
  double t1c_line593 = 0;
  double t1c_line596 = 0;
  double t1c_line566 = 0;  // number of dependent children
  double children_sales_tax_credit = 0;
  double sales_tax_credit = 0;
  double t1c_lineC = 0;
  double t1c_lineD = 0;
  double t1c_lineE = 0;
  double t1c_lineF = 0;
};

// O.H.O.S.P. credit of the T1C.
struct OhospLines {
  double ohosp_spouse_claim = 0;  // line b
  double t1c_line597 = 0;         // qualifying income
  double ohosp_own_contributions = 0;
  double ohosp_spouse_contributions = 0;
  double t1c_lineH = 0;
  double ohosp_raw_factor = 0;
  double t1c_lineI = 0;  // the factor, three decimals
  double t1c_lineJ = 0;
};

// Ontario political contribution credit of the T1C.
struct OntarioPoliticalLines {
  double t1c_line565 = 0;  // contributions
  double political_tier1 = 0;
  double political_over_200 = 0;
  double political_tier2 = 0;
  double political_over_800 = 0;
  double political_tier3 = 0;
  double t1c_lineK = 0;
  double t1c_lineN = 0;  // Ontario tax in excess of line F
  double t1c_lineO = 0;
};

// Ontario tax credits for seniors.
struct SeniorsCreditLines {
  double sen_line555 = 0;
  double sen_rent_part = 0;
  double sen_line556 = 0;
  double sen_line558 = 0;
  double sen_line559 = 0;
  double sen_property_tax_base = 0;
  double sen_occupancy_tenth = 0;
  double sen_property_tax_credit = 0;
  double sen_line593 = 0;
  double sen_line596 = 0;
  double sen_line566 = 0;
  double sen_children_sales_tax_credit = 0;
  double sen_sales_tax_credit = 0;
  double sen_lineC = 0;
  double sen_lineD = 0;
  double sen_lineE = 0;
  double sen_lineF = 0;
};

struct TaxReturn : ReturnTexts,
                   CompletionFlags,
                   PrintState,
                   IncomeLines,
                   DeductionLines,
                   BenefitsRepaymentWork,
                   CreditLines,
                   MedicalAndDonations,
                   MarriedAndChildren,
                   SummaryLines,
                   Schedule1Lines,
                   Schedule2Lines,
                   Schedule3Lines,
                   Schedule5Lines,
                   SavingsBonds,
                   Schedule6Lines,
                   Schedule7Lines,
                   Schedule8Lines,
                   OntarioTaxLines,
                   FamilyIncomeLines,
                   OntarioCreditLines,
                   OhospLines,
                   OntarioPoliticalLines,
                   SeniorsCreditLines {
  // How each figure above was worked out (model/workings.h). No field of
  // the data file: a return read back from one has no workings.
  Workings workings;
};

}  // namespace quill
