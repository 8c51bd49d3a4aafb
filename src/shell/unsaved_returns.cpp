/*
 * Turns journals left in the journal folder back into returns that can be taken up again.
 * OfferUnsavedReturns takes the journals found one after the other, and ReadJournal runs the
 * readable keys of each in memory to recover its answers. A yes hands the journal over and gives
 * back a plan that resumes from its answers; a no may first write them to an UNSAVEDn.KEYS file,
 * then removes the journal. The first yes ends the offers, so journals further down the list are
 * left untouched.
 */
#include "shell/unsaved_returns.h"

#include <sstream>
#include <vector>

#include "answers_notation/notation.h"
#include "platform/journal_file.h"
#include "screen/dialogue.h"
#include "screen/error_recovery.h"
#include "shell/read_back_answers.h"

namespace quill {
namespace {

constexpr int kCaptionAt = 10;
constexpr int kValueAt = 45;

// The steps of a script up to the first it cannot read: a journal cut in
// the middle of a key's name, or damaged, runs as far as it is whole.
std::vector<ScriptStep> readable_steps(std::string_view content) {
  // Braces, because with round brackets this line would declare a function instead of a stream.
  std::istringstream in{std::string(content)};
  KeyScriptReader reader(in);
  std::vector<ScriptStep> steps;
  // The steps pushed before the reader throws stay in the vector, so an unreadable key ends the
  // script there and is no error to the caller.
  try {
    while (std::optional<ScriptStep> step = reader.next()) steps.push_back(*step);
  } catch (const KeyScriptError&) {
  }
  return steps;
}

// Local time as month-day-year and a 24-hour clock, such as "03-05-1993 14:07:09": 19 characters,
// well inside the buffer. A time that cannot be converted gives an empty text, and the offer's row
// then stands without a value.
std::string moment_text(std::time_t when) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return {};
  char text[32];
  return std::string(text, std::strftime(text, sizeof text, "%m-%d-%Y %H:%M:%S", &local));
}

void value_row(Session& s, std::string_view caption, std::string_view value) {
  s.console.tab_to(kCaptionAt);
  s.console.print_text(caption);
  s.console.tab_to(kValueAt);
  s.console.print_line(value);
}

bool OfferToContinue(Session& s, const UnsavedReturn& unsaved, std::time_t last_answer) {
  s.console.clear_screen();
  s.console.print_line();
  s.console.tab_to(30);
  heading_row(s, "A RETURN WAS NOT SAVED", colour::yellow);
  s.console.print_line();
  text_row(s, std::string(s.year.product_name) + " was closed before this return was saved.", kCaptionAt);
  s.console.print_line();
  value_row(s, "Form", unsaved.form);
  value_row(s, "Its last answer", moment_text(last_answer));
  value_row(s, "Answers given", std::to_string(unsaved.answers_given));
  s.console.print_line();
  return question_row(s, "Continue this return ?  Y or N", kCaptionAt);
}

// The first UNSAVEDn.KEYS that the folder of C: does not hold yet.
std::string free_unsaved_name(Session& s) {
  FolderListing listing;
  ErrorRecovery(s, [&] { listing = s.platform.drives.list(""); });
  std::vector<std::string> names;
  for (const FolderEntry& entry : listing.entries) names.push_back(entry.name);
  // Counts up from 1 to the first name not taken, so gaps are filled: with UNSAVED1.KEYS and
  // UNSAVED3.KEYS in the folder the result is UNSAVED2.KEYS.
  for (int n = 1;; ++n) {
    std::string name = "UNSAVED" + std::to_string(n) + ".KEYS";
    if (pick_name(names, name).empty()) return name;
  }
}

// The name goes both to the save and into the file's own text, so the commands the file shows
// match what it is called. The row saying the answers are kept comes after SaveFiles, so a save
// that leaves by EscapeToMenu does not reach it.
void KeepAnswersAsFile(Session& s, const UnsavedReturn& unsaved) {
  const std::string name = free_unsaved_name(s);
  SaveFiles(s, {{name, unsaved_answers_file(unsaved.answers, name)}});
  s.console.print_line();
  text_row(s, "Its answers are kept as C:" + name, kCaptionAt);
  blank_lines(s, 2);
  press_any_key(s, s.year.prompt_continue, kCaptionAt);
}

}  // namespace

std::optional<UnsavedReturn> ReadJournal(std::string_view content) {
  AnswersRun run = RunAnswersInMemory(readable_steps(content));
  UnsavedReturn unsaved;
  unsaved.answers = std::move(run.answers);
  // The QUILL was killed during a save: the person is asked the
  // end-of-calculation menu's choice again rather than have it made unseen.
  if (!unsaved.answers.recording()) {
    // SaveReturnWith stops the recorder before it writes, so a run that got as far as a save comes
    // back not recording. Going back to the menu choice drops it; without such a choice there is
    // no point to resume from.
    const std::optional<std::size_t> choice = end_menu_choice(unsaved.answers.answers());
    if (!choice) return std::nullopt;
    unsaved.answers.resume_from(*choice);
  }
  // Counted after the menu choice is dropped, so that choice is not among the answers given. If
  // the interview starts at index 3, ten answers make seven given, and three answers or fewer make
  // no return to offer.
  const std::optional<std::size_t> first = unsaved.answers.return_from();
  if (!first || unsaved.answers.answers().size() <= *first) return std::nullopt;
  unsaved.answers_given = unsaved.answers.answers().size() - *first;
  unsaved.form = "T1 " + run.ret.return_form;
  return unsaved;
}

std::string unsaved_answers_file(const AnswerRecorder& answers, std::string_view name) {
  std::string out;
  for (const std::string& line : std::vector<std::string>{
           "QUILL: the answers of a return that was not saved, as far as they were given.",
           "Each typed answer stands on a line of its own, with the row it answered;",
           "single keys (Y or N, a menu letter, any key) take no Enter and stand in",
           "front of the next answer. To go on with the return where they stop, run,",
           "in the folder QUILL was started in,",
           "    quill " + std::string(name),
           "or add the answers still to give, then run",
           "    quill-replay " + std::string(name),
           "to compute the return; the end-of-calculation menu's choice saves it.",
       }) {
    out += script_comment(line);
    out += "\n";
  }
  return out + answers_body(answers);
}

std::optional<CorrectionPlan> OfferUnsavedReturns(Session& s) {
  AnswersJournal* journal = s.console.journal();
  if (journal == nullptr) return std::nullopt;
  for (const FoundJournal& found : JournalFile::found_in(journal->folder())) {
    // Another's file, a running QUILL's, one gone meanwhile or one that
    // cannot be read now is left as it is.
    std::optional<TakenJournal> taken = JournalFile::take(journal->folder(), found.name);
    if (!taken) continue;
    std::optional<UnsavedReturn> unsaved = ReadJournal(taken->content);
    if (!unsaved) {
      taken->file.remove();  // not one whole answer: nothing to offer
      continue;
    }
    if (OfferToContinue(s, *unsaved, taken->file.modified())) {
      // The answers are needed twice: the journal goes on with the recorder, and the plan takes
      // this copy. `taken` is moved from in the next step and must not be used after it.
      std::vector<Answer> kept = unsaved->answers.answers();
      journal->adopt(std::move(*taken), unsaved->answers);
      return CorrectionPlan::resuming(std::move(kept));
    }
    s.console.print_line();
    if (question_row(s, "Keep its answers as a file ?  Y or N", kCaptionAt)) KeepAnswersAsFile(s, *unsaved);
    // Removal comes last: if keeping the answers fails and leaves by EscapeToMenu, this line is
    // not reached and the journal is not removed here.
    taken->file.remove();
  }
  return std::nullopt;
}

}  // namespace quill
