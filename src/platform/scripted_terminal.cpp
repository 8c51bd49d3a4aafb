#include "platform/scripted_terminal.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/size_notice.h"

namespace quill {

ScriptedTerminal::ScriptedTerminal(std::vector<ScriptStep> steps, bool keep_snapshots)
    : steps_(std::move(steps)), keep_snapshots_(keep_snapshots) {}

ScriptedTerminal::ScriptedTerminal(NextStep next_step, Watcher* watcher)
    : next_step_(std::move(next_step)), watcher_(watcher), keep_snapshots_(false) {}

void ScriptedTerminal::present(const Screen& screen) {
  shown_ = screen;
  ++presents_;
}

void ScriptedTerminal::take_snapshot(const Screen& screen, const std::optional<ScriptStep>& step) {
  ++reads_;
  if (!keep_snapshots_ && watcher_ == nullptr) return;
  std::string answer = step ? describe_step(*step) : std::string();
  if (watcher_ != nullptr) watcher_->key_read(screen, answer);
  if (keep_snapshots_) snapshots_.push_back({screen, std::move(answer), presents_});
}

// The step the next key read takes, without taking it; nothing at the end.
std::optional<ScriptStep> ScriptedTerminal::peek_step() {
  if (!next_step_) return next_ < steps_.size() ? std::optional<ScriptStep>(steps_[next_]) : std::nullopt;
  if (!ahead_ && script_error_.empty()) {
    try {
      ahead_ = next_step_();
    } catch (const KeyScriptError& error) {
      script_error_ = error.what();
    }
  }
  return ahead_;
}

Screen ScriptedTerminal::notice_screen() const {
  Screen notice;
  for (const std::string& line : too_small_notice(size_)) {
    for (char32_t ch : from_utf8(line)) notice.put(ch, colour::grey);
    notice.new_line();
  }
  return notice;
}

InputEvent ScriptedTerminal::read_key() {
  do_quiet_work();  // the script's keys come as if after a pause
  for (;;) {
    const bool too_small = !size_.fits_screen();
    const std::optional<ScriptStep> next = peek_step();
    if (too_small) {
      take_snapshot(notice_screen(), next);
    } else {
      take_snapshot(shown_, next);
    }
    if (!next) return InputEvent::ended();
    if (next_step_) {
      ahead_.reset();
    } else {
      ++next_;
    }
    const ScriptStep& step = *next;
    switch (step.kind) {
      case ScriptStep::Kind::ctrl_break:
        return InputEvent::interrupted();
      case ScriptStep::Kind::resize:
        size_ = step.size;
        continue;
      case ScriptStep::Kind::suspend:
        continue;  // stopped and continued: the screen comes back as it was
      case ScriptStep::Kind::key:
        // While the terminal is too small, work waits and keys are dropped.
        if (too_small) continue;
        return InputEvent::of(step.key);
    }
  }
}

void ScriptedTerminal::tone(int hertz, int ticks) {
  if (watcher_ != nullptr) watcher_->tone(hertz, ticks);
  if (!next_step_) tones_.push_back({hertz, ticks, reads_});
}

void ScriptedTerminal::pause(int seconds) {
  if (watcher_ != nullptr) watcher_->pause(seconds);
  if (!next_step_) pauses_.push_back({seconds, reads_});
}

void ScriptedTerminal::suspend(const Screen& screen) {
  if (!next_step_) suspensions_.push_back(screen);
}

void ScriptedTerminal::resume() {}

Terminal::Waited ScriptedTerminal::wait_for_child(std::span<pollfd> watched, int milliseconds) {
  if (stopped_by_ != 0) return Waited::stopped;
  // The signals that would end the process are held back during the wait
  // and taken from a signal descriptor instead, so that the child is ended
  // before the process goes. One that comes outside a wait ends the
  // process as it always has.
  sigset_t ending, previous;
  sigemptyset(&ending);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal_number);
  pthread_sigmask(SIG_BLOCK, &ending, &previous);
  const int signals = signalfd(-1, &ending, SFD_CLOEXEC | SFD_NONBLOCK);

  std::vector<pollfd> fds(watched.begin(), watched.end());
  fds.push_back({signals, POLLIN, 0});
  int ready = -1;
  while ((ready = poll(fds.data(), fds.size(), milliseconds)) < 0 && errno == EINTR) {
  }
  // A signal that came meanwhile, read from the descriptor, or still
  // pending if the descriptor could not be made.
  signalfd_siginfo info{};
  if (signals >= 0 && read(signals, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    stopped_by_ = static_cast<int>(info.ssi_signo);
  } else {
    const timespec no_wait{0, 0};
    const int taken = sigtimedwait(&ending, nullptr, &no_wait);
    if (taken > 0) stopped_by_ = taken;
  }
  if (signals >= 0) close(signals);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);

  if (stopped_by_ != 0) return Waited::stopped;
  if (ready <= 0) return Waited::timed_out;
  for (std::size_t i = 0; i < watched.size(); ++i) watched[i].revents = fds[i].revents;
  return Waited::ready;
}

}  // namespace quill
