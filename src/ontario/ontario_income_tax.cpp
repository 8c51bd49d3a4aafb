#include "ontario/ontario_income_tax.h"

#include <string>

#include "screen/dialogue.h"
#include "screen/form_wording.h"
#include "text_format/plain_number.h"
#include "workings/worksheet.h"

namespace quill {

namespace {

using R = TaxReturn;
using Y = TaxYearParameters;

// The basic federal tax is Schedule 1's line 506 where the schedule was
// completed, federal tax (line 406) otherwise.
bool from_schedule1(const TaxReturn& r) { return r.sched1_done == 1; }
// Gives the field rather than its value, so that the worksheet can record which line the tax came
// from and ontario_basic_federal_tax reads the same one.
double TaxReturn::*basic_federal_tax_line(const TaxReturn& r) {
  if (from_schedule1(r)) return &R::sched1_line506;
  return &R::line406;
}

// The surtax part above one threshold: 7% of the basic Ontario tax above
// it, never below 0.
Term surtax_above(const Worksheet& w, float Y::*threshold) {
  // Each part is measured from its own threshold, so the two overlap. With thresholds of 5,500 and
  // 10,000, a basic tax of 12,000 gives 455 and 140, a surtax of 595; tax above the second
  // threshold bears 14% in all. At or below its threshold a part is 0.
  return greater_of(w.rate(0.07f) * (w[&R::ontario_basic_tax] - w.year(threshold)), w.number(0));
}

}  // namespace

double ontario_basic_federal_tax(const TaxReturn& r) { return r.*basic_federal_tax_line(r); }

void ComputeOntarioSectionI(TaxReturn& r, const TaxYearParameters& year) {
  Worksheet w(r, year);
  {
    // Lives in its own block so that the surtax lines below are not recorded as depending on
    // Schedule 1. A basic federal tax of 10,000 gives 5,450.
    const Branch schedule1 = w.branch("Schedule 1 was completed", from_schedule1(r));
    w.set(&R::ontario_basic_tax, "Basic Ontario Tax: 54.5% of Federal Tax",
          w.rate(0.545f) * w[basic_federal_tax_line(r)]);
  }
  w.set(&R::ontario_surtax_1, "(Basic Ontario tax minus $5,500) X 7%, not below 0",
        surtax_above(w, &Y::ontario_surtax_threshold_1));
  w.set(&R::ontario_surtax_2, "(Basic Ontario tax minus $10,000) X 7%, not below 0",
        surtax_above(w, &Y::ontario_surtax_threshold_2));
  w.set(&R::ontario_surtax, "Ontario Surtax: the two parts added", w[&R::ontario_surtax_2] + w[&R::ontario_surtax_1]);
  // Set for a T1 SPECIAL as well, though SectionI prints it for the general return alone.
  w.set(&R::ontario_tax_subtotal, "Sub-Total: basic Ontario tax plus Ontario surtax",
        w[&R::ontario_surtax] + w[&R::ontario_basic_tax]);
  // The T1 SPECIAL takes no provincial foreign tax credit.
  if (const Branch special = w.branch("The return is a T1 SPECIAL", special_form(r)))
    w.set(&R::ontario_income_tax, "Ontario Income Tax: basic Ontario tax plus Ontario surtax",
          w[&R::ontario_surtax] + w[&R::ontario_basic_tax]);
  else
    w.set(&R::ontario_income_tax, "Sub-Total less the provincial foreign tax credit, not below 0",
          greater_of(w[&R::ontario_tax_subtotal] - w[&R::provincial_foreign_tax_credit], w.number(0)));
}

// Needs the Ontario income tax of Section I. If the personal amounts total 950 and the tax is
// 1,000, the reduction is 2,850 - 2,000 = 850 and 150 remains. Up to a tax of 950 the reduction
// covers it all, and from 1,425, one and a half times the personal total, there is no reduction.
void ComputeOntarioReduction(TaxReturn& r, const TaxYearParameters& year) {
  Worksheet w(r, year);
  w.set(&R::ontario_personal_amount, "Basic amount", w.year(&Y::ontario_reduction_basic));
  w.set(&R::ontario_children_amount, "Number of children X $375",
        w.year(&Y::ontario_reduction_per_child) * w[&R::ontario_children_count]);
  w.set(&R::ontario_disabled_amount, "Number of disabled dependants X $375",
        w.year(&Y::ontario_reduction_per_disabled) * w[&R::ontario_disabled_count]);
  w.set(&R::ontario_total_personal_amount, "Total Personal Amount: the three amounts added",
        w[&R::ontario_children_amount] + w[&R::ontario_personal_amount] + w[&R::ontario_disabled_amount]);
  w.set(&R::ontario_reduction_base, "Total personal amount X 3", w.number(3) * w[&R::ontario_total_personal_amount]);
  w.set(&R::ontario_reduction_offset, "Ontario income tax X 2", w.number(2) * w[&R::ontario_income_tax]);
  w.set(&R::ontario_tax_reduction, "Personal amount X 3 less Ontario income tax X 2, not below 0",
        greater_of(w[&R::ontario_reduction_base] - w[&R::ontario_reduction_offset], w.number(0)));
  // The reduction can exceed the tax: a tax of 500 against a personal total of 950 gives a
  // reduction of 1,850, hence the floor at 0.
  w.set(&R::ontario_tax_after_reduction, "Ontario income tax less the Ontario tax reduction, not below 0",
        greater_of(w[&R::ontario_income_tax] - w[&R::ontario_tax_reduction], w.number(0)));
  w.set(&R::line428, "Ontario Tax: the tax after the reduction", w[&R::ontario_tax_after_reduction]);
}

void ComputeOntarioWorkerOwnershipCredit(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::oiwop_total_credit, "Total Investment and Ownership Credit: the three credits added",
        w[&R::oiwop_employee_ownership_credit] + w[&R::oiwop_labour_fund_credit] + w[&R::oiwop_unused_credit]);
  w.set(&R::line428, "Ontario tax less the investment and ownership credit, not below 0",
        greater_of(w[&R::ontario_tax_after_reduction] - w[&R::oiwop_total_credit], w.number(0)));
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
  // A first pass supplies the surtax rows and the sub-total, which are shown before the foreign
  // tax credit is asked; the second pass below takes that credit in.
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
    entry_row(s, &TaxReturn::provincial_foreign_tax_credit, "Subtract: Provincial Foreign Tax Credit from form T2036",
              {.entry_at = column::amount});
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

// The caption is printed here and then handed to keep_typed_figure, because input_amount is called
// without a prompt. The recompute comes before the claim is shown: a count of 2 at 375 each prints
// 750.
void count_row(Session& s, const std::string& caption, const CountLine& line) {
  TaxReturn& r = s.ret;
  s.console.print_text(caption);
  s.console.tab_to(kCountEntry);
  keep_typed_figure(s, line.count, s.console.input_amount(), caption);
  ComputeOntarioReduction(r, s.year);
  display_row(s, "Claim " + plain_number(r.*line.count) + " x " + amount_text(s, s.year.*line.each),
              r.*line.claim, {.caption_at = 30, .amount_at = kWorking});
}

void SectionII(Session& s) {
  TaxReturn& r = s.ret;
  text_row(s, "SECTION II  Ontario Tax Reduction");
  // Fills in the personal amount for the first row; the counts it uses are those already in the
  // return.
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

// ComputeOntarioWorkerOwnershipCredit adds these fields by name, so a row added here needs its
// field added to that sum.
constexpr EntryLine kWorkerOwnershipCredits[] = {
    {"Ontario Labour-Sponsored Fund Credit", kWorking, &TaxReturn::oiwop_labour_fund_credit},
    {"Ontario Employee Ownership Credit", kWorking, &TaxReturn::oiwop_employee_ownership_credit},
    {"Unused Employee Ownership Credit", kWorking, &TaxReturn::oiwop_unused_credit},
};

void SectionIII(Session& s) {
  TaxReturn& r = s.ret;
  text_row(s, s.year.double_rule);
  text_row(s, "SECTION III    Ontario Investment and Worker Ownership Program Tax Credit");
  s.console.print_line();
  entry_rows(s, kWorkerOwnershipCredits);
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
