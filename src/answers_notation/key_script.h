#pragma once
// Reading a key script, step by step or whole, and naming a step in its
// notation. The notation is stated in answers_notation/notation.h.

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text_mode/key.h"
#include "text_mode/terminal_size.h"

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

// A script read a step at a time, as the steps are wanted, from a stream:
// however long the script, it holds no more of it than a block of bytes,
// the start of one key name and a count of the blanks that open a line
// (which a comment-only line drops).
class KeyScriptReader {
 public:
  // `already_read`: the script's first bytes, taken from `in` before.
  explicit KeyScriptReader(std::istream& in, std::string already_read = {})
      : in_(in), undecoded_(std::move(already_read)) {}

  // The next step, or nothing at the end of the script; throws
  // KeyScriptError naming the line of an unknown name.
  std::optional<ScriptStep> next();

 private:
  bool get(char32_t& ch);
  bool peek(char32_t& ch);
  bool fill();
  std::optional<ScriptStep> read_name();
  void end_line(bool has_line_end);

  std::istream& in_;
  std::string undecoded_;  // the end of a block that may be the start of a character
  std::u32string chars_;   // the block being read
  std::size_t at_ = 0;
  bool input_ended_ = false;
  long long line_ = 1;
  // The line being read: blanks held until a key or a comment decides
  // whether they count, and what the line has held so far.
  std::size_t held_blanks_ = 0;
  bool any_comment_ = false;
  bool any_other_ = false;
  // What the line has decided and not yet handed out: blanks, one step,
  // then the line's Enter.
  std::size_t blanks_out_ = 0;
  std::optional<ScriptStep> step_out_;
  bool enter_out_ = false;
  bool ended_ = false;
};

// Parse a whole script; throws KeyScriptError naming the line of an
// unknown name.
std::vector<ScriptStep> parse_key_script(std::string_view script);

// The step in script notation, e.g. "7", "<Enter>", "<S-Esc>".
std::string describe_step(const ScriptStep& step);

}  // namespace quill
