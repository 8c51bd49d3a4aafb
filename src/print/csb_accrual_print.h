#pragma once
// The annual accrual form for compound-interest Canada Savings Bonds, the
// last page of both printouts when the bonds calculator found interest.

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

// One page, ending with its form feed; its progress line first.
void CsbAccrualPrint(Session& s, LineBuilder& out);

}  // namespace quill
