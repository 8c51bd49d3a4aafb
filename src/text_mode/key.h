#pragma once
// The keyboard as the program sees it. A key is what `last_key` holds: one
// character (Enter is the carriage return, code 13), or for a function or
// cursor key a NUL followed by the key's DOS scan code. The shift state
// travels with it so that the Esc trap can tell Esc from Shift+Esc.

#include <cstdint>
#include <string>

namespace quill {

namespace scan {
inline constexpr std::uint8_t f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64,
                              f7 = 65, f8 = 66, f9 = 67, f10 = 68, f11 = 133, f12 = 134;
inline constexpr std::uint8_t back_tab = 15;  // Shift+Tab
inline constexpr std::uint8_t home = 71, up = 72, page_up = 73, left = 75, right = 77,
                              end = 79, down = 80, page_down = 81, insert = 82, del = 83;
}  // namespace scan

namespace ascii {
inline constexpr char32_t backspace = 8, tab = 9, enter = 13, esc = 27, ctrl_c = 3;
}

struct Key {
  char32_t ch = 0;        // the character, or 0 for an extended key
  std::uint8_t scan = 0;  // DOS scan code of an extended key
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  static Key character(char32_t c) { return Key{c, 0}; }
  static Key extended(std::uint8_t code) { return Key{0, code}; }

  bool is_extended() const { return ch == 0; }
  // Esc with no Shift, Ctrl or Alt: the key the Esc trap takes.
  bool is_plain_esc() const { return ch == ascii::esc && !shift && !ctrl && !alt; }
  // The extended key `code` (F2, F3) with no Shift, Ctrl or Alt.
  bool is_plain(std::uint8_t code) const { return is_extended() && scan == code && !shift && !ctrl && !alt; }
  // A character that a typed line accepts: printable, not a control code.
  bool is_printable() const;

  bool operator==(const Key&) const = default;
};

// The key as `last_key` holds it: upper-cased (ASCII letters only), UTF-8,
// or "\0" followed by the scan code for an extended key.
std::string last_key_text(const Key& key);

// What reading the keyboard can bring besides a key.
struct InputEvent {
  enum class Kind {
    key,           // an ordinary key press
    interrupt,     // Ctrl-Break (Ctrl-C here) or a termination signal
    end_of_input,  // nothing more will ever come: a key script ran out
  };
  Kind kind = Kind::key;
  Key key{};

  static InputEvent of(Key k) { return {Kind::key, k}; }
  static InputEvent interrupted() { return {Kind::interrupt, {}}; }
  static InputEvent ended() { return {Kind::end_of_input, {}}; }
};

}  // namespace quill
