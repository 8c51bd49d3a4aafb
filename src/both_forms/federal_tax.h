#pragma once
// The federal rates and surtax shared by page 4's short calculation and
// Schedule 1.
//
// Rates are single-precision constants widened to double, as the program
// has always applied them: 26% is 0.25999999046325684.

#include "model/tax_return.h"
#include "year/year_parameters.h"

namespace quill {

// The three bracket rates, 17%, 26% and 29%, kept in the return.
void SetFederalRates(TaxReturn& r);

// The two parts of the federal individual surtax on `base`: 4.5% of all of
// it, and 5% of the part above the surtax threshold (never below 0).
double federal_surtax_general(double base);
double federal_surtax_high(double base, const TaxYearParameters& year);

}  // namespace quill
