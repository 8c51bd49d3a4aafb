#pragma once
// A terminal that takes its keys from a key script and records what a
// person would have seen: the screen at every key read, the tones and the
// pauses. Pauses are recorded, not slept. When the script runs out the run
// ends cleanly (end of input), so no scripted run can hang.

#include <vector>

#include "platform/key_script.h"
#include "platform/terminal.h"

namespace quill {

class ScriptedTerminal final : public Terminal {
 public:
  // The screen as it stood when a key was read, and the step that answered.
  struct Snapshot {
    Screen screen;
    std::string answer;  // the step in script notation; empty at the end
    std::size_t presented = 0;  // how many times the screen had been shown by then
  };
  struct Tone {
    int hertz;
    int ticks;
    std::size_t at_snapshot;  // how many key reads had been made before it
  };
  struct Pause {
    int seconds;
    std::size_t at_snapshot;
  };

  // Without `keep_snapshots` only the tones, pauses and the count of key
  // reads are recorded, for long runs where the screens are not wanted.
  explicit ScriptedTerminal(std::vector<ScriptStep> steps, bool keep_snapshots = true);

  void present(const Screen& screen) override;
  InputEvent read_key() override;
  void tone(int hertz, int ticks) override;
  void pause(int seconds) override;
  void suspend(const Screen& screen) override;
  void resume() override;
  TerminalSize size() const override { return size_; }
  bool interrupted() const override { return stopped_by_ != 0; }
  // The script's keys wait for the questions: only the time limit, or a
  // termination signal sent to the process, ends the wait early.
  Waited wait_for_child(std::span<pollfd> watched, int milliseconds) override;
  // The termination signal that stopped a wait for a child, or 0.
  int stopped_by() const { return stopped_by_; }

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  const std::vector<Tone>& tones() const { return tones_; }
  const std::vector<Pause>& pauses() const { return pauses_; }
  // The screens handed to the ordinary terminal for the shell.
  const std::vector<Screen>& suspensions() const { return suspensions_; }
  // The screen as last presented.
  const Screen& screen() const { return shown_; }
  std::size_t steps_left() const { return steps_.size() - next_; }
  std::size_t key_reads() const { return reads_; }

 private:
  void take_snapshot(const Screen& screen, std::string answer);
  Screen notice_screen() const;

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  std::size_t reads_ = 0;
  std::size_t presents_ = 0;
  int stopped_by_ = 0;
  bool keep_snapshots_;
  Screen shown_;
  TerminalSize size_;
  std::vector<Snapshot> snapshots_;
  std::vector<Tone> tones_;
  std::vector<Pause> pauses_;
  std::vector<Screen> suspensions_;
};

}  // namespace quill
