#pragma once

#include "screen/session.h"

namespace quill {

// The four pages of general help, shown on the menu's H.
void HelpScreens(Session& s);

}  // namespace quill
