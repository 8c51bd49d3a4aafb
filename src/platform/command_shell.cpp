#include "platform/command_shell.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace quill {
namespace {

// $SHELL when it is an absolute path to something we may execute.
std::string shell_path() {
  const char* shell = std::getenv("SHELL");
  if (shell != nullptr && shell[0] == '/' && access(shell, X_OK) == 0) return shell;
  return "/bin/sh";
}

// An interactive shell with job control may leave the terminal with its own
// process group; take it back for ours so that reading keys goes on.
void take_back_foreground() {
  if (!isatty(STDIN_FILENO) || tcgetpgrp(STDIN_FILENO) == getpgrp()) return;
  sigset_t ttou, previous;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &previous);
  tcsetpgrp(STDIN_FILENO, getpgrp());
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

}  // namespace

void SystemShell::run_interactive() {
  const std::string path = shell_path();
  const std::string::size_type slash = path.rfind('/');
  const std::string name = path.substr(slash + 1);

  // Ctrl-C and Ctrl-\ typed in the shell are the shell's business; while
  // it runs they must not end this program.
  struct sigaction ignore {}, old_interrupt {}, old_quit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &old_interrupt);
  sigaction(SIGQUIT, &ignore, &old_quit);

  const pid_t child = fork();
  if (child == 0) {
    // The shell starts with the signals as a freshly started program has
    // them; handlers of ours are reset by exec, ignored signals are not.
    struct sigaction fresh {};
    fresh.sa_handler = SIG_DFL;
    sigemptyset(&fresh.sa_mask);
    // SIGPIPE is ignored by the terminal for the printer's sake; the shell's
    // pipelines need it as usual.
    for (int signal_number : {SIGINT, SIGQUIT, SIGPIPE}) sigaction(signal_number, &fresh, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
    execv(path.c_str(), argv);
    _exit(127);
  }
  if (child > 0) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    take_back_foreground();
  }

  sigaction(SIGINT, &old_interrupt, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
}

}  // namespace quill
