#pragma once
// What a kill at any instant of a piece of work would leave: the work runs
// in a child process one machine instruction at a time (ptrace), and after
// each this process looks at what it has left on disk so far, as the next
// QUILL would find it had the child been killed there.

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace quill::testing {

// Whether the instruction the stopped `child` is about to run is a system
// call; true where that cannot be told, so that a look never misses one.
inline bool at_system_call(pid_t child) {
#if defined(__x86_64__)
  user_regs_struct regs {};
  if (ptrace(PTRACE_GETREGS, child, nullptr, &regs) != 0) return true;
  errno = 0;
  const long code = ptrace(PTRACE_PEEKTEXT, child, reinterpret_cast<void*>(regs.rip), nullptr);
  return errno != 0 || (code & 0xffff) == 0x050f;  // syscall
#else
  (void)child;
  return true;
#endif
}

// A sanitized build runs many instructions for each of the plain build's,
// which stepped one at a time take minutes: there the work runs whole, and
// is looked at before and after it, its every instant being the plain
// build's to look at.
#if defined(__SANITIZE_ADDRESS__)
#define QUILL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILL_SANITIZED 1
#endif
#endif
#ifdef QUILL_SANITIZED
inline constexpr bool kEveryInstant = false;
#else
inline constexpr bool kEveryInstant = true;
#endif

// `before` runs in the child untraced, then `work` an instruction at a
// time; `look` is called here before the first instruction and after each,
// told whether it was a system call (only a system call names, removes or
// resizes a file; the bytes of a file mapped here change at any
// instruction). Returns the instants looked at; -1 where no child can be
// traced here.
inline long at_every_instant(const std::function<void()>& before, const std::function<void()>& work,
                             const std::function<void(bool after_system_call)>& look) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    before();
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
    raise(SIGSTOP);
    work();
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return -1;
  long instants = 0;
  bool system_call = true;
  int signal = 0;  // one for the child other than the step's own trap, handed on
  while (true) {
    look(system_call);
    ++instants;
    system_call = !kEveryInstant || at_system_call(child);
    const auto step = kEveryInstant ? PTRACE_SINGLESTEP : PTRACE_CONT;
    if (ptrace(step, child, nullptr, reinterpret_cast<void*>(static_cast<long>(signal))) != 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    if (waitpid(child, &status, 0) != child) return -1;
    if (!WIFSTOPPED(status)) break;
    signal = WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
  }
  look(true);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? instants : -1;
}

}  // namespace quill::testing
