#pragma once

#include "shell/session.h"

namespace quill {

// Line 312, unemployment insurance premiums, capped at the year's maximum
// for the pay-period pattern; the excess is refunded as line 450.
void UiPremiumCap(Session& s);

}  // namespace quill
