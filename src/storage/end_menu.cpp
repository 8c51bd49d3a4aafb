#include "storage/end_menu.h"

#include "print/print_runs.h"
#include "screen/dialogue.h"
#include "special/gst_credit_check.h"
#include "storage/file_names.h"
#include "storage/save_return.h"

namespace quill {
namespace {

void ShowChoices(Session& s) {
  s.console.print_line();
  text_row(s, "End of calculations", 6);
  s.console.print_line();
  s.console.tab_to(6);
  s.console.print_text("Please select       ");
  menu_line(s, 26, "S", ">   SAVE data to disk");
  menu_line(s, 26, "P", ">   Save to disk then PRINT");
  menu_line(s, 26, "T", ">   Save data to disk as a TEXT file");
  menu_line(s, 26, "M", ">   MAIN MENU (saves data as LAST.TAX)");
  s.console.print_line();
  text_row(s, "All selections will also return you to the Main Menu", 14);
}

}  // namespace

void EndMenu(Session& s) {
  GstCreditCheck(s);
  s.console.sound(2000, 1);
  ShowChoices(s);

  const std::string choice = choose_letter(s, "SPTM");
  s.console.end_interview();  // saving and printing are no questions of the return
  if (choice == "M") {
    // No drive in front: the current folder, whatever the data drive is.
    s.ret.data_file_name = "LAST.TAX";
    SaveReturn(s);
    return;
  }
  AskFileName(s);
  SaveReturn(s);
  if (choice == "P") {
    PrinterRun(s);
  } else if (choice == "T") {
    TextFileRun(s);
  }
}

}  // namespace quill
