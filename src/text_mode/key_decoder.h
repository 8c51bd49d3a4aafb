#pragma once
// Reading the keyboard of a terminal: the bytes it sends, turned into the
// keys of the PC keyboard model. Kept apart from the terminal, and free of
// any clock, so that every byte sequence can be tried without one.
//
// What the bytes mean:
//   - UTF-8 characters; an invalid byte is dropped alone and everything after
//     it is read as usual;
//   - the control characters as the terminal sends them in raw mode: Ctrl-C
//     is Ctrl-Break, Ctrl-Z stops the program like a shell job, CR and LF
//     are Enter, BS and DEL are Backspace, the others stay the control
//     character (Ctrl+Y is 25);
//   - ESC on its own, or followed by anything that does not begin a control
//     sequence, is Esc, and never lost. A terminal that sends Alt+x as ESC x
//     cannot be told from Esc typed just before x: so an ASCII character
//     right behind ESC gives Esc and then Alt with that character, which
//     never equals the character, whichever was meant. Once the terminal has
//     sent a key in the modifyOtherKeys or CSI u form, it is known to report
//     Alt itself, and ESC x is Esc and then x;
//   - whole control sequences are consumed: CSI (cursor and function keys,
//     modified keys, and every report or reply of the terminal), SS3, the
//     strings OSC, DCS, SOS, PM and APC up to their terminator, and X10 mouse
//     reports. What is not a key is dropped. A C0 control or ESC inside a
//     sequence cuts it off and is read as itself, so that neither Ctrl-C nor
//     Enter nor Esc can be swallowed by one.
//
// Alt with a character key gives no character on the PC keyboard, only an
// extended key (NUL and a scan code) that never equals a letter.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "text_mode/key.h"

namespace quill {

struct DecodedKey {
  enum class Kind {
    key,        // a key press
    interrupt,  // Ctrl-C: Ctrl-Break for this program
    suspend,    // Ctrl-Z: stop like a shell job
  };
  Kind kind = Kind::key;
  Key key{};

  static DecodedKey of(Key k) { return {Kind::key, k}; }
  bool operator==(const DecodedKey&) const = default;
};

// The meaning of a control byte (0 to 31, or 127) as a terminal in raw mode
// sends it; nothing for NUL.
std::optional<DecodedKey> control_key(std::uint8_t byte);

// The key the PC keyboard gives for a character key pressed with these
// modifiers: Alt with a letter, digit or punctuation key is an extended key;
// Ctrl with a letter is its control character (Ctrl+H is Backspace, Ctrl+C
// Ctrl-Break); anything else is the character with the modifiers marked.
DecodedKey keyboard_key(char32_t ch, bool shift, bool ctrl, bool alt);

// The character of the key whose Alt scan code is `scan` (a small letter
// for the letter keys), or 0.
char32_t alt_scan_character(std::uint8_t scan);

class KeyDecoder {
 public:
  // `utf8`: the terminal sends UTF-8; otherwise a byte from 0xA0 up is the
  // Latin-1 character.
  explicit KeyDecoder(bool utf8 = true) : utf8_(utf8) {}

  // Take bytes as they arrived from the terminal.
  void feed(std::uint8_t byte);
  void feed(std::string_view bytes) {
    for (char b : bytes) feed(static_cast<std::uint8_t>(b));
  }

  // Whether a sequence has begun and not ended; the reader gives the rest a
  // moment to arrive before calling settle().
  bool unfinished() const { return state_ != State::ground; }

  // The terminal has gone quiet in the middle of a sequence: a lone ESC is
  // Esc, ESC with only the byte that would begin a sequence is Esc and that
  // character, and anything longer that was cut short is dropped.
  void settle();

  // The next key decoded, oldest first.
  std::optional<DecodedKey> next();
  bool has_next() const { return !out_.empty(); }

 private:
  enum class State { ground, utf8, escape, csi, csi_linux, x10, ss3, string, string_escape };

  void ground(std::uint8_t byte);
  void after_escape(std::uint8_t byte);
  void in_csi(std::uint8_t byte);
  void in_string(std::uint8_t byte);
  // A sequence cut off by `byte`, which is then read as itself.
  void cut_off(std::uint8_t byte);
  void begin(State state, char introducer);
  void emit(std::optional<DecodedKey> key);
  void emit_escape_and_introducer();
  // Esc, then `byte` that came right behind it.
  void escape_then(std::uint8_t byte);

  bool utf8_;
  bool alt_reported_ = false;  // the terminal sends Alt keys in a form of their own
  State state_ = State::ground;
  char introducer_ = 0;       // the byte after ESC that began the sequence
  std::size_t length_ = 0;    // bytes of the sequence after its introducer
  std::string params_;        // parameter and intermediate bytes of CSI or SS3
  bool overlong_ = false;     // more parameters than any key has
  char32_t code_point_ = 0;   // the UTF-8 character being put together
  int continuation_ = 0;      // continuation bytes still to come
  std::uint8_t low_ = 0x80, high_ = 0xBF;  // the range of the next one
  int x10_left_ = 0;
  std::deque<DecodedKey> out_;
};

// A control sequence ESC [ params final, as terminals send for cursor and
// function keys and, with xterm's modifyOtherKeys, for keys with modifiers
// (CSI 27;m;k~ and CSI k;m u). Nothing for what is not a key.
std::optional<DecodedKey> decode_csi(std::string_view params, char final_byte);

}  // namespace quill
