#pragma once

#include "screen/session.h"

namespace quill {

// The guided entry of a T1 SPECIAL return, the short federal form, on a
// freshly cleared return: one income-and-taxable-income screen, the credits
// on page 2 and the summary with the federal tax worked out automatically.
// The main loop then shows the end-of-calculation menu that saves it.
void SpecialInterview(Session& s);

}  // namespace quill
