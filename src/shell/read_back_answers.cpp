#include "shell/read_back_answers.h"

#include <optional>

#include "console/unwind.h"
#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/memory_drives.h"
#include "platform/memory_printer.h"
#include "platform/scripted_terminal.h"
#include "shell/main_loop.h"
#include "storage/data_file_reader.h"
#include "storage/data_file_writer.h"

namespace quill {
namespace {

// The return the re-run saved, as its data file holds it: what a printout
// after the save sets (the channel it went to, a text file's name) is no
// part of it. Empty when it saved no one return.
std::optional<TaxReturn> saved_by_rerun(const MemoryDrives& drives, std::string_view version) {
  std::optional<TaxReturn> saved;
  for (char drive = 'A'; drive <= 'F'; ++drive) {
    const auto* files = drives.files(drive);
    if (files == nullptr) continue;
    for (const auto& [name, bytes] : *files) {
      if (!name.ends_with(".TAX")) continue;
      if (saved) return std::nullopt;
      TaxReturn ret;
      if (read_data_file(bytes, version, ret).outcome != DataFileOutcome::read) return std::nullopt;
      saved = std::move(ret);
    }
  }
  return saved;
}

// The return as the data file holds it, whenever and under whatever name
// it was saved.
std::string as_filed(TaxReturn ret, const TaxReturn& moment_of, std::string_view version) {
  ret.saved_date = moment_of.saved_date;
  ret.saved_time = moment_of.saved_time;
  ret.data_file_name = moment_of.data_file_name;
  return write_data_file(ret, version);
}

}  // namespace

AnswersRun RunAnswersInMemory(std::vector<ScriptStep> steps) {
  ScriptedTerminal terminal(std::move(steps), false);
  FixedClock clock;
  NoShell shell;
  MemoryPrinter printer;
  MemoryDrives drives;
  // Every drive a return may have been saved on is there.
  for (char drive : {'A', 'B', 'D', 'E', 'F'}) drives.add_drive(drive);
  Platform platform{terminal, clock, shell, printer, drives};
  Console console(terminal);
  Session s{console, platform};
  AnswersRun run;
  try {
    StartUp(s);
    ResetForPass(s);
    s.console.arm_escape_trap();
    s.year = LoadYearParameters();
    RunPass(s);
    run.pass_ended = true;
  } catch (const EscapeToMenu&) {
  } catch (const ProgramEnd&) {
  } catch (const Correction&) {
  }
  run.answers = s.console.answers();
  run.ret = s.ret;
  run.version = s.year.version_text;
  run.saved = saved_by_rerun(drives, run.version);
  return run;
}

std::optional<std::size_t> end_menu_choice(const std::vector<Answer>& answers) {
  std::size_t choice = answers.size();
  while (choice > 0 && answers[choice - 1].kind != Answer::Kind::key) --choice;
  if (choice <= 1) return std::nullopt;
  return choice - 1;
}

SavedAnswers ReadBackSavedAnswers(std::string_view keys, const TaxReturn& saved) {
  SavedAnswers out;
  std::vector<ScriptStep> steps;
  try {
    steps = parse_key_script(keys);
  } catch (const KeyScriptError&) {
    return out;
  }
  AnswersRun run = RunAnswersInMemory(std::move(steps));
  if (!run.pass_ended) return out;
  // A return was saved: the recorder stopped at the save, the last key it
  // kept being the end menu's choice (the name of the file is typed).
  const std::vector<Answer>& answers = run.answers.answers();
  if (run.answers.recording()) return out;
  const std::optional<std::size_t> choice = end_menu_choice(answers);
  if (!choice || !run.saved) return out;
  if (as_filed(*run.saved, saved, run.version) != as_filed(saved, saved, run.version)) {
    out.outcome = SavedAnswers::Outcome::another_return;
    return out;
  }
  out.outcome = SavedAnswers::Outcome::read;
  out.answers.assign(answers.begin(), answers.begin() + static_cast<std::ptrdiff_t>(*choice));
  out.end_menu = {Answer::Kind::key, answers[*choice].question};
  out.worked_out = std::move(run.ret);
  return out;
}

}  // namespace quill
