#pragma once
// Reading the keyboard of a terminal: the bytes and key codes that curses
// delivers, turned into the keys of the keyboard model.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/key.h"

namespace quill {

// The pure part of reading the keyboard: what curses delivers, turned into
// the keys of the keyboard model. Kept apart from the terminal so that it
// can be tried without one.
namespace curses_keys {

// One thing wget_wch delivered: a character, or a curses key code.
struct Input {
  bool key_code = false;  // true: `value` is a KEY_* code (KEY_CODE_YES)
  std::uint32_t value = 0;
  std::string name;       // keyname() of a code beyond curses' own table
};

struct Decoded {
  enum class Kind {
    none,       // nothing for the program: dropped
    key,        // a key press
    interrupt,  // Ctrl-C: Ctrl-Break for this program
    suspend,    // Ctrl-Z: stop like a shell job
    resize,     // the terminal changed size
  };
  Kind kind = Kind::none;
  Key key{};
};

// The next input that follows at once (part of the same key's sequence),
// or nothing when none arrives in time.
using Follower = std::function<std::optional<Input>()>;

// Decode one key that begins with `first`. An Esc looks at what follows at
// once: nothing makes it a lone Esc, a character makes Alt plus that key,
// "[" or "O" begins a control sequence of the terminal.
Decoded decode(Input first, const Follower& follow);

// A control sequence ESC [ params final, as terminals send for cursor and
// function keys and, with xterm's modifyOtherKeys, for keys with modifiers
// (CSI 27;m;k~ and CSI k;m u). Unknown sequences decode to none.
Decoded decode_csi(std::string_view params, char final_byte);

// The name curses gives a key code beyond its own table (keyname), such as
// "kUP5" for Ctrl+Up, as terminfo's extended capabilities define them.
Decoded decode_key_name(std::string_view name);

}  // namespace curses_keys

}  // namespace quill
