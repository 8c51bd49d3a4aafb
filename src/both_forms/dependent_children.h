#pragma once

#include "screen/session.h"

namespace quill {

// Line 304: each dependent child born in the tax year less 18 or later,
// by name and income, then on request each infirm child. Adds every claim
// to line 304, which the caller has set to 0.
void DependentChildren(Session& s);

}  // namespace quill
