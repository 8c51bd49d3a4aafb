#include "shell/save_return.h"

#include <string>
#include <vector>

#include "screen/dialogue.h"
#include "screen/error_recovery.h"
#include "shell/answers_file.h"
#include "shell/print_runs.h"
#include "storage/data_file_writer.h"

namespace quill {

namespace {

enum class SaveWith { data_only, text_file };

void Save(Session& s, SaveWith with) {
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
  if (with == SaveWith::text_file) {
    std::string printout = TextFilePrintout(s);
    files.push_back({s.ret.data_file_name, std::move(printout)});
  }
  SaveFiles(s, files);
  // The files are in place: the journal of the return is no longer needed,
  // whatever follows (a printout, a signal that waited for the save).
  s.console.return_saved();
}

}  // namespace

void SaveReturn(Session& s) { Save(s, SaveWith::data_only); }

void SaveReturnAndTextFile(Session& s) { Save(s, SaveWith::text_file); }

}  // namespace quill
