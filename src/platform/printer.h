#pragma once
// The printer the printout goes to ("LPT1:" of the return's own world).
// A job is started, written a line at a time and finished; a write or the
// finish reports the printer's fault, if any, and leaves the job as it was,
// so that the same line, or the same finish, can be tried again once the
// user has seen to the printer.

#include <string>
#include <string_view>

namespace quill {

enum class PrinterFault {
  none,
  out_of_paper,  // the printer's status reports no paper
  io_fault,      // switched off, off line, or the print system refused the job
  timed_out,     // the printer stopped answering
};

class Printer {
 public:
  virtual ~Printer() = default;
  // Begin a new job; whatever an abandoned job left behind is dropped.
  virtual void start_job() = 0;
  // Send `bytes` (one printed line with its line end) to the job.
  virtual PrinterFault write(std::string_view bytes) = 0;
  // Hand the job over to the printer.
  virtual PrinterFault finish_job() = 0;
  // What the system said about the last fault reported, in plain words,
  // for the line under the error screen's message; empty for nothing more.
  virtual std::string fault_cause() const { return {}; }
};

}  // namespace quill
