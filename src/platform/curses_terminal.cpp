#include "platform/curses_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/screen_painter.h"
#include "platform/size_notice.h"
#include "text_mode/key_decoder.h"
#include "text_mode/visible_text.h"

namespace quill {

// ---------------------------------------------------------------------------
// Signals
//
// The handlers only set flags; the terminal looks at them between reads.
// The crash handler is the exception: the program cannot go on, so it puts
// the terminal back itself with what was prepared at start, using nothing
// but async-signal-safe calls.

namespace {

volatile std::sig_atomic_t g_stop = 0;         // Ctrl-C, a termination signal, the terminal gone
volatile std::sig_atomic_t g_stop_signal = 0;  // the signal that ended the program (Ctrl-C: SIGINT)
volatile std::sig_atomic_t g_stop_job = 0;     // SIGTSTP sent from outside
volatile std::sig_atomic_t g_continued = 0;    // SIGCONT: the terminal may have been used meanwhile
volatile std::sig_atomic_t g_resized = 0;      // SIGWINCH
volatile std::sig_atomic_t g_restore_armed = 0;

// The handlers wake a wait for input through this pipe, so that the wait
// can sleep until something happens instead of looking now and then.
int g_wake[2] = {-1, -1};

termios g_saved_tty{};
char g_reset[256];
std::size_t g_reset_length = 0;
bool g_open = false;

// Signals whose default action ends the program. Those that can wait set a
// flag, and the program ends at its next key read or screen write with the
// terminal handed back and the status 128 plus the signal number. Those
// after which the program cannot go on take the crash path.
constexpr int kTerminationSignals[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1,
                                       SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS,  SIGFPE,  SIGILL, SIGABRT,
                                 SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ};

// xterm's modifyOtherKeys, so that Shift+Esc and the like can be told apart.
constexpr std::string_view kModifyOtherKeysOn = "\033[>4;1m";
constexpr std::string_view kModifyOtherKeysOff = "\033[>4;0m";

void restore_terminal_from_signal() {
  if (!g_restore_armed) return;
  g_restore_armed = 0;
  // What was typed ahead is not meant for the shell.
  tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_tty);
  std::size_t done = 0;
  while (done < g_reset_length) {
    const ssize_t n = write(STDOUT_FILENO, g_reset + done, g_reset_length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

void wake_up() {
  const int saved_errno = errno;
  if (g_wake[1] >= 0) {
    const char byte = 0;
    (void)!write(g_wake[1], &byte, 1);
  }
  errno = saved_errno;
}

void stop_with(int signal_number) {
  if (!g_stop) g_stop_signal = signal_number;
  g_stop = 1;
}

extern "C" void on_termination(int signal_number) {
  stop_with(signal_number);
  wake_up();
}
extern "C" void on_stop_job(int) {
  g_stop_job = 1;
  wake_up();
}
extern "C" void on_continue(int) {
  g_continued = 1;
  wake_up();
}
extern "C" void on_resize(int) {
  g_resized = 1;
  wake_up();
}

extern "C" void on_crash(int signal_number) {
  restore_terminal_from_signal();
  // The handler was installed with SA_RESETHAND: the default action ends
  // the program as the signal meant to.
  raise(signal_number);
}

extern "C" void restore_at_exit() { restore_terminal_from_signal(); }

struct SavedAction {
  int signal_number;
  struct sigaction action;
};

void install(int signal_number, void (*handler)(int), int flags, std::vector<SavedAction>& saved) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  SavedAction old{signal_number, {}};
  sigaction(signal_number, &action, &old.action);
  saved.push_back(old);
}

void write_all(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(STDOUT_FILENO, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// A terminfo string without its padding marks ("$<5>"), which only tputs
// understands; the crash handler writes the strings as they are.
std::string terminfo_string(const char* capability);

// What terminfo says about the terminal.
struct TerminalFacts {
  bool known = false;
  TerminalCodes codes;
  std::string enter_alternate, leave_alternate, show_cursor, keypad_off;
  int lines = 0, columns = 0;
};
TerminalFacts look_up_terminal(const std::string& term);

// The program's terminal mode: raw input, as curses' raw() and noecho()
// give it, and no CR added before a line feed, so that the painter's "\r\n"
// is two bytes.
termios raw_mode(termios tty) {
  tty.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  tty.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON | PARMRK | INPCK);
  tty.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  tty.c_cflag = (tty.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  tty.c_cc[VMIN] = 1;
  tty.c_cc[VTIME] = 0;
  return tty;
}

}  // namespace

// ---------------------------------------------------------------------------
// The terminal

struct CursesTerminal::State {
  explicit State(const TerminalFacts& facts) : painter(facts.codes) {}

  termios saved_tty{};
  termios program_tty{};
  std::vector<SavedAction> saved_actions;
  std::string enter_alternate, leave_alternate;  // empty: the terminal has one screen
  bool in_curses = false;  // the terminal is the program's: raw, the program's screen
  bool closed = false;
  TerminalSize size;
  Screen last;
  ScreenPainter painter;  // knows what the terminal shows, to write only changes
  std::string out;        // the bytes of one drawing, written at once
  KeyDecoder decoder;     // holds what has been typed ahead, in order
  std::chrono::steady_clock::time_point last_look{};
};

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& why) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    why = "QUILL needs a terminal on standard input and output";
    return nullptr;
  }
  if (g_open) {
    why = "QUILL's terminal is already open";
    return nullptr;
  }

  // Characters are UTF-8 when the locale allows; numbers are never written
  // with a locale's decimal comma.
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_ALL, "C.UTF-8");
  std::setlocale(LC_NUMERIC, "C");

  const char* term = std::getenv("TERM");
  const std::string term_text = term != nullptr ? term : "";
  const std::string cannot_position =
      "QUILL needs a terminal that can position the cursor (TERM=" + visible_text(term_text) + ")";
  if (term_text.empty()) {
    why = cannot_position;
    return nullptr;
  }

  // An unknown or too simple terminal gets our message and nothing is
  // drawn on it. terminfo gives the terminal's sequences; the drawing is
  // our own.
  const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  TerminalFacts facts = look_up_terminal(term_text);
  if (!facts.known || facts.codes.move.empty() || facts.codes.clear.empty()) {
    why = cannot_position;
    return nullptr;
  }
  facts.codes.utf8 = utf8;
  auto state = std::make_unique<State>(facts);
  if (!facts.enter_alternate.empty() && !facts.leave_alternate.empty()) {
    state->enter_alternate = facts.enter_alternate;
    state->leave_alternate = facts.leave_alternate;
  }
  // What the crash handler writes: attributes off, the ordinary screen
  // back, the cursor shown, the keypad and modifyOtherKeys as they were.
  std::string reset = facts.codes.attributes_off + state->leave_alternate + facts.show_cursor +
                      facts.keypad_off + std::string(kModifyOtherKeysOff);
  if (reset.size() > sizeof g_reset) reset = std::string(kModifyOtherKeysOff);

  state->decoder = KeyDecoder(utf8);
  tcgetattr(STDIN_FILENO, &state->saved_tty);
  state->program_tty = raw_mode(state->saved_tty);

  for (int signal_number : kTerminationSignals)
    install(signal_number, on_termination, 0, state->saved_actions);
  install(SIGTSTP, on_stop_job, 0, state->saved_actions);
  // A pipe that breaks (the printer's) is an error the writer handles.
  install(SIGPIPE, SIG_IGN, 0, state->saved_actions);
  install(SIGCONT, on_continue, SA_RESTART, state->saved_actions);
  install(SIGWINCH, on_resize, SA_RESTART, state->saved_actions);
  g_stop = 0;
  g_stop_signal = 0;
  g_stop_job = 0;
  g_continued = 0;
  g_resized = 0;
  if (g_wake[0] < 0 && pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) g_wake[0] = g_wake[1] = -1;

  // From here on any way out restores the terminal.
  g_saved_tty = state->saved_tty;
  std::memcpy(g_reset, reset.data(), reset.size());
  g_reset_length = reset.size();
  g_restore_armed = 1;
  static bool exit_hook = false;
  if (!exit_hook) {
    std::atexit(restore_at_exit);
    exit_hook = true;
  }
  for (int signal_number : kCrashSignals)
    install(signal_number, on_crash, SA_RESETHAND | SA_NODEFER, state->saved_actions);

  g_open = true;

  std::unique_ptr<CursesTerminal> terminal(new CursesTerminal(std::move(state)));
  terminal->take_terminal_back();
  return terminal;
}

CursesTerminal::CursesTerminal(std::unique_ptr<State> state) : s_(std::move(state)) {}

CursesTerminal::~CursesTerminal() { close(); }

bool CursesTerminal::fits() const { return s_->size.fits_screen(); }

TerminalSize CursesTerminal::size() const { return s_->size; }

bool CursesTerminal::interrupted() const {
  // Asked at every screen write: a look at the keyboard now and then lets
  // Ctrl-C end long output at once.
  const auto now = std::chrono::steady_clock::now();
  if (!g_stop && now - s_->last_look >= std::chrono::milliseconds(20)) {
    s_->last_look = now;
    look_ahead();
  }
  return g_stop != 0;
}

void CursesTerminal::present(const Screen& screen) {
  s_->last = screen;
  if (s_->in_curses) draw();
}

void CursesTerminal::draw() {
  // One write for all a key changes.
  s_->out.clear();
  if (fits()) {
    s_->painter.paint(s_->last, s_->out);
  } else {
    s_->painter.paint_lines(too_small_notice(s_->size), s_->size.columns, s_->size.rows, s_->out);
  }
  write_all(s_->out);
}

void CursesTerminal::redraw_all() {
  s_->painter.forget();
  draw();
}

void CursesTerminal::handle_resize() {
  // The size the terminal has now, then everything drawn again.
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
    s_->size = {ws.ws_col, ws.ws_row};
  s_->painter.set_terminal_rows(s_->size.rows);
  redraw_all();
}

void CursesTerminal::read_available(bool ready) const {
  // What the terminal has sent, read at once so that the keys after a bad
  // byte or a sequence are all kept: a Ctrl-C among them is Ctrl-Break now,
  // not once the keys before it have been read. A read that does not fill
  // the buffer has taken all there was.
  char bytes[4096];
  for (int i = 0; i < 64; ++i) {
    if (!ready) {
      pollfd fd{STDIN_FILENO, POLLIN, 0};
      if (poll(&fd, 1, 0) <= 0 || (fd.revents & POLLIN) == 0) return;
    }
    ready = false;
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      stop_with(SIGHUP);  // the terminal is gone
      return;
    }
    const std::string_view got(bytes, static_cast<std::size_t>(n));
    if (got.find('\x03') != std::string_view::npos) stop_with(SIGINT);
    s_->decoder.feed(got);
    if (got.size() < sizeof bytes) return;
  }
}

CursesTerminal::Wait CursesTerminal::wait_for_input(int milliseconds) const {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
  const int ready = poll(fds, g_wake[0] >= 0 ? 2 : 1, milliseconds);
  if (ready < 0) {
    if (errno != EINTR) stop_with(SIGHUP);
    return Wait::woken;
  }
  if (ready == 0) return Wait::timed_out;
  if (fds[1].revents & POLLIN) {
    char drain[64];
    while (read(g_wake[0], drain, sizeof drain) > 0) {
    }
  }
  if (fds[0].revents & POLLIN) return Wait::input;
  if (fds[0].revents != 0) {
    // POLLHUP, POLLERR or POLLNVAL with nothing left to read: the
    // terminal is gone, which ends the program like Ctrl-Break.
    stop_with(SIGHUP);
  }
  return Wait::woken;
}

void CursesTerminal::look_ahead() const {
  if (!s_->in_curses || g_stop) return;
  read_available(/*ready=*/false);
}

void CursesTerminal::wait(long milliseconds) {
  using clock = std::chrono::steady_clock;
  const auto until = clock::now() + std::chrono::milliseconds(milliseconds);
  while (!g_stop) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - clock::now()).count();
    if (left <= 0) return;
    if (!s_->in_curses) {
      poll(nullptr, 0, static_cast<int>(std::min<long>(left, 100)));
      continue;
    }
    if (wait_for_input(static_cast<int>(left)) == Wait::input) look_ahead();
  }
}

// What the signals asked for since last seen: a stop and a continue as a
// job, the terminal taken back, a resize. False when the program is to end.
bool CursesTerminal::see_to_signals() {
  for (;;) {
    if (g_stop) return false;
    if (g_stop_job) {
      stop_like_a_job();
      continue;
    }
    if (g_continued) {
      g_continued = 0;
      take_terminal_back();
      continue;
    }
    if (!s_->in_curses) take_terminal_back();
    if (g_resized) {
      g_resized = 0;
      handle_resize();
      continue;
    }
    return true;
  }
}

InputEvent CursesTerminal::read_key() {
  for (;;) {
    if (!see_to_signals()) return InputEvent::interrupted();
    if (const std::optional<DecodedKey> decoded = s_->decoder.next()) {
      switch (decoded->kind) {
        case DecodedKey::Kind::interrupt:
          stop_with(SIGINT);
          return InputEvent::interrupted();
        case DecodedKey::Kind::suspend:
          stop_like_a_job();
          continue;
        case DecodedKey::Kind::key:
          // While the terminal is too small the work waits: keys are dropped.
          if (!fits()) continue;
          return InputEvent::of(decoded->key);
      }
    }
    // Nothing decoded yet: sleep until the terminal sends something or a
    // signal comes. In the middle of a sequence the rest gets a moment to
    // arrive; the terminal sends a whole sequence at once.
    // Work waiting for a quiet moment (the journal's sync) is done once the
    // keyboard has been still that long.
    const bool unfinished = s_->decoder.unfinished();
    const bool quiet_work = !unfinished && watch_for_quiet();
    switch (wait_for_input(unfinished ? kSequenceMilliseconds : quiet_work ? kQuietMilliseconds : -1)) {
      case Wait::input: read_available(/*ready=*/true); break;
      case Wait::timed_out:
        if (quiet_work) {
          do_quiet_work();
        } else {
          s_->decoder.settle();
        }
        break;
      case Wait::woken: break;
    }
  }
}

Terminal::Waited CursesTerminal::wait_for_child(std::span<pollfd> watched, int milliseconds) {
  using clock = std::chrono::steady_clock;
  const auto until = clock::now() + std::chrono::milliseconds(milliseconds);
  std::vector<pollfd> fds(watched.begin(), watched.end());
  const std::size_t keyboard = fds.size();
  fds.push_back({STDIN_FILENO, POLLIN, 0});
  fds.push_back({g_wake[0], POLLIN, 0});
  for (;;) {
    if (!see_to_signals()) return Waited::stopped;
    // What was typed meanwhile answers no question: Esc leaves the wait,
    // Ctrl-C ends the program, the rest is dropped.
    while (const std::optional<DecodedKey> decoded = s_->decoder.next()) {
      if (decoded->kind == DecodedKey::Kind::interrupt) {
        stop_with(SIGINT);
        return Waited::stopped;
      }
      if (decoded->kind == DecodedKey::Kind::suspend) {
        stop_like_a_job();
        continue;
      }
      const Key& key = decoded->key;
      if (key.ch == ascii::esc && !key.shift && !key.ctrl && !key.alt) return Waited::abandoned;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - clock::now()).count();
    if (left <= 0) return Waited::timed_out;
    const bool unfinished = s_->decoder.unfinished();
    const int timeout = static_cast<int>(unfinished ? std::min<long>(left, kSequenceMilliseconds) : left);
    for (pollfd& fd : fds) fd.revents = 0;
    const int ready = poll(fds.data(), fds.size(), timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      stop_with(SIGHUP);
      return Waited::stopped;
    }
    if (ready == 0) {
      if (unfinished) s_->decoder.settle();
      continue;
    }
    if (fds[keyboard + 1].revents & POLLIN) {
      char drain[64];
      while (read(g_wake[0], drain, sizeof drain) > 0) {
      }
    }
    if (fds[keyboard].revents & POLLIN) {
      read_available(/*ready=*/true);
    } else if (fds[keyboard].revents != 0) {
      stop_with(SIGHUP);  // the terminal is gone
    }
    bool any = false;
    for (std::size_t i = 0; i < keyboard; ++i) {
      watched[i].revents = fds[i].revents;
      any = any || fds[i].revents != 0;
    }
    if (any && !g_stop) return Waited::ready;
  }
}

void CursesTerminal::tone(int hertz, int ticks) {
  (void)hertz;  // a terminal has a bell, not a speaker
  if (g_stop) return;
  write_all("\a");
  wait(static_cast<long>(ticks * 1000 / 18.2 + 0.5));
}

void CursesTerminal::pause(int seconds) { wait(seconds * 1000L); }

void CursesTerminal::leave_curses(const Screen* leave_text) {
  if (!s_->in_curses) return;
  std::string out;
  if (s_->leave_alternate.empty()) {
    // The terminal has one screen only: what was drawn stays on it, and
    // what comes next starts where the cursor was.
    if (leave_text != nullptr) {
      s_->last = *leave_text;
      draw();
    } else {
      s_->painter.paint(Screen(), out);
    }
    s_->painter.attributes_off(out);
  } else {
    s_->painter.attributes_off(out);
    out += s_->leave_alternate;
  }
  out += kModifyOtherKeysOff;
  write_all(out);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &s_->saved_tty);
  s_->in_curses = false;
  if (leave_text == nullptr || s_->leave_alternate.empty()) return;

  // Rows up to the cursor, or up to the last text if that stands lower, so
  // that whatever comes next starts where the cursor was.
  const Screen& screen = *leave_text;
  int rows = screen.column() > 1 ? screen.row() : screen.row() - 1;
  for (int row = Screen::kRows; row > rows; --row) {
    if (screen.row_text(row).find_first_not_of(' ') != std::string::npos) {
      rows = row;
      break;
    }
  }
  out.clear();
  s_->painter.plain_rows(screen, rows, out);
  write_all(out);
}

void CursesTerminal::take_terminal_back() {
  if (s_->closed) return;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &s_->program_tty);
  write_all(s_->enter_alternate + std::string(kModifyOtherKeysOn));
  s_->in_curses = true;
  // The size may have changed while the terminal was away.
  handle_resize();
}

void CursesTerminal::stop_like_a_job() {
  g_stop_job = 0;
  leave_curses(nullptr);
  // Stop the whole job, as the terminal's own Ctrl-Z would, with the
  // default action for the moment.
  struct sigaction default_action {}, ours {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(SIGTSTP, &default_action, &ours);
  sigset_t tstp, previous;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, &previous);
  kill(0, SIGTSTP);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  // Going on here: continued, or never stopped (an orphaned job cannot be).
  g_continued = 0;
  take_terminal_back();
}

void CursesTerminal::suspend(const Screen& screen) {
  s_->last = screen;
  leave_curses(&screen);
}

void CursesTerminal::resume() {
  if (!s_->in_curses) take_terminal_back();
}

void CursesTerminal::close_leaving(const Screen& screen) {
  if (s_->closed) return;
  s_->last = screen;
  leave_curses(&screen);
  close();
}

int CursesTerminal::stopped_by() const { return g_stop ? (g_stop_signal != 0 ? g_stop_signal : SIGINT) : 0; }

void CursesTerminal::discard_typed_ahead() {
  // Ended by Ctrl-C or a signal, the program takes what was typed ahead with
  // it, and whatever still arrives in the same burst (the rest of a paste),
  // so that none of it reaches the shell as a command.
  using clock = std::chrono::steady_clock;
  const auto give_up = clock::now() + std::chrono::milliseconds(500);
  char bytes[4096];
  pollfd fd{STDIN_FILENO, POLLIN, 0};
  while (clock::now() < give_up && poll(&fd, 1, 30) > 0 && (fd.revents & POLLIN) != 0) {
    if (read(STDIN_FILENO, bytes, sizeof bytes) <= 0) break;
  }
  tcflush(STDIN_FILENO, TCIFLUSH);
}

void CursesTerminal::close() {
  if (s_->closed) return;
  // Discarded while the terminal is still raw: with the saved settings back
  // the line discipline would echo the rest of a paste onto the screen, and
  // would hold an unfinished line back from the wait, which would then end
  // before the rest of the paste had come, and leave it to the shell.
  if (g_stop) discard_typed_ahead();
  leave_curses(nullptr);
  s_->closed = true;
  g_restore_armed = 0;
  tcsetattr(STDIN_FILENO, TCSADRAIN, &s_->saved_tty);
  for (auto it = s_->saved_actions.rbegin(); it != s_->saved_actions.rend(); ++it)
    sigaction(it->signal_number, &it->action, nullptr);
  s_->saved_actions.clear();
  g_open = false;
}

}  // namespace quill

// terminfo's own header comes last: it defines a macro for every capability
// name (tab, lines, bell and the rest), which would clash with the names used
// above.
#include <term.h>

namespace quill {
namespace {

std::string terminfo_string(const char* capability) {
  const char* value = tigetstr(capability);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string out;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out.push_back(*p);
  }
  return out;
}

TerminalFacts look_up_terminal(const std::string& term) {
  TerminalFacts facts;
  int error = 0;
  if (setupterm(term.c_str(), STDOUT_FILENO, &error) != 0) return facts;
  facts.known = true;
  TerminalCodes& codes = facts.codes;
  codes.move = terminfo_string("cup");
  codes.clear = terminfo_string("clear");
  codes.attributes_off = terminfo_string("sgr0");
  codes.bold = terminfo_string("bold");
  codes.blink = terminfo_string("blink");
  codes.foreground = terminfo_string("setaf");
  codes.background = terminfo_string("setab");
  const int colours = tigetnum("colors");
  codes.colours = !codes.foreground.empty() && !codes.background.empty() && colours >= 8 ? colours : 0;
  codes.clears_with_colour = tigetflag("bce") > 0;
  codes.last_cell_scrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  facts.enter_alternate = terminfo_string("smcup");
  facts.leave_alternate = terminfo_string("rmcup");
  facts.show_cursor = terminfo_string("cnorm");
  facts.keypad_off = terminfo_string("rmkx");
  del_curterm(cur_term);
  return facts;
}

}  // namespace
}  // namespace quill
