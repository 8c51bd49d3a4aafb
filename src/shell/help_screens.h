#pragma once

#include "screen/session.h"

namespace quill {

// The four pages of general help, shown on the menu's H, and a fifth on
// the answers list, corrections and the question Esc asks during a return.
void HelpScreens(Session& s);

}  // namespace quill
