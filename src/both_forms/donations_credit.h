#pragma once

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// Charitable donations (line 340) and, on the T1 GENERAL, gifts to Canada
// or a province (line 342), with their credit: 17% on the first 250
// dollars and 29% on the rest. Prints its rows on the caller's screen.
void DonationsCredit(Session& s);

// The donation limit, line 344 and the two parts of the credit from the
// entered lines. Only recomputes, so it may run after each entry.
void ComputeDonationsCredit(TaxReturn& r);

}  // namespace quill
