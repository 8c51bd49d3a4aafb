// Printing a saved return as the user meets it: the printer prompt and
// notices, the progress lines, printer faults with their error screens and
// retry, Esc, and the text file beside the data file.

#include <gtest/gtest.h>

#include "golden.h"
#include "harness.h"
#include "print/general_print.h"
#include "printout.h"
#include "scripted_run.h"
#include "shell/end_menu.h"
#include "shell/print_runs.h"
#include "shell/retrieve_return.h"
#include "shell/save_return.h"
#include "storage/data_file_writer.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::line_with;
using testing::printout_of;
using testing::row_of;
using testing::StepHarness;
using Ending = StepHarness::Ending;

// A finished return of the General form with a Schedule 1 page.
void fill(TaxReturn& r) {
  r.return_form = "GENERAL";
  // The drive letter matters as well as the name: the tests below look for this return's files
  // among those of drive C.
  r.data_file_name = "C:HUSBAND.TAX";
  r.saved_date = "04-30-1993";
  r.saved_time = "12:00:00";
  r.line101 = 35210.37;
  r.line150 = 35210.37;
  r.sched1_done = 1;
}

// What the printout of the filled return holds, made apart.
std::string expected_printout() {
  // The pages come straight from GeneralPrint on a harness of its own, with no PrinterRun and so
  // no prompt, which is why the key script is empty. The harness under test keeps its own return
  // and printer untouched.
  StepHarness h("");
  fill(h.ret());
  return printout_of(h.session(), GeneralPrint);
}

// How many times the error screen showed `message`, over all the screens.
int times_shown(const StepHarness& h, std::string_view message) {
  // Counts screens, not separate faults: a message still standing at two answered snapshots counts
  // twice. find_row gives 0 when the text is nowhere on the screen, so rows count from 1.
  int shown = 0;
  for (const auto& shot : h.terminal().snapshots())
    if (find_row(shot.screen, message) != 0 && shot.answer != "") ++shown;
  return shown;
}

TEST(PrinterRun, PromptsForThePrinterThenPrintsWithItsProgressLines) {
  // The one key answers the prompt to turn the printer on; a run without faults asks for no other.
  StepHarness h("x");
  fill(h.ret());
  ASSERT_EQ(h.run([](Session& s) { PrinterRun(s); }), Ending::returned);

  const Screen* prompt = h.seen_showing("PLEASE TURN YOUR PRINTER ON");
  // seen_showing gives null when no screen held the text, so the test stops here before the
  // pointer is used.
  ASSERT_NE(prompt, nullptr);
  const int row = find_row(*prompt, "PLEASE TURN YOUR PRINTER ON");
  EXPECT_EQ(row_of(*prompt, row), line_with("", {{12, "PLEASE TURN YOUR PRINTER ON, THEN PRESS ANY KEY TO CONTINUE"}}));

  // The rows below are measured from the prompt and the notice, not from the top of the screen.
  // With the prompt on row 10, the notice would stand on 13 and the three progress lines on 16, 17
  // and 18.
  const Screen& after = h.screen();
  const int notice = find_row(after, "UNNECESSARY PAGES");
  EXPECT_EQ(notice, find_row(after, "PLEASE TURN YOUR PRINTER ON") + 3);
  EXPECT_EQ(row_of(after, notice), line_with("", {{22, "UNNECESSARY PAGES WILL NOT BE PRINTED"}}));
  EXPECT_EQ(row_of(after, notice + 3), line_with("", {{28, "PRINTING T1 GENERAL FORM"}}));
  EXPECT_EQ(row_of(after, notice + 4), line_with("", {{27, "PRINTING ONTARIO INCOME TAX"}}));
  EXPECT_EQ(row_of(after, notice + 5), line_with("", {{31, "PRINTING SCHEDULE 1"}}));

  ASSERT_EQ(h.printer().jobs().size(), 1u);
  EXPECT_EQ(h.printer().jobs()[0], expected_printout());
  // The run leaves its mark in the return: channel 2 after printing, where the text file run
  // further down leaves 3.
  EXPECT_EQ(h.ret().output_channel, 2);
  EXPECT_EQ(h.ret().show_print_progress, 1);
}

// The screen at the end of a run can't tell whether the progress lines came before or after the
// job was handed over, so this printer takes its copy of the screen inside finish_job.
TEST(PrinterRun, TheTerminalShowsThePrintingLinesWhileTheJobIsHandedOver) {
  // A printer that notes what the terminal showed as the job went.
  struct Watching final : Printer {
    explicit Watching(const ScriptedTerminal& t) : terminal(t) {}
    void start_job() override {}
    PrinterFault write(std::string_view) override { return PrinterFault::none; }
    PrinterFault finish_job() override {
      // A copy, not a reference: the terminal may go on changing after this call, and the test
      // reads the picture once the run is over.
      shown = terminal.screen();
      return PrinterFault::none;
    }
    const ScriptedTerminal& terminal;
    Screen shown;
  };
  // Put together by hand because the run needs the printer above. The terminal comes before the
  // printer, which keeps a reference to it, and so also outlives it.
  ScriptedTerminal terminal(parse_key_script("x"));
  Watching printer(terminal);
  FixedClock clock;
  NoShell shell;
  MemoryDrives drives;
  Platform platform{terminal, clock, shell, printer, drives};
  Console console(terminal);
  Session s{console, platform};
  fill(s.ret);
  PrinterRun(s);
  EXPECT_NE(find_row(printer.shown, "PRINTING T1 GENERAL FORM"), 0);
  EXPECT_NE(find_row(printer.shown, "PRINTING SCHEDULE 1"), 0);
}

TEST(PrinterRun, OutOfPaperShowsThePrinterScreenAndAfterAKeyTheLineGoesAgain) {
  // Out of paper at line 100 (on page 2), twice: two screens, two keys.
  StepHarness h("xyz");
  // Of the three keys, x answers the prompt, and y and z one fault screen each.
  fill(h.ret());
  h.printer().fail_at_line(100, PrinterFault::out_of_paper, 2);
  ASSERT_EQ(h.run([](Session& s) { PrinterRun(s); }), Ending::returned);
  EXPECT_EQ(times_shown(h, "A FAULT HAS BEEN DETECTED WITH YOUR PRINTER"), 2);
  const Screen* fault = h.seen_showing("A FAULT HAS BEEN DETECTED WITH YOUR PRINTER");
  ASSERT_NE(fault, nullptr);
  EXPECT_NE(find_row(*fault, "SYSTEM ERROR"), 0);
  ASSERT_EQ(h.printer().jobs().size(), 1u);
  EXPECT_EQ(h.printer().jobs()[0], expected_printout());
  const auto lines = testing::lines_of(expected_printout());
  // Only the refused line is sent again, not its page or the whole job. Two refusals add two
  // attempts: a printout of 300 lines would take 302. The equal text above shows that no line was
  // printed twice or lost.
  EXPECT_EQ(h.printer().write_attempts(), static_cast<int>(lines.size()) + 2);
}

TEST(PrinterRun, AJobThePrintSystemRefusesIsAnIoFaultAndIsHandedOverAgain) {
  StepHarness h("xy");
  fill(h.ret());
  // Here every line has been taken and the fault comes only at the handover. The refused job must
  // not count among the jobs, so the second handover leaves exactly one, with the full text.
  h.printer().fail_at_finish(PrinterFault::io_fault, 1, "lp: The printer or class does not exist.");
  ASSERT_EQ(h.run([](Session& s) { PrinterRun(s); }), Ending::returned);
  const Screen* seen = h.seen_showing("AN I/O FAULT HAS OCCURRED.  PLEASE MAKE SURE YOUR PRINTER IS ON");
  ASSERT_NE(seen, nullptr);
  // The print system's own words are shown along with the general message, so the user can see why
  // the job was refused.
  EXPECT_EQ(testing::cause_line(*seen), "lp: The printer or class does not exist.");
  ASSERT_EQ(h.printer().jobs().size(), 1u);
  EXPECT_EQ(h.printer().jobs()[0], expected_printout());
}

TEST(PrinterRun, EscAbandonsOnlyThePrintoutAndATimeOutGoesBackToTheMenu) {
  struct Case {
    const char* keys;
    bool times_out;
  };
  for (const Case c : {Case{"<Esc>", false}, Case{"x<Esc>", false}, Case{"xy", true}}) {
    StepHarness h(c.keys);
    fill(h.ret());
    // A marker text rather than a real data file: it only has to come through unchanged.
    h.drives().files_of('C')["HUSBAND.TAX"] = "saved";
    h.printer().fail_at_line(30, c.times_out ? PrinterFault::timed_out : PrinterFault::out_of_paper);
    EXPECT_EQ(h.run([](Session& s) { PrinterRun(s); }), Ending::escaped) << c.keys;
    EXPECT_TRUE(h.printer().jobs().empty()) << c.keys;
    EXPECT_EQ(h.drives().files_of('C').at("HUSBAND.TAX"), "saved");
    EXPECT_EQ(h.seen_showing("FAULT OF UNKNOWN ORIGIN") != nullptr, c.times_out) << c.keys;
  }
}

TEST(TextFilePrintout, IsSavedBesideTheDataFileAndRenamesTheSavingLine) {
  StepHarness h("");
  fill(h.ret());
  // Starts at 0 so that the check for PRINTING below shows that the text file run puts up no
  // progress lines.
  h.ret().show_print_progress = 0;
  ASSERT_EQ(h.run(SaveReturnAndTextFile), Ending::returned);
  const auto& files = h.drives().files_of('C');
  ASSERT_TRUE(files.contains("HUSBAND.TAX"));
  ASSERT_TRUE(files.contains("HUSBAND.TXT"));
  StepHarness printed("");
  // Copied after the run, because the run changes the return. Made from a freshly filled one, the
  // banner would name the .TAX file and the texts would differ.
  printed.ret() = h.ret();
  const std::string expected = printout_of(printed.session(), GeneralPrint);
  EXPECT_EQ(files.at("HUSBAND.TXT"), expected);
  EXPECT_NE(expected.find("C:HUSBAND.TXT"), std::string::npos) << "the banner names the .TXT file";

  const Screen& screen = h.screen();
  const int row = find_row(screen, "Saving file named");
  EXPECT_EQ(row_of(screen, row), line_with("", {{15, "Saving file named  > "}, {43, "C:HUSBAND.TXT"}}));
  // The .TXT name takes the place of the .TAX name on the same row, so the old one may be nowhere
  // on the screen.
  EXPECT_EQ(find_row(screen, "HUSBAND.TAX"), 0);
  EXPECT_EQ(find_row(screen, "PRINTING"), 0);
  ASSERT_EQ(h.terminal().pauses().size(), 2u);
  EXPECT_EQ(h.terminal().pauses()[1].seconds, 3);
  EXPECT_EQ(h.ret().output_channel, 3);
}

// The text file is part of the save: when it cannot be written, none of
// the three files of the save is, and the earlier ones stay together.
TEST(TextFilePrintout, AFullDiskKeepsTheEarlierFilesOfTheName) {
  StepHarness h("x");
  fill(h.ret());
  auto& files = h.drives().files_of('C');
  files["HUSBAND.TAX"] = "last year's return";
  files["HUSBAND.KEYS"] = "last year's answers";
  files["HUSBAND.TXT"] = "last year's printout";
  // The whole set of files is compared later, so a leftover under some other name would fail the
  // test as surely as a changed text.
  const auto before = files;
  h.drives().set_space(8000);
  EXPECT_EQ(h.run(SaveReturnAndTextFile), Ending::escaped);
  EXPECT_EQ(h.drives().files_of('C'), before);
  EXPECT_NE(h.seen_showing("DISK IS FULL"), nullptr);
}

TEST(EndMenu, PSavesThenPrintsAndTSavesThenWritesTheTextFile) {
  const auto finished = [](StepHarness& h) {
    fill(h.ret());
    // With no name in the return, the menu's save asks for one, which the key scripts type as
    // "husband"; it comes out in capitals with the drive in front.
    h.ret().data_file_name.clear();
    h.ret().family_net_income = 44000;  // the GST screen asks nothing
  };
  // p chooses printing, the name and Enter answer the save, and x answers the printer prompt. The
  // t run below needs no such last key.
  StepHarness printed("p\nhusband\nx");
  finished(printed);
  ASSERT_EQ(printed.run(EndMenu), Ending::returned);
  EXPECT_TRUE(printed.drives().files_of('C').contains("HUSBAND.TAX"));
  ASSERT_EQ(printed.printer().jobs().size(), 1u);
  EXPECT_EQ(testing::lines_of(printed.printer().jobs()[0])[0],
            line_with("C:HUSBAND.TAX", {{37, "04-30-1993"}, {70, "12:00:00"}}));
  EXPECT_NE(find_row(printed.screen(), "PRINTING T1 GENERAL FORM"), 0);

  StepHarness text("t\nhusband\n");
  finished(text);
  ASSERT_EQ(text.run(EndMenu), Ending::returned);
  const auto& files = text.drives().files_of('C');
  ASSERT_TRUE(files.contains("HUSBAND.TAX") && files.contains("HUSBAND.TXT"));
  // 13 is the length of "C:HUSBAND.TXT", the start of the banner line.
  EXPECT_EQ(files.at("HUSBAND.TXT").substr(0, 13), "C:HUSBAND.TXT");
  EXPECT_EQ(find_row(text.screen(), "PRINTER"), 0);
  EXPECT_TRUE(text.printer().jobs().empty());
}

TEST(RetrieveReturn, PAtTheSummaryPrintsTheFileAgainUnderItsOwnName) {
  // A file saved as C:JOHN.TAX and copied to D:MARY.TAX keeps its name.
  TaxReturn saved;
  fill(saved);
  saved.data_file_name = "C:JOHN.TAX";
  saved.saved_date = "03-15-1993";
  saved.saved_time = "20:41:07";
  // The drive, the name of the file, p at the summary, then x for the printer prompt.
  StepHarness h("d\nmary\npx");
  h.drives().add_drive('D');
  h.drives().files_of('D')["MARY.TAX"] = write_data_file(saved, "VERSION 92.2");
  ASSERT_EQ(h.run(RetrieveReturn), Ending::returned);
  ASSERT_EQ(h.printer().jobs().size(), 1u);
  const auto lines = testing::lines_of(h.printer().jobs()[0]);
  EXPECT_EQ(lines[0], line_with("C:JOHN.TAX", {{37, "03-15-1993"}, {70, "20:41:07"}}));
  // Each form feed stands on a line of its own, so counting those lines counts the page ends.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 6);
  EXPECT_NE(find_row(h.screen(), "PRINTING SCHEDULE 1"), 0);
  EXPECT_EQ(h.drives().files_of('D').size(), 1u) << "a retrieved return is never saved again";

  // A form text that is neither form prints no pages.
  saved.return_form = "OTHER";
  StepHarness other("d\nmary\npx");
  other.drives().add_drive('D');
  other.drives().files_of('D')["MARY.TAX"] = write_data_file(saved, "VERSION 92.2");
  ASSERT_EQ(other.run(RetrieveReturn), Ending::returned);
  // The job is still started and handed over, only with no text in it.
  ASSERT_EQ(other.printer().jobs().size(), 1u);
  EXPECT_EQ(other.printer().jobs()[0], "");
}

// T at the summary writes the printout the end menu's T wrote when the
// return was saved, beside the file retrieved; the data file stays as it is.
TEST(RetrieveReturn, TAtTheSummaryWritesThePrintoutOfTheEndMenusT) {
  const struct {
    const char* example;
    const char* ending;  // the example's last keys, replaced by T
    const char* name;    // the name it is saved under
  } cases[] = {
      {"general_full.keys", "xm\n", "FULL"},
      {"special_full.keys", "t\nSMITH\n", "SMITH"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    std::string keys = testing::example(c.example);
    // The cut below goes by length alone, so the script must really end on these keys; a changed
    // example stops the test here.
    ASSERT_TRUE(keys.ends_with(c.ending));
    keys.resize(keys.size() - std::string_view(c.ending).size());
    // The x belongs to the keys before the menu choice and is put back: "xm" and Enter become
    // "xt", Enter, "FULL", Enter. For SMITH the same keys are cut and typed again. The string_view
    // makes this compare the text, not the pointers.
    if (std::string_view(c.ending) == "xm\n") keys += "x";
    auto typed = RunScript(keys + "t\n" + c.name + "\n");
    // A reference into what the run holds, so typed has to stay alive as long as saved is read.
    const auto& saved = *typed->drives.files('C');
    const std::string name = c.name;
    ASSERT_TRUE(saved.contains(name + ".TAX") && saved.contains(name + ".TXT"));

    // Copied to D:MARY.TAX, its printout goes beside the copy.
    StepHarness h("d\nmary\nt");
    h.drives().add_drive('D');
    h.drives().files_of('D')["MARY.TAX"] = saved.at(name + ".TAX");
    ASSERT_EQ(h.run(RetrieveReturn), Ending::returned);
    const auto& files = h.drives().files_of('D');
    ASSERT_TRUE(files.contains("MARY.TXT"));
    // The texts are equal to the last character, banner included, so the printout keeps the name
    // it was saved under although the file beside it is called MARY.
    EXPECT_EQ(files.at("MARY.TXT"), saved.at(name + ".TXT"));
    EXPECT_EQ(files.at("MARY.TAX"), saved.at(name + ".TAX"));
    EXPECT_EQ(files.size(), 2u);
    const Screen& screen = h.screen();
    EXPECT_EQ(row_of(screen, find_row(screen, "Saving file named")),
              line_with("", {{15, "Saving file named  > "}, {43, "D:MARY.TXT"}}));
    // Checked first because back() on an empty list is undefined.
    ASSERT_FALSE(h.terminal().pauses().empty());
    EXPECT_EQ(h.terminal().pauses().back().seconds, 3);
    EXPECT_TRUE(h.printer().jobs().empty());
  }
}

}  // namespace
}  // namespace quill
