#pragma once
// The journal: the answers of the return being prepared, kept on disk as
// they are given, so that a return outlives a closed window, a crash or a
// kill. It is written in the answers file's own notation, so that it runs
// like a saved return's NAME.KEYS: at the next start QUILL runs it in
// memory and offers to take the return up again at the question after its
// last answer.
//
// The console brings it up to date before each question the person is
// shown (not at the questions a correction run answers by itself): an
// answer is added at the end of the file, and only what changed is written
// again (a save that failed forgets its choices, a correction changes an
// answer and what follows it). Written, it outlives a closed window, a
// crash or a kill of the program before that question is shown; it is
// synced to disk, to outlive the machine, at the first quiet moment after
// (Terminal::when_quiet), where the sync stands in no key's way. It
// holds a return's answers from the interview's first answer until the
// return is saved or abandoned, and is then removed. While a correction
// run still holds answers for the questions to come, it keeps the return
// as it stood before the correction: what it holds always runs straight,
// as a person typed it, and a return closed in the middle of a correction
// loses only that correction.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/answer_recorder.h"
#include "platform/journal_file.h"

namespace quill {

class AnswersJournal {
 public:
  // A journal in `folder` (the folder QUILL was started in), made at the
  // first answer of a return.
  explicit AnswersJournal(std::string folder) : folder_(std::move(folder)) {}

  // The answers as they stand, `changes` being what the recorder says
  // changed since the journal was last kept.
  void keep(const AnswerRecorder& answers, AnswerRecorder::Changes changes);

  // Written and not yet synced, or emptied and not yet removed.
  bool unsynced() const { return unsynced_; }
  void sync();
  // The return is saved: its journal goes now, not at the next quiet
  // moment.
  void remove_now();
  // Synced, whatever was written last.
  ~AnswersJournal() { sync(); }
  AnswersJournal(const AnswersJournal&) = delete;
  AnswersJournal& operator=(const AnswersJournal&) = delete;

  // A journal found at start-up becomes this one: its return runs again on
  // `answers`, which it holds up to its last whole answer.
  void adopt(TakenJournal taken, const AnswerRecorder& answers);

  const std::string& folder() const { return folder_; }
  // The name of its file while it has one.
  std::optional<std::string> file_name() const;

 private:
  void discard();

  std::string folder_;
  std::optional<JournalFile> file_;
  // What the file holds, in pieces: the header, the start-up keys, then
  // one for each answer. Empty when that is not known (nothing written
  // yet, or a write that failed).
  std::vector<std::string> pieces_;
  bool unsynced_ = false;
  // The return was abandoned: the file holds zeros and goes at the next
  // quiet moment, unless the next return's first answer comes before it
  // and takes it up (as someone who abandons a return and starts another
  // at once does), which spares that answer a file made and removed.
  bool emptied_ = false;
};

// The pieces a journal of `answers` holds: the header and the start-up
// keys, then one for each answer, from the answer `from` on (without the
// first two unless `from` is 0).
std::vector<std::string> journal_pieces(const AnswerRecorder& answers, std::size_t from = 0);

}  // namespace quill
