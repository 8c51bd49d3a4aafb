#pragma once

#include <optional>

#include "screen/session.h"

namespace quill {

// Line 312, unemployment insurance premiums, capped at the year's maximum
// for the pay-period pattern; the excess is refunded as line 450.
void UiPremiumCap(Session& s);

// The yearly maximum for a pay-period method: "A" 52 weekly, "B" 53 weekly,
// "C" 27 bi-weekly pay periods.
double UiMaximumPremium(const TaxYearParameters& year, char method);

// Line 312 against the maximum: above it, line 312 becomes the maximum and
// the excess, rounded to the cent, is the overpayment (line 450). At or
// below it nothing changes and there is no overpayment to write.
struct UiPremiumSplit {
  double line312;
  std::optional<double> line450;
};
UiPremiumSplit CapUiPremiums(double line312, double maximum);

}  // namespace quill
