#pragma once
// The facts a return asks about, and the later questions each of them
// bears on. Whether there is a spouse decides the spouse's claims on
// Schedule 2, on the Ontario credit forms and on O.H.O.S.P.; the number of
// dependent children is typed on page 3, again for the Ontario tax
// reduction, on Schedule 7 and for the Ontario sales tax credit; the
// foreign income of Schedule 5 is what Schedule 1 and the Ontario tax
// credit foreign tax against. A correction that changes the answer to a
// fact's question is carried to every later question of its subject
// (CorrectionPlan): the person confirms each rather than the run giving
// the old answer to a question that may no longer mean the same.

#include <bitset>
#include <cstddef>
#include <span>
#include <string_view>

#include "console/answer_recorder.h"

namespace quill {

// A question as the recorder keeps it: its caption opens with `opens` and
// closes with `closes` (the blanks between, and a year, an amount or a
// name in the middle, are the form's), asked for `part` of the return.
struct SubjectQuestion {
  std::string_view opens;
  std::string_view closes = {};
  std::string_view part = {};
};

struct Subject {
  std::string_view name;
  // The questions that state the fact: a changed answer to one of them
  // changes it, and each of them asked again later is asked of the person.
  std::span<const SubjectQuestion> facts;
  // The later questions whose meaning, limit or eligibility depends on the
  // fact without stating it: asked of the person once it changed.
  std::span<const SubjectQuestion> depending = {};
};

// Every subject, each with its questions in the order the return asks them.
std::span<const Subject> answer_subjects();

// Some of the subjects, by their places in answer_subjects().
using Subjects = std::bitset<16>;

// Whether `answer` answered question `q`.
bool asks(const SubjectQuestion& q, const Answer& answer);
// The subjects whose fact the question of `answer` states.
Subjects facts_stated_by(const Answer& answer);
// The subjects the question of `answer` is about: those whose fact it
// states and those it depends on.
Subjects subjects_of(const Answer& answer);

}  // namespace quill
