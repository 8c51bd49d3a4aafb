/*
 * Works out federal tax as worksheet rows for one upper bracket, and the two surtax parts as terms
 * for the caller to place. SetFederalRates must run before TaxInBracket, which reads its rate from
 * the return through the bracket's member pointer.
 */
#include "both_forms/federal_tax.h"

namespace quill {

void SetFederalRates(TaxReturn& r) {
  r.federal_rate_middle = double(0.26f);
  r.federal_rate_high = double(0.29f);
  r.federal_rate_low = double(0.17f);
}

void TaxInBracket(Worksheet& w, const TaxReturn& r, const UpperBracket& bracket) {
  using R = TaxReturn;
  w.set(&R::sched1_bracket_base, bracket.base_rule, w.year(bracket.base));
  w.set(&R::sched1_tax_on_base, bracket.tax_on_base_rule, w.year(bracket.tax_on_base));
  w.set(&R::sched1_remaining, "Taxable income less the base", w[&R::line260] - w.year(bracket.base));
  w.set(&R::sched1_rate_percent, bracket.rate_rule, w.number(100) * w.rate(r.*bracket.rate));
  w.set(&R::sched1_tax_on_remaining, bracket.tax_on_remaining_rule, w.rate(r.*bracket.rate) * w[&R::sched1_remaining]);
}

Term federal_surtax_general(const Worksheet& w, const Term& base) { return w.rate(0.045f) * base; }

// A base 1,000 over the threshold gives about 50.
Term federal_surtax_high(const Worksheet& w, const Term& base) {
  return greater_of(w.rate(0.05f) * (base - w.year(&TaxYearParameters::federal_surtax_threshold)), w.number(0));
}

}  // namespace quill
