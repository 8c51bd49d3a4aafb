#include "console/answers_journal.h"

#include <algorithm>

#include "answers_notation/notation.h"

namespace quill {
namespace {

// The header and the start-up keys stand before the answers' pieces.
constexpr std::size_t kLeadingPieces = 2;

bool holds_a_return(const AnswerRecorder& answers) {
  return answers.return_from() && answers.answers().size() > *answers.return_from();
}

}  // namespace

std::vector<std::string> journal_pieces(const AnswerRecorder& answers, std::size_t from) {
  std::vector<std::string> pieces;
  if (from == 0) {
    pieces.push_back(journal_header());
    pieces.push_back(start_up_keys_written(answers.start_up_keys()));
  }
  const std::vector<Answer>& given = answers.answers();
  bool after_key = from == 0 ? answers.start_up_keys() > 0 : given[from - 1].kind == Answer::Kind::key;
  for (std::size_t i = from; i < given.size(); ++i) {
    pieces.push_back(answer_written(given[i], after_key, BlankAmount::empty));
    after_key = given[i].kind == Answer::Kind::key;
  }
  return pieces;
}

std::optional<std::string> AnswersJournal::file_name() const {
  if (!file_) return std::nullopt;
  return file_->name();
}

void AnswersJournal::discard() {
  pieces_.clear();
  if (!file_ || emptied_) return;
  // Its header stays, so that a kill before it goes leaves a journal of no
  // answers, which the next start removes, rather than a file no QUILL
  // knows for its own.
  file_->write_from(journal_header().size(), {});
  emptied_ = true;
  unsynced_ = true;  // removed at the next quiet moment
}

void AnswersJournal::remove_now() {
  if (file_) file_->remove();
  file_.reset();
  pieces_.clear();
  emptied_ = false;
  unsynced_ = false;
}

void AnswersJournal::sync() {
  if (!unsynced_ || !file_) return;
  if (emptied_) {
    remove_now();
    return;
  }
  unsynced_ = !file_->sync();
}

void AnswersJournal::keep(const AnswerRecorder& answers, AnswerRecorder::Changes changes) {
  if (!holds_a_return(answers)) {
    discard();  // saved, abandoned, or no return begun
    return;
  }
  if (!file_) pieces_.clear();  // a new file is written whole
  // The pieces of the answers that stand unchanged are those written; the
  // rest are made again and compared, and only what differs is written.
  std::size_t from = pieces_.size() >= kLeadingPieces ? changes.unchanged : 0;
  from = std::min({from, answers.answers().size(), pieces_.size() - std::min(pieces_.size(), kLeadingPieces)});
  const std::size_t standing = from == 0 ? 0 : kLeadingPieces + from;
  std::vector<std::string> fresh = journal_pieces(answers, from);
  std::size_t same = 0;
  while (same < fresh.size() && standing + same < pieces_.size() && fresh[same] == pieces_[standing + same]) ++same;
  const std::size_t kept = standing + same;
  if (file_ && kept == pieces_.size() && same == fresh.size()) return;

  std::size_t bytes = 0;
  for (std::size_t i = 0; i < kept; ++i) bytes += pieces_[i].size();
  std::string tail;
  for (std::size_t i = same; i < fresh.size(); ++i) tail += fresh[i];
  const bool written = file_ ? file_->write_from(bytes, tail) : (file_ = JournalFile::create(folder_, tail)).has_value();
  if (!file_) return;  // no journal can be kept here; the return goes on
  emptied_ = false;
  unsynced_ = true;
  if (!written) {
    pieces_.clear();  // written again whole at the next answer
    return;
  }
  pieces_.resize(kept);
  for (std::size_t i = same; i < fresh.size(); ++i) pieces_.push_back(std::move(fresh[i]));
}

void AnswersJournal::adopt(TakenJournal taken, const AnswerRecorder& answers) {
  file_ = std::move(taken.file);
  pieces_ = journal_pieces(answers);
  std::string whole;
  for (const std::string& piece : pieces_) whole += piece;
  if (taken.content == whole) return;
  // What it holds beyond its whole answers (a line cut short, damage, a
  // save it had begun) goes now; a journal too large for any return is
  // written anew at its right size.
  unsynced_ = true;
  if (!file_->write_from(0, whole)) pieces_.clear();  // written again whole at the next answer
}

}  // namespace quill
