/*
 * Turns key script text into steps, and a step back into script notation. parse_key_script decodes
 * the whole text and cuts it into lines, parse_line cuts a line into characters and bracketed
 * names, and parse_name resolves a name to a key, a resize, a break or a suspend. describe_step
 * goes the other way and shares the table of named keys with parse_name. An error is thrown
 * through all the parsing levels, so a caller gets the steps of the whole script or none.
 */
#include "platform/key_script.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/key_decoder.h"
#include "text_mode/screen.h"

namespace quill {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// Read in both directions: parse_name looks for the name, with its case, and describe_step for the
// key, taking the first match. A name added here is therefore also one that describe_step may
// write.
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

// Both numbers must be 1 to 9999 and use up all their text: "70x20" gives 70 columns and 20 rows,
// while "70x" and "70x20x5" fail. On failure `size` may already hold the columns.
bool parse_size(std::string_view text, TerminalSize& size) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  const auto number = [](std::string_view digits, int& out) {
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return r.ec == std::errc{} && r.ptr == digits.data() + digits.size() && out > 0 && out < 10000;
  };
  return number(text.substr(0, x), size.columns) && number(text.substr(x + 1), size.rows);
}

// One name between angle brackets, without them.
ScriptStep parse_name(std::string_view name, int line) {
  // Always throws, so the code after a failed check can rely on what was checked.
  const auto fail = [&] {
    throw KeyScriptError("key script line " + std::to_string(line) + ": unknown key <" +
                         std::string(name) + ">");
  };
  ScriptStep step;
  if (name.substr(0, 7) == "Resize ") {
    step.kind = ScriptStep::Kind::resize;
    if (!parse_size(name.substr(7), step.size)) fail();
    return step;
  }
  bool shift = false, ctrl = false, alt = false;
  std::string_view rest = name;
  // Prefixes may come in any order. At least one character is always left as the key, so "C--" is
  // Ctrl with "-", and "C-" alone stays whole and is refused below.
  while (rest.size() > 2 && rest[1] == '-' && (rest[0] == 'S' || rest[0] == 'C' || rest[0] == 'A')) {
    (rest[0] == 'S' ? shift : rest[0] == 'C' ? ctrl : alt) = true;
    rest.remove_prefix(2);
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == rest) {
      // Shift+Tab is an extended key of its own on the PC keyboard.
      step.key = named.key.ch == ascii::tab && shift ? Key::extended(scan::back_tab) : named.key;
      // Set after the key is chosen, since that assignment replaces the whole key. Back-tab keeps
      // its shift as well, from which describe_step gets the "S-" of <S-Tab>.
      step.key.shift = shift;
      step.key.ctrl = ctrl;
      step.key.alt = alt;
      return step;
    }
  }
  // A character key with modifiers gives what the terminal gives for it:
  // Ctrl+H is Backspace, Alt+Q an extended key, Ctrl+C Ctrl-Break.
  const std::u32string single = from_utf8(rest);
  // Counted in decoded characters, so a letter of several UTF-8 bytes is still one key. A plain
  // character in brackets, such as <a>, is refused, and so is an empty <>.
  if (single.size() != 1 || !(shift || ctrl || alt)) fail();
  const DecodedKey decoded = keyboard_key(single[0], shift, ctrl, alt);
  switch (decoded.kind) {
    case DecodedKey::Kind::interrupt: step.kind = ScriptStep::Kind::ctrl_break; break;
    case DecodedKey::Kind::suspend: step.kind = ScriptStep::Kind::suspend; break;
    case DecodedKey::Kind::key: step.key = decoded.key; break;
  }
  return step;
}

// The keys of one line, without its line end. Sets `comment_only` when the
// line holds comments and blanks and nothing else.
void parse_line(const std::u32string& line, int number, std::vector<ScriptStep>& steps,
                bool& comment_only) {
  // Held back until the line's end, as blanks before a comment are keys only if something else
  // stands on the line.
  std::vector<ScriptStep> keys;
  bool any_comment = false;
  bool any_other = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char32_t ch = line[i];
    if (ch != U'<') {
      keys.push_back({ScriptStep::Kind::key, Key::character(ch), {}});
      if (ch != U' ') any_other = true;
      continue;
    }
    // The first ">" closes the name, so a comment cannot contain one, and ">" with a modifier has
    // to be written as in <C-gt>.
    const std::size_t close = line.find(U'>', i + 1);
    if (close == std::u32string::npos)
      throw KeyScriptError("key script line " + std::to_string(number) +
                           ": \"<\" without \">\" (write <lt> for the key itself)");
    std::string name;
    for (std::size_t k = i + 1; k < close; ++k) append_utf8(name, line[k]);
    i = close;
    if (!name.empty() && name[0] == '#') {
      any_comment = true;
    } else {
      keys.push_back(parse_name(name, number));
      any_other = true;
    }
  }
  // "  <# note>" gives nothing, but "7 <# note>" gives 7 and a blank, and a line of blanks alone
  // keeps them. An empty line is not a comment line, so its Enter stays.
  comment_only = any_comment && !any_other;
  if (!comment_only) steps.insert(steps.end(), keys.begin(), keys.end());
}

}  // namespace

std::vector<ScriptStep> parse_key_script(std::string_view script) {
  std::vector<ScriptStep> steps;
  const std::u32string text = from_utf8(script);
  std::size_t start = 0;
  for (int number = 1; start <= text.size(); ++number) {
    std::size_t end = text.find(U'\n', start);
    const bool has_line_end = end != std::u32string::npos;
    if (!has_line_end) end = text.size();
    std::u32string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    bool comment_only = false;
    parse_line(line, number, steps, comment_only);
    // A last line without a line end gets no Enter: "7" is one key, "7\n" two.
    if (has_line_end && !comment_only)
      steps.push_back({ScriptStep::Kind::key, Key::character(ascii::enter), {}});
    if (!has_line_end) break;
    start = end + 1;
  }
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
  // The order is fixed, so <A-S-Esc> and <S-A-Esc> are both described as <S-A-Esc>.
  std::string prefix = std::string(key.shift ? "S-" : "") + (key.ctrl ? "C-" : "") + (key.alt ? "A-" : "");
  if (key.is_extended() && key.scan == scan::back_tab) return "<" + prefix + "Tab>";
  for (const NamedKey& named : kNamedKeys) {
    // Searched before the control characters below, so that Tab, character 9, is written <Tab> and
    // not <C-i>. "<" and ">" are left to the lines further down, as a bare ">" needs no brackets.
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
