#pragma once

#include "model/tax_return.h"
#include "year/year_parameters.h"

namespace quill {

// Line 235, the social benefits repayment, from income before adjustments
// (line 234): unemployment insurance benefits first, then old age security
// and family allowance on the income left after the first repayment. The
// parts of line 232 that already repaid benefits are taken off the
// benefits. Writes every working amount and line 235; shows nothing.
void SocialBenefitsRepayment(TaxReturn& r, const TaxYearParameters& year);

}  // namespace quill
