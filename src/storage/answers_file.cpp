#include "storage/answers_file.h"

#include "console/answers_script.h"
#include "platform/drives.h"

namespace quill {

// Without a point, find gives npos and substr keeps the whole name, so "LAST" gives "LAST.KEYS".
std::string answers_file_name(std::string_view data_file_name) {
  return std::string(data_file_name.substr(0, data_file_name.find('.'))) + ".KEYS";
}

std::string answers_file_path(std::string_view answers_file_name) {
  const DriveAndName where = split_drive(answers_file_name);
  if (where.drive == 'C') return std::string(where.name);
  return std::string(1, where.drive) + "/" + std::string(where.name);
}

std::string TakeAnswers(Session& s) {
  s.console.answers().stop();
  const std::string keys_file = answers_file_name(s.ret.data_file_name);
  const std::string run_as = answers_file_path(keys_file);
  // The end menu's choice is the last key read before saving (the drive
  // and file-name questions are typed lines); P prints after the save and
  // first waits for a key at the printer prompt.
  const bool printing = s.console.last_key() == "P";
  return answers_script(s.console.answers(), {s.ret.data_file_name, run_as, printing});
}

}  // namespace quill
