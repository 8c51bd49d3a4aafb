#pragma once
// One answer a person gave, as the answers file and the journal write it
// and the answer recorder keeps it: a typed line as Enter ended it, or a
// single key with the question it answered.

#include <string>

#include "text_mode/key.h"

namespace quill {

struct Answer {
  enum class Kind { key, line };
  Kind kind = Kind::key;
  Key key{};           // a single-key answer
  std::string line;    // a typed line as finally entered (UTF-8)
  bool amount = false;  // the line was read as an amount
  // What the screen showed for it: the caption of the entry row, or the
  // question or menu choice a key answered.
  std::string asked;
  // The question itself, whatever the answer: the caption at the cursor
  // (asked_at_cursor) when it was asked. For a typed line the same as
  // `asked`; for a menu the text above the choices, not the one chosen.
  std::string question;
  // What the answers list names the question by, read from the screen as
  // it was asked: the caption with the row above joined to it where the
  // caption only continues that row ("from Box 14 ..." under "Employment
  // Income ..."), and for a menu choice the menu's own question
  // (menu_heading). Kept in memory only; empty where nothing was read.
  std::string listed;
  // The part of the return it was asked for (Console::AskingFor), kept in
  // memory only: it tells apart questions of the same caption asked for
  // different parts, so that a corrected return gives each answer to its own.
  std::string part;
};

// A question as the console asks it: a typed line or a single key, and
// its caption as asked_at_cursor reads it.
struct AskedQuestion {
  Answer::Kind kind = Answer::Kind::line;
  std::string caption;
  bool operator==(const AskedQuestion&) const = default;
};

}  // namespace quill
