#include "shell/save_return.h"

#include <string>
#include <vector>

#include "screen/dialogue.h"
#include "screen/error_recovery.h"
#include "shell/answers_file.h"
#include "storage/data_file_writer.h"

namespace quill {

void SaveReturnWith(Session& s, const FileAlongside& alongside) {
  s.console.answers().stop();
  s.console.print_line();
  s.console.tab_to(15);
  s.console.print_text("Saving file named  > ");
  s.console.next_zone();
  s.console.print_line(s.ret.data_file_name);
  blank_lines(s, 2);
  s.console.delay(2);

  s.ret.saved_date = s.platform.clock.date_text();
  s.ret.saved_time = s.platform.clock.time_text();
  const std::string data_file_name = s.ret.data_file_name;
  std::vector<FileToSave> files;
  files.push_back({data_file_name, write_data_file(s.ret, s.year.version_text)});
  files.push_back({answers_file_name(data_file_name), TakeAnswers(s, files.front().bytes)});
  if (alongside) files.push_back(alongside(s));
  SaveFiles(s, files);
  // The files are in place: the journal of the return is no longer needed,
  // whatever follows (a printout, a signal that waited for the save).
  s.console.return_saved();
}

void SaveReturn(Session& s) { SaveReturnWith(s, {}); }

}  // namespace quill
