#pragma once
// The federal rates and surtax shared by page 4's short calculation and
// Schedule 1.
//
// Rates are single-precision constants widened to double, as the program
// has always applied them: 26% is 0.25999999046325684.

#include "model/tax_return.h"
#include "workings/worksheet.h"
#include "year/year_parameters.h"

namespace quill {

// The three bracket rates, 17%, 26% and 29%, kept in the return.
void SetFederalRates(TaxReturn& r);

// The two parts of the federal individual surtax on `base`, worked on `w`,
// which holds the year: 4.5% of all of it, and 5% of the part above the
// surtax threshold (never below 0).
Term federal_surtax_general(const Worksheet& w, const Term& base);
Term federal_surtax_high(const Worksheet& w, const Term& base);

}  // namespace quill
