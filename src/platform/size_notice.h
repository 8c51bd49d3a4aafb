#pragma once
// What a terminal too small for the 80x25 screen shows while work waits.

#include <string>
#include <vector>

#include "platform/terminal.h"

namespace quill {

// The notice's lines, for a terminal of `size`.
std::vector<std::string> too_small_notice(TerminalSize size);

}  // namespace quill
