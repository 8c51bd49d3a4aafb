#pragma once
// How a return is run again after one of its answers was corrected: from
// its start, each question the run asks is answered by the answer it was
// given before, and the person takes over where they are needed.
//
// A kept answer is given only to the question it answered: a typed line
// to a typed line, a key to a key question, with the same caption, asked
// for the same part of the return (the children's count and Schedule 6's
// share a caption, as do the names of young and of infirm children). The
// answers of a repeated caption (each child's name and income, each series
// of savings bonds, the count of young dependants asked for the children
// and again on Schedule 6) are given in their order, each only to a
// question asked after the run has passed the answers before it. So a
// change that opens questions (a Y turned from N, a larger count of
// children) leaves them to the person, and the later answers still find
// their questions after them; a change that closes questions never asks
// for their answers, and a caption that comes again in a later schedule
// takes that schedule's answer, not the closed one's.
//
// The person takes over at the corrected question (the old typed answer
// typed again, ready to be edited), at every question no kept answer
// answers, and for good at the question the correction was asked from,
// once no kept answer lies ahead.
//
// A fact the later questions depend on (answer_subjects.h: whether there
// is a spouse, the number of children, the foreign income) is not left
// behind by its correction: once the corrected answer has changed, every
// later typed answer about the fact stops the run too, the kept answer
// typed again for the person to keep with Enter or edit. Its yes/no and
// menu answers are given as before. Press-any-key prompts answer nothing:
// the run turns them while it runs on kept answers; they are shown to the
// person who has just answered (the figures their answer made stand above
// the prompt) and when no kept answer lies ahead.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "console/answer_recorder.h"
#include "console/answer_subjects.h"
#include "text_mode/key.h"

namespace quill {

// What the run does at one question.
struct CorrectionStep {
  // `feed`: the run answers with `keys` (a typed answer with its Enter).
  // `person`: the person answers, with `keys` already typed for them.
  enum class Kind { feed, person };
  Kind kind = Kind::person;
  std::vector<Key> keys;
  // The person has the return from here on: no more kept answers.
  bool last = false;
  // The run is back at the question the correction was asked from.
  bool back = false;
};

// A correction asked for: the answers the return was given, the one to
// correct, and where the person was when they asked (the question, and the
// part of a line typed there), none to go on as far as the answers reach.
struct Correction {
  std::vector<Answer> kept;
  std::size_t corrected = 0;
  std::optional<AskedQuestion> resume;
  std::string typed;
};

class CorrectionPlan {
 public:
  // `kept`: the earlier run's answers, in order, from the main menu's key.
  // `corrected`: the index of the answer to correct. `resume`: the question
  // the correction was asked from, with `typed` the part of a line typed
  // there; none when the run is to go on as far as the kept answers reach.
  CorrectionPlan(std::vector<Answer> kept, std::size_t corrected, std::optional<AskedQuestion> resume = {},
                 std::string typed = {});
  explicit CorrectionPlan(Correction c)
      : CorrectionPlan(std::move(c.kept), c.corrected, std::move(c.resume), std::move(c.typed)) {}

  // A return taken up again from its answers alone (the journal of a QUILL
  // that was closed before the return was saved): every kept answer goes to
  // its question, none is corrected, and the person takes over at the first
  // question after the last of them, as a straight run would show it.
  static CorrectionPlan resuming(std::vector<Answer> kept);
  bool corrects_nothing() const { return corrected_ >= kept_.size(); }

  // `part`: the part of the return the question is asked for.
  CorrectionStep at(const AskedQuestion& question, std::string_view part = {});
  // The last answer given so far, told before the next question is put:
  // the one given at the corrected question tells whether it changed.
  void answered(const Answer& given);
  bool finished() const { return finished_; }
  // The kept answers the run has not reached yet: a correction asked
  // before the run got to them takes them on, so that a second slip
  // corrected on the way costs none of the answers still to come.
  std::vector<Answer> ahead() const;

 private:
  std::optional<std::size_t> kept_answer_for(const AskedQuestion& question, std::string_view part) const;
  bool kept_answer_ahead() const;
  // Leaving the corrected question: the facts it states, if its answer
  // changed.
  void note_change();
  bool stops_at(std::size_t kept) const;

  std::vector<Answer> kept_;
  std::size_t corrected_;
  std::optional<AskedQuestion> resume_;
  std::string typed_;
  // Where each question's answers stand among the kept ones, in order: a
  // question is its kind, its caption and the part it was asked for.
  std::map<std::tuple<Answer::Kind, std::string, std::string>, std::vector<std::size_t>, std::less<>> index_;
  // The kept answers before this one are passed: given, corrected, or
  // left behind by a change that closed their questions.
  std::size_t passed_ = 0;
  bool last_was_fed_ = true;  // the question before was answered by the run
  // The kept answer whose question the person was last asked (the
  // corrected one, or a later answer of its subject): asked again, after a
  // key it ignored or an amount it refused, it stays theirs.
  std::optional<std::size_t> held_;
  std::optional<Answer> given_;  // the answer given at the corrected question
  Subjects changed_subjects_;  // those whose fact the corrected answer changed
  bool finished_ = false;
  bool typed_given_ = false;  // the part typed at `resume_` is typed again
};

// The keys that type `line` (without its Enter).
std::vector<Key> keys_typing(std::string_view line);

}  // namespace quill
