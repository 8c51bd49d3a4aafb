#include "shell/answers_taken_up.h"

#include <filesystem>

#include "answers_notation/notation.h"
#include "platform/device_failure.h"
#include "platform/folder_drives.h"
#include "screen/dialogue.h"
#include "screen/error_recovery.h"
#include "shell/answers_file.h"
#include "text_mode/visible_text.h"

namespace quill {

GivenAnswers ReadGivenAnswers(const std::string& path) {
  GivenAnswers given{visible_text(path), {}, {}};
  // The folder's drive C: reads the file by its name alone: a plain file,
  // bounded, never a pipe waited on, after a killed save of it is settled.
  std::error_code unknown;
  if (std::filesystem::is_directory(path, unknown)) {
    given.unreadable = "it is a folder, not a file";
    return given;
  }
  const std::filesystem::path where(path);
  FolderDrives folder(where.has_parent_path() ? where.parent_path().string() : ".");
  try {
    given.content = folder.read_file("C:" + where.filename().string());
  } catch (const DeviceFailure& failure) {
    given.unreadable = failure.cause.empty() ? "it cannot be read" : failure.cause;
  }
  return given;
}

AnswersToTakeUp ReadAnswersToTakeUp(const GivenAnswers& given, Drives& drives) {
  AnswersToTakeUp out;
  if (!given.unreadable.empty()) {
    out.why_not = given.name + " cannot be read: " + given.unreadable;
    return out;
  }
  // A key it cannot read is no answer cut short, as in a journal, but a
  // file that is not one of answers.
  try {
    (void)parse_key_script(given.content);
  } catch (const KeyScriptError& error) {
    out.why_not = given.name + " is not a file of answers: " + error.what();
    return out;
  }
  // Stamped for another save of its data file than the one on the drive:
  // the return it gives is not the one saved there.
  if (std::string notice = another_save_notice(given.content, drives); !notice.empty()) {
    out.why_not = std::move(notice);
    return out;
  }
  out.taken = ReadJournal(given.content);
  if (!out.taken) out.why_not = given.name + " holds no answers of a return";
  return out;
}

std::optional<CorrectionPlan> TakeUpGivenAnswers(Session& s, const GivenAnswers& given) {
  AnswersToTakeUp read = ReadAnswersToTakeUp(given, s.platform.drives);
  if (read.taken) return CorrectionPlan::resuming(read.taken->answers.answers());
  s.console.clear_screen();
  s.console.print_line();
  s.console.sound(60, 6);
  text_row(s, shown_in_one_row(read.why_not), 2);
  blank_lines(s, 2);
  press_any_key(s, s.year.prompt_continue, 2);
  return std::nullopt;
}

}  // namespace quill
