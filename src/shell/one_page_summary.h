#pragma once
// The one-page summary of a retrieved return.

#include "screen/session.h"

namespace quill {

// The stored name, the title and the form in row 1, then the main lines of
// the return with their amounts at column 65, the refund or balance due,
// and the choices, to print it or write its printout as a text file, in
// row 23.
void OnePageSummary(Session& s);

}  // namespace quill
