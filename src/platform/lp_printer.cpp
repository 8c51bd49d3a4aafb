#include "platform/lp_printer.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/child_process.h"

namespace quill {
namespace {

// The name a command goes by in a cause: its last path component.
std::string name_of(const std::string& command) {
  // "/usr/bin/lp" gives "lp"; a command without a slash is kept whole.
  const std::size_t slash = command.rfind('/');
  return slash == std::string::npos ? command : command.substr(slash + 1);
}

// "30 seconds", "1 second", "1.5 seconds".
std::string duration_text(std::chrono::milliseconds time) {
  const auto count = time.count();
  std::string text = std::to_string(count / 1000);
  if (count % 1000 != 0) {
    // Adding 1000 keeps the leading zeros of the fraction: 1050 ms leaves 50, which becomes
    // "1050", then "050", then "05", so the text is "1.05 seconds".
    std::string fraction = std::to_string(1000 + count % 1000).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text + (count == 1000 ? " second" : " seconds");
}

}  // namespace

std::chrono::milliseconds print_time_limit() {
  constexpr std::chrono::seconds kDefault{30};
  const char* text = std::getenv("QUILL_PRINT_TIMEOUT");
  if (text == nullptr) return kDefault;
  const std::string_view digits(text);
  long seconds = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
  // The end check refuses trailing text such as "30s"; an empty or overflowing value already sets
  // the error.
  if (error != std::errc{} || end != digits.data() + digits.size() || seconds < 1 || seconds > 86400)
    return kDefault;
  return std::chrono::seconds(seconds);
}

PrinterFault LpPrinter::hand_over() {
  const std::string name = name_of(command_);
  // -s: no "request id" message.
  ChildProcess lp(command_, {"-s"});
  if (!lp.started()) {
    cause_ = name + ": " + std::strerror(lp.start_error());
    return PrinterFault::io_fault;
  }

  using clock = std::chrono::steady_clock;
  const auto until = clock::now() + time_limit_;
  std::string_view unsent = job_;
  bool taken = true;  // false once lp stopped reading before the end
  while (!lp.ended()) {
    // The end of the input is given only once lp has read the last byte,
    // so that an lp that ends before then is seen not to have read it all.
    if (lp.input() >= 0 && unsent.empty() && (!taken || lp.unread_input() == 0)) lp.close_input();
    const bool feeding = !unsent.empty();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - clock::now()).count();
    if (left <= 0) {
      lp.end();
      cause_ = name + " did not finish within " + duration_text(time_limit_);
      return PrinterFault::timed_out;
    }
    pollfd watched[3] = {{lp.end_signal(), POLLIN, 0},
                         {feeding ? lp.input() : -1, POLLOUT, 0},
                         {lp.error_output(), POLLIN, 0}};
    // Without an end signal, or while lp reads the last of the job (for
    // which no descriptor wakes), a look now and then.
    const bool looking = lp.end_signal() < 0 || (!feeding && lp.input() >= 0);
    const int wait = static_cast<int>(looking ? std::min<long>(left, 10) : left);
    switch (terminal_.wait_for_child(watched, wait)) {
      case Terminal::Waited::ready:
        if (watched[2].revents != 0) lp.read_errors();
        if (watched[1].revents != 0 && !lp.feed(unsent)) {
          taken = false;
          unsent = {};
        }
        break;
      case Terminal::Waited::timed_out:
        break;
      case Terminal::Waited::abandoned:
        lp.end();
        cause_ = name + " had not finished when Esc was pressed";
        return PrinterFault::io_fault;
      case Terminal::Waited::stopped:
        lp.end();
        cause_ = name + " was ended with QUILL";
        return PrinterFault::io_fault;
    }
  }
  const bool whole_job_read = taken && unsent.empty() && lp.unread_input() == 0;
  if (whole_job_read && lp.succeeded()) return PrinterFault::none;

  cause_ = lp.first_error_line();
  if (!cause_.empty()) return PrinterFault::io_fault;
  if (const int signal_number = lp.ended_by_signal(); signal_number != 0) {
    cause_ = name + " was ended by signal " + std::to_string(signal_number) + " (" + strsignal(signal_number) + ")";
  } else if (!whole_job_read && lp.exit_status() == 0) {
    // Success said of a job it never saw the end of: nothing says the
    // queue has the whole return.
    cause_ = name + " ended before it had read the whole job";
  } else if (!whole_job_read) {
    cause_ = name + " stopped reading the job";
  } else {
    cause_ = name + " ended with status " + std::to_string(lp.exit_status());
  }
  return PrinterFault::io_fault;
}

PrinterFault LpPrinter::finish_job() {
  if (job_.empty()) return PrinterFault::none;  // no pages: no job for the queue
  cause_.clear();
  const PrinterFault fault = hand_over();
  // Once cleared, a repeated finish without new writes returns at the top and prints nothing
  // twice.
  if (fault == PrinterFault::none) job_.clear();
  return fault;
}

}  // namespace quill
