#pragma once
// The facts the return asks about more than once. The number of dependent
// children is typed on page 3, again for the Ontario tax reduction, twice
// on Schedule 7 and again for the Ontario sales tax credit; the spouse's
// income is asked for the married amount, on Schedule 2 and for the family
// income. Each subject names its questions; a correction that changes the
// answer to one of them is carried to the later ones (CorrectionPlan).

#include <optional>
#include <span>
#include <string_view>

#include "console/answer_recorder.h"

namespace quill {

// A question as the recorder keeps it: its caption opens with `opens` and
// closes with `closes` (the blanks between, and a year in the middle, are
// the form's), asked for `part` of the return.
struct SubjectQuestion {
  std::string_view opens;
  std::string_view closes = {};
  std::string_view part = {};
};

struct Subject {
  std::string_view name;
  std::span<const SubjectQuestion> questions;
};

// Every subject, each with its questions in the order the return asks them.
std::span<const Subject> answer_subjects();

// The subject the question of `answer` belongs to, if any, as an index
// into answer_subjects().
std::optional<std::size_t> subject_of(const Answer& answer);

}  // namespace quill
