// The Ontario income tax of the T1C: Section I, the reduction, Section III,
// and the screens of both forms.

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "ontario/ontario_income_tax.h"
#include "shown_rows.h"
#include "worked_out.h"

namespace quill {
namespace {

using testing::column_of;
using testing::expect_rows;
using testing::ShownRow;
using testing::find_row;
using testing::row_of;
using testing::StepHarness;
using testing::branches_of;
using testing::expect_workings_hold;
using testing::question_of;
using testing::worked_out;
using Ending = StepHarness::Ending;

const YearParameters kYear = LoadYearParameters();

TEST(OntarioSectionI, BasicTaxSurtaxAndForeignCredit) {
  struct Case {
    const char* what;
    const char* form;
    double federal, foreign;
    double basic, surtax_1, surtax_2, subtotal, income_tax;
  };
  // With federal tax 20,000 the basic tax is 54.5% = 10,900. The surtax is 7% of the part above
  // 5,500 (378) plus a further 7% of the part above 10,000 (63), so the sub-total is 11,341. A
  // foreign credit of 1,341 leaves 10,000; one larger than the tax leaves 0, not a negative
  // amount.
  const Case cases[] = {
      {"no federal tax", "GENERAL", 0, 0, 0, 0, 0, 0, 0},
      {"basic tax 5,450: no surtax", "GENERAL", 10000, 0, 5450, 0, 0, 5450, 5450},
      {"basic tax 8,175: first part only", "GENERAL", 15000, 0, 8175, 187.25, 0, 8362.25, 8362.25},
      {"both parts", "GENERAL", 20000, 0, 10900, 378, 63, 11341, 11341},
      {"foreign credit", "GENERAL", 20000, 1341, 10900, 378, 63, 11341, 10000},
      {"foreign credit above the tax", "GENERAL", 1000, 9999, 545, 0, 0, 545, 0},
      {"no foreign credit on the Special", "SPECIAL", 20000, 1341, 10900, 378, 63, 11341, 11341},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.return_form = c.form;
    r.line406 = c.federal;
    r.provincial_foreign_tax_credit = c.foreign;
    ComputeOntarioSectionI(r, kYear);
    // The tolerance is needed because the rate is slightly above 0.545: on 20,000 the basic tax
    // comes out about 0.0003 over 10,900.
    EXPECT_NEAR(r.ontario_basic_tax, c.basic, 1e-3);
    EXPECT_NEAR(r.ontario_surtax_1, c.surtax_1, 1e-3);
    EXPECT_NEAR(r.ontario_surtax_2, c.surtax_2, 1e-3);
    EXPECT_EQ(r.ontario_surtax, r.ontario_surtax_2 + r.ontario_surtax_1);
    EXPECT_NEAR(r.ontario_tax_subtotal, c.subtotal, 1e-3);
    EXPECT_NEAR(r.ontario_income_tax, c.income_tax, 1e-3);
  }
  // The rates are the single-precision constants, widened.
  TaxReturn r{};
  // A federal tax of 1 makes the basic tax equal to the rate itself, so the exact comparison pins
  // the constant to its last digit.
  r.line406 = 1;
  ComputeOntarioSectionI(r, kYear);
  EXPECT_EQ(r.ontario_basic_tax, 0.5450000166893005);
  r.line406 = 20000;
  ComputeOntarioSectionI(r, kYear);
  // Written out with the widened rates because the comparison is exact; 0.07 and 0.545 as plain
  // doubles would give a slightly different result.
  EXPECT_EQ(r.ontario_surtax_1, 0.07000000029802322 * (0.5450000166893005 * 20000 - 5500));
}

TEST(OntarioSectionI, BasicFederalTaxFromSchedule1OnlyWhenItRan) {
  TaxReturn r{};
  r.line406 = 3000;
  r.sched1_line506 = 4000;
  EXPECT_EQ(ontario_basic_federal_tax(r), 3000);
  r.sched1_done = 1;
  EXPECT_EQ(ontario_basic_federal_tax(r), 4000);
}

TEST(OntarioReduction, PersonalAmountsAndFloors) {
  struct Case {
    double income_tax, children, disabled;
    double total, base, offset, reduction, after;
  };
  // The total is 175 plus 375 for each child and each disabled dependant; the reduction is three
  // times that total less twice the tax, floored at 0. For tax 1,000 with two children and one
  // disabled dependant: 175 + 3 x 375 = 1,300, then 3,900 - 2,000 = 1,900, which exceeds the tax,
  // so 0 is left. Tax of 262.50 with no dependants is the break-even point, 525 against 525.
  const Case cases[] = {
      {0, 0, 0, 175, 525, 0, 525, 0},
      {262.50, 0, 0, 175, 525, 525, 0, 262.50},
      {300, 0, 0, 175, 525, 600, 0, 300},
      {200, 1, 0, 550, 1650, 400, 1250, 0},
      {1000, 2, 1, 1300, 3900, 2000, 1900, 0},
      {3000, 1, 1, 925, 2775, 6000, 0, 3000},
      {400, -1, 0, -200, -600, 800, 0, 400},  // a negative count passes through
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income_tax);
    TaxReturn r{};
    r.ontario_income_tax = c.income_tax;
    r.ontario_children_count = c.children;
    r.ontario_disabled_count = c.disabled;
    ComputeOntarioReduction(r, kYear);
    EXPECT_EQ(r.ontario_personal_amount, 175);
    EXPECT_EQ(r.ontario_total_personal_amount, c.total);
    EXPECT_EQ(r.ontario_reduction_base, c.base);
    EXPECT_EQ(r.ontario_reduction_offset, c.offset);
    EXPECT_EQ(r.ontario_tax_reduction, c.reduction);
    EXPECT_EQ(r.ontario_tax_after_reduction, c.after);
    EXPECT_EQ(r.line428, c.after);
  }
}

TEST(OntarioSectionIII, CreditsComeOffLine428NeverBelow0) {
  TaxReturn r{};
  r.ontario_tax_after_reduction = 1000;
  r.oiwop_labour_fund_credit = 300;
  r.oiwop_employee_ownership_credit = 200;
  r.oiwop_unused_credit = 100;
  ComputeOntarioWorkerOwnershipCredit(r);
  EXPECT_EQ(r.oiwop_total_credit, 600);
  EXPECT_EQ(r.line428, 400);
  // The credits now add up to 300 + 200 + 900 = 1,400, more than the tax of 1,000, which brings in
  // the floor.
  r.oiwop_unused_credit = 900;
  ComputeOntarioWorkerOwnershipCredit(r);
  EXPECT_EQ(r.line428, 0);
}

// The T1 GENERAL's screen after Schedule 1: foreign credit 41, one child,
// no disabled dependant, Section III with 100 + 50 + 0.
TEST(OntarioIncomeTaxScreen, GeneralFormWithSectionIII) {
  // The x dismisses the notice and the z the closing prompt. The empty answers stand for no
  // disabled dependants and no unused credit.
  StepHarness h("x41\n1\n\ny100\n50\n\nz");
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.sched1_done = 1;
  r.sched1_line506 = 20000;
  r.line406 = 19000;
  // The caller prints a line first so that the test can check that the notice appears beneath it
  // instead of on a cleared screen.
  ASSERT_EQ(h.run([](Session& s) {
              s.console.print_line("Schedule 1 so far");
              OntarioIncomeTax(s);
            }),
            Ending::returned);
  EXPECT_NEAR(r.ontario_income_tax, 11300, 1e-3);
  EXPECT_EQ(r.ontario_total_personal_amount, 550);
  EXPECT_EQ(r.ontario_tax_reduction, 0);
  EXPECT_NEAR(r.line428, 11150, 1e-3);
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  // The notice on the caller's screen.
  const Screen* notice = h.seen_showing("Ontario Income Tax will now be calculated");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(row_of(*notice, 1), "Schedule 1 so far");
  EXPECT_EQ(row_of(*notice, 2), "");
  EXPECT_EQ(column_of(*notice, 3, "Ontario Income Tax will now be calculated - see Form T1C"), 12);
  EXPECT_EQ(row_of(*notice, 5), "[ Press any key to continue ]");

  const Screen* first = h.seen_showing("SECTION I  Ontario Income Tax");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(column_of(*first, 1, "ONTARIO INCOME TAX  -  FORM T1C (ONT)"), 22);
  EXPECT_EQ(first->at(1, 22).colour, colour::light_magenta);
  EXPECT_EQ(first->at(2, 1).colour, colour::grey);
  EXPECT_EQ(row_of(*first, 2), "SECTION I  Ontario Income Tax");
  EXPECT_EQ(row_of(*first, 5), "Add: Ontario Surtax:");
  EXPECT_EQ(column_of(*first, 12, "\u2550"), 1);
  // The size is in bytes and the rule character takes several in UTF-8, so the width of 66 columns
  // is multiplied by the length of one character.
  EXPECT_EQ(row_of(*first, 12).size(), 66 * std::string("\u2550").size());
  EXPECT_EQ(row_of(*first, 13), "SECTION II  Ontario Tax Reduction");

  // Each row as the last screen that shows it (the sequence scrolls).
  const ShownRow rows[] = {
      {"Basic Federal tax", 1, 50, "  $20,000.00"},
      {"Basic Ontario Tax: 54.5% of Federal Tax", 1, 64, "  $10,900.00"},
      {"1.   $10,900.00 -   $5,500.00  x 7% =", 6, 55, "     $378.00"},
      {"2.   $10,900.00 -   $10,000.00 x 7% =", 6, 55, "      $63.00"},
      {"Ontario Surtax", 15, 55, "     $441.00"},
      {"Sub-Total", 32, 64, "  $11,341.00"},
      {"Subtract: Provincial Foreign Tax Credit from form T2036", 1, 67, "$41"},
      {"Ontario Income Tax       $11,300.00", 41, 64, "  $11,300.00"},
      {"Personal Amount Claim", 1, 57, "     $175.00"},
      {"Number of dependent children born in 1974 or later", 1, 54, "1"},
      {"Claim  1  x      $375.00", 30, 57, "     $375.00"},
      {"Number of disabled dependants", 1, 54, ""},
      {"Claim  0  x      $375.00", 30, 57, "       $0.00"},
      {"Total Personal Amount", 1, 57, "     $550.00"},
      {"Personal amount         $550.00 x 3 ", 1, 57, "   $1,650.00"},
      {"Ontario Income Tax   $11,300.00 x 2 ", 1, 57, "  $22,600.00"},
      {"Ontario Tax Reduction:", 1, 64, "       $0.00"},
      {"Ontario Labour-Sponsored Fund Credit", 1, 57, "$100"},
      {"Ontario Employee Ownership Credit", 1, 57, "$50"},
      {"Unused Employee Ownership Credit", 1, 57, "$"},
      {"Total Fund and Ownership Credit", 1, 64, "     $150.00"},
  };
  // Some labels include an amount to tell apart rows that begin with the same words, such as the
  // three that start with "Ontario Income Tax". Computed amounts are padded to 12 characters,
  // while typed ones appear as entered, an empty answer leaving a blank or a bare dollar sign.
  expect_rows(h, rows);

  const Screen* end = h.seen_showing("[ Press any key to return to page 4 ]");
  ASSERT_NE(end, nullptr);
  const int iii = find_row(*end, "SECTION III    Ontario Investment and Worker Ownership Program Tax Credit");
  // find_row gives 0 when the text is absent; stopping here keeps the row offsets below from being
  // counted from a row that does not exist.
  ASSERT_NE(iii, 0);
  EXPECT_NE(row_of(*end, iii - 1).find("\u2550"), std::string::npos);
  EXPECT_EQ(row_of(*end, iii + 1), "");
  EXPECT_EQ(find_row(*end, "Ontario Labour-Sponsored Fund Credit"), iii + 2);
  // The question followed the tax after the reduction and an empty line;
  // line 428 is the last row before the prompt.
  const int question = find_row(*end, "Do you have an Ontario Investment and Worker Ownership");
  EXPECT_EQ(row_of(*end, question - 1), "");
  // The 12 characters of the label and 51 spaces put the amount at column 64, the column of the
  // other main totals. This row keeps the tax before the credits, and the later one of the same
  // name shows it after them.
  EXPECT_EQ(row_of(*end, question - 2), "Ontario Tax:" + std::string(51, ' ') + "  $11,300.00");
  EXPECT_EQ(row_of(*end, iii + 6), "Ontario Tax:" + std::string(51, ' ') + "  $11,150.00");
  EXPECT_EQ(row_of(*end, iii + 7), "[ Press any key to return to page 4 ]");
}

// The T1 SPECIAL's screen: no basic federal tax line, no foreign credit,
// no Section III question, back to page 2.
TEST(OntarioIncomeTaxScreen, SpecialFormAsksLess) {
  // Two empty answers, for the children and the disabled dependants, are enough between the two
  // key presses, as this form asks neither for the foreign credit nor about Section III.
  StepHarness h("x\n\nz");
  TaxReturn& r = h.ret();
  r.return_form = "SPECIAL";
  r.line406 = 1000;
  r.provincial_foreign_tax_credit = 0;
  ASSERT_EQ(h.run(OntarioIncomeTax), Ending::returned);
  EXPECT_NEAR(r.ontario_income_tax, 545, 1e-3);
  EXPECT_NEAR(r.line428, 545, 1e-3);  // 3 x 175 < 2 x 545: no reduction
  const Screen* seen = h.seen_showing("[ Press any key to return to page 2 ]");
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(find_row(*seen, "Basic Federal tax"), 0);
  EXPECT_EQ(find_row(*seen, "Sub-Total"), 0);
  EXPECT_EQ(find_row(*seen, "Provincial Foreign Tax Credit"), 0);
  EXPECT_EQ(find_row(*seen, "Worker Ownership"), 0);
  EXPECT_EQ(row_of(*seen, 8), std::string(40, ' ') + "Ontario Income Tax" + std::string(5, ' ') +
                                  "     $545.00");
  // Ontario Tax:, an empty line, the prompt.
  const int prompt = find_row(*seen, "[ Press any key to return to page 2 ]");
  EXPECT_EQ(row_of(*seen, prompt - 1), "");
  EXPECT_EQ(row_of(*seen, prompt - 2).substr(0, 12), "Ontario Tax:");
}

TEST(OntarioIncomeTaxScreen, AnythingButYSkipsSectionIII) {
  for (const char* answer : {"n", "\r", "<F1>", "<S-Esc>"}) {
    SCOPED_TRACE(answer);
    // The three empty answers are the foreign credit, the children and the disabled dependants;
    // the key under test then meets the Section III question, and z closes the screen.
    StepHarness h(std::string("x\n\n\n") + answer + "z");
    h.ret().return_form = "GENERAL";
    h.ret().line406 = 2000;
    ASSERT_EQ(h.run(OntarioIncomeTax), Ending::returned);
    EXPECT_EQ(h.ret().oiwop_total_credit, 0);
    EXPECT_EQ(h.ret().line428, h.ret().ontario_tax_after_reduction);
    EXPECT_EQ(h.seen_showing("SECTION III"), nullptr);
  }
}

using R = TaxReturn;
using Taken = std::vector<std::pair<std::string, bool>>;

// Section I on each path: the basic federal tax it takes, and whether the
// foreign tax credit comes off.
TEST(OntarioTaxWorkings, SectionINamesTheBasicFederalTaxAndTheFormsPath) {
  struct Case {
    const char* what;
    const char* form;
    float schedule1;
    const char* basic;
    const char* income_tax;
  };
  // The expected texts name the figures a result was worked out from, with the rate in its widened
  // form. The foreign credit appears in the GENERAL formula alone.
  const Case cases[] = {
      {"GENERAL, short calculation", "GENERAL", 0, "0.5450000166893005 * [406]",
       "max([T1C sub-total] - [T1C provincial foreign tax credit], 0)"},
      {"GENERAL after Schedule 1", "GENERAL", 1, "0.5450000166893005 * [Schedule 1 line 506]",
       "max([T1C sub-total] - [T1C provincial foreign tax credit], 0)"},
      {"SPECIAL", "SPECIAL", 0, "0.5450000166893005 * [406]", "[T1C surtax] + [T1C basic Ontario tax]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaxReturn r{};
    r.return_form = c.form;
    r.sched1_done = c.schedule1;
    r.line406 = 15000;
    // Both federal figures and the foreign credit are filled in for each case, so a wrong choice
    // of path would show in the expression.
    r.sched1_line506 = 20000;
    r.provincial_foreign_tax_credit = 41;
    ComputeOntarioSectionI(r, kYear);
    const WrittenWorking basic = worked_out(r, &R::ontario_basic_tax);
    EXPECT_EQ(basic.expression, c.basic);
    // The condition is recorded whether or not it held, so the short calculation expects it too,
    // marked false.
    EXPECT_EQ(branches_of(basic), (Taken{{"Schedule 1 was completed", c.schedule1 == 1}}));
    const WrittenWorking income_tax = worked_out(r, &R::ontario_income_tax);
    EXPECT_EQ(income_tax.expression, c.income_tax);
    EXPECT_EQ(branches_of(income_tax), (Taken{{"The return is a T1 SPECIAL", std::string(c.form) == "SPECIAL"}}));
    EXPECT_EQ(worked_out(r, &R::ontario_surtax_2).expression,
              "max(0.07000000029802322 * ([T1C basic Ontario tax] - 10000), 0)");
    expect_workings_hold(r);
  }
}

// The whole T1C screen: the typed figures keep their questions, and line
// 428 is worked out from the tax after the reduction, less Section III's
// credits where they are claimed.
TEST(OntarioTaxWorkings, TheScreenKeepsItsQuestionsAndWorksOutLine428) {
  struct Case {
    const char* keys;
    const char* line428;
  };
  const Case cases[] = {
      {"x41\n1\n\ny100\n50\n\nz", "max([T1C tax after the reduction] - [T1C investment and ownership credit], 0)"},
      {"x41\n1\n\nnz", "[T1C tax after the reduction]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    StepHarness h(c.keys);
    TaxReturn& r = h.ret();
    r.return_form = "GENERAL";
    r.line406 = 19000;
    ASSERT_EQ(h.run(OntarioIncomeTax), Ending::returned);
    EXPECT_EQ(question_of(r, &R::provincial_foreign_tax_credit),
              "Subtract: Provincial Foreign Tax Credit from form T2036");
    EXPECT_EQ(question_of(r, &R::ontario_children_count), "Number of dependent children born in 1974 or later");
    EXPECT_EQ(worked_out(r, &R::ontario_children_amount).expression, "375 * [T1C number of children]");
    // The formula refers to the tripled and doubled amounts as figures of their own, matching the
    // separate rows the screen shows for them.
    EXPECT_EQ(worked_out(r, &R::ontario_tax_reduction).expression,
              "max([T1C personal amount X 3] - [T1C Ontario income tax X 2], 0)");
    EXPECT_EQ(worked_out(r, &R::line428).expression, c.line428);
    expect_workings_hold(r, {"406"});
  }
}

}  // namespace
}  // namespace quill
