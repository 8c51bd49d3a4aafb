#include "both_forms/refund_due.h"

#include "model/refund_or_balance.h"
#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

void ComputeRefundOrBalance(TaxReturn& r) {
  using R = TaxReturn;
  Worksheet w(r);
  const Term difference = w[&R::line435] - w[&R::line482];
  // Less than 2 dollars either way is neither refunded nor collected.
  if (const Branch over = w.branch("Line 435 less line 482 is over -2", difference > w.number(-2))) {
    // Both bounds are strict: 1.99 and -1.99 settle to 0, while exactly 2 is a balance due and
    // exactly -2 a refund.
    if (const Branch under = w.branch("Line 435 less line 482 is under 2", difference < w.number(2))) {
      w.set(&R::refund_or_balance, "Less than 2 dollars either way: nothing to pay or refund", w.number(0));
      return;
    }
  }
  if (const Branch refund = w.branch("Line 482 is greater than line 435", difference < w.number(0)))
    w.set(&R::refund_or_balance, "Refund: line 482 less line 435", w[&R::line482] - w[&R::line435]);
  else
    w.set(&R::refund_or_balance, "Balance due: line 435 less line 482", difference);
}

void RefundOrBalanceDue(Session& s) {
  TaxReturn& r = s.ret;
  const double difference = payable_less_credits(r);
  display_row(s, "Difference is ", difference, {.caption_at = 25, .amount_at = column::amount});
  ComputeRefundOrBalance(r);
  s.console.print_line();
  // A difference of -1.50 settles to 0 and so takes the balance row, with 0 shown.
  if (settled_difference(difference) < 0)
    display_row(s, s.year.caption_line484, r.refund_or_balance,
                {.caption_at = 15, .amount_at = 47});
  else
    display_row(s, s.year.caption_line485, r.refund_or_balance,
                {.caption_at = 40, .amount_at = column::amount});
}

}  // namespace quill
