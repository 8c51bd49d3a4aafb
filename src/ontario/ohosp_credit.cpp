#include "ontario/ohosp_credit.h"

#include <cmath>
#include <string>

#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

void ComputeOhospCredit(TaxReturn& r) {
  using R = TaxReturn;
  Worksheet w(r);
  w.set(&R::t1c_line597, "Total Qualifying income: line a less line b",
        w[&R::family_net_income] - w[&R::ohosp_spouse_claim]);
  w.set(&R::t1c_lineH, "Total contributions: your spouse's and yours",
        w[&R::ohosp_spouse_contributions] + w[&R::ohosp_own_contributions]);
  // The factor falls from .250 to .000 between the two incomes.
  if (const Branch low = w.branch("Line 597 is below $20,080", w[&R::t1c_line597] < w.number(20080))) {
    w.set(&R::t1c_lineI, "Tax credit factor below $20,080", w.rate(0.25f));
  } else if (const Branch high =
                 w.branch("Line 597 is $40,000 or more", w[&R::t1c_line597] >= w.number(40000))) {
    w.set(&R::t1c_lineI, "No tax credit from $40,000", w.number(0));
  } else {
    w.set(&R::ohosp_raw_factor, "($40,040 less line 597) / 80,000",
          (w.number(40040) - w[&R::t1c_line597]) / w.number(80000));
    // Read back after the set above, so it is the new factor. Adding 0.5 before the floor rounds
    // to the nearest thousandth: 125.375 becomes 125.875 and then 125.
    const double raw = r.ohosp_raw_factor;
    w.set(&R::t1c_lineI, "Tax credit factor: ($40,040 less line 597) / 80,000, to three decimals",
          rounded(w[&R::ohosp_raw_factor], WorkingRounding::to_three_decimals, std::floor(1000 * raw + 0.5) / 1000));
  }
  w.set(&R::t1c_lineJ, "O.H.O.S.P. Tax credit: line H X the factor (line I)", w[&R::t1c_lineI] * w[&R::t1c_lineH]);
}

namespace {

constexpr int kAmount = 60;
constexpr int kEntry = 62;
constexpr double kContributionLimit = 2000;

// A contribution above the plan's yearly limit is warned about and used
// in full.
void contribution_row(Session& s, double TaxReturn::*field, std::string_view caption) {
  const double contribution = entry_row(s, field, caption, {.entry_at = kEntry});
  // Exactly 2,000 gives no warning.
  if (contribution > kContributionLimit) {
    warning_beep(s);
    s.console.print_line();
    text_row(s, "***** EXCEEDS MAXIMUM CONTRIBUTION ***** of $2,000.00", 5);
    s.console.print_line();
  }
}

}  // namespace

void OhospCredit(Session& s) {
  TaxReturn& r = s.ret;
  r.ohosp_done = 1;
  s.console.print_line();
  text_row(s, "O.H.O.S.P. credit calculation for " + std::string(s.year.tax_year_text));
  display_row(s, "Qualifying income  (line a)", r.family_net_income, {.amount_at = kAmount});
  constexpr std::string_view kSpouse = "Are you claiming income for spouse as well ?    Y or N";
  const bool spouse = question_row(s, kSpouse);
  {
    Worksheet w(r);
    const Branch claimed = w.answered(std::string(trimmed(kSpouse)), spouse);
    if (spouse)
      w.set(&TaxReturn::ohosp_spouse_claim, "Claim for spouse: half of the qualifying income (line a)",
            w.rate(0.5f) * w[&TaxReturn::family_net_income]);
    else
      w.set(&TaxReturn::ohosp_spouse_claim, "Not claimed", w.number(0));
  }
  if (spouse) display_row(s, "Claim for spouse - line b", r.ohosp_spouse_claim, {.amount_at = kAmount});
  ComputeOhospCredit(r);
  display_row(s, "Total Qualifying income  (line 597)", r.t1c_line597, {.amount_at = kAmount});
  contribution_row(s, &TaxReturn::ohosp_own_contributions, "Your contributions to plan");
  {
    // The spouse's contribution is asked only with a claim for the spouse;
    // without one it stays as it stands.
    Worksheet w(r);
    // Tests the stored claim, not the answer, so a yes on a qualifying income of 0 asks nothing
    // about the spouse's contribution.
    if (const Branch claim = w.branch("There is a claim for the spouse (line b above 0)",
                                      w[&TaxReturn::ohosp_spouse_claim] > w.number(0)))
      contribution_row(s, &TaxReturn::ohosp_spouse_contributions, "Your spouse's contribution to their plan");
    else
      w.set(&TaxReturn::ohosp_spouse_contributions, "Not asked", w.was(&TaxReturn::ohosp_spouse_contributions));
  }
  ComputeOhospCredit(r);
  display_row(s, "Total contributions  (line H)", r.t1c_lineH, {.amount_at = kAmount});
  // The factor is formatted with the year's fraction mask, so this row is put together by hand
  // instead of with display_row.
  s.console.print_text("Tax credit factor");
  s.console.tab_to(63);
  s.console.print_line(s.console.format_amount(s.year.mask_fraction, r.t1c_lineI));
  display_row(s, "O.H.O.S.P. Tax credit (line J)", r.t1c_lineJ);
}

}  // namespace quill
