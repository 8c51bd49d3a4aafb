#pragma once
// Page 3 of the T1 GENERAL, STEP 5: the personal and other amounts of
// line 335, their 17% credit, the donations credit and the total of the
// non-refundable tax credits (line 350).

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

void GeneralPage3(Session& s);

// Line 335 (not floored), its 17% credit (line 338) and line 350 with the
// donations credit. Only recomputes.
void ComputeNonRefundableCredits(TaxReturn& r);

}  // namespace quill
