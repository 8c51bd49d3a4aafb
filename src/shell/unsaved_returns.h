#pragma once
// At start-up, the returns whose QUILL was closed before they were saved:
// their journals, found in the folder QUILL was started in, are offered one
// after the other, the newest first. Y takes one up again; N offers to keep
// its answers as an answers file, then removes it.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "console/answer_recorder.h"
#include "console/correction_plan.h"
#include "screen/session.h"

namespace quill {

// A journal's return, as far as its answers reach.
struct UnsavedReturn {
  // Its answers up to the last whole one; a save they had asked for (the
  // QUILL was killed during it) left out, so that the person chooses again.
  AnswerRecorder answers;
  std::string form;  // "T1 GENERAL" or "T1 SPECIAL"
  std::size_t answers_given = 0;  // from the interview's first on
};

// The return a journal holds, run in memory; none when it holds no whole
// answer of a return. A journal cut short or damaged gives the answers
// before the cut.
std::optional<UnsavedReturn> ReadJournal(std::string_view content);

// The offers; the plan that takes up the return chosen, if any.
std::optional<CorrectionPlan> OfferUnsavedReturns(Session& s);

// The answers file a journal's answers are kept in: `name` (UNSAVED1.KEYS)
// says how to run it.
std::string unsaved_answers_file(const AnswerRecorder& answers, std::string_view name);

}  // namespace quill
