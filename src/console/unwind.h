#pragma once
// The ways out of a step that do not return to its caller.
//
// None derives from std::exception, so no `catch (const std::exception&)`
// on the way can swallow them by mistake.

#include <cstddef>
#include <string>

#include "console/correction_plan.h"

namespace quill {

// Abandon whatever is in progress and begin a new pass of the main loop:
// thrown by the Esc trap and by the error handler's restart.
struct EscapeToMenu {};

// Enter on an answer in the answers list: the person wants to correct
// answer `answer` (its place among the answers the list was opened on).
// `asked_from` is the question the list was opened at, asked for `part` of
// the return, and `typed` the part of a line typed there, so that the run
// after the correction can stop at that question as it stood.
struct CorrectionRequested {
  std::size_t answer = 0;
  AskedQuestion asked_from;
  std::string typed;
  std::string part;
};

// End the program at once and hand the terminal back: Ctrl-Break, a
// termination signal, or (on the scripted terminal) the end of the script.
struct ProgramEnd {
  enum class Why { ctrl_break, input_ended };
  Why why = Why::ctrl_break;
};

}  // namespace quill
