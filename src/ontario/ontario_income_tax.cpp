#include "ontario/ontario_income_tax.h"

#include <algorithm>
#include <string>

#include "screen/dialogue.h"
#include "screen/form_wording.h"
#include "text_format/plain_number.h"

namespace quill {

double ontario_basic_federal_tax(const TaxReturn& r) {
  return r.sched1_done == 1 ? r.sched1_line506 : r.line406;
}

void ComputeOntarioSectionI(TaxReturn& r, const TaxYearParameters& year) {
  r.ontario_basic_tax = double(0.545f) * ontario_basic_federal_tax(r);
  const double surtax_rate = double(0.07f);
  r.ontario_surtax_1 = std::max(
      surtax_rate * (r.ontario_basic_tax - double(year.ontario_surtax_threshold_1)), 0.0);
  r.ontario_surtax_2 = std::max(
      surtax_rate * (r.ontario_basic_tax - double(year.ontario_surtax_threshold_2)), 0.0);
  r.ontario_surtax = r.ontario_surtax_2 + r.ontario_surtax_1;
  r.ontario_tax_subtotal = r.ontario_surtax + r.ontario_basic_tax;
  if (special_form(r))
    r.ontario_income_tax = r.ontario_surtax + r.ontario_basic_tax;
  else
    r.ontario_income_tax = std::max(r.ontario_tax_subtotal - r.provincial_foreign_tax_credit, 0.0);
}

void ComputeOntarioReduction(TaxReturn& r, const TaxYearParameters& year) {
  r.ontario_personal_amount = double(year.ontario_reduction_basic);
  r.ontario_children_amount = double(year.ontario_reduction_per_child) * r.ontario_children_count;
  r.ontario_disabled_amount =
      double(year.ontario_reduction_per_disabled) * r.ontario_disabled_count;
  r.ontario_total_personal_amount =
      r.ontario_children_amount + r.ontario_personal_amount + r.ontario_disabled_amount;
  r.ontario_reduction_base = 3 * r.ontario_total_personal_amount;
  r.ontario_reduction_offset = 2 * r.ontario_income_tax;
  r.ontario_tax_reduction = std::max(r.ontario_reduction_base - r.ontario_reduction_offset, 0.0);
  r.ontario_tax_after_reduction = std::max(r.ontario_income_tax - r.ontario_tax_reduction, 0.0);
  r.line428 = r.ontario_tax_after_reduction;
}

void ComputeOntarioWorkerOwnershipCredit(TaxReturn& r) {
  r.oiwop_total_credit =
      r.oiwop_employee_ownership_credit + r.oiwop_labour_fund_credit + r.oiwop_unused_credit;
  r.line428 = std::max(r.ontario_tax_after_reduction - r.oiwop_total_credit, 0.0);
}

namespace {

// The amount columns of the T1C screen: the working column, the surtax
// column and the column of the section results.
constexpr int kWorking = 57;
constexpr int kSurtax = 55;
constexpr int kResult = 64;
constexpr int kCountEntry = 54;

void SectionI(Session& s) {
  TaxReturn& r = s.ret;
  const bool general = !special_form(r);
  ComputeOntarioSectionI(r, s.year);
  s.console.tab_to(22);
  heading_row(s, "ONTARIO INCOME TAX  -  FORM T1C (ONT)", colour::light_magenta);
  text_row(s, "SECTION I  Ontario Income Tax");
  if (general) display_row(s, "Basic Federal tax", ontario_basic_federal_tax(r), {.amount_at = 50});
  display_row(s, "Basic Ontario Tax: 54.5% of Federal Tax", r.ontario_basic_tax,
              {.amount_at = kResult});
  text_row(s, "Add: Ontario Surtax:");
  display_row(s,
              "1. " + amount_text(s, r.ontario_basic_tax) + " -" +
                  amount_text(s, s.year.ontario_surtax_threshold_1) + "  x 7% =",
              r.ontario_surtax_1, {.caption_at = 6, .amount_at = kSurtax});
  display_row(s,
              "2. " + amount_text(s, r.ontario_basic_tax) + " - " +
                  amount_text(s, s.year.ontario_surtax_threshold_2) + " x 7% =",
              r.ontario_surtax_2, {.caption_at = 6, .amount_at = kSurtax});
  display_row(s, "Ontario Surtax", r.ontario_surtax, {.caption_at = 15, .amount_at = kSurtax});
  if (general) {
    display_row(s, "Sub-Total", r.ontario_tax_subtotal, {.caption_at = 32, .amount_at = kResult});
    r.provincial_foreign_tax_credit = entry_row(
        s, "Subtract: Provincial Foreign Tax Credit from form T2036", {.entry_at = column::amount});
    ComputeOntarioSectionI(r, s.year);
  }
  display_row(s, "Ontario Income Tax", r.ontario_income_tax,
              {.caption_at = 41, .amount_at = kResult});
  text_row(s, s.year.double_rule);
}

// One count of the reduction: typed with no prompt at all, then "Claim ",
// the count, " x ", the amount for each, and the claimed amount.
struct CountLine {
  double TaxReturn::*count;
  float TaxYearParameters::*each;
  double TaxReturn::*claim;
};

void count_row(Session& s, const std::string& caption, const CountLine& line) {
  TaxReturn& r = s.ret;
  s.console.print_text(caption);
  s.console.tab_to(kCountEntry);
  r.*line.count = s.console.input_amount();
  ComputeOntarioReduction(r, s.year);
  display_row(s, "Claim " + plain_number(r.*line.count) + " x " + amount_text(s, s.year.*line.each),
              r.*line.claim, {.caption_at = 30, .amount_at = kWorking});
}

void SectionII(Session& s) {
  TaxReturn& r = s.ret;
  text_row(s, "SECTION II  Ontario Tax Reduction");
  ComputeOntarioReduction(r, s.year);
  display_row(s, "Personal Amount Claim", r.ontario_personal_amount, {.amount_at = kWorking});
  count_row(s, "Number of dependent children born in" + plain_number(s.year.tax_year - 18) + "or later",
            {&TaxReturn::ontario_children_count, &TaxYearParameters::ontario_reduction_per_child,
             &TaxReturn::ontario_children_amount});
  count_row(s, "Number of disabled dependants",
            {&TaxReturn::ontario_disabled_count, &TaxYearParameters::ontario_reduction_per_disabled,
             &TaxReturn::ontario_disabled_amount});
  display_row(s, "Total Personal Amount", r.ontario_total_personal_amount, {.amount_at = kWorking});
  s.console.print_line();
  text_row(s, "Ontario Tax Reduction");
  display_row(s, "Personal amount    " + amount_text(s, r.ontario_total_personal_amount) + " x 3 ",
              r.ontario_reduction_base, {.amount_at = kWorking});
  display_row(s, "Ontario Income Tax " + amount_text(s, r.ontario_income_tax) + " x 2 ",
              r.ontario_reduction_offset, {.amount_at = kWorking});
  display_row(s, "Ontario Tax Reduction:", r.ontario_tax_reduction, {.amount_at = kResult});
  display_row(s, "Ontario Tax:", r.ontario_tax_after_reduction, {.amount_at = kResult});
  s.console.print_line();
}

void SectionIII(Session& s) {
  TaxReturn& r = s.ret;
  text_row(s, s.year.double_rule);
  text_row(s, "SECTION III    Ontario Investment and Worker Ownership Program Tax Credit");
  s.console.print_line();
  r.oiwop_labour_fund_credit =
      entry_row(s, "Ontario Labour-Sponsored Fund Credit", {.entry_at = kWorking});
  r.oiwop_employee_ownership_credit =
      entry_row(s, "Ontario Employee Ownership Credit", {.entry_at = kWorking});
  r.oiwop_unused_credit = entry_row(s, "Unused Employee Ownership Credit", {.entry_at = kWorking});
  ComputeOntarioWorkerOwnershipCredit(r);
  display_row(s, "Total Fund and Ownership Credit", r.oiwop_total_credit, {.amount_at = kResult});
  display_row(s, "Ontario Tax:", r.line428, {.amount_at = kResult});
}

}  // namespace

void OntarioIncomeTax(Session& s) {
  s.console.print_line();
  text_row(s, "Ontario Income Tax will now be calculated - see Form T1C", 12);
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
  s.console.clear_screen();

  SectionI(s);
  SectionII(s);
  if (!special_form(s.ret) &&
      question_row(s, "Do you have an Ontario Investment and Worker Ownership credit ?   Y or N"))
    SectionIII(s);
  press_any_key(s, return_to_summary_page(s));
  s.console.clear_screen();
}

}  // namespace quill
