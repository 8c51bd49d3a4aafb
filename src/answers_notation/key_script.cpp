#include "answers_notation/key_script.h"

#include <array>
#include <charconv>
#include <sstream>
#include <utility>

#include "text_mode/key_decoder.h"
#include "text_mode/screen.h"
#include "text_mode/visible_text.h"

namespace quill {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr std::array kNamedKeys{
    NamedKey{"Enter", Key{ascii::enter, 0}},     NamedKey{"Esc", Key{ascii::esc, 0}},
    NamedKey{"Bksp", Key{ascii::backspace, 0}},  NamedKey{"Tab", Key{ascii::tab, 0}},
    NamedKey{"Left", Key{0, scan::left}},        NamedKey{"Right", Key{0, scan::right}},
    NamedKey{"Up", Key{0, scan::up}},            NamedKey{"Down", Key{0, scan::down}},
    NamedKey{"Home", Key{0, scan::home}},        NamedKey{"End", Key{0, scan::end}},
    NamedKey{"PgUp", Key{0, scan::page_up}},     NamedKey{"PgDn", Key{0, scan::page_down}},
    NamedKey{"Ins", Key{0, scan::insert}},       NamedKey{"Del", Key{0, scan::del}},
    NamedKey{"F1", Key{0, scan::f1}},            NamedKey{"F2", Key{0, scan::f2}},
    NamedKey{"F3", Key{0, scan::f3}},            NamedKey{"F4", Key{0, scan::f4}},
    NamedKey{"F5", Key{0, scan::f5}},            NamedKey{"F6", Key{0, scan::f6}},
    NamedKey{"F7", Key{0, scan::f7}},            NamedKey{"F8", Key{0, scan::f8}},
    NamedKey{"F9", Key{0, scan::f9}},            NamedKey{"F10", Key{0, scan::f10}},
    NamedKey{"F11", Key{0, scan::f11}},          NamedKey{"F12", Key{0, scan::f12}},
    NamedKey{"Space", Key{U' ', 0}},         NamedKey{"lt", Key{U'<', 0}},
    NamedKey{"gt", Key{U'>', 0}},
};

bool parse_size(std::string_view text, TerminalSize& size) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const auto number = [](std::string_view digits, int& out) {
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return r.ec == std::errc{} && r.ptr == digits.data() + digits.size() && out > 0 && out < 10000;
  };
  return number(text.substr(0, x), size.columns) && number(text.substr(x + 1), size.rows);
}

// A key name is short; what is longer than this is no key (a comment is
// skipped, never kept).
constexpr std::size_t kLongestName = 256;
// How much of an unknown name its message shows.
constexpr std::size_t kShownName = 40;

std::string line_text(long long line) { return "key script line " + std::to_string(line) + ": "; }

// The unknown key's message: its name cut to kShownName characters and
// with control characters as "?", so that no script can flood the message
// or reach the terminal it is shown on; `length` is the whole name's.
[[noreturn]] void unknown_key(std::string_view name, std::size_t length, long long line) {
  std::string shown;
  std::size_t count = 0;
  for (char32_t ch : from_utf8(name)) {
    if (count++ == kShownName) break;
    append_utf8(shown, is_control_character(ch) ? U'?' : ch);
  }
  std::string message = line_text(line) + "unknown key <" + shown;
  if (length > kShownName) message += "...> (" + std::to_string(length) + " characters)";
  else message += ">";
  throw KeyScriptError(message);
}

// One name between angle brackets, without them.
ScriptStep parse_name(std::string_view name, long long line) {
  const auto fail = [&] { unknown_key(name, from_utf8(name).size(), line); };
  ScriptStep step;
  if (name.substr(0, 7) == "Resize ") {
    step.kind = ScriptStep::Kind::resize;
    if (!parse_size(name.substr(7), step.size)) fail();
    return step;
  }
  bool shift = false, ctrl = false, alt = false;
  std::string_view rest = name;
  while (rest.size() > 2 && rest[1] == '-' && (rest[0] == 'S' || rest[0] == 'C' || rest[0] == 'A')) {
    (rest[0] == 'S' ? shift : rest[0] == 'C' ? ctrl : alt) = true;
    rest.remove_prefix(2);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == rest) {
      // Shift+Tab is an extended key of its own on the PC keyboard.
      step.key = named.key.ch == ascii::tab && shift ? Key::extended(scan::back_tab) : named.key;
      step.key.shift = shift;
      step.key.ctrl = ctrl;
      step.key.alt = alt;
      return step;
    }
  }
  // A character key with modifiers gives what the terminal gives for it:
  // Ctrl+H is Backspace, Alt+Q an extended key, Ctrl+C Ctrl-Break.
  const std::u32string single = from_utf8(rest);
  if (single.size() != 1 || !(shift || ctrl || alt)) fail();
  const DecodedKey decoded = keyboard_key(single[0], shift, ctrl, alt);
  switch (decoded.kind) {
    case DecodedKey::Kind::interrupt: step.kind = ScriptStep::Kind::ctrl_break; break;
    case DecodedKey::Kind::suspend: step.kind = ScriptStep::Kind::suspend; break;
    case DecodedKey::Kind::key: step.key = decoded.key; break;
  }
  return step;
}

}  // namespace

// A block of the stream, decoded. A character cut by the block's end waits
// for the next block, so that blocks decode as the whole text would.
bool KeyScriptReader::fill() {
  chars_.clear();
  at_ = 0;
  while (chars_.empty() && !input_ended_) {
    char block[65536];
    in_.read(block, sizeof block);
    const std::size_t got = static_cast<std::size_t>(in_.gcount());
    undecoded_.append(block, got);
    if (got < sizeof block) input_ended_ = true;
    std::size_t cut = undecoded_.size();
    if (!input_ended_) {
      // A lead byte among the last three whose sequence goes past the end.
      for (std::size_t back = 1; back <= 3 && back <= undecoded_.size(); ++back) {
        const auto byte = static_cast<unsigned char>(undecoded_[undecoded_.size() - back]);
        if (byte < 0x80) break;
        if (byte >= 0xC0) {
          const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
          if (length > back) cut = undecoded_.size() - back;
          break;
        }
      }
    }
    chars_ = from_utf8(std::string_view(undecoded_).substr(0, cut));
    undecoded_.erase(0, cut);
  }
  return !chars_.empty();
}

bool KeyScriptReader::peek(char32_t& ch) {
  if (at_ == chars_.size() && !fill()) return false;
  ch = chars_[at_];
  return true;
}

bool KeyScriptReader::get(char32_t& ch) {
  if (!peek(ch)) return false;
  ++at_;
  return true;
}

// After a "<": the name up to the ">" as a step; nothing for a comment.
std::optional<ScriptStep> KeyScriptReader::read_name() {
  std::string name;
  std::size_t length = 0;
  bool comment = false;
  for (char32_t ch;;) {
    if (!get(ch) || ch == U'\n')
      throw KeyScriptError(line_text(line_) + "\"<\" without \">\" (write <lt> for the key itself)");
    if (ch == U'>') break;
    if (length == 0 && ch == U'#') comment = true;
    if (!comment && length < kLongestName) append_utf8(name, ch);
    ++length;
  }
  if (comment) {
    any_comment_ = true;
    return std::nullopt;
  }
  if (length > kLongestName) unknown_key(name, length, line_);
  return parse_name(name, line_);
}

// A line that holds comments and blanks and nothing else gives no keys at
// all, not even its Enter.
void KeyScriptReader::end_line(bool has_line_end) {
  if (!(any_comment_ && !any_other_)) {
    blanks_out_ = held_blanks_;
    enter_out_ = has_line_end;
  }
  held_blanks_ = 0;
  any_comment_ = false;
  any_other_ = false;
}

std::optional<ScriptStep> KeyScriptReader::next() {
  for (;;) {
    if (blanks_out_ > 0) {
      --blanks_out_;
      return ScriptStep{ScriptStep::Kind::key, Key::character(U' '), {}};
    }
    if (step_out_) {
      const ScriptStep step = *step_out_;
      step_out_.reset();
      return step;
    }
    if (enter_out_) {
      enter_out_ = false;
      return ScriptStep{ScriptStep::Kind::key, Key::character(ascii::enter), {}};
    }
    if (ended_) return std::nullopt;

    char32_t ch = 0;
    if (!get(ch)) {
      end_line(false);
      ended_ = true;
      continue;
    }
    if (ch == U'\n') {
      end_line(true);
      ++line_;
      continue;
    }
    if (ch == U'\r') {
      char32_t after = 0;
      if (!peek(after) || after == U'\n') continue;  // the CR of a CR LF line end
    }
    if (ch == U' ' && !any_other_) {
      ++held_blanks_;
      continue;
    }
    ScriptStep step{ScriptStep::Kind::key, Key::character(ch), {}};
    if (ch == U'<') {
      const std::optional<ScriptStep> named = read_name();
      if (!named) continue;  // a comment
      step = *named;
    }
    // A key that is not a blank: the blanks held before it count.
    if (ch != U' ') {
      any_other_ = true;
      blanks_out_ = held_blanks_;
      held_blanks_ = 0;
    }
    step_out_ = step;
  }
}

std::vector<ScriptStep> parse_key_script(std::string_view script) {
  std::istringstream in{std::string(script)};
  KeyScriptReader reader(in);
  std::vector<ScriptStep> steps;
  while (const std::optional<ScriptStep> step = reader.next()) steps.push_back(*step);
  return steps;
}

std::string describe_step(const ScriptStep& step) {
  switch (step.kind) {
    case ScriptStep::Kind::ctrl_break:
      return "<C-c>";
    case ScriptStep::Kind::suspend:
      return "<C-z>";
    case ScriptStep::Kind::resize:
      return "<Resize " + std::to_string(step.size.columns) + "x" + std::to_string(step.size.rows) + ">";
    case ScriptStep::Kind::key:
      break;
  }
  const Key& key = step.key;
  std::string prefix = std::string(key.shift ? "S-" : "") + (key.ctrl ? "C-" : "") + (key.alt ? "A-" : "");
  if (key.is_extended() && key.scan == scan::back_tab) return "<" + prefix + "Tab>";
  for (const NamedKey& named : kNamedKeys) {
    if (named.key.ch == key.ch && named.key.scan == key.scan && named.name != "lt" && named.name != "gt")
      return "<" + prefix + std::string(named.name) + ">";
  }
  if (key.is_extended() && key.alt && alt_scan_character(key.scan) != 0)
    return "<" + prefix + to_utf8(alt_scan_character(key.scan)) + ">";
  // The control character of Ctrl with a letter.
  if (prefix.empty() && key.ch >= 1 && key.ch <= 26)
    return "<C-" + std::string(1, static_cast<char>('a' + key.ch - 1)) + ">";
  if (key.ch == U'<') return prefix.empty() ? "<lt>" : "<" + prefix + "<>";
  // A ">" inside the brackets would end them early.
  if (key.ch == U'>' && !prefix.empty()) return "<" + prefix + "gt>";
  if (prefix.empty()) return to_utf8(key.ch);
  return "<" + prefix + to_utf8(key.ch) + ">";
}

}  // namespace quill
