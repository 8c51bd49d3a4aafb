#pragma once
// Drives a step of the program, or the whole program, with scripted keys and
// shows what a person would have seen.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/unwind.h"
#include "counting_shell.h"
#include "failing_drives.h"
#include "failing_printer.h"
#include "federal/general_interview.h"
#include "platform/clock.h"
#include "platform/scripted_terminal.h"
#include "screen/session.h"
#include "scripted_run.h"
#include "shell/end_menu.h"
#include "shell/main_loop.h"
#include "shell/main_menu.h"
#include "special/special_interview.h"

namespace quill::testing {

// A row of a screen as text, trailing blanks removed.
inline std::string row_of(const Screen& screen, int row) {
  std::string text = screen.row_text(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The first row (1-based) whose text contains `text`, or 0.
inline int find_row(const Screen& screen, std::string_view text) {
  for (int r = 1; r <= Screen::kRows; ++r)
    if (screen.row_text(r).find(text) != std::string::npos) return r;
  return 0;
}

// The 1-based column where `text` starts on `row`, or 0. Counts characters,
// not bytes, so box characters count one column each.
inline int column_of(const Screen& screen, int row, std::string_view text) {
  const std::u32string line = from_utf8(screen.row_text(row));
  const std::u32string wanted = from_utf8(text);
  const std::size_t at = line.find(wanted);
  return at == std::u32string::npos ? 0 : static_cast<int>(at) + 1;
}

// The cause a system error screen shows: the row under its last press-any-
// key prompt, without the blanks around it ("" when the row is empty).
inline std::string cause_line(const Screen& screen) {
  for (int r = Screen::kRows; r >= 1; --r) {
    if (screen.row_text(r).find("[ Press any key to continue ]") == std::string::npos) continue;
    if (r == Screen::kRows) return "";
    std::string text = row_of(screen, r + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
  }
  return "(no prompt)";
}

// The 12-character amount field (the width of the amount mask) that starts
// at `column` of `row`.
inline std::string field_at(const Screen& screen, int row, int column) {
  return screen.row_text(row).substr(static_cast<std::size_t>(column - 1), 12);
}

// A row as the screen holds it: `left` from column 1, `right` from `column`.
inline std::string at_column(std::string_view left, int column, std::string_view right) {
  std::string row(left);
  row.resize(static_cast<std::size_t>(column - 1), ' ');
  return row + std::string(right);
}

// `caption`, then the amount mask's 12-character field from column 67.
inline std::string shown_row(std::string_view caption, std::string_view field) {
  return at_column(caption, 67, field);
}

// Start-up, then one main-menu pass running the return chosen there.
inline void StartUpAndOneReturn(Session& s) {
  StartUp(s);
  ResetForPass(s);
  s.console.arm_escape_trap();
  MainMenu(s);
  const std::string choice = s.console.last_key();
  if (choice == "G") GeneralInterview(s);
  if (choice == "S") SpecialInterview(s);
  if (choice == "G" || choice == "S") EndMenu(s);
}

// One step of the program on a fresh session, fed by a key script.
class StepHarness {
 public:
  explicit StepHarness(std::string_view script, bool trap_armed = true)
      : StepHarness(script, nullptr, trap_armed) {}
  // The same on other drives, such as real folders.
  StepHarness(std::string_view script, Drives& drives) : StepHarness(script, &drives, true) {}

 private:
  StepHarness(std::string_view script, Drives* drives, bool trap_armed)
      : terminal_(parse_key_script(script)),
        platform_{terminal_, clock_, shell_, printer_, drives != nullptr ? *drives : drives_},
        console_(terminal_),
        session_{console_, platform_} {
    if (trap_armed) console_.arm_escape_trap();
  }

 public:
  Session& session() { return session_; }
  TaxReturn& ret() { return session_.ret; }
  FailingDrives& drives() { return drives_; }

  // Run `step(session)`. Returns how it ended: normally, through the Esc
  // trap, or because the script ran out before the step was done.
  enum class Ending { returned, escaped, script_ran_out, ctrl_break };
  template <class Step>
  Ending run(Step&& step) {
    try {
      step(session_);
      ending_ = Ending::returned;
    } catch (const EscapeToMenu&) {
      ending_ = Ending::escaped;
    } catch (const ProgramEnd& end) {
      ending_ = end.why == ProgramEnd::Why::input_ended ? Ending::script_ran_out : Ending::ctrl_break;
    }
    return ending_;
  }

  // The screen as it stands now, in the console.
  const Screen& screen() const { return console_.screen(); }
  const ScriptedTerminal& terminal() const { return terminal_; }
  FailingPrinter& printer() { return printer_; }
  std::string row(int r) const { return row_of(screen(), r); }

  // The first screen read by a key that shows `text`: the screen as it was
  // when that row had just appeared.
  const Screen* first_seen_showing(std::string_view text) const {
    for (const auto& shot : terminal_.snapshots())
      if (find_row(shot.screen, text) != 0) return &shot.screen;
    return nullptr;
  }

  // The last screen read by a key that shows `text`, as the user saw it.
  const Screen* seen_showing(std::string_view text) const {
    const auto& shots = terminal_.snapshots();
    for (auto it = shots.rbegin(); it != shots.rend(); ++it)
      if (find_row(it->screen, text) != 0) return &it->screen;
    return nullptr;
  }

 private:
  ScriptedTerminal terminal_;
  FixedClock clock_;
  CountingShell shell_;
  FailingPrinter printer_;
  FailingDrives drives_;
  Platform platform_;
  Console console_;
  Session session_;
  Ending ending_ = Ending::returned;
};

}  // namespace quill::testing
