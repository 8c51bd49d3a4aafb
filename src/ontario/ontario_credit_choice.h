#pragma once
// The choice between the two Ontario tax credit forms, offered by both
// interviews' summary of tax once the user asks for the T1C credits.

#include "screen/session.h"

namespace quill {

// "<A> Standard form" and "<B> Form for Seniors" at column 15; keys other
// than A or B are ignored. Runs the chosen form, which sets line 479.
void ChooseOntarioCreditForm(Session& s);

}  // namespace quill
