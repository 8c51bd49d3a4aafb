#pragma once
// The system's default print queue, reached through the print system's
// standard `lp` command. The job is collected as it is written and handed
// to one `lp` run when it is finished: `lp` is started directly (never
// through a shell), found on PATH, with the text on its standard input. Its
// own messages never land on the screen: its output goes nowhere, and its
// error output is kept aside, its first line the cause of a failure.
//
// `lp` missing, no default destination, or `lp` ending with a failure is an
// input/output fault; the job is kept, and the next finish hands the same
// text over again.

#include <string>

#include "platform/printer.h"

namespace quill {

class LpPrinter final : public Printer {
 public:
  explicit LpPrinter(std::string command = "lp") : command_(std::move(command)) {}

  void start_job() override { job_.clear(); }
  PrinterFault write(std::string_view bytes) override {
    job_.append(bytes);
    return PrinterFault::none;
  }
  PrinterFault finish_job() override;
  std::string fault_cause() const override { return cause_; }

 private:
  std::string command_;
  std::string job_;
  std::string cause_;
};

}  // namespace quill
