#pragma once
// A terminal that takes its keys from a key script and records what a
// person would have seen: the screen at every key read, the tones and the
// pauses. Pauses are recorded, not slept. When the script runs out the run
// ends cleanly (end of input), so no scripted run can hang.
//
// For the replay tool the keys can instead be read from the script as they
// are needed, and what a person would have seen handed to a watcher as it
// happens, so that nothing grows with the script.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "answers_notation/notation.h"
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

  // Told of the screen at each key read (with the step that answered it,
  // empty at the end), of each tone and each pause, as they come.
  class Watcher {
   public:
    virtual ~Watcher() = default;
    virtual void key_read(const Screen& screen, std::string_view answer) = 0;
    virtual void tone(int hertz, int ticks) = 0;
    virtual void pause(int seconds) = 0;
  };
  // The next step of a script read as it goes, nothing at its end; it may
  // throw KeyScriptError.
  using NextStep = std::function<std::optional<ScriptStep>()>;

  // Without `keep_snapshots` only the tones, pauses and the count of key
  // reads are recorded, for long runs where the screens are not wanted.
  explicit ScriptedTerminal(std::vector<ScriptStep> steps, bool keep_snapshots = true);
  // Steps from `next_step` as they are needed; nothing is recorded but the
  // count of key reads, and `watcher` (when given) is told of the rest. A
  // step that cannot be read ends the input, and script_error() says why.
  ScriptedTerminal(NextStep next_step, Watcher* watcher);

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
  int stopped_by() const override { return stopped_by_; }

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  const std::vector<Tone>& tones() const { return tones_; }
  const std::vector<Pause>& pauses() const { return pauses_; }
  // The screens handed to the ordinary terminal for the shell.
  const std::vector<Screen>& suspensions() const { return suspensions_; }
  // The screen as last presented.
  const Screen& screen() const { return shown_; }
  std::size_t steps_left() const { return steps_.size() - next_; }
  std::size_t key_reads() const { return reads_; }
  // Why a script read as it goes ended early; empty when it did not.
  const std::string& script_error() const { return script_error_; }

 private:
  std::optional<ScriptStep> peek_step();
  void take_snapshot(const Screen& screen, const std::optional<ScriptStep>& step);
  Screen notice_screen() const;

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  NextStep next_step_;
  std::optional<ScriptStep> ahead_;  // read from next_step_, not yet taken
  Watcher* watcher_ = nullptr;
  std::string script_error_;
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
