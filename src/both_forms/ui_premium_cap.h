#pragma once

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

// Line 312, unemployment insurance premiums, capped at the year's maximum
// for the pay-period pattern; the excess is refunded as line 450.
void UiPremiumCap(Session& s);

// Line 312 against the yearly maximum of the pay-period method: "A" 52
// weekly, "B" 53 weekly, "C" 27 bi-weekly pay periods. Above it, line 312
// becomes the maximum and the excess, rounded to the cent, is the
// overpayment (line 450). At or below it nothing changes.
void CapUiPremiums(TaxReturn& r, const TaxYearParameters& year, char method);

}  // namespace quill
