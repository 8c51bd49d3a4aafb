#include "special/ui_premium_cap.h"

namespace quill {

void UiPremiumCap(Session&) {}

}  // namespace quill
