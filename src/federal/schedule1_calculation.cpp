#include "federal/schedule1_calculation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "both_forms/federal_tax.h"
#include "ontario/ontario_income_tax.h"
#include "screen/dialogue.h"

namespace quill {

// At exactly 59,180 the middle branch taxes 29,590 at 26%, which is 7,693.40, and adds 5,030 for a
// total of 12,723.40.
void ComputeBracketTax(TaxReturn& r, const TaxYearParameters& year) {
  SetFederalRates(r);
  const double bracket_1 = double(year.federal_bracket_1);
  const double bracket_2 = double(year.federal_bracket_2);
  if (r.line260 > bracket_2) {
    r.sched1_bracket_base = bracket_2;
    r.sched1_tax_on_base = double(year.federal_tax_on_bracket_2);
    r.sched1_remaining = r.line260 - bracket_2;
    // The percentage is for the screen; the tax itself uses the rate as a fraction.
    r.sched1_rate_percent = 100 * r.federal_rate_high;
    r.sched1_tax_on_remaining = r.federal_rate_high * r.sched1_remaining;
  } else if (r.line260 > bracket_1) {
    r.sched1_bracket_base = bracket_1;
    r.sched1_tax_on_base = double(year.federal_tax_on_bracket_1);
    r.sched1_remaining = r.line260 - bracket_1;
    r.sched1_rate_percent = 100 * r.federal_rate_middle;
    r.sched1_tax_on_remaining = r.federal_rate_middle * r.sched1_remaining;
  } else {
    r.sched1_bracket_base = r.line260;
    r.sched1_tax_on_base = r.federal_rate_low * r.line260;
    // Must be cleared, as the sum below would otherwise add a remainder's tax left from an
    // earlier, higher income. An income of 20,000 gives 3,400 on the base and nothing more.
    r.sched1_tax_on_remaining = 0;
  }
  r.sched1_income_tax = r.sched1_tax_on_remaining + r.sched1_tax_on_base;
}

void ComputeBasicFederalTax(TaxReturn& r) {
  r.sched1_total_500 = r.sched1_line500 + r.sched1_income_tax;
  // Two fifteenths of the grossed-up dividends, in double precision: 1,500
  // gives 199.999995, shown as 200.00.
  r.sched1_line502 = 0.13333333 * r.line120;
  r.sched1_total_504 = r.sched1_line502 + r.line350 + r.sched1_line504;
  r.sched1_line506 = std::max(r.sched1_total_500 - r.sched1_total_504, 0.0);
}

// Reads the foreign income after the treaty reduction, so ComputeForeignTaxCredit must have stored
// it first.
bool has_foreign_credit_rows(const TaxReturn& r) {
  return r.sched1_foreign_income + r.sched1_line507 != 0;
}

void ComputeForeignTaxCredit(TaxReturn& r) {
  r.sched1_foreign_income = r.sched1_line508;
  if (r.sched1_line508 != 0 && r.line256_treaty_exempt > 0)
    r.sched1_foreign_income = r.sched1_line508 - r.line256_treaty_exempt;

  if (!has_foreign_credit_rows(r)) {
    r.sched1_line509 = 0;
  } else {
    // Net income is lowered by the same treaty-exempt amount as the foreign income, so both sides
    // of the proportion are on one footing.
    r.sched1_net_income_508 = std::max(r.line236 - r.line253 - r.line248 - r.line249 - r.line147 -
                                           r.line254 - r.line256_treaty_exempt,
                                       0.0);
    r.sched1_tax_x = r.sched1_line506 - r.sched1_line500 + r.sched1_line502;
    double proportional = 0;
    if (r.sched1_net_income_508 != 0)
      proportional = r.sched1_tax_x * (r.sched1_foreign_income / r.sched1_net_income_508);
    r.sched1_foreign_calc = std::isfinite(proportional) ? proportional : 0;
    r.sched1_line509 =
        r.sched1_foreign_calc > r.sched1_line507 ? r.sched1_line507 : r.sched1_foreign_calc;
  }
  r.line406 = std::max(r.sched1_line506 - r.sched1_line509, 0.0);
}

void ComputeSchedule1Surtax(TaxReturn& r, const TaxYearParameters& year) {
  r.sched1_amount_a = std::max(r.sched1_line506 - r.sched1_fwd_avg_credit, 0.0);
  r.sched1_surtax_general = federal_surtax_general(r.sched1_amount_a);
  r.sched1_surtax_high = federal_surtax_high(r.sched1_amount_a, year);
  r.sched1_line510 = r.sched1_surtax_high + r.sched1_surtax_general;
  r.sched1_line517 = std::max(r.sched1_line510 - r.sched1_line511, 0.0);
  r.line419 = std::max(r.sched1_line517 - r.sched1_line518, 0.0);
}

namespace {

void TaxOnTaxableIncome(Session& s) {
  const TaxReturn& r = s.ret;
  display_row(s, "Taxable Income from line 400 on page 4", r.line260);
  text_row(s, "On the first " + amount_text(s, r.sched1_bracket_base) + " tax is        " +
                  amount_text(s, r.sched1_tax_on_base));
  text_row(s, "On remaining " + amount_text(s, r.sched1_remaining) + " tax at " +
                  s.console.format_amount(s.year.mask_two_digits, r.sched1_rate_percent) +
                  "% is " + amount_text(s, r.sched1_tax_on_remaining));
  display_row(s, "Total Federal Income tax on Taxable Income ", r.sched1_income_tax,
              {.caption_at = 10, .amount_at = column::amount});
}

void BasicFederalTax(Session& s) {
  TaxReturn& r = s.ret;
  r.sched1_line500 = entry_row(s, "Add: Tax adjustments  (line 500)",
                               {.caption_at = 8, .entry_at = column::entry});
  ComputeBasicFederalTax(r);
  display_row(s, "Total  (below line 500)", r.sched1_total_500,
              {.caption_at = 17, .amount_at = column::amount});
  display_row(s, "Total non-refundable credits (line 501)", r.line350);
  display_row(s, " Federal dividend tax credit (line 502)", r.sched1_line502);
  r.sched1_line504 = entry_row(s, "Minimum Tax carry-over (line 504)",
                               {.caption_at = 7, .entry_at = column::entry});
  ComputeBasicFederalTax(r);
  display_row(s, "Total of above credits  (below line 504)", r.sched1_total_504,
              {.caption_at = 6, .amount_at = column::amount});
  display_row(s, "BASIC FEDERAL TAX  (line 506)", r.sched1_line506,
              {.caption_at = 11, .amount_at = column::amount});
  s.console.print_line();
}

void ForeignTaxCredit(Session& s) {
  TaxReturn& r = s.ret;
  r.sched1_line507 = entry_row(s, "Income tax paid to Foreign country (line 507)",
                               {.entry_at = column::memo_entry});
  r.sched1_line508 = entry_row(s, "Total Net Foreign Income  (line 508)",
                               {.caption_at = 10, .entry_at = column::memo_entry});
  // Must precede the rows below, because has_foreign_credit_rows tests the foreign income that
  // this call stores.
  ComputeForeignTaxCredit(r);
  // The same condition under which ComputeForeignTaxCredit reduces the foreign income, so the
  // notice appears exactly when the reduction was made. Change the two together.
  if (r.sched1_line508 != 0 && r.line256_treaty_exempt > 0) {
    s.console.print_line();
    text_row(s, "Total Net Foreign Income will be reduced by " + amount_text(s, r.line256_treaty_exempt));
    text_row(s, "which you claimed exempt due to a Tax treaty.");
  }
  if (has_foreign_credit_rows(r)) {
    display_row(s, "Net income  (below line 508)", r.sched1_net_income_508,
                {.caption_at = 18, .amount_at = column::memo_entry});
    display_row(s, "(x) Basic Federal Tax plus Dividend Tax Credit", r.sched1_tax_x,
                {.amount_at = column::memo_entry});
    display_row(s, "Total of calculation    (below line 507)", r.sched1_foreign_calc);
    display_row(s, "Total of calculation    (line 509)", r.sched1_line509);
  }
  s.console.print_line();
  display_row(s, "FEDERAL TAX (line 406)", r.line406,
              {.caption_at = 24, .amount_at = column::amount});
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
}

void IndividualSurtax(Session& s) {
  TaxReturn& r = s.ret;
  s.console.print_line();
  text_row(s, "FEDERAL INDIVIDUAL SURTAX");
  display_row(s, "Basic Federal Tax  (from line 506)", r.sched1_line506);
  r.sched1_fwd_avg_credit =
      entry_row(s, "Forward Averaging Tax Credit", {.entry_at = column::entry});
  // Repeated after each of the three entries, so that the subtotals printed next include the
  // credit just typed.
  ComputeSchedule1Surtax(r, s.year);
  display_row(s, "Amount (A)", r.sched1_amount_a, {.caption_at = 50, .amount_at = column::amount});
  display_row(s, "Add: 1. Amount (A)" + amount_text(s, r.sched1_amount_a) + " X 4.5%",
              r.sched1_surtax_general);
  display_row(s, "     2. Amount (A)" + amount_text(s, r.sched1_amount_a) + " minus $12,500 X 5%",
              r.sched1_surtax_high);
  display_row(s, "Individual Surtax     (line 510)", r.sched1_line510,
              {.caption_at = 13, .amount_at = column::amount});
  r.sched1_line511 =
      entry_row(s, "Additional Foreign Tax Credit     (line 511)", {.entry_at = column::entry});
  ComputeSchedule1Surtax(r, s.year);
  display_row(s, "Sub total  (line 517)", r.sched1_line517,
              {.caption_at = 24, .amount_at = column::amount});
  r.sched1_line518 =
      entry_row(s, "Additional Investment Tax Credit  (line 518)", {.entry_at = column::entry});
  ComputeSchedule1Surtax(r, s.year);
  display_row(s, "Federal Individual Surtax (line 419)", r.line419,
              {.caption_at = 9, .amount_at = column::amount});
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
}

}  // namespace

void Schedule1Calculation(Session& s) {
  // Comes first because the rows of TaxOnTaxableIncome only display, and BasicFederalTax adds to
  // the income tax computed here.
  ComputeBracketTax(s.ret, s.year);
  s.console.clear_screen();
  s.ret.sched1_done = 1;
  heading_row(s, "Schedule 1 - Detailed Tax Calculation", colour::light_magenta);
  s.console.print_line();
  TaxOnTaxableIncome(s);
  BasicFederalTax(s);
  ForeignTaxCredit(s);
  IndividualSurtax(s);
  OntarioIncomeTax(s);
}

}  // namespace quill
