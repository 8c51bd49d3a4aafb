/*
 * Clears the screen; the series questions leave their entry as it was.
 */
#include "special/csb_interest_calculator.h"

namespace quill {

void CsbInterestCalculator(Session& s) { s.console.clear_screen(); }

void CsbSeriesInterest(Session&, CsbSeriesEntry&, bool) {}

}  // namespace quill
