#pragma once
// The system's default print queue, reached through the print system's
// standard `lp` command. The job is collected as it is written and handed
// to one `lp` run when it is finished: `lp` is started directly (never
// through a shell), found on PATH, with the text on its standard input. Its
// own messages never land on the screen: its output goes nowhere, and of
// its error output only the first line is kept, the cause of a failure.
//
// `lp` missing, no default destination, or `lp` ending with a failure is an
// input/output fault, and so is an `lp` that ends with success before it
// has read the whole job; the job is kept, and the next finish hands the
// same text over again.
//
// The hand-over is waited for through the terminal, which goes on reading
// the keyboard and the signals: Esc gives it up (an input/output fault, so
// that a key tries again), Ctrl-C or a termination signal ends the program,
// and an `lp` that has not finished within the time limit is a printer that
// stopped answering. In each case `lp` is ended first.

#include <chrono>
#include <string>

#include "platform/printer.h"
#include "platform/terminal.h"

namespace quill {

// QUILL_PRINT_TIMEOUT seconds (a whole number from 1 to 86400), otherwise
// 30 seconds.
std::chrono::milliseconds print_time_limit();

class LpPrinter final : public Printer {
 public:
  explicit LpPrinter(Terminal& terminal, std::string command = "lp",
                     std::chrono::milliseconds time_limit = print_time_limit())
      : terminal_(terminal), command_(std::move(command)), time_limit_(time_limit) {}

  void start_job() override { job_.clear(); }
  PrinterFault write(std::string_view bytes) override {
    job_.append(bytes);
    return PrinterFault::none;
  }
  PrinterFault finish_job() override;
  std::string fault_cause() const override { return cause_; }

 private:
  PrinterFault hand_over();

  Terminal& terminal_;
  std::string command_;
  std::chrono::milliseconds time_limit_;
  std::string job_;
  std::string cause_;
};

}  // namespace quill
