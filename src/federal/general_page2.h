#pragma once
// Page 2 of the T1 GENERAL, STEP 4: the deductions from total income, net
// income (line 236) with the social benefits repayment, the further
// deductions and taxable income (line 260).

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

void GeneralPage2(Session& s);

// Total deductions (line 233, not floored), income before adjustments
// (line 234, floored at 0), the social benefits repayment (line 235) and
// net income (line 236, floored at 0). Only recomputes.
void ComputeNetIncome(TaxReturn& r, const TaxYearParameters& year);

// Line 239 (net income and the forward averaging amount), the further
// deductions of line 257 and taxable income, line 260, floored at 0.
// Only recomputes.
void ComputeTaxableIncome(TaxReturn& r);

}  // namespace quill
