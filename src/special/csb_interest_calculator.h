#pragma once

#include "model/csb_series_entry.h"
#include "shell/session.h"

namespace quill {

// The Canada Savings Bonds interest calculator, offered by Schedule 5 and by
// the T1 SPECIAL's income page.
void CsbInterestCalculator(Session& s);

// The questions for one compound-interest series; `work` already holds the
// series' rates. A matured series has only cashed bonds.
void CsbSeriesInterest(Session& s, CsbSeriesEntry& work, bool matured);

}  // namespace quill
