#pragma once
// STEP 6 of the T1 SPECIAL: the federal tax worked out automatically, the
// Ontario tax, the payments and credits, and the refund or balance due.

#include "screen/session.h"

namespace quill {

void SpecialSummary(Session& s);

}  // namespace quill
