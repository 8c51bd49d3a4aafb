#include "console/answers_journal.h"

#include <algorithm>

#include "console/answers_script.h"

namespace quill {
namespace {

// The header and the start-up keys stand before the answers' pieces.
constexpr std::size_t kLeadingPieces = 2;

bool holds_a_return(const AnswerRecorder& answers) {
  return answers.return_from() && answers.answers().size() > *answers.return_from();
}

}  // namespace

std::string journal_header() {
  return script_comment("QUILL: the answers of a return not saved yet, kept as they are given, so that") + "\n" +
         script_comment("QUILL can take the return up again when it next starts in this folder.") + "\n";
}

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
  if (file_) file_->remove();
  file_.reset();
  pieces_.clear();
}

void AnswersJournal::keep(const AnswerRecorder& answers, AnswerRecorder::Changes changes) {
  if (!holds_a_return(answers)) {
    discard();  // saved, abandoned, or no return begun
    return;
  }
  // The pieces of the answers that stand unchanged are those written.
  std::size_t from = pieces_.size() >= kLeadingPieces ? changes.unchanged : 0;
  from = std::min({from, answers.answers().size(), pieces_.size() - std::min(pieces_.size(), kLeadingPieces)});
  std::vector<std::string> wanted(pieces_.begin(),
                                  pieces_.begin() + static_cast<std::ptrdiff_t>(from == 0 ? 0 : kLeadingPieces + from));
  for (std::string& piece : journal_pieces(answers, from)) wanted.push_back(std::move(piece));

  // Only what differs from the file is written again.
  std::size_t same = 0, bytes = 0;
  while (same < wanted.size() && same < pieces_.size() && wanted[same] == pieces_[same]) bytes += wanted[same++].size();
  if (same == wanted.size() && same == pieces_.size() && file_) return;
  std::string tail;
  for (std::size_t i = same; i < wanted.size(); ++i) tail += wanted[i];

  if (!file_) {
    file_ = JournalFile::create(folder_);
    bytes = 0;
    if (!file_) return;  // no journal can be kept here; the return goes on
  }
  if (file_->write_from(bytes, tail)) {
    pieces_ = std::move(wanted);
  } else {
    pieces_.clear();  // written again whole at the next answer
  }
}

void AnswersJournal::adopt(JournalFile file, const AnswerRecorder& answers, std::string_view content) {
  file_ = std::move(file);
  pieces_ = journal_pieces(answers);
  std::string whole;
  for (const std::string& piece : pieces_) whole += piece;
  if (!content.starts_with(whole)) {
    pieces_ = {std::string(content)};  // written again whole at the next answer
  } else if (content.size() > whole.size()) {
    pieces_.push_back(std::string(content.substr(whole.size())));  // a cut line or damage: dropped then
  }
}

}  // namespace quill
