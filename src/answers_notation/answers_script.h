#pragma once
// Writing the answers of one return as a key script, the answers file
// kept beside a saved return and the journal of the return being
// prepared, and reading back the save its header is stamped with. The
// layout is stated in answers_notation/notation.h.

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

// The comment lines a journal begins with. A file is a journal only when
// it begins with their first line: it is how QUILL tells its own journal
// from anything else that bears such a name.
std::string journal_header();
bool begins_as_journal(std::string_view content);

// A comment in key-script notation: "<# text>", with the angle brackets of
// the text shown as ‹ and › so that the comment cannot end early.
std::string script_comment(std::string_view text);

}  // namespace quill
