#pragma once
// The program's skeleton: start-up, the main loop that every piece of work
// returns to, and the reset that throws the return away on each pass.

#include "screen/session.h"
#include "shell/answers_taken_up.h"

namespace quill {

// Clear every value the program holds, the data drive included, load the
// year parameters and show the intro pages.
void StartUp(Session& s);

// One main-menu pass after another until Q. A pass clears the return
// (keeping only a valid data drive), arms the Esc trap, loads the year
// parameters, shows the menu and runs the one activity chosen. The Esc trap
// and the error handler's restart unwind to here (EscapeToMenu) and the
// next pass begins. A correction asked for in the answers list of an
// interview (CorrectionRequested) or at a retrieved return's summary (a
// Correction) runs the next pass on the answers it keeps. Before the first
// menu, the answers file `given` is taken up; with none, the journals of
// returns a closed QUILL did not save are offered.
void MainLoop(Session& s, const GivenAnswers* given = nullptr);

// The main menu of a pass and the work chosen at it; false after Q.
bool RunPass(Session& s);

// The reset of one pass: a fresh return and a fresh record of the answers,
// and the data drive kept only when it is exactly one of "A:" to "F:".
void ResetForPass(Session& s);

}  // namespace quill
