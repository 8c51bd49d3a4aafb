#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>

extern char** environ;

namespace quill {
namespace {

// How long a program told to end (SIGTERM) has before it is killed.
constexpr int kGraceMilliseconds = 500;

// What stands around the first line of an error output.
constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Called through syscall, so no library wrapper is needed. Where the call is unknown or fails the
// result is -1, and end() then falls back to short sleeps.
int open_pidfd(pid_t pid) {
#ifdef SYS_pidfd_open
  const long fd = syscall(SYS_pidfd_open, pid, 0);
  if (fd >= 0) {
    fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    return static_cast<int>(fd);
  }
#endif
  (void)pid;
  return -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
  int pipe_fds[2];
  int error_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    start_error_ = errno;
    return;
  }
  if (pipe2(error_fds, O_CLOEXEC) != 0) {
    start_error_ = errno;
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, error_fds[1], STDERR_FILENO);

  // The signals of a freshly started program: ignored signals would
  // otherwise be inherited through exec. A group of its own (pgroup 0).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults, none;
  sigemptyset(&defaults);
  for (int signal_number : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal_number);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = -1;
  const int spawned = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(pipe_fds[0]);
  close(error_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[1]);
    close(error_fds[0]);
    start_error_ = spawned;
    return;
  }
  pid_ = child;
  pidfd_ = open_pidfd(child);
  input_ = pipe_fds[1];
  fcntl(input_, F_SETFL, fcntl(input_, F_GETFL) | O_NONBLOCK);
  errors_ = error_fds[0];
  fcntl(errors_, F_SETFL, fcntl(errors_, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  if (started() && !reaped_) end();
  close_input();
  if (pidfd_ >= 0) close(pidfd_);
  if (errors_ >= 0) close(errors_);
}

void ChildProcess::read_errors() {
  // A bounded amount at a time, so that a program that floods its error
  // output still leaves its waiter time to look at the clock.
  char buffer[16384];
  for (int reads = 0; errors_ >= 0 && reads < 64; ++reads) {
    const ssize_t got = read(errors_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // nothing more for now
    if (got <= 0) {  // every writer has closed it, or it cannot be read at all
      close(errors_);
      errors_ = -1;
      return;
    }
    std::string_view text(buffer, static_cast<std::size_t>(got));
    if (error_line_ended_) continue;
    if (!error_line_begun_) {
      const std::size_t begin = text.find_first_not_of(kBlanks);
      if (begin == std::string_view::npos) continue;
      error_line_begun_ = true;
      text.remove_prefix(begin);
    }
    const std::size_t end = text.find_first_of("\r\n");
    error_line_ended_ = end != std::string_view::npos;
    text = text.substr(0, end);
    error_line_.append(text.substr(0, kLongestErrorLine - std::min(kLongestErrorLine, error_line_.size())));
  }
}

std::string ChildProcess::first_error_line() const {
  const std::size_t last = error_line_.find_last_not_of(kBlanks);
  return last == std::string::npos ? std::string() : error_line_.substr(0, last + 1);
}

std::size_t ChildProcess::unread_input() const {
  int unread = 0;
  if (input_ < 0 || ioctl(input_, FIONREAD, &unread) != 0 || unread < 0) return 0;
  return static_cast<std::size_t>(unread);
}

// True with bytes left over means the pipe is full, so the caller tries again later with the
// shortened view. After close_input it is true only for an empty view.
bool ChildProcess::feed(std::string_view& bytes) {
  if (input_ < 0) return bytes.empty();
  // A reader that has gone away is a failure (EPIPE), not the end of the
  // program: SIGPIPE is held back while writing, and one raised here is
  // taken out of the way again.
  sigset_t pipe_signal, previous, pending;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
  sigpending(&pending);
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;

  bool ok = true;
  while (!bytes.empty()) {
    const ssize_t n = ::write(input_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = errno == EAGAIN || errno == EWOULDBLOCK;  // full for now
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }

  // A SIGPIPE that was already pending before the write is not ours and stays pending.
  if (!ok && !was_pending) {
    const timespec no_wait{0, 0};
    while (sigtimedwait(&pipe_signal, nullptr, &no_wait) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return ok;
}

void ChildProcess::close_input() {
  if (input_ < 0) return;
  close(input_);
  input_ = -1;
}

bool ChildProcess::ended() {
  if (!started() || reaped_) return true;
  // Seen ended but not yet reaped, so that its process group id cannot
  // pass to another process: what it left running in its group goes with
  // it.
  siginfo_t info{};
  if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0)
    return false;
  kill(-pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
  exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  end_signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  read_errors();  // what it wrote last, still in the pipe
  return true;
}

void ChildProcess::end() {
  if (!started() || reaped_) return;
  close_input();
  kill(-pid_, SIGTERM);
  using clock = std::chrono::steady_clock;
  const auto give_up = clock::now() + std::chrono::milliseconds(kGraceMilliseconds);
  // Each turn waits at most 10 ms. Without a pidfd poll gets no descriptors and merely sleeps.
  while (!ended() && clock::now() < give_up) {
    pollfd fd{pidfd_, POLLIN, 0};
    poll(&fd, pidfd_ >= 0 ? 1 : 0, 10);
  }
  if (ended()) return;
  kill(-pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
  // Sent SIGKILL, the program counts as ended by a signal even if it exited by itself just before,
  // so succeeded() stays false.
  end_signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : SIGKILL;
}

}  // namespace quill
