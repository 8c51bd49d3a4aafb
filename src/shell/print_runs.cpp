/*
 * Turns a finished return into its printout, either line by line to the printer or as text that is
 * saved as a file. PrinterRun streams through an OutputChannel, while the two text routes share
 * saving_line, name_text_file and TextPrintout. Both text routes rename s.ret.data_file_name
 * before making the printout, since the pages take their heading from it, and the name stays
 * changed afterwards.
 */
#include "shell/print_runs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "print/output_channel.h"
#include "screen/dialogue.h"
#include "screen/error_recovery.h"
#include "shell/save_return.h"

namespace quill {

void PrinterRun(Session& s, FormRule rule) {
  Console& c = s.console;
  s.ret.output_channel = static_cast<float>(OutputChannel::Kind::printer);
  // The handler holds s by reference, which is sound because the channel ends with this function.
  OutputChannel channel(s.platform.printer, [&s](const DeviceFailure& failure) { ShowSystemError(s, failure); });
  c.print_line();
  text_row(s, "PLEASE TURN YOUR PRINTER ON, THEN PRESS ANY KEY TO CONTINUE", 12);
  c.wait_key();
  blank_lines(s, 2);
  text_row(s, "UNNECESSARY PAGES WILL NOT BE PRINTED", 22);
  blank_lines(s, 2);
  text_row(s, "PRINTING T1 " + s.ret.return_form + " FORM", 28);
  // Set before PrintReturnForm, which runs with the flag on.
  s.ret.show_print_progress = 1;
  LineBuilder out(channel);
  PrintReturnForm(s, out, rule);
  c.show_now();  // "PRINTING" and the progress lines stay up while the job is handed over
  channel.close();
}

namespace {

void saving_line(Session& s, std::string_view file) {
  s.console.print_text("Saving file named  > ");
  s.console.next_zone();
  s.console.print_line(file);
}

// The printout's pages are headed with the name of the text file: the
// data file's up to its point, then .TXT.
void name_text_file(TaxReturn& r) {
  std::string& name = r.data_file_name;
  // "C:SMITH.TAX" becomes "C:SMITH.TXT". With no point the whole name is kept, and a second call
  // changes nothing.
  name = name.substr(0, name.find('.')) + ".TXT";
}

FileToSave TextFileAlongside(Session& s) {
  Console& c = s.console;
  // Held at row 1 at the least: from row 2, three up would be -1.
  c.locate(std::max(1, c.cursor_row() - 3), 15);
  name_text_file(s.ret);
  saving_line(s, s.ret.data_file_name);
  c.delay(3);
  std::string printout = TextPrintout(s, FormRule::general_or_special);
  return {s.ret.data_file_name, std::move(printout)};
}

}  // namespace

// The function is passed, not called, so SaveReturnWith decides when the rename happens.
void SaveReturnAndTextFile(Session& s) { SaveReturnWith(s, TextFileAlongside); }

void TextFileRun(Session& s, std::string_view file) {
  s.console.print_line();
  s.console.tab_to(15);
  saving_line(s, file);
  s.console.delay(3);
  // `file` must not be a view of data_file_name, which is reassigned here while `file` is still
  // needed below.
  name_text_file(s.ret);
  const std::string printout = TextPrintout(s, FormRule::exactly);
  SaveFiles(s, {{std::string(file), printout}}, StepKind::any);
}

}  // namespace quill
