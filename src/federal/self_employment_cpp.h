#pragma once

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

// Schedule 8 - Canada Pension Plan Contribution on Self-Employment Earnings.
void SelfEmploymentCpp(Session& s);

// Every derived line of Schedule 8 and line 310 from the self-employment
// lines and the two amounts entered on the schedule. Safe to call after
// each entry: it only recomputes.
void ComputeSelfEmploymentContribution(TaxReturn& r, const TaxYearParameters& year);

}  // namespace quill
