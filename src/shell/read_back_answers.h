#pragma once
// A saved return's answers file run again, in memory, as the program runs
// it: the answers it gives, and whether they make the return saved.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answers_notation/notation.h"
#include "console/answer_recorder.h"
#include "model/tax_return.h"

namespace quill {

struct SavedAnswers {
  enum class Outcome {
    read,
    // The file's keys do not run to a saved return (edited into nonsense,
    // cut short, or the keys of something else).
    not_a_return,
    // They run to a return other than the one saved: the answers of another
    // save of that name.
    another_return,
  };
  Outcome outcome = Outcome::not_a_return;
  // The answers from the main menu's key up to the end-of-calculation menu,
  // without the choice made there.
  std::vector<Answer> answers;
  AskedQuestion end_menu;  // where the person takes the corrected return back
  // The return as the answers worked it out, with how its figures were.
  TaxReturn worked_out;
};

// Runs the key script `keys` and compares the return it saves with `saved`
// (all but the moment and the name of saving).
SavedAnswers ReadBackSavedAnswers(std::string_view keys, const TaxReturn& saved);

// The program run in memory on the keys of `steps`, from its start-up to
// the end of one main-menu pass or of the keys, whichever comes first:
// nothing of it reaches the person's screen, drives or printer.
struct AnswersRun {
  // The pass ran to its end (a return saved), rather than out of keys or
  // away by Esc.
  bool pass_ended = false;
  AnswerRecorder answers;  // as the pass left them
  TaxReturn ret;           // as the pass left it
  std::string version;     // the version text the data file is written with
  // The one return it saved, as its data file holds it (what a printout
  // after the save sets is no part of it).
  std::optional<TaxReturn> saved;
};
AnswersRun RunAnswersInMemory(std::vector<ScriptStep> steps);

// Where the end-of-calculation menu's choice stands among the answers of a
// saved return (the last single key: the drive and the name are typed), or
// nothing when there is none after the main menu's key.
std::optional<std::size_t> end_menu_choice(const std::vector<Answer>& answers);

}  // namespace quill
