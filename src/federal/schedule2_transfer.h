#pragma once
// Schedule 2 - Amounts transferred from Spouse (line 326): section A finds
// the spouse's adjusted taxable income (line 16) from the spouse's income,
// deductions and own basic, CPP and UI amounts; section B transfers what
// the spouse's age, disability, tuition and pension amounts exceed it by.

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

void Schedule2Transfer(Session& s);

// Every derived line of the schedule and line 326 from the entered lines
// and lines 17 and 18. Only recomputes, so it may run after each entry.
void ComputeSchedule2(TaxReturn& r, const TaxYearParameters& year);

}  // namespace quill
