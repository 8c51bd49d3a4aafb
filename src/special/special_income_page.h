#pragma once
// The first screen of the T1 SPECIAL: the reminders for the identification
// and GST sections, STEP 3 (total income, with the savings-bond calculator
// on request) and STEP 4 (deductions down to taxable income, line 260), all
// on one scrolling screen.

#include "screen/session.h"

namespace quill {

void SpecialIncomePage(Session& s);

}  // namespace quill
