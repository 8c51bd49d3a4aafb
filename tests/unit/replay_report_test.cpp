// The lines quill-replay prints after its final screen: one for each return
// saved or printed, naming what was written and the return's result, and
// nothing for a file or a printout that failed, and a word for a save whose
// tidying was left; and what the keys asked for and was not done, which
// makes the run's status 1.

#include "shell/replay_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <functional>
#include <sstream>

#include "failing_calls.h"
#include "failing_drives.h"
#include "failing_printer.h"
#include "folder.h"
#include "golden.h"
#include "platform/folder_drives.h"
#include "scripted_run.h"

namespace quill {
namespace {

using testing::FailingDrives;
using testing::FailingPrinter;

// A single employee's T1 GENERAL up to the end-of-calculation menu, whose
// printout shows a balance due of $526.01 on line 485.
std::string minimal_return_to_end_menu() {
  std::string keys = testing::golden("general_minimal.keys");
  const std::string ending = "t\nminimal\n";
  EXPECT_TRUE(keys.ends_with(ending));
  keys.resize(keys.size() - ending.size());
  return keys;
}

std::vector<std::string> report_of(const std::string& keys, FailingDrives& drives, FailingPrinter& printer) {
  ReplayReport report(drives, printer);
  RunScript(keys, /*keep_snapshots=*/false, &report.drives(), &report.printer());
  return report.lines();
}

TEST(ReplayReport, NamesWhatEachReturnWroteAndItsResult) {
  const std::string to_end_menu = minimal_return_to_end_menu();
  struct Case {
    const char* ending;  // the keys from the end-of-calculation menu on
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"t\nminimal\n", {"saved C:MINIMAL.TAX, C:MINIMAL.KEYS and C:MINIMAL.TXT: balance due $526.01"}},
      {"p\nminimal\nx", {"saved C:MINIMAL.TAX and C:MINIMAL.KEYS, printed C:MINIMAL.TAX: balance due $526.01"}},
      {"m", {"saved C:LAST.TAX and C:LAST.KEYS: balance due $526.01"}},
      // Saved, then retrieved with R and printed again from its summary.
      {"s\nminimal\nr\nminimal\npx",
       {"saved C:MINIMAL.TAX and C:MINIMAL.KEYS: balance due $526.01", "printed C:MINIMAL.TAX: balance due $526.01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ending);
    FailingDrives drives;
    FailingPrinter printer;
    EXPECT_EQ(report_of(to_end_menu + c.ending, drives, printer), c.lines);
  }
}

TEST(ReplayReport, ARefundIsCalledOne) {
  std::ifstream file(std::string(QUILL_EXAMPLES_DIR) + "/general_simple.keys");
  std::ostringstream keys;
  keys << file.rdbuf();
  FailingDrives drives;
  FailingPrinter printer;
  EXPECT_EQ(report_of(keys.str(), drives, printer),
            std::vector<std::string>{"saved C:LAST.TAX and C:LAST.KEYS: refund $40.11"});
}

TEST(ReplayReport, LeavesOutWhatFailed) {
  const std::string to_end_menu = minimal_return_to_end_menu();
  {
    SCOPED_TRACE("the answers on a full disk, which leaves the whole save");
    FailingDrives drives;
    FailingPrinter printer;
    drives.fail_call(FailingDrives::Operation::replace, 2, ENOSPC);
    EXPECT_EQ(report_of(to_end_menu + "s\nminimal\nx", drives, printer), std::vector<std::string>{});
  }
  {
    SCOPED_TRACE("a printer that fails the job once, then takes it");
    FailingDrives drives;
    FailingPrinter printer;
    printer.fail_at_finish(PrinterFault::io_fault, 1, "lp: No default destination");
    ReplayReport report(drives, printer);
    auto run = RunScript(to_end_menu + "p\nminimal\nxx", true, &report.drives(), &report.printer());
    EXPECT_EQ(report.lines(), std::vector<std::string>{
                                  "saved C:MINIMAL.TAX and C:MINIMAL.KEYS, printed C:MINIMAL.TAX: balance due $526.01"});
    EXPECT_EQ(printer.jobs().size(), 1u);
    // The fault's cause reaches the error screen through the report.
    const bool cause_shown = std::any_of(run->terminal.snapshots().begin(), run->terminal.snapshots().end(),
                                         [](const auto& shot) {
                                           return shot.screen.text().find("lp: No default destination") !=
                                                  std::string::npos;
                                         });
    EXPECT_TRUE(cause_shown);
  }
}

TEST(ReplayReport, TellsWhatTheKeysAskedForAndWasNotDone) {
  const std::string to_end_menu = minimal_return_to_end_menu();
  struct Case {
    const char* what;
    std::function<void(FailingDrives&, FailingPrinter&)> arrange;
    const char* ending;  // the keys from the end-of-calculation menu on
    std::vector<std::string> not_done;
  };
  const auto nothing = [](FailingDrives&, FailingPrinter&) {};
  const auto full_disk = [](FailingDrives& drives, FailingPrinter&) {
    drives.fail_call(FailingDrives::Operation::replace, 2, ENOSPC);
  };
  const auto refusing_queue = [](FailingDrives&, FailingPrinter& printer) {
    printer.fail_at_finish(PrinterFault::io_fault, 1, "lp: No default destination");
  };
  const Case cases[] = {
      {"P on a full disk: its key goes back to the choices, where the keys end", full_disk, "p\nminimal\n ",
       {"C:MINIMAL.TAX was not saved (No space left on device)"}},
      {"a full disk, then the save made again", full_disk, "p\nminimal\n s\nminimal\n", {}},
      {"the keys run out at the printer's error screen", refusing_queue, "p\nminimal\nx",
       {"C:MINIMAL.TAX was not printed (lp: No default destination)"}},
      {"Esc there gives the printout up", refusing_queue, "p\nminimal\nx<Esc>",
       {"C:MINIMAL.TAX was not printed (lp: No default destination)"}},
      {"a key there prints it", refusing_queue, "p\nminimal\nxx", {}},
      {"the keys run out at the printer prompt", nothing, "p\nminimal\n",
       {"C:MINIMAL.TAX was not printed (the keys ran out before it was handed over)"}},
      {"the printout given up at the prompt, then printed from the summary", nothing,
       "p\nminimal\n<Esc>r\nminimal\npx", {}},
      {"a control character in lp's complaint",
       [](FailingDrives&, FailingPrinter& printer) { printer.fail_at_finish(PrinterFault::io_fault, 1, "lp: \x1b[2J"); },
       "p\nminimal\nx", {"C:MINIMAL.TAX was not printed (lp: ?[2J)"}},
      {"keys that asked for nothing", nothing, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FailingDrives drives;
    FailingPrinter printer;
    c.arrange(drives, printer);
    ReplayReport report(drives, printer);
    RunScript(to_end_menu + c.ending, /*keep_snapshots=*/false, &report.drives(), &report.printer());
    EXPECT_EQ(report.not_done(), c.not_done);
  }
}

// A save whose tidying a fault after its commit record left for later is
// a save: its line, then one that says what was left, and nothing that
// was not done.
TEST(ReplayReport, ASaveWhoseTidyingWasLeftIsSaved) {
  testing::Folder folder;
  FolderDrives drives(folder.path());
  FailingPrinter printer;
  ReplayReport report(drives, printer);
  failing_calls_after_commit("unlink 1 EIO");  // the record, in a folder with no earlier save
  RunScript(minimal_return_to_end_menu() + "s\nminimal\n", false, &report.drives(), &report.printer());
  EXPECT_EQ(failing_calls_failed(), 1);
  failing_calls_after_commit("");
  EXPECT_EQ(report.lines(), (std::vector<std::string>{
                                "saved C:MINIMAL.TAX and C:MINIMAL.KEYS: balance due $526.01",
                                "tidying up after the save of C:MINIMAL.TAX is left for later (Input/output error)"}));
  EXPECT_EQ(report.not_done(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quill
