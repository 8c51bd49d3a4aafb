#pragma once
// The Ontario Home Ownership Savings Plan credit of the T1C (line J):
// contributions times a factor that falls from .250 to .000 as the
// qualifying income rises from 20,080 to 40,000.

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// Prints on the running screen; no key wait, no clearing.
void OhospCredit(Session& s);

// Line 597 (the family income less the spouse's claim), line H (both
// contributions), the factor (line I) and the credit (line J). The factor
// is .250 below 20,080, .000 from 40,000, and between them the unrounded
// (40,040 - line 597) / 80,000 (ohosp_raw_factor, formed only there)
// rounded half up to three decimals.
void ComputeOhospCredit(TaxReturn& r);

}  // namespace quill
