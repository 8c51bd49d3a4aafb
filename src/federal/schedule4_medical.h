#pragma once

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// Schedule 4 - Medical Expenses: the expenses above 3% of net income (at
// most 1,614 dollars) are allowed on line 332.
void Schedule4Medical(Session& s);

// The threshold and line 332 from line 330 and net income (line 236).
void ComputeAllowableMedical(TaxReturn& r);

}  // namespace quill
