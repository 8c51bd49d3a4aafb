/*
 * Stores the three bracket rates in the return and works out each surtax part from a base the
 * caller supplies.
 */
#include "both_forms/federal_tax.h"

#include <algorithm>

namespace quill {

void SetFederalRates(TaxReturn& r) {
  r.federal_rate_middle = double(0.26f);
  r.federal_rate_high = double(0.29f);
  r.federal_rate_low = double(0.17f);
}

double federal_surtax_general(double base) { return double(0.045f) * base; }

// A base 1,000 above the threshold gives about 50.
double federal_surtax_high(double base, const TaxYearParameters& year) {
  return std::max(double(0.05f) * (base - double(year.federal_surtax_threshold)), 0.0);
}

}  // namespace quill
