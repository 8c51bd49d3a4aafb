#include "platform/scripted_terminal.h"

#include "platform/size_notice.h"

namespace quill {

ScriptedTerminal::ScriptedTerminal(std::vector<ScriptStep> steps, bool keep_snapshots)
    : steps_(std::move(steps)), keep_snapshots_(keep_snapshots) {}

void ScriptedTerminal::present(const Screen& screen) {
  shown_ = screen;
  ++presents_;
}

void ScriptedTerminal::take_snapshot(const Screen& screen, std::string answer) {
  ++reads_;
  if (keep_snapshots_) snapshots_.push_back({screen, std::move(answer), presents_});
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
  for (;;) {
    const bool too_small = !size_.fits_screen();
    const bool ended = next_ == steps_.size();
    const std::string answer = ended ? std::string() : describe_step(steps_[next_]);
    if (too_small) {
      take_snapshot(notice_screen(), answer);
    } else {
      take_snapshot(shown_, answer);
    }
    if (ended) return InputEvent::ended();
    const ScriptStep& step = steps_[next_++];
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

void ScriptedTerminal::tone(int hertz, int ticks) { tones_.push_back({hertz, ticks, reads_}); }

void ScriptedTerminal::pause(int seconds) { pauses_.push_back({seconds, reads_}); }

void ScriptedTerminal::suspend(const Screen& screen) { suspensions_.push_back(screen); }

void ScriptedTerminal::resume() {}

}  // namespace quill
