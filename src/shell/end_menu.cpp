#include "shell/end_menu.h"

#include "both_forms/gst_credit_check.h"
#include "console/unwind.h"
#include "screen/dialogue.h"
#include "shell/file_names.h"
#include "shell/print_runs.h"
#include "shell/save_return.h"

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
  text_row(s, "Press F2 to see the answers given and correct one", 14);
}

// The choice carried out up to the save's success. Esc at the drive or
// name question, Esc at a save's error screen and a save failure no retry
// mends all leave it by EscapeToMenu.
void SaveAsChosen(Session& s, const std::string& choice) {
  // The person has asked for the return to be kept: a window closed from
  // here on, once the name's line is ended, waits for the save (a key read
  // before then still ends the program at once).
  s.console.begin_save();
  if (choice == "M") {
    // No drive in front: the current folder, whatever the data drive is.
    s.ret.data_file_name = "LAST.TAX";
    SaveReturn(s);
    return;
  }
  AskFileName(s);
  if (choice == "T") {
    SaveReturnAndTextFile(s);
  } else {
    SaveReturn(s);
  }
}

}  // namespace

void EndMenu(Session& s) {
  GstCreditCheck(s);
  s.console.sound(2000, 1);
  const std::size_t answers_before_choice = s.console.answers().answers().size();
  for (;;) {
    ShowChoices(s);
    s.console.at_end_of_calculation();
    const std::string choice = choose_letter(s, "SPTM");
    s.console.end_interview();  // saving and printing are no questions of the return
    // A save that does not succeed costs nothing: the return goes back to
    // the choice as it was, and the answers of this attempt are forgotten.
    // The drive goes back too: Enter at the next save's drive question then
    // keeps the drive that was in use, not the one that failed (a typo such
    // as "-" is no drive at all).
    const TaxReturn before = s.ret;
    const std::string drive_before = s.data_drive;
    try {
      SaveAsChosen(s, choice);
    } catch (const EscapeToMenu&) {
      s.console.end_save();
      s.ret = before;
      s.data_drive = drive_before;
      s.console.answers().resume_from(answers_before_choice);
      s.console.resume_interview();
      s.console.clear_screen();
      continue;
    }
    // The return is saved: a window closed or a SIGTERM during the save
    // ends the program at the next screen write, whatever the flow still
    // does with a saved return before it, and before a printout begins; a
    // printout abandoned from here loses only the printout.
    s.console.end_save();
    if (choice == "P") PrinterRun(s);
    return;
  }
}

}  // namespace quill
