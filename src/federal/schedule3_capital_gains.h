#pragma once
// Schedule 3 - Summary of Dispositions of Capital Property: the net gains
// (losses) by category, reserves, the three-quarters inclusion and the two
// gains added in full give the taxable capital gains of line 127.

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

void Schedule3CapitalGains(Session& s);

// Lines 531, 537, 539, 540, the taxable gains and line 127 (never below 0)
// from the entered lines. Only recomputes, so it may run after each entry.
void ComputeSchedule3Totals(TaxReturn& r);

}  // namespace quill
