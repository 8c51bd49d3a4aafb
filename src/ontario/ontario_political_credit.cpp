#include "ontario/ontario_political_credit.h"

#include <string>

#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

void ComputeOntarioPoliticalCredit(TaxReturn& r) {
  using R = TaxReturn;
  Worksheet w(r);
  if (const Branch none = w.branch("No contributions (line 565 is 0)", w[&R::t1c_line565] == w.number(0))) {
    w.set(&R::t1c_lineO, "No credit without contributions", w.number(0));
    return;
  }
  // A part the contributions do not reach stays as it stands: 0 on a
  // return that has not worked it out.
  const auto not_reached = [&w](double TaxReturn::*part) { w.set(part, "Not reached", w.was(part)); };
  if (const Branch over_200 = w.branch("Line 565 is over $200", w[&R::t1c_line565] > w.number(200))) {
    w.set(&R::political_tier1, "75% of first $200.00", w.number(150));
    w.set(&R::political_over_200, "Line 565 less $200.00", w[&R::t1c_line565] - w.number(200));
    // The test is on the excess over $200, so 600 here means $800 of contributions. For $1,000,
    // political_over_200 is 800 and political_over_800 is 200, giving parts of 150, 300 and about
    // 66.67, together 516.67.
    if (const Branch over_800 =
            w.branch("Line 565 is over $800.00", w[&R::political_over_200] > w.number(600))) {
      w.set(&R::political_tier2, "50% of next $600.00", w.number(300));
      w.set(&R::political_over_800, "Line 565 less $800.00", w[&R::political_over_200] - w.number(600));
      w.set(&R::political_tier3, "33 1/3% exceeding $800.00 (0.3333333)",
            w.rate(0.3333333) * w[&R::political_over_800]);
    } else {
      w.set(&R::political_tier2, "50% of the contributions above $200.00", w.rate(0.5f) * w[&R::political_over_200]);
      not_reached(&R::political_tier3);
    }
  } else {
    w.set(&R::political_tier1, "75% of line 565", w.rate(0.75f) * w[&R::t1c_line565]);
    not_reached(&R::political_tier2);
    not_reached(&R::political_tier3);
  }
  const Term parts = w[&R::political_tier2] + w[&R::political_tier1] + w[&R::political_tier3];
  // The first two parts reach at most 450, so the cap bites once the third passes 300, just above
  // $1,700 of contributions. At $2,000 the parts come to about 850 and line K is 750.
  if (const Branch capped = w.branch("The three parts come to more than $750", parts > w.number(750)))
    w.set(&R::t1c_lineK, "Total allowable credit: at most $750", w.number(750));
  else
    w.set(&R::t1c_lineK, "Total allowable credit: the three parts added", parts);
  w.set(&R::t1c_lineN, "Ontario Tax in excess: line 428 less line F, not below 0",
        greater_of(w[&R::line428] - w[&R::t1c_lineF], w.number(0)));
  w.set(&R::t1c_lineO, "Allowable Ontario Political credit: the lesser of line K and line N",
        lesser_of(w[&R::t1c_lineK], w[&R::t1c_lineN]));
}

void OntarioPoliticalCredit(Session& s) {
  constexpr int kAmount = 60;
  TaxReturn& r = s.ret;
  // Set before the amount is asked, so the flag stands even when zero contributions end the
  // routine early.
  r.ontario_political_done = 1;
  text_row(s, "Calculation of Ontario Political Contribution Tax Credit for " +
                  std::string(s.year.tax_year_text));
  entry_row(s, &TaxReturn::t1c_line565, "Total Ontario Political Contributions  (line 565)", {.entry_at = kAmount});
  ComputeOntarioPoliticalCredit(r);
  // Comes after the computation so that line O has been set to 0; the other lines were not worked
  // out for this entry, so no rows are printed.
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
