#pragma once
// The terminal for people: the 80x25 screen drawn on the terminal the
// program was started from, with the sequences its terminfo entry gives
// (ncursesw's database), and the keyboard read from it byte by byte.
//
// Only one can be open at a time, because the signal handlers it installs
// are process-wide. Whatever way the program leaves (close, Ctrl-C, a
// termination signal, an exception unwinding through main, a crash signal)
// the terminal gets back the settings it had when the program started.

#include <memory>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace quill {

class CursesTerminal final : public Terminal {
 public:
  // Take over the terminal on standard input and output. When that is not
  // possible, returns nothing and puts in `why` one line saying what is
  // needed; nothing has been drawn then.
  static std::unique_ptr<CursesTerminal> open(std::string& why);

  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void present(const Screen& screen) override;
  InputEvent read_key() override;
  void tone(int hertz, int ticks) override;
  void pause(int seconds) override;
  void suspend(const Screen& screen) override;
  void resume() override;
  TerminalSize size() const override;
  bool interrupted() const override;
  Waited wait_for_child(std::span<pollfd> watched, int milliseconds) override;

  // The signal that ended the program (SIGINT for Ctrl-C), or 0.
  int stopped_by() const override;

  // Hand the terminal back with nothing of the program left on it.
  void close();
  // Hand the terminal back leaving the text of `screen` on the ordinary
  // screen, as a program that ends without clearing the screen does.
  void close_leaving(const Screen& screen);

 private:
  struct State;
  explicit CursesTerminal(std::unique_ptr<State> state);

  // How long the rest of a key's sequence may take to arrive.
  static constexpr int kSequenceMilliseconds = 25;
  enum class Wait { input, timed_out, woken };
  Wait wait_for_input(int milliseconds) const;
  // `ready`: poll has just said there is input.
  void read_available(bool ready) const;
  void look_ahead() const;
  void wait(long milliseconds);
  void draw();
  void draw_notice();
  void redraw_all();
  bool see_to_signals();
  void handle_resize();
  void stop_like_a_job();
  void take_terminal_back();
  void leave_curses(const Screen* leave_text);
  void discard_typed_ahead();
  bool fits() const;

  std::unique_ptr<State> s_;
};

}  // namespace quill
