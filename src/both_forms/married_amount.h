#pragma once

#include "screen/session.h"
#include "workings/worksheet.h"
#include "year/year_parameters.h"

namespace quill {

// Line 303, the married amount, from the spouse's net income: the full
// amount when the spouse earned no more than the threshold, nothing above
// the base, and the base less the income in between. Sets married_claimed.
void MarriedAmount(Session& s);

// The married (or equivalent-to-married) amount for an income entered
// between the two thresholds: the base less the income, never below 0 and
// never above the full amount. `w` holds the year.
Term married_amount_for_income(const Worksheet& w, const Term& income);

}  // namespace quill
