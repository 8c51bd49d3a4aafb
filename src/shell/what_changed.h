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

// The rows of the changes screen: every printed figure of the return (the
// figures catalogue's), in the form's order with its caption, whose figure
// reads otherwise as the form shows it (a difference of less than a cent
// is none), each form's rows under its heading; the GST credit's verdict in
// the GST screen's words, before and after, where it turned; then an
// empty row and the refund or balance due before and after. A refund that
// became a balance due, or the other way, shows both lines and says so; a
// return not yet worked out to its end (corrected from a question before
// it) has no such rows. No rows at all when neither a figure nor the
// refund or balance due changed.
std::vector<ChangedFigure> what_changed(const TaxReturn& before, const TaxReturn& after, const YearParameters& year);

// The changes screen over the question the run has come back to.
void ShowWhatChanged(Session& s, const TaxReturn& before);

}  // namespace quill
