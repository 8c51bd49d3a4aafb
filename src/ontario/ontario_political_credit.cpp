#include "ontario/ontario_political_credit.h"

#include <algorithm>
#include <string>

#include "screen/dialogue.h"

namespace quill {

void ComputeOntarioPoliticalCredit(TaxReturn& r) {
  if (r.t1c_line565 == 0) {
    r.t1c_lineO = 0;
    return;
  }
  if (r.t1c_line565 > 200) {
    // The full first tier, 75% of 200; likewise the 300 below is 50% of the full 600.
    r.political_tier1 = 150;
    r.political_over_200 = r.t1c_line565 - 200;
    if (r.political_over_200 > 600) {
      r.political_tier2 = 300;
      r.political_over_800 = r.political_over_200 - 600;
      r.political_tier3 = 0.3333333 * r.political_over_800;
    } else {
      r.political_tier2 = double(0.5f) * r.political_over_200;
    }
  } else {
    r.political_tier1 = double(0.75f) * r.t1c_line565;
  }
  r.t1c_lineK = r.political_tier2 + r.political_tier1 + r.political_tier3;
  // The limit is reached at contributions of about 1,700, where the third tier comes to about 300.
  if (r.t1c_lineK > 750) r.t1c_lineK = 750;
  r.t1c_lineN = std::max(r.line428 - r.t1c_lineF, 0.0);
  r.t1c_lineO = r.t1c_lineN < r.t1c_lineK ? r.t1c_lineN : r.t1c_lineK;
}

void OntarioPoliticalCredit(Session& s) {
  constexpr int kAmount = 60;
  TaxReturn& r = s.ret;
  r.ontario_political_done = 1;
  text_row(s, "Calculation of Ontario Political Contribution Tax Credit for " +
                  std::string(s.year.tax_year_text));
  r.t1c_line565 =
      entry_row(s, "Total Ontario Political Contributions  (line 565)", {.entry_at = kAmount});
  ComputeOntarioPoliticalCredit(r);
  // Line O has already been set to 0 by the computation, so only the printing is skipped.
  if (r.t1c_line565 == 0) return;

  display_row(s, "     75% of first $200.00", r.political_tier1, {.amount_at = kAmount});
  if (r.political_tier2 != 0) {
    display_row(s, "     50% of next  $600.00", r.political_tier2, {.amount_at = kAmount});
    if (r.political_tier3 != 0)
      display_row(s, "     33 1/3% exceeding $800.00", r.political_tier3, {.amount_at = kAmount});
  }
  display_row(s, "Total allowable credit  (line K)", r.t1c_lineK,
              {.caption_at = 13, .amount_at = kAmount});
  display_row(s, "Ontario tax from line 428", r.line428, {.amount_at = kAmount});
  display_row(s, "Ontario credits from line (F)", r.t1c_lineF, {.amount_at = kAmount});
  display_row(s, "Ontario Tax in excess (line N)", r.t1c_lineN,
              {.caption_at = 15, .amount_at = kAmount});
  display_row(s, "Allowable Ontario Political credit  (line O)", r.t1c_lineO);
}

}  // namespace quill
