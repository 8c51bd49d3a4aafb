#pragma once

#include "screen/session.h"

namespace quill {

// A temporary exit to the command interpreter; the return being prepared,
// if any, is gone afterwards, the data drive stays.
void JumpToDos(Session& s);

}  // namespace quill
