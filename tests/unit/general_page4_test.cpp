// Page 4 of the T1 GENERAL on a return filled as pages 1 to 3 leave it:
// the short calculation or Schedule 1, the credits and surtax, the totals,
// and the refund or balance due, as the user reads them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "federal/general_page4.h"
#include "harness.h"
#include "model/refund_or_balance.h"
#include "shell/end_menu.h"
#include "shown_rows.h"

namespace quill {
namespace {

using testing::at_column;
using testing::column_of;
using testing::expect_rows;
using testing::find_row;
using testing::row_of;
using testing::ShownRow;
using testing::StepHarness;
using Ending = StepHarness::Ending;

const YearParameters kYear = LoadYearParameters();

TEST(ShortFederalTax, TwoBracketsAndTheSurtax) {
  struct Case {
    double taxable, line350;
    double line401, line406, line419;
  };
  const Case cases[] = {
      {29590, 0, 5030.30, 5030.30, 226.36},          // 17% of the whole
      {40000, 1097.52, 7736.60, 6639.08, 298.76},    // 4.5% only: under 12,500
      {59179.99, 0, 12723.40, 12723.40, 583.72},     // 572.55 + 5% of 223.40
      {20000, 5000, 3400, 0, 0},                     // credits above the tax
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxable);
    TaxReturn r{};
    r.line260 = c.taxable;
    r.line350 = c.line350;
    ComputeShortFederalTax(r, kYear);
    ComputeNetFederalTax(r, kYear);
    EXPECT_NEAR(r.line401, c.line401, 5e-3);
    EXPECT_NEAR(r.line406, c.line406, 5e-3);
    EXPECT_NEAR(r.line419, c.line419, 5e-3);
    EXPECT_EQ(r.line420, r.line419 + r.line417);
  }
  TaxReturn r{};
  r.line260 = 59179.99;
  EXPECT_FALSE(schedule1_compulsory(r, kYear));
  r.line260 = 59180;
  EXPECT_TRUE(schedule1_compulsory(r, kYear));
}

TEST(NetFederalTax, CreditsComeOffAfterTheSurtaxBase) {
  TaxReturn r{};
  r.line406 = 13500;
  r.line410 = 300;
  r.line412 = 200;
  r.line414 = 100;
  ComputeNetFederalTax(r, kYear);
  EXPECT_EQ(r.line416, 600);
  EXPECT_EQ(r.line417, 12900);
  EXPECT_NEAR(r.line419, 607.5 + 50, 1e-3);  // on 13,500, not on 12,900
  // Schedule 1 wrote line 419: the page leaves it alone.
  r.sched1_done = 1;
  r.line419 = 10;
  r.line416 = 0;
  r.line412 = 20000;
  ComputeNetFederalTax(r, kYear);
  EXPECT_EQ(r.line417, 0);
  EXPECT_EQ(r.line419, 10);
  EXPECT_EQ(r.line420, 10);
}

TEST(PageTotals, EveryLineCountsOnce) {
  TaxReturn r{};
  r.line310 = 1;
  r.line420 = 2;
  r.line235 = 4;
  r.line426 = 8;
  r.line428 = 16;
  ComputeTotalPayable(r);
  EXPECT_EQ(r.line435, 31);
  double TaxReturn::*credits[] = {&TaxReturn::line444, &TaxReturn::line437, &TaxReturn::line448,
                                  &TaxReturn::line450, &TaxReturn::line454, &TaxReturn::line456,
                                  &TaxReturn::line457, &TaxReturn::line476, &TaxReturn::line478,
                                  &TaxReturn::line479};
  double weight = 1;
  for (auto field : credits) {
    r.*field = weight;
    weight *= 2;
  }
  ComputeTotalCredits(r);
  EXPECT_EQ(r.line482, 1023);
}

// A T1 GENERAL whose net and taxable income are `income`, with the basic
// personal amount's credit only on line 350.
TaxReturn& as_pages_1_to_3_leave_it(TaxReturn& r, double income) {
  r.return_form = "GENERAL";
  r.line236 = income;
  r.line260 = income;
  r.line350 = 1097.52;
  return r;
}

// The page, then the end-of-calculation menu the main loop shows after it.
void Page4AndTheEndMenu(Session& s) {
  GeneralPage4(s);
  EndMenu(s);
}

// The keys of page 4 on a return without Schedule 7 or Ontario credits,
// whose family income is formed by the GST screen.
std::string page4_keys(const std::string& federal, const std::string& line437) {
  return federal +                      // the short calculation or Schedule 1
         "n\n\n" +                      // no political credit, lines 412 and 414
         "n" +                          // no Schedule 7
         line437 + "\n\n\n\n\n\nn" +    // line 437, lines 454 to 478, no T1C credits
         "x\nm";                        // the GST screen: its key, the spouse; M saves LAST.TAX
}
// Short path: no Schedule 1, its notice, then the Ontario tax after line
// 426 (no foreign credit, no counts, no Section III).
const std::string kShortPath = "nx";
const std::string kOntarioAfter426 = "x\n\n\nnx";
// Schedule 1 forced: the notice, the schedule's entries with its two keys,
// then the Ontario tax at its end.
const std::string kSchedule1Path = "x\n\n\n\nx\n\n\nx" + kOntarioAfter426;

std::string short_path_keys(const std::string& line437) {
  std::string keys = page4_keys(kShortPath, line437);
  // The Ontario tax runs after "n" for Schedule 7.
  const std::size_t after_schedule7 = kShortPath.size() + 4;
  return keys.insert(after_schedule7, kOntarioAfter426);
}

// Taxable income 40,000, credits 1,097.52: line 401 7,736.60, line 406
// 6,639.08, surtax 4.5% = 298.76, net federal tax 6,937.84; Ontario 54.5%
// = 3,618.30, no surtax, no reduction (3 x 175 < 2 x 3,618.30). Line 435
// 10,556.14.
TEST(GeneralPage4Screen, ShortPathWithARefund) {
  StepHarness h(short_path_keys("12000"));
  TaxReturn& r = as_pages_1_to_3_leave_it(h.ret(), 40000);
  ASSERT_EQ(h.run(Page4AndTheEndMenu), Ending::returned);
  EXPECT_EQ(r.sched1_required, 0);
  EXPECT_EQ(r.sched1_done, 0);
  EXPECT_NEAR(r.line435, 10556.14, 5e-3);
  EXPECT_EQ(r.line482, 12000);
  EXPECT_NEAR(r.refund_or_balance, 1443.86, 5e-3);
  EXPECT_TRUE(is_refund(r));

  const Screen* notice = h.seen_showing("Federal Income Tax will now be calculated.");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(row_of(*notice, 1), "Complete Schedule 1 - Detailed Tax Calculations ?        Y or N");
  EXPECT_EQ(column_of(*notice, 4, "Federal Income Tax will now be calculated."), 19);
  EXPECT_EQ(column_of(*notice, 5, "You do not need to consult the tax tables."), 19);
  EXPECT_EQ(row_of(*notice, 9), "[ Press any key to continue ]");

  const Screen* page = h.seen_showing("Calculate Federal Political Contribution credit ?");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(row_of(*page, 1), at_column("STEP 6 - SUMMARY OF TAX CREDITS", 70, "PAGE 4"));
  EXPECT_EQ(page->at(1, 1).colour, colour::light_green);
  EXPECT_EQ(page->at(1, 70).colour, colour::light_green);
  EXPECT_EQ(page->at(3, 30).colour, colour::grey);
  EXPECT_EQ(row_of(*page, 2), "");
  EXPECT_EQ(row_of(*page, 3), at_column(at_column("", 30, "Taxable Income (line 400)"), 65,
                                        "  $40,000.00"));
  EXPECT_EQ(row_of(*page, 4), "");
  EXPECT_EQ(row_of(*page, 5), at_column("Federal Income Tax                (line 401)", 65,
                                        "   $7,736.60"));
  EXPECT_EQ(row_of(*page, 6), at_column("Total non-refundable Tax credits  (line 402)", 65,
                                        "   $1,097.52"));
  EXPECT_EQ(row_of(*page, 7), at_column(at_column("", 22, "Federal Tax  (line 406)"), 65,
                                        "   $6,639.08"));

  const ShownRow rows[] = {
      {"Allowable tax credit         (line 410)", 14, 61, "       $0.00"},
      {"Investment tax credit        (line 412)", 14, 65, "$"},
      {"Labour sponsored tax credit  (line 414)", 14, 65, "$"},
      {"Total of credits  (line 416)", 25, 65, "       $0.00"},
      {"Federal tax before surtax  (line 417)", 8, 65, "   $6,639.08"},
      {"Federal individual surtax  (line 419)", 8, 65, "     $298.76"},
      {"Net Federal Tax  (line 420)", 18, 65, "   $6,937.84"},
      {"Self employed C.P.P. payable      (line 421)", 1, 65, "       $0.00"},
      {"Repayment of Social Benefits      (line 422)", 1, 65, "       $0.00"},
      {"Repayment of child tax credit     (line 426)", 1, 65, "       $0.00"},
      {"Ontario Tax     (line 428)", 19, 65, "   $3,618.30"},
      {"Total Tax Payable     (line 435)", 13, 65, "  $10,556.14"},
      {"Total Tax deducted            (line 437)", 1, 65, "$12000"},
      {"Child Tax Credit              (line 444)", 1, 65, "       $0.00"},
      {"C.P.P. overpayment            (line 448)", 1, 65, "       $0.00"},
      {"U.I.C. overpayment            (line 450)", 1, 65, "       $0.00"},
      {"Forward averaging tax credit  (line 478)", 1, 65, "$"},
      {"Ontario tax credits           (line 479)", 1, 65, "       $0.00"},
      {"Total credits  (line 482)", 16, 67, "  $12,000.00"},
      {"Difference is ", 25, 67, "  -$1,443.86"},
      {"Refund Due  (line 484)", 15, 47, "   $1,443.86"},
  };
  expect_rows(h, rows);

  // After the Ontario tax the rows go on at the top, without a heading.
  const Screen* after = h.seen_showing("Total Tax deducted            (line 437)");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(find_row(*after, "Ontario Tax     (line 428)"), 1);
  EXPECT_EQ(row_of(*after, 2), "");
  EXPECT_EQ(row_of(*after, 4), "");

  // Under the refund the GST screen, which forms the family income (40,000,
  // no children) on a screen of its own; its verdict, then the
  // end-of-calculation menu.
  const Screen* end = h.first_seen_showing("Refund Due  (line 484)");
  ASSERT_NE(end, nullptr);
  const int refund = find_row(*end, "Refund Due  (line 484)");
  EXPECT_EQ(row_of(*end, refund - 1), "");
  EXPECT_EQ(row_of(*end, refund + 1), "");
  EXPECT_EQ(row_of(*end, refund + 2), "[ Press any key to continue ]");
  EXPECT_EQ(find_row(*end, "Balance Due"), 0);
  const int verdict = find_row(h.screen(), "POSSIBLY, YOU MAY *NOT* QUALIFY FOR A GST CREDIT");
  ASSERT_NE(verdict, 0);
  EXPECT_EQ(row_of(h.screen(), verdict + 4), "     End of calculations");
  EXPECT_EQ(h.drives().files('C')->count("LAST.TAX"), 1u);
}

// Taxable income 70,000 forces Schedule 1: 12,724 + 29% of 10,820 =
// 15,861.80; basic federal tax 14,764.28; surtax 664.39 + 113.21 = 777.61;
// Ontario 8,046.53 + 178.26 = 8,224.79. Line 435 23,766.68; tax deducted
// 10,000: a balance due of 13,766.68.
TEST(GeneralPage4Screen, Schedule1ForcedWithABalanceDue) {
  StepHarness h(page4_keys(kSchedule1Path, "10000"));
  TaxReturn& r = as_pages_1_to_3_leave_it(h.ret(), 70000);
  ASSERT_EQ(h.run(Page4AndTheEndMenu), Ending::returned);
  EXPECT_EQ(r.sched1_required, 1);
  EXPECT_EQ(r.sched1_done, 1);
  EXPECT_EQ(r.line401, 0);
  EXPECT_EQ(r.surtax_general, 0);
  EXPECT_NEAR(r.line419, 777.61, 5e-3);
  EXPECT_NEAR(r.line428, 8224.79, 5e-3);
  EXPECT_NEAR(r.line435, 23766.68, 5e-3);
  EXPECT_NEAR(r.refund_or_balance, 13766.68, 5e-3);
  EXPECT_FALSE(is_refund(r));

  const Screen* forced = h.seen_showing("therefore you must complete");
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(row_of(*forced, 1), "     Taxable Income is over $59,180 therefore you must complete");
  EXPECT_EQ(row_of(*forced, 2), "             Schedule 1 - Detailed Tax Calculation");
  EXPECT_EQ(row_of(*forced, 7), "[ Press any key to continue ]");
  EXPECT_EQ(h.seen_showing("Complete Schedule 1 - Detailed Tax Calculations ?"), nullptr);

  // The page after Schedule 1 and the Ontario tax: the heading, a blank
  // line, the credits; no lines 400 to 406, no second Ontario tax.
  const Screen* page = h.first_seen_showing("Calculate Federal Political Contribution credit ?");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(row_of(*page, 1), at_column("STEP 6 - SUMMARY OF TAX CREDITS", 70, "PAGE 4"));
  EXPECT_EQ(row_of(*page, 2), "");
  EXPECT_EQ(row_of(*page, 3), "Calculate Federal Political Contribution credit ?       Y or N");
  EXPECT_EQ(h.seen_showing("(line 401)"), nullptr);
  const ShownRow rows[] = {
      {"Federal tax before surtax  (line 417)", 8, 65, "  $14,764.28"},
      {"Federal individual surtax  (line 419)", 8, 65, "     $777.61"},
      {"Ontario Tax     (line 428)", 19, 65, "   $8,224.79"},
      {"Total Tax Payable     (line 435)", 13, 65, "  $23,766.68"},
      {"Difference is ", 25, 67, "  $13,766.68"},
      {"Balance Due (line 485)", 40, 67, "  $13,766.68"},
  };
  expect_rows(h, rows);
  int ontario_screens = 0;
  for (const auto& shot : h.terminal().snapshots())
    if (find_row(shot.screen, "Ontario Income Tax will now be calculated") != 0) ++ontario_screens;
  EXPECT_EQ(ontario_screens, 1);
}

// Within 2 dollars either way: the difference shows, the amount is 0 and
// the row is the balance due.
TEST(GeneralPage4Screen, UnderTwoDollarsIsABalanceOfNothing) {
  for (const char* line437 : {"10554.64", "10557.63"}) {
    SCOPED_TRACE(line437);
    StepHarness h(short_path_keys(line437));
    TaxReturn& r = as_pages_1_to_3_leave_it(h.ret(), 40000);
    ASSERT_EQ(h.run(Page4AndTheEndMenu), Ending::returned);
    EXPECT_EQ(r.refund_or_balance, 0);
    const Screen* last = h.seen_showing("Balance Due (line 485)");
    ASSERT_NE(last, nullptr);
    const int balance = find_row(*last, "Balance Due (line 485)");
    EXPECT_EQ(row_of(*last, balance), at_column(at_column("", 40, "Balance Due (line 485)"), 67,
                                                "       $0.00"));
    EXPECT_EQ(row_of(*last, balance - 2).substr(66),
              std::string(line437) == "10554.64" ? "       $1.50" : "      -$1.49");
    EXPECT_EQ(find_row(*last, "Refund Due"), 0);
  }
}

// Keys other than A or B at the credit-form choice are ignored; a small b
// picks the seniors' form.
TEST(GeneralPage4Screen, OntarioCreditChoiceTakesOnlyAOrB) {
  std::string keys = short_path_keys("12000");
  const std::size_t no_credits = keys.rfind("nx\nm");
  // Yes to the T1C question, stray keys, then b: the seniors' form with
  // the family income formed there, nothing claimed.
  keys.replace(no_credits, 1, "yq1<Enter>b" "\n\nx" "\n\nnnnnn" "z");
  StepHarness h(keys);
  TaxReturn& r = as_pages_1_to_3_leave_it(h.ret(), 40000);
  ASSERT_EQ(h.run(Page4AndTheEndMenu), Ending::returned);
  EXPECT_EQ(r.seniors_credits_done, 1);
  EXPECT_EQ(r.ontario_credits_done, 0);
  const Screen* choice = nullptr;
  for (const auto& shot : h.terminal().snapshots())
    if (find_row(shot.screen, "> Form for Seniors") != 0) {
      choice = &shot.screen;
      break;
    }
  ASSERT_NE(choice, nullptr);
  const int a = find_row(*choice, "<A> Standard form");
  EXPECT_EQ(column_of(*choice, a, "<A> Standard form"), 15);
  EXPECT_EQ(choice->at(a, 16).colour, colour::yellow);
  EXPECT_EQ(choice->at(a, 17).colour, colour::grey);
  EXPECT_EQ(column_of(*choice, a + 1, "<B> Form for Seniors"), 15);
  EXPECT_EQ(choice->at(a + 1, 16).colour, colour::yellow);
}

}  // namespace
}  // namespace quill

namespace quill {
namespace {

// The largest amounts a typed entry gives, negative and fractional counts:
// every step still ends, and no screen shows an infinity or a NaN.
TEST(GeneralPage4Screen, OutlandishAnswersStayNumbers) {
  const std::string big = "999999999999999\n";
  const std::string keys =
      "x" + big + "-" + big + big + big + "x" + big + "\n\nx" +   // Schedule 1
      "x" + big + "-2.5\n0.5\ny" + big + big + big + "x" +        // the Ontario tax
      "y" + big + big + "\n" +                                    // lines 409 to 414
      "y" + big + "-" + big + "x-2.5\n0.5\n" + big + "\nx" +      // Schedule 7
      big + big + big + big + big + big +                         // lines 437 to 478
      "ya" + "x" + big + big + "yyy-2.5\n" +                      // the standard credits
      "yy" + big + big + "y" + big + "z" +                        // O.H.O.S.P., political
      "m";
  StepHarness h(keys);
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line236 = 999999999999999;
  r.line260 = 999999999999999;
  ASSERT_EQ(h.run(Page4AndTheEndMenu), Ending::returned);
  EXPECT_EQ(r.ontario_credits_done, 1);
  EXPECT_EQ(r.ohosp_done, 1);
  for (const double value : {r.line406, r.line419, r.line428, r.line435, r.line482, r.line479,
                             r.refund_or_balance, r.sched1_foreign_calc, r.t1c_lineJ})
    EXPECT_TRUE(std::isfinite(value)) << value;
  for (const auto& shot : h.terminal().snapshots()) {
    const std::string text = shot.screen.text();
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace quill
