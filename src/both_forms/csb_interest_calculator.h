#pragma once

#include "model/csb_series_entry.h"
#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// The Canada Savings Bonds interest calculator, offered by Schedule 5 and by
// the T1 SPECIAL's income page.
void CsbInterestCalculator(Session& s);

// The questions for one compound-interest series, whose entry in the
// return already holds its rates; what they answer replaces everything
// entered for the series before. A matured series has only cashed bonds.
void CsbSeriesInterest(Session& s, CsbSeriesEntry TaxReturn::*series, bool matured);

// How uncashed compound-interest bonds are reported.
enum class CsbMethod { annual_accrual, change_from_cash };

// Copy the year's rate table into the working rate fields and the rates of
// the five series entries, with the divisor 100.
void StoreCsbRateTable(TaxReturn& r);

// Uncashed bonds of `series`: the face value in hundreds times the
// method's rate. A negative face value gives a negative interest, as typed.
void ComputeCsbUncashedInterest(TaxReturn& r, CsbSeriesEntry TaxReturn::*series, CsbMethod method);

// Cashed bonds of `series`: the T600 amount less the interest reported in
// earlier years, never below 0.
void ComputeCsbCashedInterest(TaxReturn& r, CsbSeriesEntry TaxReturn::*series);

// The interest to report on compound-interest bonds S40 to S44
// (csb_compound_interest).
void ComputeCsbCompoundInterest(TaxReturn& r);

}  // namespace quill
