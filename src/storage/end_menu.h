#pragma once
// The end of every interview: the GST verdict, then what to do with the
// finished return. Every choice saves it; none throws it away.

#include "screen/session.h"

namespace quill {

// The GST credit screen, a beep, and the four choices: S saves under a
// name asked for, P saves and prints, T saves and writes the printout as a
// text file, M saves as LAST.TAX in the current folder without a question.
// Other keys are ignored; Esc leaves without saving, like everywhere.
void EndMenu(Session& s);

}  // namespace quill
