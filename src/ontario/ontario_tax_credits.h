#pragma once
// The standard Ontario tax credits form, T1C (ONT): property and sales tax
// credits less 2% of the family income above 4,000, at most 1,000, with the
// O.H.O.S.P. and political contribution credits, entered on line 479.

#include "ontario/credit_form.h"
#include "screen/session.h"

namespace quill {

void OntarioTaxCredits(Session& s);

// The standard form's fields and texts.
extern const CreditForm kStandardCreditForm;

}  // namespace quill
