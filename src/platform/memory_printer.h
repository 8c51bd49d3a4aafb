#pragma once
// A printer that keeps each job it is handed, in memory: where answers run
// again with nothing of them reaching the person's printer, and where the
// tests print.

#include <string>
#include <vector>

#include "platform/printer.h"

namespace quill {

class MemoryPrinter : public Printer {
 public:
  void start_job() override { current_.clear(); }
  PrinterFault write(std::string_view bytes) override {
    current_.append(bytes);
    return PrinterFault::none;
  }
  PrinterFault finish_job() override {
    jobs_.push_back(std::move(current_));
    current_.clear();
    return PrinterFault::none;
  }

  // Every finished job's text, in order.
  const std::vector<std::string>& jobs() const { return jobs_; }

 private:
  std::string current_;
  std::vector<std::string> jobs_;
};

}  // namespace quill
