#pragma once
// What a correction changed: the return as it stood before the correction
// (as saved, for a saved return) against the return the correction run
// made, line by line.

#include <vector>

#include "console/changes_list.h"
#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

// The rows of the changes screen: every line of the return, in the form's
// order with its caption, whose figure reads otherwise in the amount mask
// (a difference of less than a cent is none), then an empty row and the
// refund or balance due before and after; a refund that became a balance
// due, or the other way, shows both lines and says so; a return not yet
// worked out to its end (corrected from a question before it) has no such
// rows. No rows at all when neither a line nor the refund or balance due
// changed.
std::vector<ChangedFigure> what_changed(const TaxReturn& before, const TaxReturn& after, const YearParameters& year);

// The changes screen over the question the run has come back to.
void ShowWhatChanged(Session& s, const TaxReturn& before);

}  // namespace quill
