/*
 * Works out the short form's lines from income before adjustments to the total credits, reading
 * and writing one TaxReturn. Each function opens its own worksheet and sets a line with a
 * description and a formula, so the return is the only thing that carries results from one call to
 * the next. None of them checks that its inputs are up to date: callers must follow the order of
 * the form and call again if an earlier line changes.
 */
#include "special/special_tax.h"

#include "both_forms/federal_tax.h"
#include "workings/worksheet.h"

namespace quill {

namespace {
using R = TaxReturn;
using Y = TaxYearParameters;
}  // namespace

void SpecialIncomeBeforeAdjustments(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line233, "Add lines 207 to 221, not below 0",
        greater_of(w[&R::line208] + w[&R::line207] + w[&R::line212] + w[&R::line214] + w[&R::line221], w.number(0)));
  // Not floored on the T1 SPECIAL.
  w.set(&R::line234, "Line 150 less line 233", w[&R::line150] - w[&R::line233]);
}

void SpecialNetIncome(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line236, "Line 234 less line 235, not below 0", greater_of(w[&R::line234] - w[&R::line235], w.number(0)));
}

void SpecialTaxableIncome(TaxReturn& r) {
  Worksheet w(r);
  // Line 250 is line 147 itself.
  w.set(&R::line257, "Add lines 255, 250 (line 147) and 256", w[&R::line255] + w[&R::line147] + w[&R::line256]);
  w.set(&R::line260, "Line 236 less line 257, not below 0", greater_of(w[&R::line236] - w[&R::line257], w.number(0)));
}

void SpecialCreditAmounts(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line335, "Add lines 300 to 324, with Schedule 6 for line 305, not below 0",
        greater_of(w[&R::line301] + w[&R::line300] + w[&R::line303] + w[&R::line304] + w[&R::sched6_lineB] +
                       w[&R::line308] + w[&R::line312] + w[&R::line314] + w[&R::line316] + w[&R::line318] +
                       w[&R::line320] + w[&R::line322] + w[&R::line324],
                   w.number(0)));
  w.set(&R::line338, "Line 335 X 17%", w[&R::line335] * w.rate(0.17f));
}

void SpecialNonRefundableCredits(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line350, "Line 338 plus the donations credit",
        w[&R::donations_credit_first] + w[&R::line338] + w[&R::donations_credit_balance]);
}

void SpecialFederalTax(TaxReturn& r, const TaxYearParameters& year) {
  // Comes first because the lowest bracket below reads its rate from the return.
  SetFederalRates(r);
  Worksheet w(r, year);
  // The bracket fields of the work chart are left alone below the first
  // bracket. From 29,590 up to and including 59,180 the chart's total
  // (sched1_income_tax) is not written; files saved from such a return
  // have always held 0 there.
  if (const Branch low = w.branch("Taxable income is under the top of the 17% bracket",
                                  w[&R::line260] < w.year(&Y::federal_bracket_1))) {
    w.set(&R::line401, "Taxable income X 17%", w.rate(r.federal_rate_low) * w[&R::line260]);
  } else if (const Branch top = w.branch("Taxable income is over the 26% bracket",
                                         w[&R::line260] > w.year(&Y::federal_bracket_2))) {
    // Must come before the sum, which reads the base and remaining tax for the bracket.
    TaxInBracket(w, r, kTopBracket);
    w.set(&R::sched1_income_tax, "The tax on the first plus the tax on remaining",
          w[&R::sched1_tax_on_remaining] + w[&R::sched1_tax_on_base]);
    w.set(&R::line401, "The work chart's total", w[&R::sched1_income_tax]);
  } else {
    // Both tests above are strict, so income equal to either bracket limit is taxed here.
    TaxInBracket(w, r, kMiddleBracket);
    w.set(&R::line401, "The tax on the first plus the tax on remaining",
          w[&R::sched1_tax_on_remaining] + w[&R::sched1_tax_on_base]);
  }
  // Credits can bring the tax down to 0 but never create a refund. Income of 20,000 at 17% is
  // 3,400; credits of 1,100 leave 2,300.
  w.set(&R::line406, "Line 401 less line 402 (line 350), not below 0",
        greater_of(w[&R::line401] - w[&R::line350], w.number(0)));

  // The surtax is taken on line 406, before the political contribution credit.
  w.set(&R::sched1_surtax_general, "4.5% of line 406", federal_surtax_general(w, w[&R::line406]));
  w.set(&R::sched1_surtax_high, "5% of line 406 above the surtax threshold, not below 0",
        federal_surtax_high(w, w[&R::line406]));
  w.set(&R::sched1_line510, "The two parts of the surtax added",
        w[&R::sched1_surtax_general] + w[&R::sched1_surtax_high]);
  w.set(&R::line419, "The individual surtax (line 510)", w[&R::sched1_line510]);
}

void SpecialNetFederalTax(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line417, "Line 406 less line 410, not below 0", greater_of(w[&R::line406] - w[&R::line410], w.number(0)));
  w.set(&R::line420, "Line 417 plus line 419", w[&R::line419] + w[&R::line417]);
}

void SpecialTotalPayable(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line435, "Add lines 422 (line 235), 420, 426 and 428",
        w[&R::line235] + w[&R::line420] + w[&R::line426] + w[&R::line428]);
}

void SpecialTotalCredits(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line482, "Add lines 437 to 479",
        w[&R::line444] + w[&R::line437] + w[&R::line448] + w[&R::line450] + w[&R::line476] + w[&R::line479]);
}

}  // namespace quill
