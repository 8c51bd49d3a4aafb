/*
 * Decides which keys count as typed characters and turns a key into its stored text.
 */
#include "text_mode/key.h"

#include "text_mode/screen.h"

namespace quill {

bool Key::is_printable() const {
  if (ch < 0x20 || ch == 0x7F) return false;
  if (ch >= 0x80 && ch < 0xA0) return false;  // C1 control codes
  if (ch >= 0xD800 && ch <= 0xDFFF) return false;
  return ch <= 0x10FFFF && !ctrl && !alt;
}

std::string last_key_text(const Key& key) {
  // Built with an explicit length, since a "\0" literal would convert to an empty string.
  if (key.is_extended()) return std::string(1, '\0') + static_cast<char>(key.scan);
  char32_t ch = key.ch;
  if (ch >= U'a' && ch <= U'z') ch = ch - U'a' + U'A';
  return to_utf8(ch);
}

}  // namespace quill
