#pragma once
// A saved return's answers file run again, in memory, as the program runs
// it: the answers it gives, and whether they make the return saved.

#include <string_view>
#include <vector>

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
};

// Runs the key script `keys` and compares the return it saves with `saved`
// (all but the moment and the name of saving).
SavedAnswers ReadBackSavedAnswers(std::string_view keys, const TaxReturn& saved);

}  // namespace quill
