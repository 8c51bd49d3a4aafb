// Schedule 8: the CPP contribution on self-employment earnings, line 310.

#include <gtest/gtest.h>

#include <string>

#include "federal/self_employment_cpp.h"
#include "harness.h"

namespace quill {
namespace {

using testing::find_row;
using testing::row_of;
using testing::StepHarness;

TEST(Schedule8Contribution, EdgeCases) {
  struct Case {
    const char* what;
    double line135, line137, line139, line141, line143;
    double employment, contributions;
    double total, contributory, required, line310;
  };
  const Case cases[] = {
      {"worked example", 0, 20000, 0, 0, 0, 10000, 300, 30000, 26800, 1286.40, 686.40},
      {"lines summed, a loss offsets", 15000, 0, 8000, -3000, 0, 10000, 300, 30000, 26800,
       1286.40, 686.40},
      {"earnings ceiling", 0, 0, 0, 40000, 0, 0, 0, 40000, 29000, 1392.00, 1392.00},
      {"below the exemption", 0, 0, 0, 0, 3000, 0, 0, 3000, 0, 0, 0},
      {"negative total", -5000, 0, 0, 0, 0, 1000, 0, -4000, 0, 0, 0},
      {"employment contributions cover it", 0, 20000, 0, 0, 0, 10000, 700, 30000, 26800, 1286.40,
       0},
  };
  const YearParameters year = LoadYearParameters();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line135 = c.line135;
    r.line137 = c.line137;
    r.line139 = c.line139;
    r.line141 = c.line141;
    r.line143 = c.line143;
    r.sched8_employment_earnings = c.employment;
    r.sched8_employee_contributions = c.contributions;
    ComputeSelfEmploymentContribution(r, year);
    // A negative total is kept as it is, -4000 in the table. The floor of 0 applies only from the
    // contributory earnings on.
    EXPECT_EQ(r.sched8_total_earnings, c.total);
    EXPECT_EQ(r.sched8_basic_exemption, 3200);
    EXPECT_EQ(r.sched8_contributory_earnings, c.contributory);
    EXPECT_NEAR(r.sched8_required_contribution, c.required, 1e-4);
    EXPECT_EQ(r.sched8_calculated_contribution, 2 * c.contributions);
    EXPECT_NEAR(r.line310, c.line310, 1e-4);
    EXPECT_GE(r.line310, 0);
  }
}

TEST(Schedule8Screen, ShowsEachLineWhereTheUserReadsIt) {
  StepHarness h("10000\n300\n ");
  h.ret().line137 = 12000;
  h.ret().line135 = 8000;
  ASSERT_EQ(h.run(SelfEmploymentCpp), StepHarness::Ending::returned);
  EXPECT_EQ(h.ret().sched8_done, 1);
  EXPECT_NEAR(h.ret().line310, 686.40, 1e-4);
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen* seen = h.seen_showing("[ Press any key to continue ]");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(row_of(*seen, 1),
            "Schedule 8 - Canada Pension Plan Contribution on Self-Employment Earnings");
  EXPECT_EQ(seen->at(1, 1).colour, colour::light_magenta);
  EXPECT_EQ(seen->at(3, 1).colour, colour::grey);
  struct Row {
    const char* caption;
    int column;
    const char* shown;
  };
  const Row rows[] = {
      {"Pensionable self-employment earnings", 60, "  $20,000.00"},
      {"Pensionable earnings from employment", 60, "$10000"},
      {"  Equals: Total pensionable earnings", 60, "  $30,000.00"},
      {"Subtract: Basic CPP exemption", 60, "   $3,200.00"},
      {"    Earnings subject to contribution", 60, "  $26,800.00"},
      {"Required contribution", 67, "   $1,286.40"},
      {"Your contributions through employment", 60, "$300"},
      {"Calculated contribution", 67, "     $600.00"},
      {"(line 310 on page 3 and on line 421 on page 4)", 67, "     $686.40"},
  };
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(rows[i].caption);
    const int row = (i < 8 ? 3 : 4) + i;
    const std::string text = seen->row_text(row);
    EXPECT_EQ(text.substr(0, std::string(rows[i].caption).size()), rows[i].caption);
    // Columns count from 1 and substr from 0. The caption and the amount are compared separately,
    // each over its own length.
    EXPECT_EQ(text.substr(rows[i].column - 1, std::string(rows[i].shown).size()), rows[i].shown);
  }
  EXPECT_EQ(row_of(*seen, 11), "C.P.P. contribution through self-employment");
  EXPECT_EQ(find_row(*seen, "[ Press any key to continue ]"), 16);
}

}  // namespace
}  // namespace quill
