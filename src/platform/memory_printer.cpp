/*
 * Collects written lines into the current job and appends it to jobs_ when finished. Faults armed
 * beforehand are handed out first and leave the job as it was, so the caller can repeat the same
 * call.
 */
#include "platform/memory_printer.h"

namespace quill {

void MemoryPrinter::start_job() {
  current_.clear();
  lines_ = 0;
}

PrinterFault MemoryPrinter::write(std::string_view bytes) {
  ++write_attempts_;
  // After fail_at_line(3, fault, 2), two lines pass, the third fails twice, and its third try is
  // kept.
  if (lines_ + 1 == fail_line_ && line_fault_times_ > 0) {
    --line_fault_times_;
    ++faults_reported_;
    reported_cause_ = line_cause_;
    return line_fault_;
  }
  ++lines_;
  current_.append(bytes);
  return PrinterFault::none;
}

PrinterFault MemoryPrinter::finish_job() {
  if (finish_fault_times_ > 0) {
    --finish_fault_times_;
    ++faults_reported_;
    reported_cause_ = finish_cause_;
    return finish_fault_;
  }
  jobs_.push_back(current_);
  start_job();
  return PrinterFault::none;
}

void MemoryPrinter::fail_at_line(int line, PrinterFault fault, int times, std::string cause) {
  fail_line_ = line;
  line_fault_ = fault;
  line_fault_times_ = times;
  line_cause_ = std::move(cause);
}

void MemoryPrinter::fail_at_finish(PrinterFault fault, int times, std::string cause) {
  finish_fault_ = fault;
  finish_fault_times_ = times;
  finish_cause_ = std::move(cause);
}

}  // namespace quill
