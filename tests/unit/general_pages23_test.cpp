// Pages 2 and 3 of the T1 GENERAL: deductions, net and taxable income,
// the personal amounts and the non-refundable credits, as the user types
// them and reads them; and the interview from the menu through line 350.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "both_forms/cpp_contributions.h"
#include "federal/general_interview.h"
#include "federal/general_page2.h"
#include "federal/general_page3.h"
#include "harness.h"
#include "interview_keys.h"
#include "screen/dialogue.h"
#include "scripted_run.h"

namespace quill {
namespace {

using namespace testing;  // the harness
using Ending = StepHarness::Ending;

const YearParameters kYear = LoadYearParameters();

TEST(NetIncome, EveryDeductionCountsOnceAndTheMemoNever) {
  using Field = double TaxReturn::*;
  const Field deducted[] = {&TaxReturn::line207, &TaxReturn::line208, &TaxReturn::line212,
                            &TaxReturn::line214, &TaxReturn::line215, &TaxReturn::line217,
                            &TaxReturn::line219, &TaxReturn::line220, &TaxReturn::line221,
                            &TaxReturn::line224, &TaxReturn::line229, &TaxReturn::line232};
  for (std::size_t i = 0; i < std::size(deducted); ++i) {
    SCOPED_TRACE(i);
    TaxReturn r{};
    r.line150 = 10000;
    r.line206 = 700;
    r.*deducted[i] = 250;
    ComputeNetIncome(r, kYear);
    EXPECT_EQ(r.line233, 250);
    EXPECT_EQ(r.line234, 9750);
    EXPECT_EQ(r.line236, 9750);
  }
}

TEST(NetIncome, FloorsAtZeroOnlyWhereTheFormDoes) {
  struct Case {
    const char* what;
    double line150, line208, line229, line119;
    double line233, line234, line235, line236;
  };
  const Case cases[] = {
      {"deductions above income", 5000, 6000, 0, 0, 6000, 0, 0, 0},
      {"a negative deduction is not floored", 5000, 0, -1000, 0, -1000, 6000, 0, 6000},
      {"UI benefits repaid from net income", 60000, 0, 0, 10000, 0, 60000,
       double(0.30f) * 10000, 60000 - double(0.30f) * 10000},
      {"deductions above income, benefits kept", 20000, 25000, 0, 10000, 25000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line150 = c.line150;
    r.line208 = c.line208;
    r.line229 = c.line229;
    r.line119 = c.line119;
    ComputeNetIncome(r, kYear);
    EXPECT_EQ(r.line233, c.line233);
    EXPECT_EQ(r.line234, c.line234);
    EXPECT_EQ(r.line235, c.line235);
    EXPECT_EQ(r.line236, c.line236);
  }
}

TEST(TaxableIncome, Line257AndTheFloor) {
  struct Case {
    const char* what;
    double line236, line237, line147, line252, line254;
    double line239, line257, line260;
  };
  const Case cases[] = {
      {"nothing deducted", 30000, 0, 0, 0, 0, 30000, 0, 30000},
      {"forward averaging adds", 30000, 500, 0, 0, 0, 30500, 0, 30500},
      {"line 147 is deducted again as 250", 30000, 0, 1200, 0, 0, 30000, 1200, 28800},
      {"deductions above line 239", 3000, 0, 0, 2000, 2000, 3000, 4000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line236 = c.line236;
    r.line237 = c.line237;
    r.line147 = c.line147;
    r.line252 = c.line252;
    r.line254 = c.line254;
    ComputeTaxableIncome(r);
    EXPECT_EQ(r.line239, c.line239);
    EXPECT_EQ(r.line257, c.line257);
    EXPECT_EQ(r.line260, c.line260);
  }
}

TEST(CppContributions, CappedWithTheOverpaymentRoundedToTheCent) {
  struct Case {
    double typed, line308, line448;
  };
  for (const Case c : {Case{696, 696, 0}, Case{500, 500, 0}, Case{700.004, 696, 4.00},
                       Case{700.006, 696, 4.01}, Case{1000, 696, 304}, Case{-20, -20, 0}}) {
    SCOPED_TRACE(c.typed);
    TaxReturn r{};
    r.line308 = c.typed;
    CapCppContributions(r, kYear);
    EXPECT_EQ(r.line308, c.line308);
    EXPECT_EQ(r.line448, c.line448);
  }
}

// The script is empty because no page is run; the harness is here for the session that amount_text
// needs.
TEST(NonRefundableCredits, SeventeenPercentOfLine335PlusTheDonations) {
  StepHarness h("");
  struct Case {
    const char* what;
    double line301, line316, line314, donations;
    const char* line335;
    const char* line338;
    const char* line350;
  };
  const Case cases[] = {
      {"the basic amount alone", 0, 0, 0, 0, "   $6,456.00", "   $1,097.52", "   $1,097.52"},
      {"age and disability", 3482, 4233, 0, 0, "  $14,171.00", "   $2,409.07", "   $2,409.07"},
      {"a negative entry is not floored", 0, 0, -10000, 0, "  -$3,544.00", "    -$602.48",
       "    -$602.48"},
      {"the donations credit apart", 0, 0, 0, 42.5, "   $6,456.00", "   $1,097.52",
       "   $1,140.02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.line300 = 6456;
    r.line301 = c.line301;
    r.line316 = c.line316;
    r.line314 = c.line314;
    r.donations_credit_first = c.donations;
    ComputeNonRefundableCredits(r);
    // The amounts are compared as displayed text, since 17% has no exact binary value and rounding
    // to the cent removes the tiny remainder.
    EXPECT_EQ(amount_text(h.session(), r.line335), c.line335);
    EXPECT_EQ(amount_text(h.session(), r.line338), c.line338);
    EXPECT_EQ(amount_text(h.session(), r.line350), c.line350);
  }
}

// ---- Page 2 on the screen.

TEST(GeneralPage2, HeadingTotalsAndTheirColumns) {
  Page2Keys keys;
  keys.amounts = {{206, "900"}, {208, "5000"}, {237, "100"}, {252, "-2000"}};
  StepHarness h(keys.script());
  h.ret().line150 = 40000;
  h.ret().line147 = 300;
  ASSERT_EQ(h.run(GeneralPage2), Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.line233, 5000);
  EXPECT_EQ(r.line236, 35000);
  EXPECT_EQ(r.line252, 2000);
  EXPECT_EQ(r.line257, 2300);
  EXPECT_EQ(r.line260, 32800);

  const Screen& first = h.terminal().snapshots().front().screen;
  EXPECT_EQ(row_of(first, 1), at_column(kYear.caption_step4, 70, "PAGE 2"));
  EXPECT_EQ(first.at(1, 1).colour, colour::light_green);
  EXPECT_EQ(first.at(1, 70).colour, colour::light_green);
  EXPECT_EQ(first.at(3, 26).colour, colour::grey);
  EXPECT_EQ(row_of(first, 3), shown_row(at_column("", 26, kYear.caption_line200), "  $40,000.00"));
  EXPECT_EQ(row_of(first, 4), at_column(kYear.caption_line206, 60, "$"));

  const Screen* net = h.seen_showing(kYear.caption_line236);
  ASSERT_NE(net, nullptr);
  const int line236 = find_row(*net, kYear.caption_line236);
  EXPECT_EQ(row_of(*net, line236 - 3),
            shown_row(at_column("", 21, kYear.caption_line233), "   $5,000.00"));
  EXPECT_EQ(row_of(*net, line236 - 2),
            shown_row(at_column("", 12, kYear.caption_line234), "  $35,000.00"));
  EXPECT_EQ(row_of(*net, line236 - 1),
            shown_row(at_column("", 12, kYear.caption_line235), "       $0.00"));
  EXPECT_EQ(row_of(*net, line236), shown_row(at_column("", 27, kYear.caption_line236), "  $35,000.00"));
  EXPECT_EQ(row_of(*net, line236 + 1), "");
  EXPECT_EQ(row_of(*net, line236 + 2), kYear.prompt_continue);

  // The screen is not cleared under line 236: line 237 follows.
  const Screen* taxable = h.seen_showing(kYear.caption_line260);
  ASSERT_NE(taxable, nullptr);
  const int line260 = find_row(*taxable, kYear.caption_line260);
  EXPECT_EQ(row_of(*taxable, line260), shown_row(at_column("", 20, kYear.caption_line260), "  $32,800.00"));
  EXPECT_EQ(row_of(*taxable, line260 - 1), "");
  EXPECT_EQ(row_of(*taxable, line260 - 2), shown_row(kYear.caption_line257, "   $2,300.00"));
  EXPECT_EQ(row_of(*taxable, line260 + 3), kYear.prompt_continue);
  const Screen* averaging = h.seen_showing(kYear.caption_line239);
  const int line239 = find_row(*averaging, kYear.caption_line239);
  EXPECT_EQ(row_of(*averaging, line239), shown_row(at_column("", 2, kYear.caption_line239), "  $35,100.00"));
  EXPECT_EQ(row_of(*averaging, line239 - 1), at_column(at_column("", 2, kYear.caption_line237), 70, "$100"));
  EXPECT_NE(find_row(*averaging, kYear.prompt_continue), 0);
  EXPECT_EQ(find_row(*taxable, "What portion"), 0);
  EXPECT_EQ(find_row(*taxable, "Possible Capital gains"), 0);
}

TEST(GeneralPage2, Line232PortionsAreReadAtColumn61OnlyForAPositiveEntry) {
  Page2Keys keys;
  keys.amounts = {{232, "4000"}};
  keys.line232_portions = "1500\n2500\n";
  StepHarness h(keys.script());
  h.ret().line150 = 80000;
  h.ret().line119 = 10000;
  h.ret().line113 = 3000;
  ASSERT_EQ(h.run(GeneralPage2), Ending::returned);
  EXPECT_EQ(h.ret().line232, 4000);
  EXPECT_EQ(h.ret().line232_ui_repayment, 1500);
  EXPECT_EQ(h.ret().line232_oas_fa_repayment, 2500);
  EXPECT_EQ(h.ret().line235, double(0.30f) * 8500 + 500);

  // The first screen with this text is the one on which the second portion is asked for: the first
  // answer already stands above it, and nothing follows the second "$".
  const Screen* seen = h.first_seen_showing("What portion ($) is O.A.S.");
  ASSERT_NE(seen, nullptr);
  const int oas = find_row(*seen, "What portion ($) is O.A.S.");
  EXPECT_EQ(row_of(*seen, oas), "What portion ($) is O.A.S. and Family Allowance repayment ? $");
  EXPECT_EQ(row_of(*seen, oas - 1),
            at_column("What portion ($) is U.I.C. benefit repayment ?", 61, "$1500"));
  EXPECT_EQ(row_of(*seen, oas - 2), "For line 232 - Other deductions");
  EXPECT_EQ(row_of(*seen, oas - 3), "");
  EXPECT_EQ(row_of(*seen, oas - 4), "Please see Line 232 and Line 235 in your Guide");
  EXPECT_EQ(row_of(*seen, oas - 5), "");
  EXPECT_EQ(row_of(*seen, oas - 6), at_column(kYear.caption_line232, 70, "$4000"));

  // No portion answers are given here. If the page asked for them after 0 or -300, the two
  // questions would use up keys meant for the entries that follow.
  for (const char* entered : {"0", "-300"}) {
    SCOPED_TRACE(entered);
    Page2Keys none;
    none.amounts = {{232, entered}};
    StepHarness n(none.script());
    ASSERT_EQ(n.run(GeneralPage2), Ending::returned);
    EXPECT_EQ(n.ret().line232_ui_repayment, 0);
    EXPECT_EQ(find_row(*n.seen_showing(kYear.caption_line260), "What portion"), 0);
  }
}

TEST(GeneralPage2, Schedule5DepletionAndTheHintsThatDependOnEarlierLines) {
  Page2Keys keys;
  // With sched5_done set the question is skipped, so the script must hold no key for it; a
  // leftover one would land in the next entry.
  keys.schedule5 = "";  // done on page 1
  keys.amounts = {{232, "0"}, {252, "-2000"}, {253, "-1.5"}, {256, "600"}};
  keys.line256_portion = "250\n";
  StepHarness h(keys.script());
  TaxReturn& r = h.ret();
  r.line150 = 50000;
  r.sched5_done = 1;
  r.line221 = 120;
  r.depletion_allowances = 800;
  r.line127 = 7500;
  ASSERT_EQ(h.run(GeneralPage2), Ending::returned);
  EXPECT_EQ(r.line232, 800);
  EXPECT_EQ(r.line233, 920);
  EXPECT_EQ(r.line252, 2000);
  EXPECT_EQ(r.line253, 1.5);
  EXPECT_EQ(r.line256_treaty_exempt, 250);

  const Screen* deductions = h.first_seen_showing(kYear.caption_line233);
  ASSERT_NE(deductions, nullptr);
  EXPECT_EQ(find_row(*deductions, "Complete Schedule 5"), 0);
  const int total = find_row(*deductions, "Total of Other Deductions");
  ASSERT_GT(total, 4);
  EXPECT_EQ(row_of(*deductions, total), shown_row("Total of Other Deductions", "     $800.00"));
  EXPECT_EQ(row_of(*deductions, total - 1), at_column(kYear.caption_line232, 70, "$0"));
  EXPECT_EQ(row_of(*deductions, total - 2), "Please enter any additional deductions");
  EXPECT_EQ(row_of(*deductions, total - 3),
            at_column("Amount claimed from Schedule 5 - Depletion Allowances", 55, "     $800.00"));
  EXPECT_EQ(row_of(*deductions, total - 5), shown_row(kYear.caption_line224, "       $0.00"));
  EXPECT_EQ(row_of(*deductions, total - 6), shown_row(kYear.caption_line221, "     $120.00"));

  const Screen* seen = h.seen_showing(kYear.caption_line260);
  ASSERT_NE(seen, nullptr);
  const int hint = find_row(*seen, "Possible Capital gains deduction from line 127 of ");
  ASSERT_NE(hint, 0);
  EXPECT_EQ(row_of(*seen, hint), "Possible Capital gains deduction from line 127 of    $7,500.00");
  EXPECT_EQ(row_of(*seen, hint + 1),
            at_column(std::string(kYear.caption_line254) + "  SEE GUIDE", 70, "$"));
  const int treaty = find_row(*seen, "under a tax treaty ?");
  EXPECT_EQ(row_of(*seen, treaty), at_column("under a tax treaty ?", 70, "$250"));
  EXPECT_EQ(row_of(*seen, treaty - 1), "What portion ($) is due to income exempt");
  EXPECT_EQ(row_of(*seen, treaty - 2), "For line 256 - Additional deductions");
  EXPECT_EQ(row_of(*seen, treaty - 4), "Please see Line 256 in your Guide");
  EXPECT_EQ(row_of(*seen, treaty + 1), "");
  // 2,000 + 1.50 + 600 = 2,601.50: the treaty portion of 250 is kept in a field of its own and
  // does not change the sum.
  EXPECT_EQ(row_of(*seen, treaty + 2), shown_row(kYear.caption_line257, "   $2,601.50"));
}

TEST(GeneralPage2, Schedule5OpensInItsDeductionsScope) {
  Page2Keys keys;
  keys.schedule5 = "y100\n\n\n\n\n50\nx";
  StepHarness h(keys.script());
  h.ret().line150 = 10000;
  ASSERT_EQ(h.run(GeneralPage2), Ending::returned);
  EXPECT_EQ(h.ret().sched5_done, 1);
  EXPECT_EQ(h.ret().line221, 100);
  EXPECT_EQ(h.ret().depletion_allowances, 50);
  EXPECT_EQ(h.ret().line232, 50);
  EXPECT_EQ(h.ret().line120, 0);
}

// ---- Page 3 on the screen.

TEST(GeneralPage3, TheHeadingComesBackAfterTheChildrenOnly) {
  Page3Keys keys;
  keys.married = "ynx";  // the spouse's income not over 538
  keys.children = "y1\nANN\n0\nnx";
  keys.schedule2 = "y" + std::string(9, '\n') + "nn\n\nx";
  keys.schedule4 = "y\nx";
  StepHarness h(keys.script());
  ASSERT_EQ(h.run(GeneralPage3), Ending::returned);
  EXPECT_EQ(h.ret().line303, 5380);
  EXPECT_EQ(h.ret().line304, 417);

  const Screen* married = h.first_seen_showing("See LINE 303");
  ASSERT_NE(married, nullptr);
  const Screen* after_married = h.first_seen_showing("     Do you have any dependent children ?");
  ASSERT_NE(after_married, nullptr);
  EXPECT_EQ(row_of(*after_married, 1), "");
  EXPECT_EQ(row_of(*after_married, 2), "     Do you have any dependent children ?                Y or N");
  EXPECT_EQ(find_row(*after_married, "STEP 5"), 0);

  const Screen* after_children =
      h.first_seen_showing("Complete Schedule 6 - Additional Personal Amounts ?");
  ASSERT_NE(after_children, nullptr);
  EXPECT_EQ(row_of(*after_children, 1), at_column(kYear.caption_step5, 70, "PAGE 3"));
  EXPECT_EQ(after_children->at(1, 1).colour, colour::light_green);
  EXPECT_EQ(after_children->at(1, 70).colour, colour::light_green);
  EXPECT_EQ(row_of(*after_children, 2), "");
  EXPECT_EQ(row_of(*after_children, 3), "");
  EXPECT_EQ(row_of(*after_children, 4),
            "Complete Schedule 6 - Additional Personal Amounts ?      Y or N");
  EXPECT_EQ(after_children->at(4, 1).colour, colour::grey);

  for (const char* next : {"Complete Schedule 4 - Medical Expense ?", "Total  (line 335)"}) {
    const Screen* after = h.first_seen_showing(next);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(find_row(*after, "STEP 5"), 0) << next;
  }
}

TEST(GeneralPage3, TheRowsOfAPageAnsweredNo) {
  Page3Keys keys;
  keys.amounts = {{308, "700.006"}, {314, "2000"}, {320, "1500"}, {340, "100"}};
  StepHarness h(keys.script());
  h.ret().line236 = 30000;
  h.ret().line310 = 250;
  ASSERT_EQ(h.run(GeneralPage3), Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.line308, 696);
  EXPECT_EQ(r.line448, 4.01);
  EXPECT_EQ(r.line335, 6456 + 696 + 250 + 2000 + 1500);
  // The 100 of donations falls wholly within the part credited at 17%. The rate is widened from
  // float so that the exact comparison holds to the last bit.
  EXPECT_EQ(r.line350, r.line338 + double(0.17f) * 100);
  // The page leaves a blank screen behind, so its rows have to be looked for in the snapshots.
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen& first = h.terminal().snapshots().front().screen;
  const std::string head[] = {
      at_column(kYear.caption_step5, 70, "PAGE 3"),
      "",
      "",
      shown_row(kYear.caption_line300, "   $6,456.00"),
      "",
      "Claiming for Age amount (65 or older) ?                  Y or N",
  };
  for (std::size_t i = 0; i < std::size(head); ++i)
    EXPECT_EQ(row_of(first, 1 + static_cast<int>(i)), head[i]) << i;

  const Screen* married = h.first_seen_showing("AND supported spouse in");
  ASSERT_NE(married, nullptr);
  const int spouse = find_row(*married, "AND supported spouse in");
  EXPECT_EQ(row_of(*married, spouse - 1), "     Were you married on or before December 31, 1992");
  EXPECT_EQ(row_of(*married, spouse),
            "            AND supported spouse in 1992 ?               Y or N");

  const Screen* seen = h.seen_showing(kYear.caption_line350);
  ASSERT_NE(seen, nullptr);
  const int total = find_row(*seen, kYear.caption_line350);
  const std::string tail[] = {
      at_column(kYear.caption_line324, 70, "$"),
      "Complete Schedule 2 - Amounts Transferred from Spouse?   Y or N",
      "Complete Schedule 4 - Medical Expense ?                  Y or N",
      shown_row(at_column("", 22, kYear.caption_line335), "  $10,902.00"),
      shown_row(kYear.caption_line338, "   $1,853.34"),
      at_column(kYear.caption_line340, 60, "$100"),
      at_column(kYear.caption_line342, 60, "$"),
      at_column(at_column("", 13, kYear.caption_line344), 55, "     $100.00"),
      shown_row("    On the first        $100.00 the credit at 17% is", "      $17.00"),
      shown_row("    On the balance        $0.00 the credit at 29% is", "       $0.00"),
      "",
      shown_row(at_column("", 3, kYear.caption_line350), "   $1,870.34"),
      "",
      std::string(kYear.prompt_continue),
  };
  for (std::size_t i = 0; i < std::size(tail); ++i)
    EXPECT_EQ(row_of(*seen, total - 11 + static_cast<int>(i)), tail[i]) << i;

  const Screen* cpp = h.first_seen_showing(kYear.caption_line312);
  ASSERT_NE(cpp, nullptr);
  const int ui = find_row(*cpp, kYear.caption_line312);
  EXPECT_EQ(row_of(*cpp, ui - 1), shown_row(kYear.caption_line310, "     $250.00"));
  // The entry stays on the screen as it was typed; the cap shows in the return and in the total.
  EXPECT_EQ(row_of(*cpp, ui - 2), at_column(kYear.caption_line308, 70, "$700.006"));
}

TEST(GeneralPage3, AYesToEachFixedAmount) {
  Page3Keys keys;
  keys.age = "y";
  keys.disability_self = "y";
  keys.disability_dependant = "y";
  keys.amounts = {{318, "1200"}};
  StepHarness h(keys.script());
  ASSERT_EQ(h.run(GeneralPage3), Ending::returned);
  EXPECT_EQ(h.ret().line301, 3482);
  EXPECT_EQ(h.ret().line316, 4233);
  EXPECT_EQ(h.ret().line318, 1200);
  EXPECT_EQ(h.ret().line335, 6456 + 3482 + 4233 + 1200);
  const Screen* seen = h.first_seen_showing(kYear.caption_line318);
  ASSERT_NE(seen, nullptr);
  EXPECT_NE(find_row(*seen, shown_row(kYear.caption_line316, "   $4,233.00")), 0);
  const Screen& age = h.terminal().snapshots()[1].screen;
  EXPECT_EQ(row_of(age, 7), shown_row(kYear.caption_line301, "   $3,482.00"));
}

TEST(GeneralPage3, EscAbandonsThePageFromInsideAnyStep) {
  struct Case {
    const char* what;
    std::string keys;
  };
  const Case cases[] = {
      {"at the married question", "n<Esc>"},
      {"typing a child's name", "ny2\nANN<Esc>\n"},
      {"at Schedule 6's question", "nny0\nnx<Esc>"},
      {"under line 350", Page3Keys{}.script().substr(0, Page3Keys{}.script().size() - 1) + "<Esc>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StepHarness h(c.keys);
    EXPECT_EQ(h.run(GeneralPage3), Ending::escaped);
  }
}

// ---- The interview from the menu.

TEST(GeneralInterviewProgram, EveryStepAnsweredYesThroughLine350AndOnToTheMenu) {
  Page1Keys page1;
  page1.amounts = {{101, "40000"}};
  Page3Keys page3;
  page3.age = "y";
  page3.married = "yyn2000\nx";
  page3.children = "y2\nANN\n0\nBOB\n0\ny1\nCAL\n0\nx";
  page3.schedule6 = "y" "yn" "x" "1\nDAN\n0\n" "n" "x";
  page3.amounts = {{308, "700.006"}, {312, "1200"}, {314, "1000"}, {318, "500"},
                   {320, "1500"},    {322, "800"},  {340, "500"},  {342, "100"}};
  page3.pay_period = "A";
  page3.disability_self = "y";
  page3.disability_dependant = "y";
  page3.schedule2 = "y" + std::string(9, '\n') + "yn\n\nx";
  page3.schedule4 = "y2000\nx";
  const Page4Keys page4;
  // The opening keys lead to page 1, and the page scripts follow in the order in which they are
  // read. The q must arrive at the main menu: one key too many or too few on a page would give a
  // later question the wrong answer.
  auto run = RunScript("abcg" + page1.script() + Page2Keys{}.script() + page3.script() +
                       page4.script() + "q");

  const Screen* total = nullptr;
  for (const auto& shot : run->terminal.snapshots())
    if (find_row(shot.screen, kYear.caption_line350) != 0) total = &shot.screen;
  ASSERT_NE(total, nullptr);
  // 17% of 36,188.60 is 6,152.06. Donations are 500 + 100 = 600: 17% of the first 250 is 42.50 and
  // 29% of the other 350 is 101.50. Together that makes 6,296.06.
  EXPECT_EQ(row_of(*total, find_row(*total, kYear.caption_line350)),
            shown_row(at_column("", 3, kYear.caption_line350), "   $6,296.06"));
  const int l335 = find_row(*total, kYear.caption_line335);
  EXPECT_EQ(row_of(*total, l335), shown_row(at_column("", 22, kYear.caption_line335), "  $36,188.60"));

  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
  EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
}

TEST(GeneralInterviewProgram, EnterThroughEveryPageGivesTheBasicCredit) {
  auto run = RunScript("abcg" + Page1Keys{}.script() + Page2Keys{}.script() +
                       Page3Keys{}.script() + Page4Keys{}.script() + "q");
  const Screen* total = nullptr;
  for (const auto& shot : run->terminal.snapshots())
    if (find_row(shot.screen, kYear.caption_line350) != 0) total = &shot.screen;
  ASSERT_NE(total, nullptr);
  // With nothing claimed, the credit is 17% of the basic amount alone: 0.17 x 6,456 = 1,097.52.
  EXPECT_EQ(row_of(*total, find_row(*total, kYear.caption_line350)),
            shown_row(at_column("", 3, kYear.caption_line350), "   $1,097.52"));
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
}


TEST(GeneralInterviewProgram, HugeAndStrangeEntriesNeverShowInfinityOrNan) {
  // Fifteen nines lie below 2^53, so a double holds the number exactly and the strain falls on the
  // arithmetic, not on reading the entry.
  const std::string huge = "999999999999999";
  Page1Keys page1;
  for (int line : {101, 104, 113, 119, 126, 130}) page1.amounts[line] = huge;
  Page2Keys page2;
  // A negative deduction is subtracted, so on a line that keeps its sign, such as 229, it raises
  // the income still further.
  for (int line : {206, 207, 229, 237, 251, 252, 254, 256}) page2.amounts[line] = "-" + huge;
  page2.amounts[232] = huge;
  page2.line232_portions = huge + "\n-" + huge + "\n";
  page2.line256_portion = "";  // line 256 is negative: not asked
  Page3Keys page3;
  page3.married = "yyn-" + huge + "\nx";
  // The odd input here is a fractional number of children, a name of 300 letters, editing keys in
  // place of a name, a huge negative amount and a number in exponent form.
  page3.children = "y2.5\n" + std::string(300, 'N') + "\n" + huge + "\n<C-a><Tab>\n-" + huge +
                   "\ny1e300\n<Left>\nx";
  for (int line : {308, 312, 314, 320, 340, 342}) page3.amounts[line] = huge;
  page3.pay_period = "C";
  page3.schedule4 = "y" + huge + "\nx";
  Page4Keys page4;
  page4.federal_tax = "x";  // a taxable income this large makes Schedule 1 compulsory
  for (int line : {412, 437, 457}) page4.amounts[line] = huge;
  auto run = RunScript("abcg" + page1.script() + page2.script() + page3.script() +
                       page4.script() + "q");
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
  // "inf" or "nan" as a word of its own ("infirm" is fine).
  const std::regex broken(R"((^|[^A-Za-z])(inf|nan)($|[^A-Za-z]))", std::regex::icase);
  // The check covers the snapshots of the whole run, not just the totals. ASSERT stops at the
  // first bad screen and prints it, so one bad amount carried forward does not fill the log.
  for (const auto& shot : run->terminal.snapshots())
    ASSERT_FALSE(std::regex_search(shot.screen.text(), broken)) << shot.screen.text();
}

}  // namespace
}  // namespace quill
