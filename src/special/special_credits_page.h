#pragma once
// "PAGE 2" of the T1 SPECIAL: STEP 5, the non-refundable tax credits, down
// to line 350.

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

void SpecialCreditsPage(Session& s);

}  // namespace quill
