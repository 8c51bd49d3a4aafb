// libFuzzer target for the answers QUILL finds on disk: any bytes as the
// journal of a return a closed QUILL did not save, read back as the
// start-up offer reads it, and as the answers file `quill FILE.KEYS` is
// given, read and checked against the data file on the drive. Whatever
// either gives to take up is then taken up in memory as the offer's Y and
// `quill FILE.KEYS` take it up: the pass run on the plan that resumes it,
// with no key of the person's. Nothing may crash or hang; the one line a
// refusal is said in is one line; the return taken up must stop where the
// person is needed, with every answer kept given again, as F2 lists them;
// and a journal's answers kept as an UNSAVEDn.KEYS must read back as a
// file of answers with as many answers.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "answers_notation/notation.h"
#include "console/correction_plan.h"
#include "console/unwind.h"
#include "platform/journal_file.h"
#include "platform/memory_drives.h"
#include "screen/session.h"
#include "scripted_run.h"
#include "shell/answers_taken_up.h"
#include "shell/main_loop.h"
#include "shell/unsaved_returns.h"
#include "year/year_parameters.h"

namespace {

void require(bool condition) {
  if (!condition) __builtin_trap();
}

bool same_answer(const quill::Answer& given, const quill::Answer& kept) {
  return given.kind == kept.kind && given.line == kept.line && given.key == kept.key;
}

// The return taken up as MainLoop takes it up, before its first menu.
void take_up(const quill::UnsavedReturn& unsaved) {
  quill::ScriptedRun run({}, /*keep_snapshots=*/false);
  quill::Platform platform{run.terminal, run.clock, run.shell, run.printer, run.drives};
  quill::Console console(run.terminal);
  quill::Session s{console, platform};
  const std::vector<quill::Answer>& kept = unsaved.answers.answers();
  bool handed_over = false;
  try {
    quill::ResetForPass(s);
    s.console.begin_correction(quill::CorrectionPlan::resuming(kept));
    s.console.arm_escape_trap();
    s.year = quill::LoadYearParameters();
    quill::RunPass(s);
  } catch (const quill::ProgramEnd& end) {
    handed_over = end.why == quill::ProgramEnd::Why::input_ended;
  } catch (const quill::EscapeToMenu&) {
  }
  require(handed_over);
  const std::vector<quill::Answer>& given = s.console.answers().answers();
  require(given.size() == kept.size());
  for (std::size_t i = 0; i < kept.size(); ++i) require(same_answer(given[i], kept[i]));
}

void check_refusal(const quill::AnswersToTakeUp& read) {
  require(read.taken.has_value() != !read.why_not.empty());
  require(read.why_not.find('\n') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  // As a journal, read as JournalFile::take reads one: as far as the zeros
  // of its room begin, no further than kLargestJournal, and only one that
  // begins as a journal does.
  const std::string journal = bytes.substr(0, std::min(bytes.find('\0'), quill::kLargestJournal));
  const std::optional<quill::UnsavedReturn> unsaved =
      quill::begins_as_journal(journal) ? quill::ReadJournal(journal) : std::nullopt;
  if (unsaved) {
    require(unsaved->form == "T1 GENERAL" || unsaved->form == "T1 SPECIAL");
    require(unsaved->answers_given > 0 && unsaved->answers_given <= unsaved->answers.answers().size());
    take_up(*unsaved);
    // Kept as a file instead, its answers read back whole.
    const std::string kept = quill::unsaved_answers_file(unsaved->answers, "UNSAVED1.KEYS");
    quill::MemoryDrives none;
    const quill::AnswersToTakeUp again = quill::ReadAnswersToTakeUp({"UNSAVED1.KEYS", kept, {}}, none);
    require(again.taken.has_value());
    require(again.taken->answers.answers().size() == unsaved->answers.answers().size());
  }

  // As an answers file named on the command line: on a drive without its
  // data file, where a stamp is taken at its word, and on one with a data
  // file of the name it is stamped for, which its checksum must match.
  quill::MemoryDrives without;
  const quill::AnswersToTakeUp read = quill::ReadAnswersToTakeUp({"FUZZ.KEYS", bytes, {}}, without);
  check_refusal(read);
  if (read.taken) take_up(*read.taken);
  quill::MemoryDrives with;
  for (char drive : {'A', 'B', 'D', 'E', 'F'}) with.add_drive(drive);
  for (const char* name : {"SMITH.TAX", "LAST.TAX", "D:SMITH.TAX"}) with.replace_file(name, "\"C:SMITH.TAX\"\r\n");
  check_refusal(quill::ReadAnswersToTakeUp({"FUZZ.KEYS", bytes, {}}, with));
  return 0;
}
