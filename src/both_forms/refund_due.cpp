#include "both_forms/refund_due.h"

#include "model/refund_or_balance.h"
#include "screen/dialogue.h"

namespace quill {

void RefundOrBalanceDue(Session& s) {
  TaxReturn& r = s.ret;
  const double difference = payable_less_credits(r);
  display_row(s, "Difference is ", difference, column::amount, 25);
  r.refund_or_balance = refund_or_balance_of(difference);
  s.console.print_line();
  if (settled_difference(difference) < 0)
    display_row(s, s.year.caption_line484, r.refund_or_balance, 47, 15);
  else
    display_row(s, s.year.caption_line485, r.refund_or_balance, column::amount, 40);
}

}  // namespace quill
