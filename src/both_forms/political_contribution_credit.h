#pragma once

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// Federal political contributions (line 409) and their credit (line 410).
// Prints its guide line and the entry row on the caller's screen; the
// caller shows line 410.
void PoliticalContributionCredit(Session& s);

// Line 410 from line 409: 75% of the first 100 dollars, 50% of the next 450
// and a third of the next 600, at most 500; nothing for 0 or less.
void ComputePoliticalContributionCredit(TaxReturn& r);

}  // namespace quill
