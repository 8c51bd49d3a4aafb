#pragma once
// Page 1 of the T1 GENERAL: the reminders for the identification and GST
// credit sections of the paper form, then STEP 3, every income line and
// total income (line 150).

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

void GeneralPage1(Session& s);

// Line 147 (lines 144 to 146) and total income, line 150, floored at 0.
// The memo lines 102 and 152 are already part of other lines and are left
// out. Only recomputes, so it may run at any time.
void ComputeTotalIncome(TaxReturn& r);

// Business, professional, commission, farming and fishing income together:
// a loss on one line offsets a gain on another.
double self_employment_income(const TaxReturn& r);

// Self-employment income above 0 makes Schedule 8 compulsory.
bool has_self_employment_income(const TaxReturn& r);

}  // namespace quill
