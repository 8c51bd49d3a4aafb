#pragma once
// The married-amount calculation of the printout: on page 2 of the General
// print when the married amount was claimed, and on the Special's
// Schedule 6 page, where it opens the page with its heading.

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

// No form feed: the caller goes on with the page.
void MarriedAmountPrint(Session& s, LineBuilder& out);

}  // namespace quill
