#pragma once
// The answers a person gave in one pass of the main loop, kept so that the
// return can be saved together with them and re-run after one is corrected.
//
// Answers, not keystrokes: a typed line is kept as it stood when Enter
// ended it (after Backspace, Left and Shift+Esc corrections), a single key
// with the question it answered. Esc and Ctrl-Break never reach here: they
// leave the pass, and the next pass starts a fresh record. Of the start-up
// pages only the number of keys that turned them is kept.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answers_notation/answer.h"
#include "answers_notation/notation.h"
#include "text_mode/key.h"
#include "text_mode/screen.h"

namespace quill {

class AnswerRecorder {
 public:
  // Start-up: the intro pages' keys are counted, not kept.
  void begin_start_up();
  // A new main-loop pass: earlier answers are forgotten and recording
  // starts again.
  void begin_pass();
  // Saving has begun: keys read after this (error screens, the printer
  // prompt) are not answers to the return.
  void stop();
  // Recording goes on from the first `kept` answers of this pass; those
  // after them (the choices of a save that failed) answer nothing.
  void resume_from(std::size_t kept);
  bool recording() const { return mode_ == Mode::pass; }

  // A key returned by wait_key, with the screen it answered.
  void record_key(const Key& key, const Screen& screen, std::string part = {});
  // A typed line ended by Enter; `asked` as taken by asked_at_cursor and
  // `listed` by listed_question before the first key of the line.
  void record_line(std::string line, bool amount, std::string asked, std::string part = {},
                   std::string listed = {});
  // The last key was no answer after all: a choice menu ignored it.
  void forget_last_key();
  // The last typed line was no answer after all: it was refused.
  void forget_last_line();
  // The last typed line is kept as `line` instead: what it meant here,
  // where the same line would mean something else on a replay.
  void restate_last_line(std::string line);

  const std::vector<Answer>& answers() const { return answers_; }
  int start_up_keys() const { return start_up_keys_; }
  // The record as the answers file writes it.
  operator PassAnswers() const { return {start_up_keys_, answers_}; }

  // A return's interview has begun: the answers from here on are a
  // return's, which must outlive the program until the return is saved or
  // abandoned. A new pass or start-up ends it, and so does a save.
  void begin_return();
  void end_return();
  // Where the return's answers begin, while the record holds a return.
  std::optional<std::size_t> return_from() const { return return_from_; }

  // What changed since the last take_changes(), for a copy of the answers
  // kept outside the program (the journal): the answers before `unchanged`
  // stand as they stood then; from it on they were added, forgotten or
  // restated, or the return began or ended. A new pass or start-up changes
  // them all.
  struct Changes {
    bool any = false;
    std::size_t unchanged = 0;
  };
  Changes take_changes();

 private:
  // The answers from `index` on changed.
  void changed_from(std::size_t index);

  enum class Mode { start_up, pass, stopped };
  Mode mode_ = Mode::pass;
  int start_up_keys_ = 0;
  std::vector<Answer> answers_;
  std::optional<std::size_t> return_from_;
  // Since the last take_changes(): how many answers there were then, and
  // how many of them still stand unchanged.
  std::size_t taken_ = 0;
  std::size_t unchanged_ = 0;
  bool changed_ = false;
};

// A caption's text without the blanks at either end.
std::string_view trimmed(std::string_view text);

// Whether a row of the screen holds blanks alone.
bool row_is_blank(const Screen& screen, int row);
// The column of a row's first character that is not blank, or 0.
int first_column(const Screen& screen, int row);

// What kind of single-key question a caption asks: a yes/no question ends
// in "Y or N"; a prompt to press any key turns a page and answers nothing.
bool is_yes_no_question(std::string_view question);
// The same in either case: a few questions read "Y OR N".
bool ends_with_y_or_n(std::string_view text);
bool is_any_key_prompt(std::string_view question);

// The text left of the cursor on its row, without the blanks around it and
// without a trailing "$" or ">" prompt; where that leaves nothing (the
// caption stands on a row above), the nearest row above that holds text.
std::string asked_at_cursor(const Screen& screen);

// What a single key answered: a question ending in "Y or N" or a prompt
// to press any key at the cursor; else the menu choice "<K>..." on the screen when the key is a letter or
// digit K shown that way; else asked_at_cursor.
std::string asked_by_key(const Screen& screen, const Key& key);
// The question at the cursor as the answers list names it: asked_at_cursor,
// joined to the row above when it only continues that row's caption (it
// begins with "(", a small letter, or "AND" or "OR" in capitals, and the
// row above holds words alone: no amount or prompt, no menu choice, no
// question of its own).
std::string listed_question(const Screen& screen);
// The question of the menu whose choice "<K>" for `key` is on the screen,
// or empty when there is none: the text left of the menu's first choice,
// else the row standing above its choices (blank rows between its lines
// and above them skipped). Where that row continues the one above it, the
// two are joined; where it is the second of two rows beginning at the same
// column ("See line 312 in your Guide" under "Please select which pay
// period method"), the question is the first.
std::string menu_heading(const Screen& screen, const Key& key);
// The same, given asked_at_cursor(screen) already taken.
std::string asked_by_key(const Screen& screen, const Key& key, std::string at_cursor);
// The question a single key is awaited at, before it is pressed: a yes/no
// question or a press-any-key prompt as listed_question names it, else the
// question of the menu nearest above the cursor, else listed_question.
std::string awaited_question(const Screen& screen);

}  // namespace quill
