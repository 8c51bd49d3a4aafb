#pragma once
// Where a printout goes: the printer, or a text file. The prints write
// whole lines; the channel ends each with carriage return and line feed.
//
// The printer: each line goes to the printer as it is written. A fault goes,
// with the printer's cause, to the fault handler (the program's error
// handler), which either returns,
// and the same line is sent again from its beginning, or abandons the
// printout by throwing. The job is handed over when the channel is closed,
// under the same handler.
//
// A text file: the lines are collected and handed to the file writer when
// the channel is closed, so the file is written whole or not at all; the
// writer deals with its own failures.

#include <functional>
#include <string>
#include <string_view>

#include "platform/device_failure.h"
#include "platform/printer.h"

namespace quill {

// The error handler's kind of failure for a printer fault; a time-out is
// of unknown origin to it.
int failure_of(PrinterFault fault);

class OutputChannel {
 public:
  // The values of the return's output_channel.
  enum class Kind { printer = 2, text_file = 3 };

  using FaultHandler = std::function<void(const DeviceFailure& failure)>;
  using FileWriter = std::function<void(std::string_view text)>;

  // Opens the channel to the printer: a new job.
  OutputChannel(Printer& printer, FaultHandler on_fault);
  // Opens the channel to a text file.
  explicit OutputChannel(FileWriter write_file);

  OutputChannel(const OutputChannel&) = delete;
  OutputChannel& operator=(const OutputChannel&) = delete;

  Kind kind() const { return printer_ != nullptr ? Kind::printer : Kind::text_file; }

  // One line; `text` holds no line end of its own.
  void write_line(std::string_view text);

  // Hand the printout over: finish the printer job, or write the file.
  void close();

 private:
  void until_done(const std::function<PrinterFault()>& attempt);

  Printer* printer_ = nullptr;
  FaultHandler on_fault_;
  FileWriter write_file_;
  std::string text_;  // a text file's lines, or the line being sent
};

}  // namespace quill
