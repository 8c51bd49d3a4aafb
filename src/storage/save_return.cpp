#include "storage/save_return.h"

#include <string>

#include "screen/dialogue.h"
#include "screen/error_recovery.h"
#include "storage/answers_file.h"
#include "storage/data_file_writer.h"

namespace quill {

void SaveReturn(Session& s) {
  const std::string answers = TakeAnswers(s);
  s.console.print_line();
  s.console.tab_to(15);
  s.console.print_text("Saving file named  > ");
  s.console.next_zone();
  s.console.print_line(s.ret.data_file_name);
  blank_lines(s, 2);
  s.console.delay(2);

  s.ret.saved_date = s.platform.clock.date_text();
  s.ret.saved_time = s.platform.clock.time_text();
  // The answers first: if they cannot be written, the earlier return and
  // its answers stay together; if the data file then fails, the answers
  // that were kept are this return's, and replaying them makes it again.
  ReplaceFile(s, answers_file_name(s.ret.data_file_name), answers);
  ReplaceFile(s, s.ret.data_file_name, write_data_file(s.ret, s.year.version_text));
}

}  // namespace quill
