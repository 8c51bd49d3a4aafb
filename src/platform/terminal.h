#pragma once
// The narrow interface between the console and whatever shows the screen
// and reads the keyboard: the ncursesw terminal for people, the scripted
// terminal for tests and the replay tool.

#include <poll.h>

#include <csignal>
#include <functional>
#include <span>
#include <utility>

#include "text_mode/key.h"
#include "text_mode/screen.h"
#include "text_mode/terminal_size.h"

namespace quill {

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Show the screen as it now stands. The terminal keeps it to redraw after
  // a resize or a suspension.
  virtual void present(const Screen& screen) = 0;

  // Block until the next key, Ctrl-Break, or the end of input.
  virtual InputEvent read_key() = 0;

  // A tone of `hertz` for `ticks` clock ticks (18.2 a second).
  virtual void tone(int hertz, int ticks) = 0;

  // Wait whole seconds.
  virtual void pause(int seconds) = 0;

  // Hand the display back to the ordinary line terminal, leaving the text
  // of `screen` there, for a program run in between (the shell); `resume`
  // takes it back and redraws.
  virtual void suspend(const Screen& screen) = 0;
  virtual void resume() = 0;

  virtual TerminalSize size() const = 0;

  // Whether a termination signal is waiting to be acted on; the console
  // checks this as it writes, so Ctrl-Break ends long output promptly.
  virtual bool interrupted() const = 0;
  // The signal that did it (SIGINT for Ctrl-C), once interrupted; 0 before.
  virtual int stopped_by() const { return interrupted() ? SIGINT : 0; }

  // While a program QUILL started works (the print system taking a job):
  // sleep until one of `watched` is ready (its revents set) or
  // `milliseconds` have passed, going on reading the keyboard and the
  // signals meanwhile. Esc abandons the wait; Ctrl-C or a termination
  // signal stops it, and the program then ends at its next key read or
  // screen write as anywhere else. The caller ends its program in both
  // cases.
  enum class Waited { ready, timed_out, abandoned, stopped };
  virtual Waited wait_for_child(std::span<pollfd> watched, int milliseconds) = 0;

  // Work to be done once, in a quiet moment while the next key is awaited
  // (the journal's sync to disk), so that it stands in no key's way: the
  // terminal for people does it when the keyboard stays still for
  // kQuietMilliseconds after the next key is first awaited, a scripted one
  // before it hands out that key. A key that comes sooner leaves it for
  // later work (the next answer's), which replaces it, or for the end.
  void when_quiet(std::function<void()> work) {
    quiet_work_ = std::move(work);
    quiet_awaited_ = false;
  }
  static constexpr int kQuietMilliseconds = 250;

 protected:
  // Whether this wait is the quiet moment to watch for: the first wait for
  // a key since the work was given. Only that one wait has a time limit,
  // so that the keys typed after it cost no timer.
  bool watch_for_quiet() { return quiet_work_ && !std::exchange(quiet_awaited_, true); }
  void do_quiet_work() {
    if (std::function<void()> work = std::exchange(quiet_work_, {})) work();
  }

 private:
  std::function<void()> quiet_work_;
  bool quiet_awaited_ = false;
};

}  // namespace quill
