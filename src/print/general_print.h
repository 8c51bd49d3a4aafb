#pragma once
// The whole working copy of a T1 GENERAL return, written to the open
// channel: the four pages of the return, the Ontario income tax page, and
// one page for each schedule or credit form the interview completed.

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

void GeneralPrint(Session& s, LineBuilder& out);

}  // namespace quill
