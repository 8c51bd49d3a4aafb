/*
 * Runs a printout from start to finish: records the channel kind in the return, opens the channel,
 * prints the pages the form text calls for, and closes the channel, without which a file would get
 * nothing.
 */
#include "print/print_runs.h"

#include <algorithm>
#include <string>

#include "print/general_print.h"
#include "print/output_channel.h"
#include "print/special_print.h"
#include "screen/dialogue.h"
#include "screen/error_recovery.h"

namespace quill {

// An unknown form text prints as a Special under general_or_special and prints nothing under
// exactly.
void PrintReturnForm(Session& s, LineBuilder& out, FormRule rule) {
  const std::string& form = s.ret.return_form;
  if (form == "GENERAL") {
    GeneralPrint(s, out);
  } else if (form == "SPECIAL" || rule == FormRule::general_or_special) {
    SpecialPrint(s, out);
  }
}

void PrinterRun(Session& s, FormRule rule) {
  Console& c = s.console;
  s.ret.output_channel = static_cast<float>(OutputChannel::Kind::printer);
  OutputChannel channel(s.platform.printer, [&s](const DeviceFailure& failure) { ShowSystemError(s, failure); });
  c.print_line();
  text_row(s, "PLEASE TURN YOUR PRINTER ON, THEN PRESS ANY KEY TO CONTINUE", 12);
  c.wait_key();
  blank_lines(s, 2);
  text_row(s, "UNNECESSARY PAGES WILL NOT BE PRINTED", 22);
  blank_lines(s, 2);
  text_row(s, "PRINTING T1 " + s.ret.return_form + " FORM", 28);
  // Must be set before the pages are printed, since progress_line stays silent without it.
  s.ret.show_print_progress = 1;
  LineBuilder out(channel);
  PrintReturnForm(s, out, rule);
  c.show_now();  // "PRINTING" and the progress lines stay up while the job is handed over
  channel.close();
}

std::string TextFilePrintout(Session& s) {
  Console& c = s.console;
  std::string& name = s.ret.data_file_name;
  // Cuts at the first dot: "A.B.C" becomes "A.TXT", and a name without a dot just gains the
  // ending.
  name = name.substr(0, name.find('.')) + ".TXT";
  c.locate(std::max(1, c.cursor_row() - 3), 15);
  c.print_text("Saving file named  > ");
  c.next_zone();
  c.print_line(name);
  c.delay(3);

  s.ret.output_channel = static_cast<float>(OutputChannel::Kind::text_file);
  std::string printout;
  // Runs only inside close(), so printout stays empty until then.
  OutputChannel channel([&printout](std::string_view text) { printout = text; });
  LineBuilder out(channel);
  PrintReturnForm(s, out, FormRule::general_or_special);
  channel.close();
  return printout;
}

}  // namespace quill
