#include "console/correction_plan.h"

#include <algorithm>

#include "console/answer_subjects.h"
#include "text_mode/screen.h"

namespace quill {
namespace {

bool turns_a_page(Answer::Kind kind, std::string_view caption) {
  return kind == Answer::Kind::key && is_any_key_prompt(caption);
}

std::vector<Key> keys_answering(const Answer& answer) {
  if (answer.kind == Answer::Kind::key) return {answer.key};
  std::vector<Key> keys = keys_typing(answer.line);
  keys.push_back(Key::character(ascii::enter));
  return keys;
}

// The same answer, as the return reads it: a yes/no question only knows
// Y from every other key, a menu its letter in either case, a line its
// words without the blanks around them.
bool same_answer(const Answer& a, const Answer& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == Answer::Kind::line) return trimmed(a.line) == trimmed(b.line);
  if (is_yes_no_question(a.question)) return (last_key_text(a.key) == "Y") == (last_key_text(b.key) == "Y");
  return last_key_text(a.key) == last_key_text(b.key);
}

}  // namespace

std::vector<Key> keys_typing(std::string_view line) {
  std::vector<Key> keys;
  for (char32_t ch : from_utf8(line)) keys.push_back(Key::character(ch));
  return keys;
}

CorrectionPlan::CorrectionPlan(std::vector<Answer> kept, std::size_t corrected, std::optional<AskedQuestion> resume,
                               std::string typed)
    : kept_(std::move(kept)),
      corrected_(corrected),
      resume_(std::move(resume)),
      typed_(std::move(typed)) {
  for (std::size_t i = 0; i < kept_.size(); ++i) {
    const Answer& answer = kept_[i];
    if (!turns_a_page(answer.kind, answer.question))
      index_[{answer.kind, answer.question, answer.part}].push_back(i);
  }
}

CorrectionPlan CorrectionPlan::resuming(std::vector<Answer> kept) {
  const std::size_t none = kept.size();
  return CorrectionPlan(std::move(kept), none);
}

std::optional<std::size_t> CorrectionPlan::kept_answer_for(const AskedQuestion& question,
                                                           std::string_view part) const {
  const auto it = index_.find(std::tuple{question.kind, question.caption, std::string(part)});
  if (it == index_.end()) return std::nullopt;
  // The first of its answers that the run has not passed yet.
  for (std::size_t i : it->second)
    if (i >= passed_) return i;
  return std::nullopt;
}

std::vector<Answer> CorrectionPlan::ahead() const {
  if (finished_ || passed_ >= kept_.size()) return {};
  return {kept_.begin() + static_cast<std::ptrdiff_t>(passed_), kept_.end()};
}

bool CorrectionPlan::kept_answer_ahead() const {
  for (std::size_t i = passed_; i < kept_.size(); ++i)
    if (!turns_a_page(kept_[i].kind, kept_[i].question)) return true;
  return false;
}

void CorrectionPlan::answered(const Answer& given) {
  if (held_ == corrected_) given_ = given;
}

void CorrectionPlan::note_change() {
  if (given_ && !same_answer(*given_, kept_[corrected_])) changed_subjects_ = facts_stated_by(kept_[corrected_]);
}

bool CorrectionPlan::stops_at(std::size_t kept) const {
  return changed_subjects_.any() && kept_[kept].kind == Answer::Kind::line &&
         (subjects_of(kept_[kept]) & changed_subjects_).any();
}

CorrectionStep CorrectionPlan::at(const AskedQuestion& question, std::string_view part) {
  if (finished_) return {CorrectionStep::Kind::person, {}, true};
  // Asked again (a key the question ignored, an amount it refused), the
  // question the person holds stays theirs, without the old answer.
  if (held_ && question == AskedQuestion{kept_[*held_].kind, kept_[*held_].question} && part == kept_[*held_].part)
    return {};
  if (held_ == corrected_) note_change();
  held_.reset();

  if (resume_ && question == *resume_ && !kept_answer_ahead()) {
    finished_ = true;
    CorrectionStep back{CorrectionStep::Kind::person, keys_typing(typed_), true};
    back.back = true;
    return back;
  }
  if (turns_a_page(question.kind, question.caption)) {
    // Turned by the run on its way to a kept answer or to the question the
    // correction was asked from (the prompt before the end menu included).
    // Taking a return up again, a prompt the person turned before the last
    // kept answer is turned too: they were past it.
    const bool turned_before = corrects_nothing() && passed_ < kept_.size() &&
                               turns_a_page(kept_[passed_].kind, kept_[passed_].question);
    if (last_was_fed_ && (kept_answer_ahead() || resume_ || turned_before)) {
      // The key the prompt was turned with, where it is the next answer kept,
      // so that the answers come out as a straight run gives them.
      Key key = Key::character(U' ');
      if (passed_ < kept_.size() && turns_a_page(kept_[passed_].kind, kept_[passed_].question))
        key = kept_[passed_++].key;
      return {CorrectionStep::Kind::feed, {key}, false};
    }
    last_was_fed_ = false;
    return {};
  }
  const std::optional<std::size_t> kept = kept_answer_for(question, part);
  if (kept && (*kept == corrected_ || stops_at(*kept))) {
    // The person's, with the old typed answer typed again.
    passed_ = *kept + 1;
    held_ = *kept;
    last_was_fed_ = false;
    const Answer& old = kept_[*kept];
    if (old.kind == Answer::Kind::line) return {CorrectionStep::Kind::person, keys_typing(old.line), false};
    return {};
  }
  if (kept) {
    passed_ = *kept + 1;
    last_was_fed_ = true;
    return {CorrectionStep::Kind::feed, keys_answering(kept_[*kept]), false};
  }
  // A question the change opened, or one beyond the kept answers; the
  // question the correction was asked from, with answers still ahead of
  // it, gets back what was typed there.
  last_was_fed_ = false;
  if (corrects_nothing() && !kept_answer_ahead()) {
    finished_ = true;  // a return taken up again: the person's from here
    return {CorrectionStep::Kind::person, {}, true};
  }
  if (resume_ && question == *resume_ && !typed_given_) {
    typed_given_ = true;
    return {CorrectionStep::Kind::person, keys_typing(typed_), false};
  }
  return {};
}

}  // namespace quill
