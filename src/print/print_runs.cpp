/*
 * Sends a return's pages either to the printer, after a prompt and a key, or into a string that
 * becomes a text file. Both ways set output_channel, open a channel, let PrintReturnForm write
 * through a LineBuilder, and close the channel last. The two text-file runs share TextPrintout,
 * which also changes data_file_name in the session.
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
  // When ShowSystemError returns, the printout goes on; for a failure that allows no retry it
  // throws EscapeToMenu, which leaves this run before close().
  OutputChannel channel(s.platform.printer, [&s](const DeviceFailure& failure) { ShowSystemError(s, failure); });
  c.print_line();
  text_row(s, "PLEASE TURN YOUR PRINTER ON, THEN PRESS ANY KEY TO CONTINUE", 12);
  c.wait_key();
  blank_lines(s, 2);
  text_row(s, "UNNECESSARY PAGES WILL NOT BE PRINTED", 22);
  blank_lines(s, 2);
  text_row(s, "PRINTING T1 " + s.ret.return_form + " FORM", 28);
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

}  // namespace

std::string TextPrintout(Session& s, FormRule rule) {
  std::string& name = s.ret.data_file_name;
  // Cut at the first dot: "SMITH.DAT" becomes "SMITH.TXT", and a name without a dot is kept whole.
  // This comes before the pages are built, since they print the name.
  name = name.substr(0, name.find('.')) + ".TXT";
  s.ret.output_channel = static_cast<float>(OutputChannel::Kind::text_file);
  std::string printout;
  OutputChannel channel([&printout](std::string_view text) { printout = text; });
  LineBuilder out(channel);
  PrintReturnForm(s, out, rule);
  channel.close();
  return printout;
}

std::string TextFilePrintout(Session& s) {
  Console& c = s.console;
  // From row 10 this goes to row 7; from row 2 it stops at row 1.
  c.locate(std::max(1, c.cursor_row() - 3), 15);
  const std::string& name = s.ret.data_file_name;
  saving_line(s, name.substr(0, name.find('.')) + ".TXT");
  c.delay(3);
  return TextPrintout(s, FormRule::general_or_special);
}

void TextFileRun(Session& s, std::string_view file) {
  s.console.print_line();
  s.console.tab_to(15);
  saving_line(s, file);
  s.console.delay(3);
  // Built before the error handler starts, so a retry writes the same bytes again without
  // rebuilding the pages.
  const std::string printout = TextPrintout(s, FormRule::exactly);
  ErrorRecovery(s, [&] { s.platform.drives.replace_file(file, printout); });
}

}  // namespace quill
