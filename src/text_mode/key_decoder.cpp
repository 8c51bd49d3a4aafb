#include "text_mode/key_decoder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quill {
namespace {

constexpr std::uint8_t kEsc = 0x1B;

// The keys of the PC keyboard that give an extended key with Alt: the
// character without and with Shift (US layout) and the scan code.
struct AltKey {
  char unshifted;
  char shifted;
  std::uint8_t scan;
};
constexpr std::array kAltKeys{
    AltKey{'q', 'Q', 16},  AltKey{'w', 'W', 17},  AltKey{'e', 'E', 18},  AltKey{'r', 'R', 19},
    AltKey{'t', 'T', 20},  AltKey{'y', 'Y', 21},  AltKey{'u', 'U', 22},  AltKey{'i', 'I', 23},
    AltKey{'o', 'O', 24},  AltKey{'p', 'P', 25},  AltKey{'[', '{', 26},  AltKey{']', '}', 27},
    AltKey{'a', 'A', 30},  AltKey{'s', 'S', 31},  AltKey{'d', 'D', 32},  AltKey{'f', 'F', 33},
    AltKey{'g', 'G', 34},  AltKey{'h', 'H', 35},  AltKey{'j', 'J', 36},  AltKey{'k', 'K', 37},
    AltKey{'l', 'L', 38},  AltKey{';', ':', 39},  AltKey{'\'', '"', 40}, AltKey{'`', '~', 41},
    AltKey{'\\', '|', 43}, AltKey{'z', 'Z', 44},  AltKey{'x', 'X', 45},  AltKey{'c', 'C', 46},
    AltKey{'v', 'V', 47},  AltKey{'b', 'B', 48},  AltKey{'n', 'N', 49},  AltKey{'m', 'M', 50},
    AltKey{',', '<', 51},  AltKey{'.', '>', 52},  AltKey{'/', '?', 53},  AltKey{'1', '!', 120},
    AltKey{'2', '@', 121}, AltKey{'3', '#', 122}, AltKey{'4', '$', 123}, AltKey{'5', '%', 124},
    AltKey{'6', '^', 125}, AltKey{'7', '&', 126}, AltKey{'8', '*', 127}, AltKey{'9', '(', 128},
    AltKey{'0', ')', 129}, AltKey{'-', '_', 130}, AltKey{'=', '+', 131},
};

std::uint8_t alt_scan(char32_t ch) {
  for (const AltKey& k : kAltKeys)
    if (ch == static_cast<char32_t>(k.unshifted) || ch == static_cast<char32_t>(k.shifted)) return k.scan;
  return 0;
}

bool ascii_letter(char32_t ch) { return (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z'); }

bool valid_character(long c) { return c > 0 && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

Key with_flags(Key key, bool shift, bool ctrl, bool alt) {
  key.shift = key.shift || shift;
  key.ctrl = key.ctrl || ctrl;
  key.alt = key.alt || alt;
  return key;
}

// The xterm modifier parameter: one plus a bitmask of 1 Shift, 2 Alt,
// 4 Ctrl, 8 Meta (taken as Alt).
struct Modifiers {
  bool shift = false, ctrl = false, alt = false;
};
Modifiers modifiers_of(long parameter) {
  if (parameter < 2) return {};
  const long bits = parameter - 1;
  return {(bits & 1) != 0, (bits & 4) != 0, (bits & 2) != 0 || (bits & 8) != 0};
}

DecodedKey extended(std::uint8_t scan, Modifiers m = {}) {
  return DecodedKey::of(with_flags(Key::extended(scan), m.shift, m.ctrl, m.alt));
}

// A key of modifyOtherKeys (CSI 27;m;k~) or of the CSI u form (CSI k;m u):
// the character k with the modifier parameter m.
std::optional<DecodedKey> other_key(long k, long parameter) {
  const Modifiers m = modifiers_of(parameter);
  switch (k) {
    case 13: return DecodedKey::of(with_flags(Key::character(ascii::enter), m.shift, m.ctrl, m.alt));
    case 8: case 127: return DecodedKey::of(with_flags(Key::character(ascii::backspace), m.shift, m.ctrl, m.alt));
    case 9:
      if (m.shift) return extended(scan::back_tab, m);
      return DecodedKey::of(with_flags(Key::character(ascii::tab), m.shift, m.ctrl, m.alt));
    case 27: return DecodedKey::of(with_flags(Key::character(ascii::esc), m.shift, m.ctrl, m.alt));
    default: break;
  }
  if (k < 0x20 || (k >= 0x7F && k < 0xA0) || !valid_character(k)) return std::nullopt;
  return keyboard_key(static_cast<char32_t>(k), m.shift, m.ctrl, m.alt);
}

// The cursor and function keys that CSI and SS3 share, by final byte.
std::uint8_t cursor_or_function_scan(char final_byte) {
  switch (final_byte) {
    case 'A': return scan::up;
    case 'B': return scan::down;
    case 'C': return scan::right;
    case 'D': return scan::left;
    case 'H': return scan::home;
    case 'F': return scan::end;
    case 'P': return scan::f1;
    case 'Q': return scan::f2;
    case 'R': return scan::f3;
    case 'S': return scan::f4;
    default: return 0;
  }
}

// The keys of CSI n ~, by n.
std::uint8_t tilde_scan(long n) {
  switch (n) {
    case 1: case 7: return scan::home;
    case 2: return scan::insert;
    case 3: return scan::del;
    case 4: case 8: return scan::end;
    case 5: return scan::page_up;
    case 6: return scan::page_down;
    case 11: return scan::f1;
    case 12: return scan::f2;
    case 13: return scan::f3;
    case 14: return scan::f4;
    case 15: return scan::f5;
    case 17: return scan::f6;
    case 18: return scan::f7;
    case 19: return scan::f8;
    case 20: return scan::f9;
    case 21: return scan::f10;
    case 23: return scan::f11;
    case 24: return scan::f12;
    default: return 0;
  }
}

// Numbers separated by ";" (an empty one is -1); nothing when the
// parameters hold anything else.
std::optional<std::vector<long>> numbers_of(std::string_view params) {
  std::vector<long> p;
  long value = -1;
  for (char c : params) {
    if (c == ';') {
      p.push_back(value);
      value = -1;
    } else if (c >= '0' && c <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 0x10FFFF) return std::nullopt;
    } else {
      return std::nullopt;  // sub-parameters and intermediates: not a key we know
    }
  }
  p.push_back(value);
  return p;
}

// ESC O final: cursor and function keys in the terminal's application mode,
// and the keys of the numeric keypad.
std::optional<DecodedKey> decode_ss3(std::string_view params, char final_byte) {
  const auto p = numbers_of(params);
  if (!p) return std::nullopt;
  const Modifiers m = modifiers_of(p->front());
  if (const std::uint8_t code = cursor_or_function_scan(final_byte)) return extended(code, m);
  if (final_byte == 'M') return DecodedKey::of(Key::character(ascii::enter));
  static constexpr std::string_view kKeypadFinals = "jklmnopqrstuvwxyX";
  static constexpr std::string_view kKeypadKeys = "*+,-./0123456789=";
  const std::size_t at = kKeypadFinals.find(final_byte);
  if (at == std::string_view::npos) return std::nullopt;
  return DecodedKey::of(Key::character(static_cast<char32_t>(kKeypadKeys[at])));
}

}  // namespace

std::optional<DecodedKey> control_key(std::uint8_t byte) {
  switch (byte) {
    case 0: return std::nullopt;
    case 3: return DecodedKey{DecodedKey::Kind::interrupt, {}};
    case 26: return DecodedKey{DecodedKey::Kind::suspend, {}};
    case 10: case 13: return DecodedKey::of(Key::character(ascii::enter));
    case 8: case 127: return DecodedKey::of(Key::character(ascii::backspace));
    default: return DecodedKey::of(Key::character(byte));
  }
}

DecodedKey keyboard_key(char32_t ch, bool shift, bool ctrl, bool alt) {
  if (alt) {
    if (const std::uint8_t code = alt_scan(ch)) return extended(code, {shift, ctrl, alt});
  } else if (ctrl && ascii_letter(ch)) {
    // The terminal sends the control character only, with no trace of Ctrl.
    return *control_key(static_cast<std::uint8_t>(ch & 0x1F));
  }
  return DecodedKey::of(with_flags(Key::character(ch), shift, ctrl, alt));
}

char32_t alt_scan_character(std::uint8_t scan) {
  for (const AltKey& k : kAltKeys)
    if (k.scan == scan) return static_cast<char32_t>(k.unshifted);
  return 0;
}

std::optional<DecodedKey> decode_csi(std::string_view params, char final_byte) {
  // Private parameters (CSI ? ..., CSI > ..., CSI < ... of a mouse report)
  // are reports, not keys.
  if (!params.empty() && params.front() >= '<' && params.front() <= '?') return std::nullopt;
  const auto numbers = numbers_of(params);
  if (!numbers) return std::nullopt;
  const std::vector<long>& p = *numbers;
  auto param = [&](std::size_t i, long fallback) { return i < p.size() && p[i] >= 0 ? p[i] : fallback; };
  const Modifiers m = modifiers_of(param(1, 1));

  if (const std::uint8_t code = cursor_or_function_scan(final_byte)) {
    // A key has no first parameter or 1; anything else is a report, such
    // as the cursor position CSI row;column R.
    if (param(0, 1) != 1) return std::nullopt;
    return extended(code, m);
  }
  switch (final_byte) {
    case 'Z': return extended(scan::back_tab, {true, false, false});
    case 'u': return other_key(param(0, -1), param(1, 1));
    case '~': {
      const long n = param(0, -1);
      if (n == 27 && p.size() == 3) return other_key(param(2, -1), param(1, 1));
      const std::uint8_t code = tilde_scan(n);
      if (code == 0) return std::nullopt;
      return extended(code, m);
    }
    default: return std::nullopt;
  }
}

// ---------------------------------------------------------------------------
// The decoder

std::optional<DecodedKey> KeyDecoder::next() {
  if (out_.empty()) return std::nullopt;
  const DecodedKey key = out_.front();
  out_.pop_front();
  return key;
}

void KeyDecoder::emit(std::optional<DecodedKey> key) {
  if (key) out_.push_back(*key);
}

void KeyDecoder::emit_escape_and_introducer() { escape_then(static_cast<std::uint8_t>(introducer_)); }

void KeyDecoder::escape_then(std::uint8_t byte) {
  emit(DecodedKey::of(Key::character(ascii::esc)));
  state_ = State::ground;
  // A character right behind ESC is Alt with that character where the
  // terminal sends Alt so, or a key typed just after Esc. Until the
  // terminal has shown that it reports Alt keys of its own, the character
  // counts as Alt with it: a key that never equals the character, so that
  // neither reading can answer a question or choose from the menu.
  if (!alt_reported_ && byte >= 0x20 && byte < 0x7F) {
    const char32_t ch = byte;
    emit(keyboard_key(ch, ch >= U'A' && ch <= U'Z', false, true));
    return;
  }
  ground(byte);
}

void KeyDecoder::begin(State state, char introducer) {
  state_ = state;
  introducer_ = introducer;
  length_ = 0;
  params_.clear();
  overlong_ = false;
}

void KeyDecoder::cut_off(std::uint8_t byte) {
  // Cut off right after its introducer, it is read as the keys it might
  // have been: Esc and that character. Anything longer is dropped.
  if (length_ == 0) emit_escape_and_introducer();
  state_ = State::ground;
  ground(byte);
}

void KeyDecoder::settle() {
  switch (state_) {
    case State::ground:
      return;
    case State::escape:
      emit(DecodedKey::of(Key::character(ascii::esc)));
      break;
    case State::csi: case State::ss3: case State::string:
      if (length_ == 0) {
        emit_escape_and_introducer();
        return;
      }
      break;
    case State::string_escape:
      // The ESC that might have begun the terminator stands alone.
      if (length_ == 0) emit_escape_and_introducer();
      emit(DecodedKey::of(Key::character(ascii::esc)));
      break;
    default:
      break;  // cut short: dropped
  }
  state_ = State::ground;
}

void KeyDecoder::feed(std::uint8_t byte) {
  switch (state_) {
    case State::ground:
      ground(byte);
      return;
    case State::utf8:
      if (byte < low_ || byte > high_) {
        state_ = State::ground;  // the bytes so far are dropped, this one read anew
        ground(byte);
        return;
      }
      code_point_ = (code_point_ << 6) | (byte & 0x3F);
      low_ = 0x80;
      high_ = 0xBF;
      if (--continuation_ > 0) return;
      state_ = State::ground;
      if (code_point_ >= 0xA0) emit(DecodedKey::of(Key::character(code_point_)));  // not C1
      return;
    case State::escape:
      after_escape(byte);
      return;
    case State::csi: case State::csi_linux: case State::x10: case State::ss3:
      in_csi(byte);
      return;
    case State::string: case State::string_escape:
      in_string(byte);
      return;
  }
}

void KeyDecoder::ground(std::uint8_t byte) {
  if (byte == kEsc) {
    state_ = State::escape;
    return;
  }
  if (byte < 0x20 || byte == 0x7F) {
    emit(control_key(byte));
    return;
  }
  if (byte < 0x80) {
    emit(DecodedKey::of(Key::character(byte)));
    return;
  }
  if (!utf8_) {
    if (byte >= 0xA0) emit(DecodedKey::of(Key::character(byte)));
    return;
  }
  // The lead byte of a UTF-8 character fixes how many follow and, for some,
  // a narrower range of the first one (no overlong forms, no surrogates,
  // nothing beyond U+10FFFF). Any other byte here is dropped.
  low_ = 0x80;
  high_ = 0xBF;
  if (byte >= 0xC2 && byte <= 0xDF) {
    continuation_ = 1;
    code_point_ = byte & 0x1F;
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    continuation_ = 2;
    code_point_ = byte & 0x0F;
    if (byte == 0xE0) low_ = 0xA0;
    if (byte == 0xED) high_ = 0x9F;
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    continuation_ = 3;
    code_point_ = byte & 0x07;
    if (byte == 0xF0) low_ = 0x90;
    if (byte == 0xF4) high_ = 0x8F;
  } else {
    return;
  }
  state_ = State::utf8;
}

void KeyDecoder::after_escape(std::uint8_t byte) {
  switch (byte) {
    case '[': begin(State::csi, '['); return;
    case 'O': begin(State::ss3, 'O'); return;
    case ']': case 'P': case 'X': case '^': case '_':
      begin(State::string, static_cast<char>(byte));
      return;
    default:
      escape_then(byte);
  }
}

void KeyDecoder::in_csi(std::uint8_t byte) {
  // A control character or ESC has no place in a sequence: it cuts the
  // sequence off and is read as itself. So does a byte beyond ASCII, except
  // in a mouse report, whose positions are raw bytes.
  if (byte < 0x20 || (state_ != State::x10 && byte >= 0x7F)) {
    cut_off(byte);
    return;
  }
  const State state = state_;
  ++length_;
  switch (state) {
    case State::x10:
      // Button, column and row, each one byte.
      if (--x10_left_ == 0) state_ = State::ground;
      return;
    case State::csi_linux:
      // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
      state_ = State::ground;
      if (byte >= 'A' && byte <= 'E') emit(extended(static_cast<std::uint8_t>(scan::f1 + (byte - 'A'))));
      return;
    default:
      break;
  }
  if (byte < 0x40) {
    // Parameter and intermediate bytes. A sequence longer than any key's is
    // read to its end all the same, so that none of it turns into typed
    // characters.
    if (params_.size() < 32) {
      params_.push_back(static_cast<char>(byte));
    } else {
      overlong_ = true;
    }
    return;
  }
  state_ = State::ground;
  if (state == State::ss3) {
    if (!overlong_) emit(decode_ss3(params_, static_cast<char>(byte)));
    return;
  }
  if (byte == '[' && length_ == 1) {
    state_ = State::csi_linux;
    return;
  }
  if (byte == 'M' && length_ == 1) {
    state_ = State::x10;  // an X10 mouse report: three bytes follow
    x10_left_ = 3;
    return;
  }
  if (overlong_) return;
  const std::optional<DecodedKey> key = decode_csi(params_, static_cast<char>(byte));
  // A key of modifyOtherKeys or CSI u: this terminal reports Alt itself.
  if (key && (byte == 'u' || (byte == '~' && params_.starts_with("27;")))) alt_reported_ = true;
  emit(key);
}

void KeyDecoder::in_string(std::uint8_t byte) {
  if (state_ == State::string_escape) {
    if (byte == '\\') {
      state_ = State::ground;  // ST: the string is over
      return;
    }
    // ESC and something else: the string was cut off, and a new sequence
    // (or Esc) begins.
    if (length_ == 0) emit_escape_and_introducer();
    state_ = State::escape;
    after_escape(byte);
    return;
  }
  if (byte == 0x07) {
    state_ = State::ground;  // BEL ends an OSC string
    return;
  }
  if (byte == kEsc) {
    state_ = State::string_escape;
    return;
  }
  if (byte < 0x20) {
    cut_off(byte);
    return;
  }
  ++length_;
}

}  // namespace quill
