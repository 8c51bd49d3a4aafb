#pragma once
// The end of every return: the refund or the balance due.
//
// The amount is kept as a positive number (or 0) in refund_or_balance; it
// carries no sign. Whether it is a refund is decided afresh from the two
// totals by every reader, the interview's last row, the summary and the
// printouts alike, through is_refund.

#include "model/tax_return.h"

namespace quill {

// The refund test: total credits (line 482) above total tax payable (line
// 435). A refund of less than 2 dollars, which the interview settles to 0,
// is still a refund here.
inline bool is_refund(const TaxReturn& r) { return r.line482 > r.line435; }

// Total payable less total credits: negative for a refund.
inline double payable_less_credits(const TaxReturn& r) { return r.line435 - r.line482; }

// A difference of less than 2 dollars either way is not worth collecting or
// refunding and becomes 0.
inline double settled_difference(double difference) {
  return difference > -2 && difference < 2 ? 0 : difference;
}

}  // namespace quill
