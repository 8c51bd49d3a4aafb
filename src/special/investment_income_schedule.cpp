/*
 * Marks Schedule 5 done, then clears the screen, whatever the scope.
 */
#include "special/investment_income_schedule.h"

namespace quill {

void InvestmentIncomeSchedule(Session& s, Schedule5Scope) {
  s.ret.sched5_done = 1;
  s.console.clear_screen();
}

}  // namespace quill
