#include "both_forms/federal_tax.h"

namespace quill {

void SetFederalRates(TaxReturn& r) {
  r.federal_rate_middle = double(0.26f);
  r.federal_rate_high = double(0.29f);
  r.federal_rate_low = double(0.17f);
}

Term federal_surtax_general(const Worksheet& w, const Term& base) { return w.rate(0.045f) * base; }

Term federal_surtax_high(const Worksheet& w, const Term& base) {
  return greater_of(w.rate(0.05f) * (base - w.year(&TaxYearParameters::federal_surtax_threshold)), w.number(0));
}

}  // namespace quill
