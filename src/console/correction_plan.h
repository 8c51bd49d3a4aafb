#pragma once
// How a return is run again after one of its answers was corrected: from
// its start, each question the run asks is answered by the answer it was
// given before, and the person takes over where they are needed.
//
// A kept answer is given only to the question it answered: a typed line
// to a typed line, a key to a key question, with the same caption, asked
// for the same part of the return (the children's count and Schedule 6's
// share a caption, as do the names of young and of infirm children), and
// the same time of asking: the n-th asking of a caption takes the n-th
// answer kept for it (each child's name and income, each series of savings
// bonds). It is found whatever the order the run asks in: Schedule 1
// chosen instead of the short calculation asks the Ontario tax before the
// political credit, and both still take their answers. So a change that
// opens questions (a Y turned from N, a larger count of children) leaves
// them to the person, and the later answers still find their questions
// after them; a change that closes questions never asks for their
// answers, which go unused.
//
// The person takes over at the corrected question (the old typed answer
// typed again, ready to be edited; under a key question, the key answered
// before), and at every question no kept answer answers.
//
// A fact the later questions depend on (answer_subjects.h: whether there
// is a spouse, the number of children, the foreign income) is not left
// behind by its correction: once the corrected answer has changed as the
// question reads it, every later answer about the fact stops the run too:
// a typed one with the kept answer typed again, for the person to keep
// with Enter or edit; a Y or N
// or a menu with the question as first asked and the answer given before
// shown under it, for the person to answer with the form's own keys, so
// that the step runs as in a straight run, its warnings shown.
//
// The run comes back to the person for good, the changes shown first,
// once it reaches the question the correction was asked from, the
// interview's last question (the end-of-calculation menu: no kept answer
// can be asked after it), or a question beyond every kept answer (all
// given, and the question before answered by the run); kept answers still
// unused then are dropped.
//
// Press-any-key prompts answer nothing: the run turns them while it runs
// on kept answers; they are shown to the person who has just answered (the
// figures their answer made stand above the prompt) and when no kept
// answer lies ahead.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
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
  // A single-key question handed to the person that was answered before:
  // the answer kept for it, to be shown under the question.
  std::optional<Answer> answered_before;
  // The person has the return from here on: no more kept answers.
  bool last = false;
  // The run is back: at the question the correction was asked from, or
  // where no kept answer can be given any more.
  bool back = false;
};

// A question the person was at, as a run finds it again: its kind,
// caption and the part of the return it was asked for, which asking of it
// (1: the first time a run asks it), and the part of a line typed there.
struct QuestionPlace {
  AskedQuestion question;
  std::string part;
  std::size_t occurrence = 1;
  std::string typed;
};

// The place of `question`, asked for `part` after the answers `given`.
QuestionPlace place_after(const std::vector<Answer>& given, AskedQuestion question, std::string part,
                          std::string typed = {});

// Facts a correction changed: each kept answer about them from `from` on
// stops the run.
struct SubjectStop {
  Subjects subjects;
  std::size_t from = 0;
};

// A correction asked for: the answers the return was given, those to
// correct, and where the person was when they asked; none to go on as far
// as the answers reach. A correction asked at a stop of another carries
// that one's place to come back to and its subjects still to stop at, and
// where the person was (`interrupted`), which gets back what was typed there.
struct Correction {
  std::vector<Answer> kept;
  std::vector<std::size_t> corrected;
  std::optional<QuestionPlace> resume;
  std::optional<QuestionPlace> interrupted;
  std::vector<SubjectStop> stops;
};

// Answer `answer` of `kept` corrected, asked at `at`: the run comes back
// there.
Correction correction_of(std::vector<Answer> kept, std::size_t answer, QuestionPlace at);

class CorrectionPlan {
 public:
  explicit CorrectionPlan(Correction c);

  // A return taken up again from its answers alone (the journal of a QUILL
  // that was closed before the return was saved): every kept answer goes to
  // its question, none is corrected, and the person takes over at the first
  // question after the last of them, as a straight run would show it.
  static CorrectionPlan resuming(std::vector<Answer> kept);
  bool corrects_nothing() const { return corrected_.empty(); }

  // The run asks `question` for `part` of the return, `given` the answers
  // it has given so far (the recorder's: an answer a step refused or
  // ignored is no longer among them, and the question asked again is the
  // same asking).
  CorrectionStep at(const AskedQuestion& question, std::string_view part, const std::vector<Answer>& given);
  // The next question is the interview's last, the end-of-calculation
  // menu's choice: no kept answer can be asked after it.
  void interview_ends() { interview_ends_ = true; }
  // The step warned about the answer just given (a claim made already, a
  // limit passed): given by the person, the next question is theirs too,
  // for them to see the warning above it.
  void warned() { warned_ = true; }
  bool finished() const { return finished_; }
  // Kept answers the run has not given yet: while it holds one, what it
  // has given would not run straight without those still to come.
  bool holds_answers() const;
  // Those answers, in their order: a correction asked before the run got
  // to them takes them on, so that a second slip corrected on the way
  // costs none of the answers still to come.
  std::vector<Answer> ahead() const;
  // A second correction, of answer `answer` of `given`, asked at `at` on
  // the way: the answers given and those still ahead, the corrected
  // answers not reached yet corrected still, this run's subjects stopping
  // at the answers still to come, and the place to come back to this one's.
  Correction asked_again(const std::vector<Answer>& given, std::size_t answer, QuestionPlace at) const;

 private:
  using QuestionKey = std::tuple<Answer::Kind, std::string, std::string>;
  // Questions in the order of their kind, caption and part, found by a
  // view of the caption and the part without a copy of them.
  using QuestionView = std::tuple<Answer::Kind, std::string_view, std::string_view>;
  struct QuestionOrder {
    using is_transparent = void;
    static QuestionView view(const QuestionKey& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k)}; }
    static QuestionView view(const QuestionView& v) { return v; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return view(a) < view(b);
    }
  };
  std::size_t id_for(Answer::Kind kind, std::string_view caption, std::string_view part);
  std::optional<std::size_t> id_of(Answer::Kind kind, std::string_view caption, std::string_view part) const;
  // The answers given since the last question counted in `asked_`, and
  // the answer the person gave at a corrected question compared with
  // the kept one.
  void take_given(const std::vector<Answer>& given);
  // A place the run looks out for, with the number of its question.
  struct Watched {
    QuestionPlace place;
    std::size_t id = 0;
    bool reached(std::optional<std::size_t> asked, std::size_t occurrence) const {
      return asked == id && occurrence == place.occurrence;
    }
  };
  std::optional<Watched> watched(std::optional<QuestionPlace> place);
  bool stops_at(std::size_t kept) const;
  // The kept answer is still to be given: not used, or the person's now.
  bool still_ahead(std::size_t kept) const;
  // At a question a kept answer answers: fed, or the person's.
  CorrectionStep at_kept(std::size_t kept, std::size_t given, bool interrupted, bool after_warning);
  CorrectionStep person_at_kept(std::size_t kept, std::size_t given, bool interrupted);
  CorrectionStep turn_page(std::string_view caption);

  std::vector<Answer> kept_;
  std::vector<bool> corrected_at_;
  std::vector<std::size_t> corrected_;
  std::vector<bool> used_;  // given by the run or to the person
  std::size_t unused_ = 0;  // kept answers not used, prompts aside
  // The kept answer is given, by the run or to the person.
  void use(std::size_t kept);
  // Each question (kind, caption, part) as a number: its kept answers in
  // order, and how often the run has asked it so far.
  std::map<QuestionKey, std::size_t, QuestionOrder> ids_;
  std::vector<std::vector<std::size_t>> answers_of_;
  std::vector<std::size_t> asked_;
  // The question of each answer given, as counted.
  std::vector<std::optional<std::size_t>> counted_;
  std::optional<Watched> resume_;
  std::optional<Watched> interrupted_;
  std::vector<SubjectStop> stops_;
  // The kept answer the person is answering, and where their answer
  // will stand among those given.
  std::optional<std::size_t> pending_;
  std::size_t pending_at_ = 0;
  // Just after the last kept answer given: a page the run turns takes the
  // key kept there, so the answers come out as a straight run gives them.
  std::size_t cursor_ = 0;
  std::size_t reach_ = 0;  // the furthest the cursor has been
  bool last_was_fed_ = true;  // the question before was answered by the run
  bool interview_ends_ = false;
  bool warned_ = false;
  bool finished_ = false;
  bool interrupted_given_ = false;
};

// The keys that type `line` (without its Enter).
std::vector<Key> keys_typing(std::string_view line);

}  // namespace quill
