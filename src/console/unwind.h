#pragma once
// The two ways out of a step that do not return to its caller.
//
// Neither derives from std::exception, so no `catch (const std::exception&)`
// on the way can swallow them by mistake.

namespace quill {

// Abandon whatever is in progress and begin a new pass of the main loop:
// thrown by the Esc trap and by the error handler's restart.
struct EscapeToMenu {};

// End the program at once and hand the terminal back: Ctrl-Break, a
// termination signal, or (on the scripted terminal) the end of the script.
struct ProgramEnd {
  enum class Why { ctrl_break, input_ended };
  Why why = Why::ctrl_break;
};

}  // namespace quill
