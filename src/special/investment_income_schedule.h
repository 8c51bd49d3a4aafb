#pragma once

#include "shell/session.h"

namespace quill {

// Where the T1 GENERAL opened Schedule 5: from the income page it runs all
// six sections; from the deductions page only the expense sections IV to VI.
enum class Schedule5Scope { income_page, deductions_page };

// Schedule 5 - Statement of Investment Income.
void InvestmentIncomeSchedule(Session& s, Schedule5Scope scope);

}  // namespace quill
