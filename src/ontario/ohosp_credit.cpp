/*
 * Works out the O.H.O.S.P. credit as total contributions times an income-based factor. The
 * interview settles the qualifying income first, then takes the contributions, and calls
 * ComputeOhospCredit after each stage so the rows print current lines. It relies on the family net
 * income having been formed beforehand.
 */
#include "ontario/ohosp_credit.h"

#include <cmath>
#include <string>

#include "screen/dialogue.h"

namespace quill {

// An income of 30,020 gives 10,020 / 80,000 = 0.12525, which becomes 125.25 + 0.5, floored to 125,
// so .125. Just below the upper limit, 39,999 still gives .001. The raw value is left untouched
// outside the sloping range.
double ohosp_factor(double qualifying_income, double* raw) {
  if (qualifying_income < 20080) return double(0.25f);
  if (qualifying_income >= 40000) return 0;
  const double unrounded = (40040 - qualifying_income) / 80000;
  if (raw != nullptr) *raw = unrounded;
  return std::floor(1000 * unrounded + 0.5) / 1000;
}

// Family income of 50,000 with a spouse's claim of 25,000 leaves 25,000, a factor of .188, and on
// contributions of 2,000 a credit of 376.
void ComputeOhospCredit(TaxReturn& r) {
  r.t1c_line597 = r.family_net_income - r.ohosp_spouse_claim;
  r.t1c_lineH = r.ohosp_spouse_contributions + r.ohosp_own_contributions;
  r.t1c_lineI = ohosp_factor(r.t1c_line597, &r.ohosp_raw_factor);
  r.t1c_lineJ = r.t1c_lineI * r.t1c_lineH;
}

namespace {

constexpr int kAmount = 60;
constexpr int kEntry = 62;
constexpr double kContributionLimit = 2000;

// A contribution above the plan's yearly limit is warned about and used
// in full.
double contribution_row(Session& s, std::string_view caption) {
  const double contribution = entry_row(s, caption, {.entry_at = kEntry});
  // Tested for each person separately, so exactly 2,000 from each spouse draws no warning.
  if (contribution > kContributionLimit) {
    warning_beep(s);
    s.console.print_line();
    text_row(s, "***** EXCEEDS MAXIMUM CONTRIBUTION ***** of $2,000.00", 5);
    s.console.print_line();
  }
  return contribution;
}

}  // namespace

void OhospCredit(Session& s) {
  TaxReturn& r = s.ret;
  r.ohosp_done = 1;
  s.console.print_line();
  text_row(s, "O.H.O.S.P. credit calculation for " + std::string(s.year.tax_year_text));
  display_row(s, "Qualifying income  (line a)", r.family_net_income, {.amount_at = kAmount});
  if (question_row(s, "Are you claiming income for spouse as well ?    Y or N")) {
    r.ohosp_spouse_claim = double(0.5f) * r.family_net_income;
    display_row(s, "Claim for spouse - line b", r.ohosp_spouse_claim, {.amount_at = kAmount});
  } else {
    r.ohosp_spouse_claim = 0;
  }
  ComputeOhospCredit(r);
  display_row(s, "Total Qualifying income  (line 597)", r.t1c_line597, {.amount_at = kAmount});
  r.ohosp_own_contributions = contribution_row(s, "Your contributions to plan");
  // The claim itself records the Yes answer; with a family income of 0 it is 0, and the spouse's
  // contribution is not asked.
  if (r.ohosp_spouse_claim > 0)
    r.ohosp_spouse_contributions = contribution_row(s, "Your spouse's contribution to their plan");
  ComputeOhospCredit(r);
  display_row(s, "Total contributions  (line H)", r.t1c_lineH, {.amount_at = kAmount});
  s.console.print_text("Tax credit factor");
  s.console.tab_to(63);
  s.console.print_line(s.console.format_amount(s.year.mask_fraction, r.t1c_lineI));
  display_row(s, "O.H.O.S.P. Tax credit (line J)", r.t1c_lineJ);
}

}  // namespace quill
