// Schedule 2: the spouse's adjusted taxable income and the amounts
// transferred to line 326.

#include <gtest/gtest.h>

#include <string>

#include "federal/schedule2_transfer.h"
#include "harness.h"

namespace quill {
namespace {

using namespace testing;  // the harness
using Ending = StepHarness::Ending;

// Also supplies the page prompt and the double rule that the screen tests expect, so those follow
// the year's own texts.
const YearParameters kYear = LoadYearParameters();

TEST(Schedule2Rule, SectionAAndSectionB) {
  struct Case {
    const char* what;
    double pension, other_income, deductions, cpp, ui, age, tuition, exempt;
    double line7, line16, line20, line326;
  };
  const Case cases[] = {
      {"no income, 65 or over", 0, 0, 0, 0, 0, 3482, 0, 0, 0, 0, 0, 3482},
      {"pension capped at 1,000", 5000, 0, 0, 0, 0, 0, 0, 0, 5000, 0, 1000, 1000},
      {"pension after exempt income", 5000, 0, 0, 0, 0, 0, 0, 4500, 5000, 0, 500, 500},
      {"exempt income above the pension", 5000, 0, 0, 0, 0, 0, 0, 6000, 5000, 0, 0, 0},
      {"tuition above 4,000 is not capped", 0, 0, 0, 0, 0, 0, 5000, 0, 0, 0, 0, 5000},
      {"taxable 10,000 less CPP and UI", 0, 10000, 0, 200, 300, 3482, 0, 0, 10000, 3044, 0, 438},
      {"deductions above income", 0, 3000, 5000, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {"line 16 above the amounts", 0, 20000, 0, 0, 0, 3482, 0, 0, 20000, 13544, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.sched2_line1 = c.pension;
    r.sched2_line4 = c.other_income;
    r.sched2_line6 = c.deductions;
    r.sched2_line13 = c.cpp;
    r.sched2_line14 = c.ui;
    r.sched2_line17 = c.age;
    r.sched2_line19 = c.tuition;
    r.sched2_exempt_income = c.exempt;
    ComputeSchedule2(r, kYear);
    EXPECT_EQ(r.sched2_line7, c.line7);
    EXPECT_EQ(r.sched2_line12, 6456);
    EXPECT_EQ(r.sched2_line15, 6456 + c.cpp + c.ui);
    EXPECT_EQ(r.sched2_line16, c.line16);
    EXPECT_EQ(r.sched2_line20, c.line20);
    EXPECT_EQ(r.line326, c.line326);
  }
}

// Lines 1 to 4, 6, 8, 10, 13, 14, the two questions, line 19, the exempt
// income and the closing key.
std::string schedule2_keys(const std::string& lines1to4, const std::string& line6_8_10,
                           const std::string& line13_14, const std::string& questions,
                           const std::string& tuition, const std::string& exempt) {
  // The first three groups bring their own Enter for each line. The two questions take a single
  // key with no Enter, and tuition and exempt income get theirs here, so an empty string means a
  // blank answer.
  return lines1to4 + line6_8_10 + line13_14 + questions + tuition + "\n" + exempt + "\nx";
}

TEST(Schedule2Screen, EveryRowWhereTheUserReadsIt) {
  StepHarness h(schedule2_keys("2000\n1000\n500\n6500\n", "1000\n200\n\n", "200\n300\n", "yy",
                               "5000", "500"));
  ASSERT_EQ(h.run(Schedule2Transfer), Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.sched2_done, 1);
  EXPECT_EQ(r.sched2_line5, 10000);
  EXPECT_EQ(r.sched2_line16, 2244);
  // Tuition counts in full although it draws the warning, while the pension, 2,000 less 500
  // exempt, is held to 1,000.
  EXPECT_EQ(r.sched2_line21, 3482 + 4233 + 5000 + 1000);
  EXPECT_EQ(r.line326, 13715 - 2244);
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen& first = h.terminal().snapshots().front().screen;
  EXPECT_EQ(row_of(first, 1), "Schedule 2 - Amounts transferred from Spouse");
  EXPECT_EQ(first.at(1, 1).colour, colour::light_magenta);
  EXPECT_EQ(first.at(3, 1).colour, colour::grey);
  EXPECT_EQ(row_of(first, 3), "A - Details of Spouse's Income");
  EXPECT_EQ(row_of(first, 5), at_column("Pension income eligible amount      (line 1)", 70, "$"));

  const Screen* a = h.first_seen_showing("Spouse's U.I.C. premiums");
  ASSERT_NE(a, nullptr);
  // The last prompt of section A, by which time all the rows above it are filled in; they are
  // checked by their distance from it.
  const int ui = find_row(*a, "Spouse's U.I.C. premiums");
  EXPECT_EQ(row_of(*a, ui - 1),
            at_column("Spouse's C.P.P. contributions       (line 13)", 60, "$200"));
  EXPECT_EQ(row_of(*a, ui - 2),
            at_column("Spouse's basic personal amount      (line 12)", 60, "   $6,456.00"));
  EXPECT_EQ(row_of(*a, ui - 4),
            shown_row(at_column("", 12, "Spouse's Taxable Income  (line 11)"), "   $9,200.00"));
  const int line5 = find_row(*a, "Total income (line 5)");
  EXPECT_EQ(row_of(*a, line5), shown_row(at_column("", 24, "Total income (line 5)"), "  $10,000.00"));
  EXPECT_EQ(row_of(*a, line5 + 3),
            shown_row(at_column("", 16, "Spouse's Net Income  (line 7)"), "   $9,000.00"));
  EXPECT_EQ(row_of(*a, line5 + 6),
            shown_row(at_column("", 24, "TOTAL        (line 9)"), "   $9,200.00"));

  const Screen* b = h.seen_showing(kYear.prompt_page_3);
  ASSERT_NE(b, nullptr);
  const int rule = find_row(*b, "B - Calculations of Amounts Transferred");
  // find_row gives 0 for a text not on the screen, so this stops the test when the heading is
  // missing, and also makes sure the three rows above it exist.
  ASSERT_GT(rule, 3);
  EXPECT_EQ(row_of(*b, rule - 1), kYear.double_rule);
  EXPECT_EQ(row_of(*b, rule - 2), "");
  EXPECT_EQ(row_of(*b, rule - 3),
            shown_row("   Spouse's adjusted taxable income (line 16)", "   $2,244.00"));
  // The rows directly below the heading, in order and without gaps, down to the page prompt. The
  // empty strings are blank rows and are checked like the rest.
  const std::string rows[] = {
      "",
      "Was your spouse 65 years of age or over ?      Y or N",
      shown_row("Claim on line 17", "   $3,482.00"),
      "Was your spouse disabled ?                     Y or N",
      shown_row("Claim on line 18", "   $4,233.00"),
      at_column("Spouse's education or tuition fees", 70, "$5000"),
      at_column("", 25, "*** EXCEEDS MAXIMUM OF    $4,000.00 ***"),
      at_column("Amount from line 1", 60, "   $2,000.00"),
      at_column("Spouse's exempt income", 60, "$500"),
      shown_row("Pension income amount  (line 20)", "   $1,000.00"),
      shown_row(at_column("", 9, "Total amounts  (line 21)"), "  $13,715.00"),
      shown_row("Subtract line 16 above (line 22)", "   $2,244.00"),
      shown_row("   Amounts transferred (line 23)", "  $11,471.00"),
      "", "", "",
      std::string(kYear.prompt_page_3),
  };
  for (std::size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(row_of(*b, rule + 1 + static_cast<int>(i)), rows[i]) << i;
}

TEST(Schedule2Screen, NoAnswersNoWarning) {
  StepHarness h(schedule2_keys("\n\n\n\n", "\n\n\n", "\n\n", "nn", "4000", ""));
  ASSERT_EQ(h.run(Schedule2Transfer), Ending::returned);
  EXPECT_EQ(h.ret().sched2_line17, 0);
  EXPECT_EQ(h.ret().sched2_line18, 0);
  EXPECT_EQ(h.ret().line326, 4000);
  const Screen* b = h.seen_showing(kYear.prompt_page_3);
  ASSERT_NE(b, nullptr);
  // Row 0 means the text is nowhere on the page: neither the warning nor a claim row is printed,
  // not even one with a zero amount.
  EXPECT_EQ(find_row(*b, "EXCEEDS"), 0);
  EXPECT_EQ(find_row(*b, "Claim on line"), 0);
}

}  // namespace
}  // namespace quill
