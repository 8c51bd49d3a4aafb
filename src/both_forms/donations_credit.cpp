#include "both_forms/donations_credit.h"

#include <string>

#include "screen/dialogue.h"
#include "screen/form_wording.h"
#include "workings/worksheet.h"

namespace quill {
namespace {
using R = TaxReturn;
}  // namespace

// Donations of 1,000 give 42.50 on the first 250 and 29% of the other 750, which is 217.50. All
// four parts are set in every branch, so a recalculation leaves nothing from an earlier amount.
void ComputeDonationsCredit(TaxReturn& r) {
  Worksheet w(r);
  // Donations above 20% of net income are only warned about.
  w.set(&R::donation_limit, "20% of net income (line 236)", w.rate(0.2f) * w[&R::line236]);
  // The T1 SPECIAL has no line for gifts to the Crown.
  if (special_form(r))
    w.set(&R::line344, "Line 340", w[&R::line340]);
  else
    w.set(&R::line344, "Add lines 342 and 340", w[&R::line342] + w[&R::line340]);

  // 17% on the first 250 dollars (42.50 on all of them), 29% on the rest.
  if (const Branch none = w.branch("Line 344 is 0", w[&R::line344] == w.number(0))) {
    w.set(&R::donations_first, "No donations", w.number(0));
    w.set(&R::donations_credit_first, "No donations", w.number(0));
    w.set(&R::donations_balance, "No donations", w.number(0));
    w.set(&R::donations_credit_balance, "No donations", w.number(0));
  } else if (const Branch over = w.branch("Line 344 is over 250", w[&R::line344] > w.number(250))) {
    w.set(&R::donations_first, "The first 250 dollars", w.number(250));
    w.set(&R::donations_credit_first, "17% of the first 250 dollars", w.number(42.50));
    w.set(&R::donations_balance, "Line 344 less 250", w[&R::line344] - w.number(250));
    w.set(&R::donations_credit_balance, "The balance X 29%", w.rate(0.29f) * w[&R::donations_balance]);
  } else {
    // Exactly 250 comes here too, and leaves no balance.
    w.set(&R::donations_first, "All of line 344", w[&R::line344]);
    w.set(&R::donations_credit_first, "Line 344 X 17%", w.rate(0.17f) * w[&R::line344]);
    w.set(&R::donations_balance, "Nothing above 250", w.number(0));
    w.set(&R::donations_credit_balance, "Nothing above 250", w.number(0));
  }
}

void DonationsCredit(Session& s) {
  TaxReturn& r = s.ret;
  entry_row(s, &R::line340, s.year.caption_line340, {.entry_at = column::memo_entry});
  ComputeDonationsCredit(r);
  if (r.line340 > r.donation_limit) text_row(s, "***Donations exceed limit - see guide***", 20);

  if (!special_form(r)) {
    entry_row(s, &R::line342, s.year.caption_line342, {.entry_at = column::memo_entry});
    ComputeDonationsCredit(r);
    display_row(s, s.year.caption_line344, r.line344, {.caption_at = 13, .amount_at = 55});
  }

  display_row(s, "On the first   " + amount_text(s, r.donations_first) + " the credit at 17% is",
              r.donations_credit_first, {.caption_at = 5, .amount_at = column::amount});
  display_row(s, "On the balance " + amount_text(s, r.donations_balance) + " the credit at 29% is",
              r.donations_credit_balance, {.caption_at = 5, .amount_at = column::amount});
}

}  // namespace quill
