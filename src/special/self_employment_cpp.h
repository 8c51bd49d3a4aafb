#pragma once

#include "shell/session.h"

namespace quill {

// Schedule 8 - Canada Pension Plan Contribution on Self-Employment Earnings.
void SelfEmploymentCpp(Session& s);

}  // namespace quill
