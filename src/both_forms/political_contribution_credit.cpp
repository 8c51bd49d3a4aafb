#include "both_forms/political_contribution_credit.h"

#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

void ComputePoliticalContributionCredit(TaxReturn& r) {
  using R = TaxReturn;
  Worksheet w(r);
  const Term paid = w[&R::line409];
  if (const Branch none = w.branch("Line 409 is 0 or less", paid <= w.number(0))) {
    w.set(&R::line410, "No credit", w.number(0));
  } else if (const Branch most = w.branch("Line 409 is over 1,150", paid > w.number(1150))) {
    w.set(&R::line410, "The largest credit", w.number(500));
  } else if (const Branch third = w.branch("Line 409 is over 550", paid > w.number(550))) {
    // 850 gives 300 / 3 + 300 = 400.
    w.set(&R::line410, "A third of line 409 above 550, plus 300",
          (paid - w.number(550)) / w.number(3) + w.number(300));
  } else if (const Branch half = w.branch("Line 409 is over 100", paid > w.number(100))) {
    w.set(&R::line410, "Half of line 409 above 100, plus 75", (paid - w.number(100)) / w.number(2) + w.number(75));
  } else {
    w.set(&R::line410, "Line 409 X 75%", w.rate(0.75f) * paid);
  }
}

void PoliticalContributionCredit(Session& s) {
  TaxReturn& r = s.ret;
  s.console.print_line();
  text_row(s, "See Lines 409 & 410 in your guide");
  // Clears the old credit before the entry; the computation then sets it on every branch.
  r.line410 = 0;
  entry_row(s, &TaxReturn::line409, s.year.caption_line409, {.entry_at = column::memo_entry});
  ComputePoliticalContributionCredit(r);
}

}  // namespace quill
