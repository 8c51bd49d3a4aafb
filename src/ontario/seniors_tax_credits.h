#pragma once
// The Ontario tax credits form for seniors: as the standard form, but with
// 500 as the property tax credit's fixed part and a reduction of 4% of the
// family income above 22,000, in fields of its own; the standard form's
// fields stay untouched. Its line F is handed to the O.H.O.S.P. and
// political steps before they run.

#include "ontario/credit_form.h"
#include "screen/session.h"

namespace quill {

void SeniorsTaxCredits(Session& s);

// The seniors' form's fields and texts.
extern const CreditForm kSeniorsCreditForm;

}  // namespace quill
