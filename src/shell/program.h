#pragma once
// The whole program from its start-up to Q or Ctrl-Break, on any terminal.

#include <optional>
#include <string>

#include "console/answers_journal.h"
#include "model/tax_return.h"
#include "platform/device_failure.h"
#include "platform/platform.h"
#include "shell/answers_taken_up.h"
#include "text_mode/screen.h"

namespace quill {

struct ProgramOutcome {
  enum class Ending {
    quit,         // Q at the main menu: the screen is left as it stands
    ctrl_break,   // Ctrl-Break or a termination signal: no message
    input_ended,  // the key script ran out (scripted terminal only)
  };
  Ending ending = Ending::quit;
  Screen final_screen;  // what the screen showed when the program ended
  // The last return the run worked out (the one in hand when it ended, or
  // else the last an earlier pass cleared), with the workings of its
  // figures; a fresh one when the run worked none out.
  TaxReturn worked_out;
  // The key script ran out in a return not yet saved (its interview, the
  // end-of-calculation menu, the drive or the name question): the question
  // it ran out at, as the answers list names it.
  std::optional<std::string> unsaved_return_at;
  // The key script ran out at the error screen of a device step that
  // failed (a save, a printout, R's listing or reading): that failure.
  std::optional<DeviceFailure> ended_at_fault;
};

// `journal`, when given, keeps the answers of a return on disk as they are
// given, and the journals of returns not saved are offered at start-up;
// `given`, an answers file named on the command line, is taken up instead.
ProgramOutcome RunProgram(Platform& platform, AnswersJournal* journal = nullptr,
                          const GivenAnswers* given = nullptr);

}  // namespace quill
