#pragma once
// The last rows of both forms' summary of tax: the signed difference, then
// the refund (line 484) or the balance due (line 485).

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// "Difference is " with line 435 less line 482, signed; then refund_or_balance
// as a refund at column 47 when the difference settled by the 2-dollar
// rule is negative, otherwise as a balance due at column 67 (a difference
// settled to 0 shows as a balance due of $0.00).
void RefundOrBalanceDue(Session& s);

// refund_or_balance: line 435 less line 482 as a positive amount, 0 when it
// is less than 2 dollars either way.
void ComputeRefundOrBalance(TaxReturn& r);

}  // namespace quill
