#pragma once
// Text from outside the program (a command line, a file's path, the
// environment, what another program said) as a message may show it: every
// control character, and every byte that is no UTF-8 character, as "?", so
// that nothing in it can move the cursor, recolour or retitle the terminal
// the message lands on.

#include <string>
#include <string_view>

namespace quill {

// C0 controls (an escape sequence's lead among them), DEL and C1 controls.
bool is_control_character(char32_t ch);

std::string visible_text(std::string_view text);

}  // namespace quill
