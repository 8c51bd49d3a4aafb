/*
 * Turns what curses or the raw byte stream delivers into one Decoded result. decode looks at the
 * first input: an Esc leads to decode_after_escape, which pulls further inputs through the
 * follower and hands complete CSI sequences to decode_csi; anything else goes by value to the
 * character, key code or key name decoder. No state is kept between calls, so the inputs taken
 * from the follower for one key are used up, even when the result is none.
 */
#include "platform/curses_keys.h"

// The wide-character interface of ncursesw, and no function-like macros.
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#define NCURSES_NOMACROS 1
#include <curses.h>

#include <charconv>
#include <cstdlib>

namespace quill {

namespace curses_keys {
namespace {

// Shift+Tab is an extended key on the PC keyboard.
constexpr std::uint8_t kBackTabScan = 15;

Decoded key_of(Key key) { return {Decoded::Kind::key, key}; }
Decoded nothing() { return {}; }

Key extended(std::uint8_t scan, bool shift = false, bool ctrl = false, bool alt = false) {
  Key key = Key::extended(scan);
  key.shift = shift;
  key.ctrl = ctrl;
  key.alt = alt;
  return key;
}

// The xterm modifier parameter: one plus a bitmask of 1 Shift, 2 Alt,
// 4 Ctrl, 8 Meta (taken as Alt).
Key with_modifiers(Key key, int parameter) {
  // 1 means no modifiers. 6 gives bits 5, which is Shift and Ctrl. Flags the key already has are
  // kept.
  if (parameter < 2) return key;
  const int bits = parameter - 1;
  key.shift = key.shift || (bits & 1) != 0;
  key.alt = key.alt || (bits & 2) != 0 || (bits & 8) != 0;
  key.ctrl = key.ctrl || (bits & 4) != 0;
  return key;
}

Key alt_of(Key key) {
  key.alt = true;
  return key;
}

// NUL, the surrogates and values beyond the last Unicode code point are not characters.
bool valid_character(std::uint32_t c) { return c != 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

// An ordinary character as the terminal sends it in raw mode.
Decoded decode_character(std::uint32_t c) {
  switch (c) {
    // In raw mode Ctrl-C and Ctrl-Z arrive as the characters 3 and 26 instead of raising signals.
    case 3:
      return {Decoded::Kind::interrupt, {}};
    case 26:
      return {Decoded::Kind::suspend, {}};
    // Line feed and carriage return both count as Enter, so Ctrl-J cannot be told from it.
    case 10:
    case 13:
      return key_of(Key::character(ascii::enter));
    case 8:
    // Terminals differ in which of the two their Backspace key sends.
    case 127:
      return key_of(Key::character(ascii::backspace));
    default:
      break;
  }
  if (!valid_character(c)) return nothing();
  return key_of(Key::character(static_cast<char32_t>(c)));
}

// A key code from curses' own table.
Decoded decode_key_code(std::uint32_t code) {
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) && code <= static_cast<std::uint32_t>(KEY_F(60))) {
    // terminfo numbers F13 and up as the twelve keys again with modifiers:
    // Shift, Ctrl, Ctrl+Shift, Alt.
    static constexpr std::uint8_t kScans[12] = {scan::f1, scan::f2, scan::f3, scan::f4,
                                                scan::f5, scan::f6, scan::f7, scan::f8,
                                                scan::f9, scan::f10, scan::f11, scan::f12};
    // F14 has n = 13, group 1 and index 1, so it is Shift+F2. F37 has n = 36 and group 3:
    // Ctrl+Shift+F1. F60 ends group 4 as Alt+F12.
    const int n = static_cast<int>(code) - KEY_F(1);
    const int group = n / 12;
    return key_of(extended(kScans[n % 12], group == 1 || group == 3, group == 2 || group == 3, group == 4));
  }
  switch (code) {
    case KEY_UP: return key_of(extended(scan::up));
    case KEY_DOWN: return key_of(extended(scan::down));
    case KEY_LEFT: return key_of(extended(scan::left));
    case KEY_RIGHT: return key_of(extended(scan::right));
    case KEY_HOME: case KEY_A1: case KEY_FIND: return key_of(extended(scan::home));
    case KEY_END: case KEY_C1: case KEY_SELECT: return key_of(extended(scan::end));
    case KEY_PPAGE: case KEY_A3: return key_of(extended(scan::page_up));
    case KEY_NPAGE: case KEY_C3: return key_of(extended(scan::page_down));
    case KEY_IC: return key_of(extended(scan::insert));
    case KEY_DC: return key_of(extended(scan::del));
    // Curses has no code named for Shift with Up or Down; terminal descriptions such as xterm's
    // report them as the scroll keys KEY_SR and KEY_SF.
    case KEY_SR: return key_of(extended(scan::up, true));
    case KEY_SF: return key_of(extended(scan::down, true));
    case KEY_SLEFT: return key_of(extended(scan::left, true));
    case KEY_SRIGHT: return key_of(extended(scan::right, true));
    case KEY_SHOME: return key_of(extended(scan::home, true));
    case KEY_SEND: return key_of(extended(scan::end, true));
    case KEY_SPREVIOUS: return key_of(extended(scan::page_up, true));
    case KEY_SNEXT: return key_of(extended(scan::page_down, true));
    case KEY_SIC: return key_of(extended(scan::insert, true));
    case KEY_SDC: return key_of(extended(scan::del, true));
    case KEY_BTAB: return key_of(extended(kBackTabScan, true));
    case KEY_ENTER: return key_of(Key::character(ascii::enter));
    case KEY_BACKSPACE: return key_of(Key::character(ascii::backspace));
    case KEY_RESIZE: return {Decoded::Kind::resize, {}};
    default: return nothing();
  }
}

Decoded decode_input(const Input& in) {
  if (!in.key_code) return decode_character(in.value);
  // Codes above KEY_MAX are handed out at run time for extended capabilities, so their number says
  // nothing and the name has to decide.
  if (in.value > static_cast<std::uint32_t>(KEY_MAX)) return decode_key_name(in.name);
  return decode_key_code(in.value);
}

// An interrupt, suspend or resize passes unchanged, so Ctrl-C after an Esc still interrupts.
Decoded with_alt(Decoded d) {
  if (d.kind == Decoded::Kind::key) d.key.alt = true;
  return d;
}

// A key of modifyOtherKeys (CSI 27;m;k~) or of the CSI u form (CSI k;m u):
// the character k with the modifier parameter m.
Decoded decode_other_key(long k, int modifiers) {
  // The modifiers go onto an empty key first, just to read them as flags before the character is
  // settled.
  const Key plain = with_modifiers(Key{}, modifiers);
  // With modifyOtherKeys a Ctrl-C can come as a sequence instead of the character 3. CSI 27;5;99~
  // has k = 99, a "c", and m = 5, which is Ctrl, so it interrupts too.
  if (plain.ctrl && (k == 'c' || k == 'C')) return {Decoded::Kind::interrupt, {}};
  if (plain.ctrl && (k == 'z' || k == 'Z')) return {Decoded::Kind::suspend, {}};
  char32_t ch = 0;
  switch (k) {
    case 13: ch = ascii::enter; break;
    case 8: case 127: ch = ascii::backspace; break;
    case 9:
      // Shift+Tab is an extended key of its own on the PC keyboard.
      if (plain.shift) return key_of(with_modifiers(extended(kBackTabScan), modifiers));
      ch = ascii::tab;
      break;
    case 27: ch = ascii::esc; break;
    default:
      // A missing parameter comes in as -1 and is turned away here, before the cast would make a
      // large number of it.
      if (k < 0x20 || !valid_character(static_cast<std::uint32_t>(k))) return nothing();
      ch = static_cast<char32_t>(k);
  }
  return key_of(with_modifiers(Key::character(ch), modifiers));
}

// What follows ESC. `depth` bounds the ESC ESC ... chains that garbage
// could make.
Decoded decode_after_escape(const Follower& follow, int depth) {
  const std::optional<Input> next = follow();
  // Nothing followed in time, so the user pressed Esc itself.
  if (!next) return key_of(Key::character(ascii::esc));
  if (next->key_code) return with_alt(decode_input(*next));
  switch (next->value) {
    case '[': {
      // Parameter and intermediate bytes up to the final byte. A sequence
      // longer than any key's is read to its end all the same, so that
      // none of it turns into typed characters.
      std::string params;
      for (;;) {
        const std::optional<Input> in = follow();
        if (!in) {
          // "[" with nothing after it was typed with Alt, not sent as the start of a sequence.
          if (params.empty()) return key_of(alt_of(Key::character(U'[')));
          return nothing();  // a sequence cut short
        }
        if (in->key_code) return nothing();
        // Bytes from 0x40 to 0x7E end the sequence, and 0x20 to 0x3F belong to its parameters.
        // Anything else breaks it off and is dropped along with it.
        if (in->value >= 0x40 && in->value <= 0x7E) {
          if (params.size() > 32) return nothing();
          return decode_csi(params, static_cast<char>(in->value));
        }
        if (in->value < 0x20 || in->value > 0x3F) return nothing();
        // Storing stops at 33 characters, which is enough for the test above to know the sequence
        // as too long while the loop reads on to its end.
        if (params.size() <= 32) params.push_back(static_cast<char>(in->value));
      }
    }
    // The form ESC O and a letter comes from terminals in application mode and for F1 to F4. It
    // carries no modifiers here.
    case 'O': {
      const std::optional<Input> in = follow();
      if (!in) return key_of(alt_of(Key::character(U'O')));
      if (in->key_code) return nothing();
      switch (in->value) {
        case 'A': return key_of(extended(scan::up));
        case 'B': return key_of(extended(scan::down));
        case 'C': return key_of(extended(scan::right));
        case 'D': return key_of(extended(scan::left));
        case 'H': return key_of(extended(scan::home));
        case 'F': return key_of(extended(scan::end));
        case 'P': return key_of(extended(scan::f1));
        case 'Q': return key_of(extended(scan::f2));
        case 'R': return key_of(extended(scan::f3));
        case 'S': return key_of(extended(scan::f4));
        case 'M': return key_of(Key::character(ascii::enter));
        default: return nothing();
      }
    }
    case 27:
      // Alt with a key that itself begins with ESC, or Alt+Esc.
      if (depth > 0) return nothing();
      // ESC ESC [ A recurses once, decodes Up and adds Alt. ESC ESC alone gives Alt+Esc, and a
      // third ESC in a row gives nothing.
      return with_alt(decode_after_escape(follow, depth + 1));
    default:
      return with_alt(decode_character(next->value));
  }
}

}  // namespace

Decoded decode(Input first, const Follower& follow) {
  // A key code may have the same number as the Esc character, so key_code is checked first.
  if (!first.key_code && first.value == ascii::esc) return decode_after_escape(follow, 0);
  return decode_input(first);
}

// Splits the parameters at the semicolons into numbers, then lets the final byte choose the key.
// One unexpected character makes the whole sequence none.
Decoded decode_csi(std::string_view params, char final_byte) {
  // Private parameters (CSI ? ..., CSI > ...) are reports, not keys.
  if (!params.empty() && params.front() >= '<' && params.front() <= '?') return nothing();
  // An omitted parameter is kept as -1, apart from a written 0: "1;5" gives 1 and 5, ";5" gives -1
  // and 5.
  std::vector<long> p;
  long value = -1;
  for (char c : params) {
    if (c == ';') {
      p.push_back(value);
      value = -1;
    } else if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      // The limit is the highest Unicode code point. Checked after every digit, it also keeps the
      // number from overflowing.
      if (value > 0x10FFFF) return nothing();
    } else {
      return nothing();  // sub-parameters and intermediates: not a key we know
    }
  }
  // The last parameter has no semicolon after it. An empty text still gives one entry of -1.
  p.push_back(value);
  auto param = [&](std::size_t i, long fallback) { return i < p.size() && p[i] >= 0 ? p[i] : fallback; };
  // In each form decoded here the modifiers stand second: CSI 1;5A is Ctrl+Up, while plain CSI A
  // falls back to 1, no modifiers.
  const int modifiers = static_cast<int>(param(1, 1));

  switch (final_byte) {
    case 'A': return key_of(with_modifiers(extended(scan::up), modifiers));
    case 'B': return key_of(with_modifiers(extended(scan::down), modifiers));
    case 'C': return key_of(with_modifiers(extended(scan::right), modifiers));
    case 'D': return key_of(with_modifiers(extended(scan::left), modifiers));
    case 'H': return key_of(with_modifiers(extended(scan::home), modifiers));
    case 'F': return key_of(with_modifiers(extended(scan::end), modifiers));
    case 'P': return key_of(with_modifiers(extended(scan::f1), modifiers));
    case 'Q': return key_of(with_modifiers(extended(scan::f2), modifiers));
    case 'R': return key_of(with_modifiers(extended(scan::f3), modifiers));
    case 'S': return key_of(with_modifiers(extended(scan::f4), modifiers));
    // This final byte already means Shift+Tab, so Shift is set without a parameter.
    case 'Z': return key_of(extended(kBackTabScan, true));
    case 'u':
      return decode_other_key(param(0, -1), modifiers);
    case '~': {
      const long n = param(0, -1);
      // Only with exactly three parameters is 27 the modifyOtherKeys form, whose character stands
      // third. Otherwise it finds no case below and is dropped.
      if (n == 27 && p.size() == 3) return decode_other_key(param(2, -1), modifiers);
      std::uint8_t code = 0;
      // The numbers have gaps at 16 and 22, so they cannot be worked out from the function key's
      // number. Home and End have two numbers each because terminals differ.
      switch (n) {
        case 1: case 7: code = scan::home; break;
        case 2: code = scan::insert; break;
        case 3: code = scan::del; break;
        case 4: case 8: code = scan::end; break;
        case 5: code = scan::page_up; break;
        case 6: code = scan::page_down; break;
        case 11: code = scan::f1; break;
        case 12: code = scan::f2; break;
        case 13: code = scan::f3; break;
        case 14: code = scan::f4; break;
        case 15: code = scan::f5; break;
        case 17: code = scan::f6; break;
        case 18: code = scan::f7; break;
        case 19: code = scan::f8; break;
        case 20: code = scan::f9; break;
        case 21: code = scan::f10; break;
        case 23: code = scan::f11; break;
        case 24: code = scan::f12; break;
        default: return nothing();
      }
      return key_of(with_modifiers(extended(code), modifiers));
    }
    default:
      return nothing();
  }
}

// The name is a prefix for the key followed by the xterm modifier parameter: "kUP5" leaves "5",
// whose bits are 4, so it is Ctrl+Up. A bare prefix is the key without modifiers.
Decoded decode_key_name(std::string_view name) {
  struct Named {
    std::string_view prefix;
    std::uint8_t scan;
  };
  // No prefix begins another one, so the order of the entries does not matter.
  static constexpr Named kNames[] = {
      {"kUP", scan::up},    {"kDN", scan::down},      {"kLFT", scan::left},     {"kRIT", scan::right},
      {"kHOM", scan::home}, {"kEND", scan::end},      {"kPRV", scan::page_up},  {"kNXT", scan::page_down},
      {"kIC", scan::insert}, {"kDC", scan::del},
  };
  for (const Named& named : kNames) {
    if (!name.starts_with(named.prefix)) continue;
    const std::string_view rest = name.substr(named.prefix.size());
    if (rest.empty()) return key_of(extended(named.scan));
    const bool digits = std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
    // At most two characters, all digits, are let through, so std::stoi below can neither throw
    // nor overflow.
    if (rest.size() > 2 || !digits) return nothing();
    return key_of(with_modifiers(extended(named.scan), std::stoi(std::string(rest))));
  }
  return nothing();
}

}  // namespace curses_keys

}  // namespace quill
