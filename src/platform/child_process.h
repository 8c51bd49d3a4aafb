#pragma once
// A program QUILL starts and waits for: the print system's `lp`.
//
// It is started directly (never through a shell), found on PATH, with a
// pipe as its standard input, its output sent nowhere and its error output
// read through a pipe of its own, of which only the first line is kept
// (the cause of a failure) and the rest thrown away, with the signals
// of a freshly started program, and in a process group of its own, so that
// ending it ends whatever it started as well. It is never left behind:
// ending it, or dropping it while it still runs, kills its group and reaps
// it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // False when the program could not be started (not found, say); then
  // start_error() is why (an errno value).
  bool started() const { return pid_ > 0; }
  int start_error() const { return start_error_; }

  // The write end of its standard input, non-blocking; -1 once closed.
  int input() const { return input_; }
  // Write what the pipe takes now of `bytes` and drop it from the front;
  // false when the program no longer reads (the pipe is broken).
  bool feed(std::string_view& bytes);
  // How many bytes written to its input it has not read yet (0 once the
  // input is closed).
  std::size_t unread_input() const;
  void close_input();

  // The read end of its error output, non-blocking, to be watched for
  // input; -1 once the program and all it started have closed it.
  int error_output() const { return errors_; }
  // Take what it has written there by now: the first line is kept, the
  // rest read and dropped, so that a program that writes on and on holds
  // it neither blocked nor in memory.
  void read_errors();

  // Readable once the program has ended (a pidfd); -1 where the system
  // gives none, and then only looking (ended) tells.
  int end_signal() const { return pidfd_; }

  // Whether it has ended, reaping it if so.
  bool ended();
  // Once ended: its exit status, or the signal that ended it (else 0).
  bool succeeded() const { return reaped_ && end_signal_ == 0 && exit_status_ == 0; }
  int exit_status() const { return exit_status_; }
  int ended_by_signal() const { return end_signal_; }

  // The first line of what it wrote to its error output, without its line
  // end and the blanks around it, and cut to kLongestErrorLine bytes.
  std::string first_error_line() const;
  static constexpr std::size_t kLongestErrorLine = 512;

  // End it now, with everything in its group: SIGTERM, a moment for it to
  // go, then SIGKILL; reaped when this returns.
  void end();

 private:
  int pid_ = -1;
  int pidfd_ = -1;
  int input_ = -1;
  int errors_ = -1;
  int start_error_ = 0;
  // The first line of the error output as far as it has come.
  std::string error_line_;
  bool error_line_begun_ = false;
  bool error_line_ended_ = false;
  bool reaped_ = false;
  int exit_status_ = 0;
  int end_signal_ = 0;
};

}  // namespace quill
