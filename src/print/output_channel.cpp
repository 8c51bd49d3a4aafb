/*
 * Sends finished lines to a printer one by one, or gathers them for a file writer that gets them
 * all on closing; a null printer_ marks the file case.
 */
#include "print/output_channel.h"

namespace quill {

int failure_of(PrinterFault fault) {
  switch (fault) {
    case PrinterFault::out_of_paper:
      return failure::out_of_paper;
    case PrinterFault::timed_out:
      return failure::unknown;
    case PrinterFault::io_fault:
    case PrinterFault::none:
      break;
  }
  return failure::device_fault;
}

OutputChannel::OutputChannel(Printer& printer, FaultHandler on_fault)
    : printer_(&printer), on_fault_(std::move(on_fault)) {
  printer_->start_job();
}

OutputChannel::OutputChannel(FileWriter write_file) : write_file_(std::move(write_file)) {}

// Repeats the attempt until it reports no fault, with no limit on tries; only an exception from
// the handler ends it early.
void OutputChannel::until_done(const std::function<PrinterFault()>& attempt) {
  for (PrinterFault fault = attempt(); fault != PrinterFault::none; fault = attempt())
    on_fault_(DeviceFailure{failure_of(fault), printer_->fault_cause()});
}

void OutputChannel::write_line(std::string_view text) {
  if (printer_ == nullptr) {
    text_.append(text);
    text_.append("\r\n");
    return;
  }
  // The line is kept in text_ so that each new try sends the same bytes, line end included.
  text_.assign(text);
  text_.append("\r\n");
  until_done([this] { return printer_->write(text_); });
}

void OutputChannel::close() {
  if (printer_ == nullptr) {
    write_file_(text_);
    return;
  }
  until_done([this] { return printer_->finish_job(); });
}

}  // namespace quill
