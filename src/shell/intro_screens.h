#pragma once

#include "screen/session.h"

namespace quill {

// The three introduction pages, shown at start-up and on the menu's I.
void IntroScreens(Session& s);

}  // namespace quill
