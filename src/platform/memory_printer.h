#pragma once
// A printer for tests and replays: it keeps what it printed, and can be set
// to report a fault at its Nth line or at the finish, a number of times in a
// row, as a real printer that runs out of paper or is left switched off.

#include <string>
#include <vector>

#include "platform/printer.h"

namespace quill {

class MemoryPrinter final : public Printer {
 public:
  void start_job() override;
  PrinterFault write(std::string_view bytes) override;
  PrinterFault finish_job() override;

  // Report `fault`, with `cause` as what the system said, for the next
  // `times` attempts to write line `line` (1-based, counted within the job).
  void fail_at_line(int line, PrinterFault fault, int times = 1, std::string cause = {});
  // Report `fault` for the next `times` attempts to finish the job.
  void fail_at_finish(PrinterFault fault, int times = 1, std::string cause = {});
  std::string fault_cause() const override { return reported_cause_; }

  // The lines printed so far in the current job, as one text.
  const std::string& printing() const { return current_; }
  // Every finished job's text, in order.
  const std::vector<std::string>& jobs() const { return jobs_; }
  // Attempts to write a line, the failed ones included.
  int write_attempts() const { return write_attempts_; }
  int faults_reported() const { return faults_reported_; }

 private:
  std::string current_;
  int lines_ = 0;
  std::vector<std::string> jobs_;
  int write_attempts_ = 0;
  int faults_reported_ = 0;
  int fail_line_ = 0;
  PrinterFault line_fault_ = PrinterFault::none;
  int line_fault_times_ = 0;
  std::string line_cause_;
  PrinterFault finish_fault_ = PrinterFault::none;
  int finish_fault_times_ = 0;
  std::string finish_cause_;
  std::string reported_cause_;
};

}  // namespace quill
