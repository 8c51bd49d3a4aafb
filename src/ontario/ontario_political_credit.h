#pragma once
// The Ontario political contribution tax credit of the T1C (line O): 75% of
// the first 200 dollars, 50% of the next 600 and a third of the rest, at
// most 750, and never more than the Ontario tax left after line F.

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// Reads line 428 and line F (t1c_lineF), so the caller sets line F first.
// Prints on the running screen; no key wait, no clearing.
void OntarioPoliticalCredit(Session& s);

// The tiers of line 565, the allowable credit (line K), the Ontario tax in
// excess of line F (line N, never below 0) and the credit, the lesser of K
// and N. No contributions (exactly 0) give line O = 0 and nothing else.
// The third tier is 0.3333333 in double precision, not one third.
void ComputeOntarioPoliticalCredit(TaxReturn& r);

}  // namespace quill
