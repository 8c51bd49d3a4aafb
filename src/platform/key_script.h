#pragma once
// Key scripts: a text that stands for the keys a person would press.
//
//   - every character is one key; a line end is Enter;
//   - named keys stand in angle brackets: <Enter> <Esc> <Bksp> <Tab>
//     <Left> <Right> <Up> <Down> <Home> <End> <PgUp> <PgDn> <Ins> <Del>
//     <F1> ... <F12> <Space> (the same as a blank), with the prefixes
//     S- C- A- for Shift, Ctrl and Alt (<S-Esc>, <A-x>); a character key
//     with them gives what a terminal gives: <C-h> is Backspace, <C-y> the
//     control character 25, <A-q> the extended key of Alt+Q, <C-c>
//     Ctrl-Break, <C-z> a stop like a shell job, which the program never
//     sees;
//   - <lt> is a literal "<";
//   - <Resize 70x20> changes the size of the terminal;
//   - <# any words> is a comment; a line holding only comments and blanks
//     gives no keys at all, not even its Enter.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"
#include "text_mode/key.h"

namespace quill {

struct ScriptStep {
  enum class Kind { key, ctrl_break, suspend, resize };
  Kind kind = Kind::key;
  Key key{};
  TerminalSize size{};

  bool operator==(const ScriptStep&) const = default;
};

class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parse a script; throws KeyScriptError naming the line of an unknown name.
std::vector<ScriptStep> parse_key_script(std::string_view script);

// The step in script notation, e.g. "7", "<Enter>", "<S-Esc>".
std::string describe_step(const ScriptStep& step);

}  // namespace quill
