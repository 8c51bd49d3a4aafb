/*
 * Shows the signed difference, stores the refund or balance worked out from it, then prints that
 * stored amount under one of two captions.
 */
#include "both_forms/refund_due.h"

#include "model/refund_or_balance.h"
#include "screen/dialogue.h"

namespace quill {

void RefundOrBalanceDue(Session& s) {
  TaxReturn& r = s.ret;
  const double difference = payable_less_credits(r);
  display_row(s, "Difference is ", difference, {.caption_at = 25, .amount_at = column::amount});
  r.refund_or_balance = refund_or_balance_of(difference);
  s.console.print_line();
  // Testing the raw difference here could caption a small negative one, settled to 0, as a refund.
  if (settled_difference(difference) < 0)
    display_row(s, s.year.caption_line484, r.refund_or_balance,
                {.caption_at = 15, .amount_at = 47});
  else
    display_row(s, s.year.caption_line485, r.refund_or_balance,
                {.caption_at = 40, .amount_at = column::amount});
}

}  // namespace quill
