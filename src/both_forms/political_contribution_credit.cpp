/*
 * Asks for the contributions and stores the credit worked out from them.
 */
#include "both_forms/political_contribution_credit.h"

#include "screen/dialogue.h"

namespace quill {

// Tested from the top tier down; 75 and 300 are the credits already earned below 100 and 550. A
// contribution of 700 gives 150 / 3 + 300 = 350.
double political_contribution_credit(double contributions) {
  if (contributions <= 0) return 0;
  if (contributions > 1150) return 500;
  if (contributions > 550) return (contributions - 550) / 3 + 300;
  if (contributions > 100) return (contributions - 100) / 2 + 75;
  return double(0.75f) * contributions;
}

void PoliticalContributionCredit(Session& s) {
  TaxReturn& r = s.ret;
  s.console.print_line();
  text_row(s, "See Lines 409 & 410 in your guide");
  r.line410 = 0;
  r.line409 = entry_row(s, s.year.caption_line409, {.entry_at = column::memo_entry});
  r.line410 = political_contribution_credit(r.line409);
}

}  // namespace quill
