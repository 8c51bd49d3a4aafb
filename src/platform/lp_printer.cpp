#include "platform/lp_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>

extern char** environ;

namespace quill {
namespace {

// Write all of `text` to `fd`. A reader that has gone away is a failure
// (EPIPE), not the end of the program: SIGPIPE is held back while writing,
// and one raised here is taken out of the way again.
bool write_all(int fd, std::string_view text) {
  sigset_t pipe_signal, previous;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
  sigset_t pending;
  sigpending(&pending);
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;

  bool ok = true;
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    text.remove_prefix(static_cast<std::size_t>(n));
  }

  if (!ok && !was_pending) {
    const timespec no_wait{0, 0};
    while (sigtimedwait(&pipe_signal, nullptr, &no_wait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ok;
}

// The name a command goes by in a cause: its last path component.
std::string name_of(const std::string& command) {
  const std::size_t slash = command.rfind('/');
  return slash == std::string::npos ? command : command.substr(slash + 1);
}

// The first line of what a command wrote to its error output, held in
// `fd` (a file in memory), without its line end and the blanks around it.
// Only the start of the output is read: a command that writes on and on
// cannot fill the memory.
std::string first_line_of(int fd) {
  char buffer[4096];
  const ssize_t got = pread(fd, buffer, sizeof buffer, 0);
  if (got <= 0) return {};
  const std::string_view text(buffer, static_cast<std::size_t>(got));
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const std::size_t begin = text.find_first_not_of(kBlanks);
  if (begin == std::string_view::npos) return {};
  std::string_view line = text.substr(begin, text.find_first_of("\r\n", begin) - begin);
  return std::string(line.substr(0, line.find_last_not_of(kBlanks) + 1));
}

// Start `command` with `input` as its standard input, its output sent
// nowhere and its error output kept for the cause. Empty when it ran and
// ended with success; otherwise what went wrong, in plain words: the first
// line `lp` wrote to its error output when there is one.
std::string run_with_input(const std::string& command, std::string_view input) {
  const std::string name = name_of(command);
  const int errors = memfd_create("lp-errors", MFD_CLOEXEC);
  if (errors < 0) return name + ": " + std::strerror(errno);
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } errors_closer{errors};

  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return name + ": " + std::strerror(errno);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);

  // `lp` starts with the signals of a freshly started program: ignored
  // signals would otherwise be inherited through exec.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (int signal_number : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal_number);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  // -s: no "request id" message.
  char* const argv[] = {const_cast<char*>(command.c_str()), const_cast<char*>("-s"), nullptr};
  pid_t child = -1;
  const int spawned = posix_spawnp(&child, command.c_str(), &actions, &attributes, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pipe_fds[0]);
  if (spawned != 0) {
    close(pipe_fds[1]);
    return name + ": " + std::strerror(spawned);
  }

  const bool written = write_all(pipe_fds[1], input);
  close(pipe_fds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return name + ": " + std::strerror(errno);
  }
  if (written && WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};

  std::string said = first_line_of(errors);
  if (!said.empty()) return said;
  if (WIFSIGNALED(status)) return name + " was ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                  strsignal(WTERMSIG(status)) + ")";
  if (!written) return name + " stopped reading the job";
  return name + " ended with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

PrinterFault LpPrinter::finish_job() {
  if (job_.empty()) return PrinterFault::none;  // no pages: no job for the queue
  cause_ = run_with_input(command_, job_);
  if (!cause_.empty()) return PrinterFault::io_fault;
  job_.clear();
  return PrinterFault::none;
}

}  // namespace quill
