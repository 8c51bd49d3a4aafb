#pragma once

#include "model/tax_return.h"
#include "year/year_parameters.h"

namespace quill {

// Line 308 as entered, capped at the year's maximum contribution. The part
// above it is not lost: rounded to the cent it is refunded as the CPP
// overpayment, line 448. At or below the maximum nothing changes. The same
// rule on the credits page of both forms.
void CapCppContributions(TaxReturn& r, const TaxYearParameters& year);

}  // namespace quill
