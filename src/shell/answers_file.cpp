/*
 * Names, stamps and checks the key script kept beside a saved return. On saving, TakeAnswers puts
 * the CRC-32 of the data file's bytes into the script's stamp; later, answers_belong computes it
 * again over a data file's bytes, and another_save_notice turns a mismatch into one line of text.
 */
#include "shell/answers_file.h"

#include "answers_notation/notation.h"
#include "platform/drives.h"
#include "storage/checksum.h"

namespace quill {

std::string answers_file_name(std::string_view data_file_name) {
  // Without a point, find gives npos and substr keeps the whole name: "LAST" gives "LAST.KEYS".
  return std::string(data_file_name.substr(0, data_file_name.find('.'))) + ".KEYS";
}

std::string answers_file_path(std::string_view answers_file_name) {
  const DriveAndName where = split_drive(answers_file_name);
  if (where.drive == 'C') return std::string(where.name);
  return std::string(1, where.drive) + "/" + std::string(where.name);
}

std::string TakeAnswers(Session& s, std::string_view data_file) {
  s.console.answers().stop();
  const std::string keys_file = answers_file_name(s.ret.data_file_name);
  const std::string run_as = answers_file_path(keys_file);
  // The end menu's choice is the last key read before saving (the drive
  // and file-name questions are typed lines); P prints after the save and
  // first waits for a key at the printer prompt.
  const bool printing = s.console.last_key() == "P";
  // Name, date and time are read from the return as it stands, so they must be set before this
  // call.
  const AnswersStamp stamp{s.ret.data_file_name, s.ret.saved_date, s.ret.saved_time, crc32(data_file)};
  return answers_script(s.console.answers(), {s.ret.data_file_name, run_as, printing, stamp});
}

AnswersBelong answers_belong(std::string_view answers, std::string_view data_file) {
  const std::optional<AnswersStamp> stamp = read_answers_stamp(answers);
  if (!stamp) return AnswersBelong::unstamped;
  // The checksum alone decides; the stamp's date and time serve only the message, so two saves
  // with identical bytes count as one.
  return stamp->data_crc == crc32(data_file) ? AnswersBelong::to_this_save : AnswersBelong::to_another_save;
}

std::string another_save_line(std::string_view answers) {
  const std::optional<AnswersStamp> stamp = read_answers_stamp(answers);
  if (!stamp) return {};
  return "These answers belong to another save of " + stamp->saved_as + ", made " + stamp->date + " " +
         stamp->time + ".";
}

std::string another_save_notice(std::string_view answers, Drives& drives) {
  const std::optional<AnswersStamp> stamp = read_answers_stamp(answers);
  if (!stamp) return {};
  std::string data_file;
  try {
    // The name comes from the stamp, so renaming the answers file does not change which data file
    // is compared.
    data_file = drives.read_file(stamp->saved_as);
  } catch (const DeviceFailure&) {
    return {};  // nothing there to replay over
  }
  return answers_belong(answers, data_file) == AnswersBelong::to_another_save ? another_save_line(answers)
                                                                                : std::string();
}

}  // namespace quill
