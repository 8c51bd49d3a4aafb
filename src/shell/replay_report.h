#pragma once
// What a replay did, for the lines quill-replay prints after its final
// screen: the files each saved return was written to, its printout, and
// its result, "saved C:JANE.TAX, C:JANE.KEYS and C:JANE.TXT: balance due
// $2,382.94". The report stands between the program and the real drives
// and printer and notes each file written and each job handed over; a
// write or a job that failed is not among those lines, so they say only
// what was done. What was asked for and not done it tells apart.

#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/printer.h"

namespace quill {

class ReplayReport {
 public:
  ReplayReport(Drives& drives, Printer& printer) : drives_(*this, drives), printer_(*this, printer) {}
  ReplayReport(const ReplayReport&) = delete;
  ReplayReport& operator=(const ReplayReport&) = delete;

  // The drives and the printer to give the program.
  Drives& drives() { return drives_; }
  Printer& printer() { return printer_; }

  // One line for each return saved or printed, in the order it was done;
  // after a save whose tidying was left for later (a fault after its
  // commit: platform/drives.h), a line that says so.
  std::vector<std::string> lines() const;

  // One line for each save or printout the keys asked for that did not
  // happen: a save that failed with no save succeeding after it (a retry,
  // or the same return saved under another name or on another drive), and
  // a printout that was begun and never handed over (its job failed, or
  // the keys ran out before it went), "C:JANE.TAX was not saved (No space
  // left on device)".
  std::vector<std::string> not_done() const;

 private:
  // A file written, a data file read back (R), or a printout handed over
  // (`file` is then the data file its banner names).
  struct Done {
    enum class Kind { saved, read, printed } kind;
    std::string file;
    std::string bytes;  // what a data file was written or read with
    std::string tidying_left;  // for the first file of a save: why its tidying was left
  };

  class NotingDrives final : public Drives {
   public:
    NotingDrives(ReplayReport& report, Drives& drives) : report_(report), drives_(drives) {}
    Saved save_files(const std::vector<FileToSave>& files) override;
    std::string read_file(std::string_view file) override;
    FolderListing list(std::string_view drive) override { return drives_.list(drive); }

   private:
    ReplayReport& report_;
    Drives& drives_;
  };

  class NotingPrinter final : public Printer {
   public:
    NotingPrinter(ReplayReport& report, Printer& printer) : report_(report), printer_(printer) {}
    void start_job() override;
    PrinterFault write(std::string_view bytes) override;
    PrinterFault finish_job() override;
    std::string fault_cause() const override { return printer_.fault_cause(); }

   private:
    ReplayReport& report_;
    Printer& printer_;
    std::string first_line_;
    bool first_line_ended_ = false;
  };

  std::string result_of(const Done& saved_return) const;
  // The data file last saved or read back: the one a printout begun now
  // is of, until its banner names it.
  std::string last_data_file() const;

  // A save or a printout not done, and why, when there is a why.
  struct NotDone {
    std::string file;
    std::string cause;
  };

  NotingDrives drives_;
  NotingPrinter printer_;
  std::vector<Done> done_;
  std::optional<NotDone> failed_save_;  // until a save succeeds
  std::optional<NotDone> open_job_;     // a printout begun, until it is handed over
  std::vector<NotDone> dropped_jobs_;   // printouts begun and given up for another
};

}  // namespace quill
