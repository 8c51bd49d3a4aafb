// Schedule 4: medical expenses above 3% of net income, at most 1,614.

#include <gtest/gtest.h>

#include "federal/schedule4_medical.h"
#include "harness.h"
#include "screen/dialogue.h"

namespace quill {
namespace {

using namespace testing;  // the harness

TEST(MedicalExpenseRule, ThreePercentOfNetIncomeUpTo1614) {
  struct Case {
    double line236, line330;
    const char* threshold;
    const char* line332;
  };
  // No keys are needed, as the harness only lends the session that amount_text takes.
  StepHarness h("");
  for (const Case& c : {Case{30000, 1000, "     $900.00", "     $100.00"},
                        Case{60000, 1000, "   $1,614.00", "       $0.00"},
                        Case{53800, 1614, "   $1,614.00", "       $0.00"},
                        Case{60000, 2000, "   $1,614.00", "     $386.00"},
                        Case{0, 250.5, "       $0.00", "     $250.50"},
                        Case{30000, -50, "     $900.00", "       $0.00"}}) {
    SCOPED_TRACE(c.line236);
    TaxReturn r{};
    r.line236 = c.line236;
    r.line330 = c.line330;
    ComputeAllowableMedical(r);
    EXPECT_LE(r.medical_threshold, 1614);
    EXPECT_GE(r.line332, 0);
    // Comparing the amounts as shown, to the cent, leaves room for tiny binary errors in the 3%
    // product.
    EXPECT_EQ(amount_text(h.session(), r.medical_threshold), c.threshold);
    EXPECT_EQ(amount_text(h.session(), r.line332), c.line332);
  }
}

TEST(Schedule4Screen, RowsAndTheReturnToPage3) {
  StepHarness h("1000\nx");
  h.ret().line236 = 30000;
  ASSERT_EQ(h.run(Schedule4Medical), StepHarness::Ending::returned);
  EXPECT_EQ(h.ret().sched4_done, 1);
  EXPECT_EQ(h.ret().line330, 1000);
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen* seen = h.seen_showing("[ Press any key to return to page 3 ]");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(row_of(*seen, 1), "Schedule 4 - Medical Expenses");
  EXPECT_EQ(seen->at(1, 1).colour, colour::light_magenta);
  EXPECT_EQ(seen->at(3, 1).colour, colour::grey);
  // These are rows 2 to 10. The typed amount appears as keyed, without comma or cents, and the
  // threshold starts at column 65 rather than 67.
  const std::string rows[] = {
      "",
      "Total of all medical expenses",
      at_column("(line 330 on page 3 of return)", 67, "$1000"),
      at_column("3% of Net Income (below line 330 on page 3 of return)", 65, "     $900.00"),
      "Allowable portion of Medical expenses - SEE GUIDE",
      shown_row("(line 332 on page 3 of return)", "     $100.00"),
      "",
      "",
      "[ Press any key to return to page 3 ]",
  };
  for (std::size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(row_of(*seen, 2 + static_cast<int>(i)), rows[i]) << i;
}

}  // namespace
}  // namespace quill
