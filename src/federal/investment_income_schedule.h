#pragma once

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// Where the T1 GENERAL opened Schedule 5: from the income page it runs all
// six sections; from the deductions page only the expense sections IV to VI.
enum class Schedule5Scope { income_page, deductions_page };

// Schedule 5 - Statement of Investment Income.
void InvestmentIncomeSchedule(Session& s, Schedule5Scope scope);

// The schedule's totals from its entered amounts.
// Line 121: the three savings-bond totals, other interest and foreign income.
double Schedule5Line121(const TaxReturn& r);
// Line 221: carrying charges and interest expense.
double Schedule5Line221(const TaxReturn& r);
// Line 224: exploration, development and resource expenses.
double Schedule5Line224(const TaxReturn& r);

}  // namespace quill
