#include "special/special_tax.h"

#include <algorithm>

#include "both_forms/federal_tax.h"

namespace quill {

namespace {
double floored(double amount) { return std::max(amount, 0.0); }

// One row of the work chart: the tax on the bracket's base plus the
// bracket's rate on the income above it.
double bracket_tax(TaxReturn& r, double base, double tax_on_base, double rate) {
  r.sched1_bracket_base = base;
  r.sched1_tax_on_base = tax_on_base;
  r.sched1_remaining = r.line260 - base;
  r.sched1_rate_percent = 100 * rate;
  r.sched1_tax_on_remaining = rate * r.sched1_remaining;
  return r.sched1_tax_on_remaining + r.sched1_tax_on_base;
}

}  // namespace

void SpecialIncomeBeforeAdjustments(TaxReturn& r) {
  r.line233 = floored(r.line208 + r.line207 + r.line212 + r.line214 + r.line221);
  r.line234 = r.line150 - r.line233;
}

void SpecialNetIncome(TaxReturn& r) { r.line236 = floored(r.line234 - r.line235); }

void SpecialTaxableIncome(TaxReturn& r) {
  r.line257 = r.line255 + r.line147 + r.line256;
  r.line260 = floored(r.line236 - r.line257);
}

void SpecialCreditAmounts(TaxReturn& r) {
  r.line335 = floored(r.line301 + r.line300 + r.line303 + r.line304 + r.sched6_lineB + r.line308 +
                      r.line312 + r.line314 + r.line316 + r.line318 + r.line320 + r.line322 +
                      r.line324);
  r.line338 = r.line335 * double(0.17f);
}

void SpecialNonRefundableCredits(TaxReturn& r) {
  r.line350 = r.donations_credit_first + r.line338 + r.donations_credit_balance;
}

void SpecialFederalTax(TaxReturn& r, const TaxYearParameters& year) {
  SetFederalRates(r);

  const double bracket_1 = double(year.federal_bracket_1);
  const double bracket_2 = double(year.federal_bracket_2);
  if (r.line260 < bracket_1) {
    r.line401 = r.federal_rate_low * r.line260;
  } else if (r.line260 > bracket_2) {
    r.sched1_income_tax =
        bracket_tax(r, bracket_2, double(year.federal_tax_on_bracket_2), r.federal_rate_high);
    r.line401 = r.sched1_income_tax;
  } else {
    // From 29,590 up to and including 59,180. The work chart's total
    // (sched1_income_tax) is not written in this bracket; files saved from
    // such a return have always held 0 there.
    r.line401 =
        bracket_tax(r, bracket_1, double(year.federal_tax_on_bracket_1), r.federal_rate_middle);
  }
  r.line406 = floored(r.line401 - r.line350);

  // The surtax is taken on line 406, before the political contribution credit.
  Worksheet w(r, year);
  r.sched1_surtax_general = federal_surtax_general(w, w[&TaxReturn::line406]).value();
  r.sched1_surtax_high = federal_surtax_high(w, w[&TaxReturn::line406]).value();
  r.sched1_line510 = r.sched1_surtax_general + r.sched1_surtax_high;
  r.line419 = r.sched1_line510;
}

void SpecialNetFederalTax(TaxReturn& r) {
  r.line417 = floored(r.line406 - r.line410);
  r.line420 = r.line419 + r.line417;
}

void SpecialTotalPayable(TaxReturn& r) {
  r.line435 = r.line235 + r.line420 + r.line426 + r.line428;
}

void SpecialTotalCredits(TaxReturn& r) {
  r.line482 = r.line444 + r.line437 + r.line448 + r.line450 + r.line476 + r.line479;
}

}  // namespace quill
