#include "both_forms/cpp_contributions.h"

#include "model/cents.h"

namespace quill {

void CapCppContributions(TaxReturn& r, const TaxYearParameters& year) {
  const double maximum = double(year.cpp_max_contribution);
  if (r.line308 <= maximum) return;
  r.line448 = round_to_cent(r.line308 - maximum);
  r.line308 = maximum;
}

}  // namespace quill
