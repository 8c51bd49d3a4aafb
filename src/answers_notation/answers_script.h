#pragma once
// The answers of one return written as a key script, the file kept beside
// a saved return: it reads like the return, and quill-replay runs it.
//
// Layout: a few comment lines saying what the file is; then one line for
// each typed answer, the answer followed by a comment with the caption of
// its row as the screen showed it:
//
//   35210.37<# from Box 14 on all T4 slips     (line 101)>
//
// Single keys (Y or N, a menu letter, any key to turn a page) take no
// Enter, so each stands, with a comment naming the question it answered,
// at the front of the line of the next typed answer. The file begins with
// one key for each start-up page, so that it runs from the program's
// start like any other key script.
//
// A typed line is written exactly as it was entered, "<" as <lt>, so that
// it comes back the same. Two kinds of line cannot stand on a line of
// their own with their comment (a line of comments and blanks gives no
// keys at all): an empty or blank amount is written 0, which reads as the
// same amount; an empty or blank text answer is written as an empty line
// below its comment.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "answers_notation/answer.h"

namespace quill {

struct AnswersStamp {
  std::string saved_as;  // the data file, as the header names it
  std::string date;
  std::string time;
  std::uint32_t data_crc = 0;
};

struct AnswersFileNotes {
  std::string_view saved_as;  // the data file the answers were saved with
  std::string_view run_as;    // how the file is named to quill-replay
  // The printer prompt follows the saving: the file ends with the key
  // that answers it, so that a replay prints as the person did.
  bool printer_prompt_follows = false;
  // The save the answers belong to: the moment of saving and the CRC-32 of
  // the data file's bytes, stated in the header; no statement when the
  // date is empty.
  AnswersStamp stamp{};
};

// What is written of one pass: the keys that turned the start-up pages,
// then the answers in the order they were given.
struct PassAnswers {
  int start_up_keys = 0;
  std::span<const Answer> answers;
};

std::string answers_script(const PassAnswers& answers, const AnswersFileNotes& notes);

// The body of the script, after its header, a piece at a time: the keys of
// the start-up pages, then each answer; `after_key` when a single key (or
// the start-up keys) stands before the answer on its line. An amount left
// empty is written 0 where it is to stand on a line of its own with its
// comment (the answers file), or left empty below its comment, as a text
// is, where the screen is to come back as it was typed (the journal).
enum class BlankAmount { zero, empty };
std::string start_up_keys_written(int keys);
std::string answer_written(const Answer& answer, bool after_key, BlankAmount blank = BlankAmount::zero);
// The whole body: the start-up keys and every answer.
std::string answers_body(const PassAnswers& answers);

// The save an answers file states it belongs to, read from its header;
// nullopt for a file that states none (one written before answers were
// stamped, or a script of another kind).
std::optional<AnswersStamp> read_answers_stamp(std::string_view script);

// A comment in key-script notation: "<# text>", with the angle brackets of
// the text shown as ‹ and › so that the comment cannot end early.
std::string script_comment(std::string_view text);

}  // namespace quill
