/*
 * Runs a T1 SPECIAL entry in order: income, then credits, then the summary that draws on both.
 */
#include "special/special_interview.h"

#include "special/special_credits_page.h"
#include "special/special_income_page.h"
#include "special/special_summary.h"

namespace quill {

void SpecialInterview(Session& s) {
  s.console.begin_interview();
  s.ret.return_form = "SPECIAL";
  SpecialIncomePage(s);
  SpecialCreditsPage(s);
  SpecialSummary(s);
}

}  // namespace quill
