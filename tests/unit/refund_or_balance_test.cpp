// The refund or balance due: the 2-dollar rule and the one refund test.

#include <gtest/gtest.h>

#include "both_forms/refund_due.h"
#include "model/refund_or_balance.h"
#include "worked_out.h"

namespace quill {
namespace {

TEST(RefundOrBalance, TwoDollarRuleAndTheRefundTest) {
  struct Case {
    double line435, line482;
    double amount;
    bool refund;
  };
  const Case cases[] = {
      {1000, 998.01, 0, false},       // 1.99 owed: not collected
      {998.01, 1000, 0, true},        // 1.99 refundable: settled to 0, still a refund
      {1000, 998, 2, false},          // exactly 2 owed
      {998, 1000, 2, true},           // exactly 2 refunded
      {849.75, 1000, 150.25, true},   // an ordinary refund
      {1500.50, 1000, 500.50, false}, // an ordinary balance
      {1000, 1000, 0, false},         // even: a balance due of 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.line435 << " - " << c.line482);
    TaxReturn r{};
    r.line435 = c.line435;
    r.line482 = c.line482;
    ComputeRefundOrBalance(r);
    EXPECT_NEAR(r.refund_or_balance, c.amount, 1e-9);
    EXPECT_GE(r.refund_or_balance, 0);
    EXPECT_EQ(is_refund(r), c.refund);
    testing::expect_workings_hold(r);
  }
}

}  // namespace
}  // namespace quill
