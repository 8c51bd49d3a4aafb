#include "federal/self_employment_cpp.h"

#include <algorithm>

#include "screen/dialogue.h"

namespace quill {

void ComputeSelfEmploymentContribution(TaxReturn& r, const TaxYearParameters& year) {
  // Added in the schedule's own order (137 first), which the saved figure
  // keeps to the last bit; page 1's test sums the same lines from 135.
  r.sched8_self_employment_earnings = r.line137 + r.line135 + r.line139 + r.line141 + r.line143;
  r.sched8_total_earnings = r.sched8_employment_earnings + r.sched8_self_employment_earnings;
  r.sched8_basic_exemption = double(year.cpp_basic_exemption);
  // Earnings between the basic exemption and the yearly maximum bear the
  // contribution.
  r.sched8_contributory_earnings = std::clamp(r.sched8_total_earnings - r.sched8_basic_exemption,
                                              0.0, double(year.cpp_max_earnings));
  // 4.8%: the employee's and the employer's share together.
  r.sched8_required_contribution = double(0.048f) * r.sched8_contributory_earnings;
  // What was paid through employment counts twice, the employer matching it.
  r.sched8_calculated_contribution = 2 * r.sched8_employee_contributions;
  r.line310 = std::max(r.sched8_required_contribution - r.sched8_calculated_contribution, 0.0);
}

void SelfEmploymentCpp(Session& s) {
  TaxReturn& r = s.ret;
  r.sched8_done = 1;
  s.console.clear_screen();
  heading_row(s, "Schedule 8 - Canada Pension Plan Contribution on Self-Employment Earnings",
              colour::light_magenta);
  s.console.print_line();

  ComputeSelfEmploymentContribution(r, s.year);
  display_row(s, "Pensionable self-employment earnings", r.sched8_self_employment_earnings,
              {.amount_at = column::memo_entry});
  r.sched8_employment_earnings =
      entry_row(s, "Pensionable earnings from employment", {.entry_at = column::memo_entry});
  ComputeSelfEmploymentContribution(r, s.year);
  display_row(s, "  Equals: Total pensionable earnings", r.sched8_total_earnings,
              {.amount_at = column::memo_entry});
  display_row(s, "Subtract: Basic CPP exemption", r.sched8_basic_exemption,
              {.amount_at = column::memo_entry});
  display_row(s, "    Earnings subject to contribution", r.sched8_contributory_earnings,
              {.amount_at = column::memo_entry});
  display_row(s, "Required contribution", r.sched8_required_contribution);

  r.sched8_employee_contributions =
      entry_row(s, "Your contributions through employment", {.entry_at = column::memo_entry});
  ComputeSelfEmploymentContribution(r, s.year);
  display_row(s, "Calculated contribution", r.sched8_calculated_contribution);
  text_row(s, "C.P.P. contribution through self-employment");
  display_row(s, "(line 310 on page 3 and on line 421 on page 4)", r.line310);

  finish_schedule(s, s.year.prompt_continue);
}

}  // namespace quill
