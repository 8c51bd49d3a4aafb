#include "text_mode/visible_text.h"

#include "text_mode/screen.h"

namespace quill {

bool is_control_character(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

std::string visible_text(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  // The decoder gives U+FFFD for each byte that is no character.
  for (char32_t ch : from_utf8(text)) append_utf8(shown, is_control_character(ch) || ch == 0xFFFD ? U'?' : ch);
  return shown;
}

}  // namespace quill
