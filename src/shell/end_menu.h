#pragma once
// The end of every interview: the GST verdict, then what to do with the
// finished return. Every choice saves it; none throws it away.

#include "screen/session.h"

namespace quill {

// The GST credit screen, a beep, and the four choices: S saves under a
// name asked for, P saves and prints, T saves and writes the printout as a
// text file, M saves as LAST.TAX in the current folder without a question.
// Other keys are ignored; Esc leaves without saving, like everywhere. A
// save that fails, or is left by Esc at its questions or error screens,
// comes back to the four choices with the return as it was.
void EndMenu(Session& s);

}  // namespace quill
