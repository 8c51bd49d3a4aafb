#pragma once
// The Ontario pages of both printouts: the Ontario income tax (T1C (ONT)),
// the standard Ontario tax credits and the tax credits for seniors. Each
// shows its progress line while printing to the printer, and ends with its
// form feed.

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

// On the General form with the basic federal tax, the Ontario subtotal and
// foreign credit, and Section III; on the Special form without them.
void OntarioTaxPrint(Session& s, LineBuilder& out);

void OntarioCreditsPrint(Session& s, LineBuilder& out);

// With an O.H.O.S.P. or Ontario political credit claimed, the standard page
// follows, carrying the seniors' line F as its line F.
void SeniorsCreditsPrint(Session& s, LineBuilder& out);

}  // namespace quill
