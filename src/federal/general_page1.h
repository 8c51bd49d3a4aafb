#pragma once
// Page 1 of the T1 GENERAL: the reminders for the identification and GST
// credit sections of the paper form, then STEP 3, every income line and
// total income (line 150).

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

void GeneralPage1(Session& s);

// Business, professional, commission, farming and fishing income together:
// a loss on one line offsets a gain on another.
double self_employment_income(const TaxReturn& r);

// Self-employment income above 0 makes Schedule 8 compulsory.
bool has_self_employment_income(const TaxReturn& r);

}  // namespace quill
