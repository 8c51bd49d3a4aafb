#pragma once
// Schedule 7 - Child Tax Credit: 601 for each eligible child, a supplement
// of 213 for each young child less a quarter of the child care expenses,
// reduced by 5% of the family income above 25,921, less the prepayment
// received. What is left is a credit (line 444); a shortfall is repaid
// (line 426).

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

// Starts with the family income of Part A; clears the screen at the end.
void ChildTaxCredit(Session& s);

// Lines 5 to 16 from the two counts, the child care expenses, the family
// income and the prepayment, and lines 444 and 426: line 16 above 0 is the
// credit, otherwise its negation is the repayment (so a line 16 of exactly
// 0 goes to line 426 as 0). Exactly one of the two can be other than 0.
void ComputeChildTaxCredit(TaxReturn& r, const TaxYearParameters& year);

// Child care expenses above this much per young child draw a warning; the
// supplement is then used up, but nothing is capped.
double child_care_warning_limit(const TaxReturn& r, const TaxYearParameters& year);

}  // namespace quill
