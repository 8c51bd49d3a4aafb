#pragma once
// A printer in memory that reports faults on demand, for the tests of what
// a printout does when the printer fails: a fault at its Nth line or at
// the finish, a number of times in a row, as a real printer that runs out
// of paper or is left switched off. A line it refused is not printed, and
// a finish it refused leaves the job as it was.

#include <string>

#include "platform/memory_printer.h"

namespace quill::testing {

class FailingPrinter final : public MemoryPrinter {
 public:
  void start_job() override {
    MemoryPrinter::start_job();
    lines_ = 0;
  }
  PrinterFault write(std::string_view bytes) override {
    ++write_attempts_;
    if (lines_ + 1 == fail_line_ && line_fault_.times > 0) return report(line_fault_);
    ++lines_;
    return MemoryPrinter::write(bytes);
  }
  PrinterFault finish_job() override {
    if (finish_fault_.times > 0) return report(finish_fault_);
    lines_ = 0;
    return MemoryPrinter::finish_job();
  }
  std::string fault_cause() const override { return reported_cause_; }

  // Report `fault`, with `cause` as what the system said, for the next
  // `times` attempts to write line `line` (1-based, counted within the job).
  void fail_at_line(int line, PrinterFault fault, int times = 1, std::string cause = {}) {
    fail_line_ = line;
    line_fault_ = {fault, times, std::move(cause)};
  }
  // Report `fault` for the next `times` attempts to finish the job.
  void fail_at_finish(PrinterFault fault, int times = 1, std::string cause = {}) {
    finish_fault_ = {fault, times, std::move(cause)};
  }

  // Attempts to write a line, the failed ones included.
  int write_attempts() const { return write_attempts_; }

 private:
  struct Fault {
    PrinterFault fault = PrinterFault::none;
    int times = 0;
    std::string cause;
  };
  PrinterFault report(Fault& fault) {
    --fault.times;
    reported_cause_ = fault.cause;
    return fault.fault;
  }

  int lines_ = 0;
  int write_attempts_ = 0;
  int fail_line_ = 0;
  Fault line_fault_;
  Fault finish_fault_;
  std::string reported_cause_;
};

}  // namespace quill::testing
