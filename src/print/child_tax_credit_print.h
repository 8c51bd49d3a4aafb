#pragma once
// The Schedule 7 page (child tax credit) of both printouts.

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

// One page, ending with its form feed; its progress line first.
void ChildTaxCreditPrint(Session& s, LineBuilder& out);

}  // namespace quill
