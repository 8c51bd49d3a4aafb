#include "console/correction_plan.h"

#include <algorithm>
#include <utility>

#include "console/answer_subjects.h"
#include "console/answers_list.h"
#include "text_mode/screen.h"

namespace quill {
namespace {

bool turns_a_page(Answer::Kind kind, std::string_view caption) {
  return kind == Answer::Kind::key && is_any_key_prompt(caption);
}
bool turns_a_page(const Answer& answer) { return turns_a_page(answer.kind, answer.question); }

// The run answers with `keys`.
CorrectionStep feeding(std::vector<Key> keys) {
  CorrectionStep step;
  step.kind = CorrectionStep::Kind::feed;
  step.keys = std::move(keys);
  return step;
}

// The person answers, with `keys` typed for them; `last`: from here on.
CorrectionStep persons(std::vector<Key> keys = {}, bool last = false) {
  CorrectionStep step;
  step.keys = std::move(keys);
  step.last = last;
  return step;
}

std::vector<Key> keys_answering(const Answer& answer) {
  if (answer.kind == Answer::Kind::key) return {answer.key};
  std::vector<Key> keys = keys_typing(answer.line);
  keys.push_back(Key::character(ascii::enter));
  return keys;
}

// A key as its question reads it, which is how the answers list shows it:
// Y or not Y at a yes/no question (x and n are the same no), the letter of
// a menu in either case, any other key itself.
std::string key_as_read(const Answer& answer) {
  const std::vector<ListedAnswer> rows = listed_answers({answer});
  if (rows.empty()) return last_key_text(answer.key);
  switch (rows.front().shown) {
    case ListedAnswer::Shown::yes:
      return "Y";
    case ListedAnswer::Shown::no:
      return "N";
    case ListedAnswer::Shown::choice:
      return to_utf8(rows.front().letter);
    case ListedAnswer::Shown::typed:
    case ListedAnswer::Shown::key:
      break;
  }
  return last_key_text(answer.key);
}

// The same answer, as the return reads it: a line its words without the
// blanks around them, a key as its question reads it.
bool same_answer(const Answer& a, const Answer& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == Answer::Kind::line) return trimmed(a.line) == trimmed(b.line);
  return key_as_read(a) == key_as_read(b);
}

}  // namespace

std::vector<Key> keys_typing(std::string_view line) {
  std::vector<Key> keys;
  for (char32_t ch : from_utf8(line)) keys.push_back(Key::character(ch));
  return keys;
}

QuestionPlace place_after(const std::vector<Answer>& given, AskedQuestion question, std::string part,
                          std::string typed) {
  std::size_t occurrence = 1;
  for (const Answer& answer : given)
    if (answer.kind == question.kind && answer.question == question.caption && answer.part == part) ++occurrence;
  return {std::move(question), std::move(part), occurrence, std::move(typed)};
}

Correction correction_of(std::vector<Answer> kept, std::size_t answer, QuestionPlace at) {
  return {std::move(kept), {answer}, std::move(at), {}, {}};
}

CorrectionPlan::CorrectionPlan(Correction c)
    : kept_(std::move(c.kept)),
      corrected_at_(kept_.size(), false),
      used_(kept_.size(), false),
      stops_(std::move(c.stops)) {
  for (std::size_t i : c.corrected) {
    if (i >= kept_.size() || corrected_at_[i]) continue;
    corrected_at_[i] = true;
    corrected_.push_back(i);
  }
  for (std::size_t i = 0; i < kept_.size(); ++i) {
    const Answer& answer = kept_[i];
    if (turns_a_page(answer)) continue;
    answers_of_[id_for(answer.kind, answer.question, answer.part)].push_back(i);
    ++unused_;
  }
  resume_ = watched(std::move(c.resume));
  interrupted_ = watched(std::move(c.interrupted));
}

std::optional<CorrectionPlan::Watched> CorrectionPlan::watched(std::optional<QuestionPlace> place) {
  if (!place) return std::nullopt;
  const std::size_t id = id_for(place->question.kind, place->question.caption, place->part);
  return Watched{std::move(*place), id};
}

CorrectionPlan CorrectionPlan::resuming(std::vector<Answer> kept) {
  Correction none;
  none.kept = std::move(kept);
  return CorrectionPlan(std::move(none));
}

std::size_t CorrectionPlan::id_for(Answer::Kind kind, std::string_view caption, std::string_view part) {
  const auto [it, added] = ids_.try_emplace(QuestionKey{kind, std::string(caption), std::string(part)}, ids_.size());
  if (added) {
    answers_of_.emplace_back();
    asked_.push_back(0);
  }
  return it->second;
}

std::optional<std::size_t> CorrectionPlan::id_of(Answer::Kind kind, std::string_view caption,
                                                 std::string_view part) const {
  const auto it = ids_.find(QuestionView{kind, caption, part});
  if (it == ids_.end()) return std::nullopt;
  return it->second;
}

void CorrectionPlan::take_given(const std::vector<Answer>& given) {
  // An answer taken back since (a key a menu ignored) no longer counts.
  while (counted_.size() > given.size()) {
    if (counted_.back()) --asked_[*counted_.back()];
    counted_.pop_back();
  }
  while (counted_.size() < given.size()) {
    const Answer& answer = given[counted_.size()];
    const std::optional<std::size_t> id = id_of(answer.kind, answer.question, answer.part);
    if (id) ++asked_[*id];
    counted_.push_back(id);
  }
  // The person's answer to a corrected question: changed as the question
  // reads it, the facts it states stop the run at each later answer about
  // them.
  if (pending_ && given.size() > pending_at_) {
    const std::size_t kept = *std::exchange(pending_, std::nullopt);
    if (corrected_at_[kept] && !same_answer(given[pending_at_], kept_[kept]))
      if (const Subjects facts = facts_stated_by(kept_[kept]); facts.any()) stops_.push_back({facts, 0});
  }
}

bool CorrectionPlan::stops_at(std::size_t kept) const {
  if (stops_.empty()) return false;
  const Subjects about = subjects_of(kept_[kept]);
  return std::any_of(stops_.begin(), stops_.end(), [&](const SubjectStop& stop) {
    return (about & stop.subjects).any() && kept >= stop.from;
  });
}

void CorrectionPlan::use(std::size_t kept) {
  used_[kept] = true;
  --unused_;
  cursor_ = kept + 1;
  reach_ = std::max(reach_, cursor_);
}

bool CorrectionPlan::holds_answers() const { return !finished_ && unused_ > 0; }

bool CorrectionPlan::still_ahead(std::size_t kept) const {
  // The one the person is answering is theirs still to give.
  if (used_[kept] && pending_ != kept) return false;
  return !(turns_a_page(kept_[kept]) && kept < reach_);
}

std::vector<Answer> CorrectionPlan::ahead() const {
  std::vector<Answer> out;
  if (finished_) return out;
  for (std::size_t i = 0; i < kept_.size(); ++i)
    if (still_ahead(i)) out.push_back(kept_[i]);
  return out;
}

Correction CorrectionPlan::asked_again(const std::vector<Answer>& given, std::size_t answer, QuestionPlace at) const {
  Correction next;
  next.kept = given;
  for (std::size_t i = 0; i < kept_.size(); ++i) {
    if (!still_ahead(i)) continue;
    // A corrected answer the person has not given yet is still theirs.
    if (corrected_at_[i]) next.corrected.push_back(next.kept.size());
    next.kept.push_back(kept_[i]);
  }
  next.corrected.push_back(answer);
  // The subjects this run changed stop at the answers it has not reached;
  // those it has are the person's already.
  for (const SubjectStop& stop : stops_) next.stops.push_back({stop.subjects, given.size()});
  // A return taken up again comes back where this correction was asked.
  next.resume = resume_ ? resume_->place : at;
  next.interrupted = std::move(at);
  return next;
}

CorrectionStep CorrectionPlan::person_at_kept(std::size_t kept, std::size_t given, bool interrupted) {
  use(kept);
  pending_ = kept;
  pending_at_ = given;
  last_was_fed_ = false;
  const Answer& old = kept_[kept];
  CorrectionStep step;
  if (interrupted) {
    interrupted_given_ = true;
    step.keys = keys_typing(interrupted_->place.typed);
  } else if (old.kind == Answer::Kind::line) {
    step.keys = keys_typing(old.line);
  }
  if (old.kind == Answer::Kind::key) step.answered_before = old;
  return step;
}

CorrectionStep CorrectionPlan::turn_page(std::string_view caption) {
  // The key the prompt was turned with: where the answer after the last
  // one given turns it, or else the first kept of its words not used yet.
  std::optional<std::size_t> kept;
  if (cursor_ < kept_.size() && !used_[cursor_] && turns_a_page(kept_[cursor_]) &&
      kept_[cursor_].question == caption) {
    kept = cursor_;
  } else {
    for (std::size_t i = 0; i < kept_.size() && !kept; ++i)
      if (!used_[i] && turns_a_page(kept_[i]) && kept_[i].question == caption) kept = i;
  }
  if (!kept) return feeding({Key::character(U' ')});
  used_[*kept] = true;
  cursor_ = *kept + 1;
  reach_ = std::max(reach_, cursor_);
  return feeding({kept_[*kept].key});
}

CorrectionStep CorrectionPlan::at_kept(std::size_t kept, std::size_t given, bool interrupted, bool after_warning) {
  if (used_[kept]) {
    // Asked again (a key the question ignored, an amount it refused): the
    // question is the person's, without the old line; a key question
    // still shows what was answered before.
    last_was_fed_ = false;
    CorrectionStep again;
    if (pending_ == kept && kept_[kept].kind == Answer::Kind::key) again.answered_before = kept_[kept];
    return again;
  }
  // The person's: corrected, about a fact that changed, where they were
  // when a correction was asked on the way, or after a warning about
  // their answer.
  if (corrected_at_[kept] || stops_at(kept) || interrupted || after_warning)
    return person_at_kept(kept, given, interrupted);
  use(kept);
  last_was_fed_ = true;
  return feeding(keys_answering(kept_[kept]));
}

CorrectionStep CorrectionPlan::at(const AskedQuestion& question, std::string_view part,
                                  const std::vector<Answer>& given) {
  if (finished_) return persons({}, true);
  const bool after_warning = std::exchange(warned_, false) && !last_was_fed_;
  take_given(given);
  const std::optional<std::size_t> id = id_of(question.kind, question.caption, part);
  const std::size_t occurrence = (id ? asked_[*id] : 0) + 1;
  const bool answered = id && occurrence <= answers_of_[*id].size();
  const bool interrupted = !interrupted_given_ && interrupted_ && interrupted_->reached(id, occurrence);

  // Back: where the correction was asked from, at the interview's last
  // question, or beyond every kept answer; unused answers are dropped.
  const bool at_resume = resume_ && resume_->reached(id, occurrence);
  const bool beyond = !answered && last_was_fed_ && !holds_answers() && !turns_a_page(question.kind, question.caption);
  if (!corrects_nothing() && (at_resume || interview_ends_ || beyond)) {
    finished_ = true;
    CorrectionStep back = persons(at_resume ? keys_typing(resume_->place.typed) : std::vector<Key>{}, true);
    back.back = true;
    return back;
  }
  if (turns_a_page(question.kind, question.caption)) {
    // Turned by the run on its way to a kept answer or to the question the
    // correction was asked from (the prompt before the end menu included).
    // Taking a return up again, a prompt the person turned before the last
    // kept answer is turned too: they were past it.
    const bool turned_before = corrects_nothing() && cursor_ < kept_.size() && turns_a_page(kept_[cursor_]);
    if (last_was_fed_ && (holds_answers() || resume_ || turned_before)) return turn_page(question.caption);
    last_was_fed_ = false;
    return {};
  }
  if (answered) return at_kept(answers_of_[*id][occurrence - 1], given.size(), interrupted, after_warning);
  // A question the change opened, or one beyond the kept answers.
  last_was_fed_ = false;
  if (corrects_nothing() && !holds_answers()) {
    finished_ = true;  // a return taken up again: the person's from here
    return persons({}, true);
  }
  if (interrupted) {
    interrupted_given_ = true;
    return persons(keys_typing(interrupted_->place.typed));
  }
  return {};
}

}  // namespace quill
