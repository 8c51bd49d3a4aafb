// The Ontario tax credits: the family income shared by the credit steps,
// the standard and seniors' forms, the O.H.O.S.P. and political credits.

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "ontario/family_income.h"
#include "ontario/ohosp_credit.h"
#include "ontario/ontario_political_credit.h"
#include "ontario/ontario_tax_credits.h"
#include "ontario/seniors_tax_credits.h"
#include "shown_rows.h"
#include "worked_out.h"

namespace quill {
namespace {

using testing::column_of;
using testing::expect_rows;
using testing::find_row;
using testing::row_of;
using testing::ShownRow;
using testing::StepHarness;
using testing::branches_of;
using testing::expect_workings_hold;
using testing::question_of;
using testing::worked_out;
using Ending = StepHarness::Ending;

// Shared by the tests below and never changed by them. It supplies the base amounts and rates as
// well as the mask that the factor is printed through.
const YearParameters kYear = LoadYearParameters();

// Both forms run through one calculation. Rent counts at 20%, so 1,200 gives an occupancy cost of
// 240; the base is that cost up to 250 (500 for seniors), and a tenth of the cost is added: 240 +
// 24 = 264. With the basic sales tax credit of 100 that makes 364, less line D, which is 0 here.
// Line E does not go below 0 and line F stops at 1,000.
TEST(CreditFormRules, PropertyAndSalesTaxCreditsOnBothForms) {
  struct Case {
    const char* what;
    const CreditForm* form;
    // The spouse entry is an amount in dollars, but children is a count, worth 50 each: 100 basic,
    // 100 for the spouse and 2 children make 300.
    double rent, taxes, college, spouse, children, family_income;
    double occupancy, base, tenth, property, sales, lineD, lineE, lineF;
  };
  const CreditForm* standard = &kStandardCreditForm;
  const CreditForm* seniors = &kSeniorsCreditForm;
  // The expected line D follows from the family income. The standard form takes 2% of what exceeds
  // 4,000, so 54,000 gives 1,000; the seniors' form takes 4% of what exceeds 22,000, so 30,000
  // gives 320.
  const Case cases[] = {
      {"rent 1,200", standard, 1200, 0, 0, 0, 0, 4000, 240, 240, 24, 264, 100, 0, 364, 364},
      {"occupancy 3,000", standard, 0, 3000, 0, 0, 0, 0, 3000, 250, 300, 550, 100, 0, 650, 650},
      {"college residence alone", standard, 0, 0, 25, 0, 0, 0, 25, 25, 2.5, 27.5, 100, 0, 127.5,
       127.5},
      {"spouse and 2 children", standard, 0, 0, 0, 100, 2, 0, 0, 0, 0, 0, 300, 0, 300, 300},
      {"family income 54,000", standard, 0, 3000, 0, 0, 0, 54000, 3000, 250, 300, 550, 100, 1000,
       0, 0},
      {"above the limit", standard, 0, 9000, 0, 100, 4, 0, 9000, 250, 900, 1150, 400, 0, 1550,
       1000},
      {"seniors: occupancy 3,000", seniors, 0, 3000, 0, 0, 0, 22000, 3000, 500, 300, 800, 100, 0,
       900, 900},
      {"seniors: rent 1,500", seniors, 1500, 0, 0, 0, 0, 30000, 300, 300, 30, 330, 100, 320, 110,
       110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CreditForm& f = *c.form;
    TaxReturn r{};
    r.line236 = c.family_income;
    // This has to come before ComputeCreditForm, which takes line D from the bases formed here.
    // Otherwise the bases would still be 0 and no income would reduce the credit.
    ComputeFamilyIncome(r, kYear);
    // A form is a set of pointers to members of TaxReturn, so the same statement fills the
    // standard fields or the seniors' fields depending on the row of the table.
    r.*f.line555 = c.rent;
    r.*f.line556 = c.taxes;
    r.*f.line558 = c.college;
    r.*f.line596 = c.spouse;
    r.*f.line566 = c.children;
    ComputeCreditForm(r, f, kYear);
    EXPECT_NEAR(r.*f.line559, c.occupancy, 1e-3);
    EXPECT_NEAR(r.*f.property_tax_base, c.base, 1e-3);
    EXPECT_NEAR(r.*f.occupancy_tenth, c.tenth, 1e-3);
    EXPECT_NEAR(r.*f.property_tax_credit, c.property, 1e-3);
    EXPECT_EQ(r.*f.sales_tax_credit, c.sales);
    // The tolerance is needed because the rate is 0.02 in single precision, slightly under 2%: on
    // a base of 50,000 the result misses 1,000 by about 0.00002.
    EXPECT_NEAR(r.*f.lineD, c.lineD, 1e-3);
    EXPECT_NEAR(r.*f.lineE, c.lineE, 1e-3);
    EXPECT_NEAR(r.*f.lineF, c.lineF, 1e-3);
  }
}

// One total feeds both forms: line B is the total less 4,000 and line A the total less 22,000,
// neither below 0. For 30,000 + 20,000 + 4,000 the total is 54,000, line B 50,000 and line A
// 32,000. A negative total is itself kept as it is; only the bases stop at 0.
TEST(CreditFormRules, FamilyIncomeAndItsTwoBases) {
  struct Case {
    double own, spouse, other, extra;
    double total, lineB, lineA;
  };
  const Case cases[] = {
      {3000, 1000, 0, 0, 4000, 0, 0},
      {30000, 20000, 4000, 0, 54000, 50000, 32000},
      {20000, 0, 2000, 0, 22000, 18000, 0},
      {10000, 0, 0, 500, 10500, 6500, 0},  // the addend kept from a file
      {-5000, 0, 0, 0, -5000, 0, 0},
  };
  for (const Case& c : cases) {
    TaxReturn r{};
    r.line236 = c.own;
    r.family_spouse_net_income = c.spouse;
    r.family_other_net_income = c.other;
    r.family_extra_income = c.extra;
    ComputeFamilyIncome(r, kYear);
    EXPECT_EQ(r.family_net_income, c.total);
    EXPECT_EQ(r.seniors_family_net_income, c.total);
    EXPECT_EQ(r.t1c_lineB, c.lineB);
    EXPECT_EQ(r.seniors_lineA, c.lineA);
    // Whether the income has been formed is judged from the total alone, so the loss of 5,000
    // reads as not formed although the calculation has just run.
    EXPECT_EQ(family_income_formed(r), c.total > 0);
  }
}

// Below 20,080 the factor is a flat .25 and from 40,000 it is 0; between them it is (40,040 -
// income) / 80,000. At 30,000 that is 0.1255, shown as .126. The case 40,000 guards the upper
// limit: the formula would still give 0.0005 there, which rounds to .001 and not to 0.
TEST(OhospRules, FactorRoundedHalfUpToThreeDecimals) {
  struct Case {
    double income;
    const char* shown;
  };
  const Case cases[] = {{10000, ".250"}, {20079.99, ".250"}, {20080, ".250"}, {25000, ".188"},
                        {30000, ".126"}, {35000, ".063"},    {39999, ".001"}, {40000, ".000"},
                        {-1000, ".250"}, {1e15, ".000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    TaxReturn r{};
    r.family_net_income = c.income;
    ComputeOhospCredit(r);
    // Comparing the printed text checks the rounding and the mask together; the mask prints no 0
    // before the point.
    EXPECT_EQ(format_amount(kYear.mask_fraction, r.t1c_lineI), c.shown);
  }
  // The spouse's claim halves the qualifying income before the factor.
  TaxReturn r{};
  r.family_net_income = 50000;
  r.ohosp_spouse_claim = 25000;
  r.ohosp_own_contributions = 1000;
  r.ohosp_spouse_contributions = 1000;
  ComputeOhospCredit(r);
  EXPECT_EQ(r.t1c_line597, 25000);
  EXPECT_EQ(r.t1c_lineH, 2000);
  EXPECT_EQ(r.t1c_lineI, 0.188);
  EXPECT_NEAR(r.ohosp_raw_factor, 0.188, 1e-12);
  EXPECT_NEAR(r.t1c_lineJ, 376, 1e-9);
}

// The credit is 75% of the first 200, 50% of the next 600 and a third of the rest, at most 750 in
// all. For 1,000 that is 150 + 300 + 66.66666 = 516.66666; the third is taken as 0.3333333, hence
// the odd last digits. For 2,000 the parts come to 849.99996 and the cap applies.
TEST(OntarioPoliticalRules, TiersCapAndTheTaxLimit) {
  struct Case {
    double contributions, line428, lineF;
    double tier1, tier2, tier3, lineK, lineN, lineO;
  };
  const Case cases[] = {
      {100, 5000, 0, 75, 0, 0, 75, 5000, 75},
      {200, 5000, 0, 150, 0, 0, 150, 5000, 150},
      {500, 5000, 0, 150, 150, 0, 300, 5000, 300},
      {1000, 5000, 0, 150, 300, 66.66666, 516.66666, 5000, 516.66666},
      {2000, 5000, 0, 150, 300, 399.99996, 750, 5000, 750},
      {1000, 400, 300, 150, 300, 66.66666, 516.66666, 100, 100},  // limited by tax
      {500, 100, 300, 150, 150, 0, 300, 0, 0},
      {0, 5000, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contributions);
    TaxReturn r{};
    r.t1c_line565 = c.contributions;
    r.line428 = c.line428;
    r.t1c_lineF = c.lineF;
    ComputeOntarioPoliticalCredit(r);
    EXPECT_EQ(r.political_tier1, c.tier1);
    EXPECT_EQ(r.political_tier2, c.tier2);
    EXPECT_NEAR(r.political_tier3, c.tier3, 1e-9);
    EXPECT_NEAR(r.t1c_lineK, c.lineK, 1e-9);
    EXPECT_EQ(r.t1c_lineN, c.lineN);
    EXPECT_NEAR(r.t1c_lineO, c.lineO, 1e-9);
  }
}

// Net income 20,000, the spouse's 5,000 typed; rent 1,200; a spouse and 2
// children for the sales tax credit; O.H.O.S.P. 2,500 without the spouse's
// claim; political contributions 1,000 against line 428 of 1,000.
constexpr const char* kStandardKeys = "5000\n\nx1200\n\nnyy2\nyn2500\ny1000\nz";

TEST(OntarioTaxCreditsScreen, TheWholeStandardForm) {
  // The keys in order: 5000 for the spouse's income, a blank for the other person, x for a pause,
  // 1200 for the rent, a blank for property taxes, n for the college residence, y for the spouse,
  // y and 2 for the children, y for the O.H.O.S.P., n for the spouse's claim, 2500 paid in, y and
  // 1000 for the political credit, and z for the last prompt. A question added to or dropped from
  // any step shifts the meaning of every later key.
  StepHarness h(kStandardKeys);
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line236 = 20000;
  r.line428 = 1000;
  ASSERT_EQ(h.run(OntarioTaxCredits), Ending::returned);
  EXPECT_EQ(r.ontario_credits_done, 1);
  EXPECT_EQ(r.family_net_income, 25000);
  // Occupancy 240 + 24 and a sales tax credit of 300 make 564; 2% of 21,000 takes off 420.
  EXPECT_NEAR(r.t1c_lineF, 144, 1e-3);
  // The whole 2,500 counts, 2,500 x .188 = 470, even though the screen remarks that it exceeds
  // 2,000.
  EXPECT_NEAR(r.t1c_lineJ, 470, 1e-9);
  EXPECT_NEAR(r.t1c_lineO, 516.66666, 1e-9);
  EXPECT_NEAR(r.line479, 470 + 144 + 516.66666, 1e-3);
  // The two forms keep separate marks and fields, so running the standard form must leave the
  // seniors' side untouched.
  EXPECT_EQ(r.seniors_credits_done, 0);
  EXPECT_EQ(r.sen_lineF, 0);
  EXPECT_EQ(h.screen().text(), Screen{}.text());

  const Screen* top = h.first_seen_showing("(line 2)");
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(row_of(*top, 1), "CALCULATION OF ONTARIO TAX CREDITS - refer to form T1C (ONT)");
  EXPECT_EQ(top->at(1, 1).colour, colour::light_magenta);
  EXPECT_EQ(row_of(*top, 3), "Calculation of Income for Ontario Tax Credits");
  EXPECT_EQ(column_of(*top, 4, "The following calculation is used for Ontario Tax Credits"), 2);
  EXPECT_EQ(column_of(*top, 5, "and Ontario Tax Credits for Seniors"), 23);
  EXPECT_EQ(row_of(*top, 7), "Schedule 7 - Part A");
  EXPECT_EQ(top->at(7, 1).colour, colour::light_magenta);
  EXPECT_EQ(top->at(9, 1).colour, colour::grey);

  // Each entry gives a text and its column, then an amount and its column; an empty amount means
  // that only the text is checked. Typed amounts appear as they were keyed, "$5000", and a
  // question left blank shows a bare "$", while worked-out amounts go through a mask with commas
  // and cents.
  const ShownRow rows[] = {
      {"Your Net Income                      (line 1)", 1, 65, "  $20,000.00"},
      {"Your Spouse's Net Income             (line 2)", 1, 65, "$5000"},
      {"Other supporting Person's Net Income (line 3)", 1, 65, "$"},
      {"Total Income", 5, 65, "  $25,000.00"},
      {"Subtract base amount", 5, 68, "$4,000.00"},
      {"Total for Ontario Property and Sales Tax calculations", 5, 65, "  $21,000.00"},
      {"Total rental payments in 1992 (line 555) ", 1, 65, "$1200"},
      {"Rental payments   $1,200.00 x 20% =     $240.00", 1, 1, ""},
      {"Property Taxes paid in 1992   (line 556) ", 1, 60, "$"},
      {"Claiming for College residence ?         Y or N", 1, 1, ""},
      {"Total Occupancy Cost (line 559)", 1, 60, "     $240.00"},
      {"Enter this amount on the next line ", 1, 60, "     $240.00"},
      {"ADD: 10% of occupancy Cost (from line 559)", 1, 60, "      $24.00"},
      {"Total Property Tax Credit ", 1, 60, "     $264.00"},
      {"Basic Sales Tax Credit (line 593)", 1, 60, "     $100.00"},
      {"Claim for spouse (line 596)", 1, 60, "     $100.00"},
      {"How many dependent children are you claiming ? (line 566)         2", 1, 1, ""},
      {"Claim for dependent children ", 1, 60, "     $100.00"},
      {"Total Sales Tax Credit", 1, 65, "     $300.00"},
      {"Total of above credits (line C)", 12, 65, "     $564.00"},
      {"Less 2% of line (B)   (line D)", 13, 65, "     $420.00"},
      {"NET PROPERTY & SALES TAX CREDITS  (line E)", 1, 65, "     $144.00"},
      {"Lesser of line (E) or $1,000      (line F) ", 1, 65, "     $144.00"},
      {"O.H.O.S.P. credit calculation for 1992", 1, 1, ""},
      {"Qualifying income  (line a)", 1, 60, "  $25,000.00"},
      {"Total Qualifying income  (line 597)", 1, 60, "  $25,000.00"},
      {"Your contributions to plan", 1, 62, "$2500"},
      {"***** EXCEEDS MAXIMUM CONTRIBUTION ***** of $2,000.00", 5, 1, ""},
      {"Total contributions  (line H)", 1, 60, "   $2,500.00"},
      {"Tax credit factor", 1, 63, ".188"},
      {"O.H.O.S.P. Tax credit (line J)", 1, 67, "     $470.00"},
      {"Calculation of Ontario Political Contribution Tax Credit for 1992", 1, 1, ""},
      {"Total Ontario Political Contributions  (line 565)", 1, 60, "$1000"},
      {"     75% of first $200.00", 1, 60, "     $150.00"},
      {"     50% of next  $600.00", 1, 60, "     $300.00"},
      {"     33 1/3% exceeding $800.00", 1, 60, "      $66.67"},
      {"Total allowable credit  (line K)", 13, 60, "     $516.67"},
      {"Ontario tax from line 428", 1, 60, "   $1,000.00"},
      {"Ontario credits from line (F)", 1, 60, "     $144.00"},
      {"Ontario Tax in excess (line N)", 15, 60, "     $856.00"},
      {"Allowable Ontario Political credit  (line O)", 1, 67, "     $516.67"},
      {"Ontario Tax Credits (enter on line 479)", 1, 67, "   $1,130.67"},
  };
  expect_rows(h, rows);
  // Without the spouse's claim the spouse's contribution is not asked.
  EXPECT_EQ(h.seen_showing("Claim for spouse - line b"), nullptr);
  EXPECT_EQ(h.seen_showing("Your spouse's contribution"), nullptr);
  // The count covers the whole run, so a sound added in any step fails here.
  ASSERT_EQ(h.terminal().tones().size(), 2u);
  EXPECT_EQ(h.terminal().tones()[0].hertz, 1000);
  EXPECT_EQ(h.terminal().tones()[1].hertz, 500);

  const Screen* end = h.seen_showing("[ Press any key to return to page 4 ]");
  ASSERT_NE(end, nullptr);
  // The closing rows are checked relative to the total, so the blank lines between total, reminder
  // and prompt are pinned down without fixing where on the screen they fall.
  const int total = find_row(*end, "Ontario Tax Credits (enter on line 479)");
  EXPECT_EQ(row_of(*end, total - 1), "");
  EXPECT_EQ(row_of(*end, total + 1), "");
  EXPECT_EQ(row_of(*end, total + 2), "Please complete the reverse side of the Ontario Tax Credits form.");
  EXPECT_EQ(row_of(*end, total + 3), "");
  EXPECT_EQ(row_of(*end, total + 4), "");
  EXPECT_EQ(row_of(*end, total + 5), "[ Press any key to return to page 4 ]");
}

// The family income formed earlier (by Schedule 7) is shown, not asked; the
// base rows are those of the form that runs. A college residence alone is
// claimed (25). No optional credit: line 479 is line F, and 0 shows no
// reminder.
TEST(OntarioTaxCreditsScreen, SeniorsFormReusesTheFamilyIncome) {
  // The script starts with the pause, x, because neither income is asked for. Two blanks then pass
  // rent and taxes, y claims the residence, and the four n refuse the spouse, the children, the
  // O.H.O.S.P. and the political credit.
  StepHarness h("x\n\nynnnnz");
  TaxReturn& r = h.ret();
  r.return_form = "SPECIAL";
  r.line236 = 60000;
  r.family_spouse_net_income = 20000;
  r.family_other_net_income = 2000;
  // Forms the total of 82,000 before the run. Without this call the step would ask for the incomes
  // and take the keys meant for later questions.
  ComputeFamilyIncome(r, kYear);
  ASSERT_EQ(h.run(SeniorsTaxCredits), Ending::returned);
  EXPECT_EQ(r.seniors_credits_done, 1);
  EXPECT_EQ(r.ontario_credits_done, 0);
  // 4% of 82,000 - 22,000. It far exceeds line C of 127.50, so lines E and F end at 0.
  EXPECT_NEAR(r.sen_lineD, 2400, 1e-3);
  EXPECT_EQ(r.sen_lineF, 0);
  EXPECT_EQ(r.line479, 0);
  EXPECT_EQ(r.t1c_lineF, 0);  // no optional step: nothing copied
  EXPECT_EQ(r.t1c_line593, 0);
  EXPECT_EQ(r.sen_line558, 25);
  EXPECT_EQ(r.t1c_line558, 0);

  const Screen* first = h.first_seen_showing("Total for Tax Credits for Seniors");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(row_of(*first, 1),
            "CALCULATION OF ONTARIO TAX CREDITS FOR SENIORS - form T1C (ONT) Seniors 1992");
  EXPECT_EQ(row_of(*first, 3), "Calculation of Income for Ontario Tax Credits for Seniors");
  EXPECT_EQ(row_of(*first, 4), "");
  EXPECT_EQ(find_row(*first, "The following calculation"), 0);
  const ShownRow rows[] = {
      {"Your Spouse's Net Income             (line 2)", 1, 65, "  $20,000.00"},
      {"Other supporting Person's Net Income (line 3)", 1, 65, "   $2,000.00"},
      {"Total Income", 5, 65, "  $82,000.00"},
      {"Subtract base amount", 16, 67, "$22,000.00"},
      {"Total for Tax Credits for Seniors", 5, 65, "  $60,000.00"},
      {"Total Occupancy Cost (line 559)", 1, 60, "      $25.00"},
      {"Enter this amount on the next line ", 1, 60, "      $25.00"},
      {"ADD: 10% of occupancy Cost (from line 559)", 1, 60, "       $2.50"},
      {"Total Property Tax Credit ", 1, 60, "      $27.50"},
      {"Total of above credits (line C)", 12, 65, "     $127.50"},
      {"Less 4% of line (A)    (line D)", 12, 65, "   $2,400.00"},
      {"Did you make any Ontario Political contributions in 1992 ?   Y or N", 1, 1, ""},
  };
  expect_rows(h, rows);
  // The standard form's base amount must not appear anywhere in a seniors' run.
  EXPECT_EQ(h.seen_showing("$4,000.00"), nullptr);
  EXPECT_EQ(h.seen_showing("Please complete"), nullptr);
  EXPECT_NE(h.seen_showing("[ Press any key to return to page 2 ]"), nullptr);
}

// Family income 30,000 (line A 8,000, line D 320); rent 2,350 (rent part
// 470, base 470, tenth 47): line C 617, line E and F 297; no O.H.O.S.P.,
// political contributions 500 against line 428 of 347.
constexpr const char* kSeniorsPoliticalKeys = "\n\nx2350\n\nnnnny500\nz";

// Line F handed to the political step; the seniors' reminder.
TEST(OntarioTaxCreditsScreen, SeniorsLineFGoesToThePoliticalCredit) {
  // Nothing has formed the family income here, so the script opens with two blanks for the
  // spouse's and the other person's income, unlike the test above.
  StepHarness h(kSeniorsPoliticalKeys);
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line236 = 30000;
  r.line428 = 347;
  ASSERT_EQ(h.run(SeniorsTaxCredits), Ending::returned);
  EXPECT_NEAR(r.sen_lineF, 297, 1e-3);
  EXPECT_EQ(r.t1c_lineF, r.sen_lineF);
  EXPECT_NEAR(r.t1c_lineN, 50, 1e-3);
  EXPECT_NEAR(r.t1c_lineO, 50, 1e-3);
  EXPECT_NEAR(r.line479, 347, 1e-3);
  const Screen* end = h.seen_showing("[ Press any key to return to page 4 ]");
  ASSERT_NE(end, nullptr);
  const int first = find_row(*end, "Please complete the lower portion of the Ontario Tax Credits");
  ASSERT_NE(first, 0);
  EXPECT_EQ(column_of(*end, first, "Please complete"), 10);
  EXPECT_EQ(column_of(*end, first + 1, "for Seniors form."), 31);
  const ShownRow rows[] = {
      {"Total income for Seniors", 5, 65, "   $8,000.00"},
      {"Subtract base amount", 5, 67, "$22,000.00"},
  };
  expect_rows(h, rows);
}

using R = TaxReturn;
using Taken = std::vector<std::pair<std::string, bool>>;

// The factor's three paths, and the rounding of the middle one.
TEST(OhospWorkings, TheFactorSaysWhichIncomeItFellIn) {
  struct Case {
    double income;
    Taken taken;
    const char* factor;
  };
  // Conditions are listed in the order they are tried, and the list stops at the first one that
  // holds. An income of 20,079.99 therefore records one condition, while 25,000 records two that
  // failed.
  const Case cases[] = {
      {20079.99, {{"Line 597 is below $20,080", true}}, "0.25"},
      {40000, {{"Line 597 is below $20,080", false}, {"Line 597 is $40,000 or more", true}}, "0"},
      {25000, {{"Line 597 is below $20,080", false}, {"Line 597 is $40,000 or more", false}}, "0.188"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income);
    TaxReturn r{};
    r.family_net_income = c.income;
    r.ohosp_own_contributions = 1000;
    ComputeOhospCredit(r);
    const WrittenWorking factor = worked_out(r, &R::t1c_lineI);
    EXPECT_EQ(factor.expression, c.factor);
    EXPECT_EQ(branches_of(factor), c.taken);
    EXPECT_EQ(worked_out(r, &R::t1c_lineJ).expression, "[T1C line I] * [T1C line H]");
    expect_workings_hold(r);
  }
  TaxReturn r{};
  r.family_net_income = 25000;
  ComputeOhospCredit(r);
  const WrittenWorking factor = worked_out(r, &R::t1c_lineI);
  // Checked with ASSERT because the next line dereferences it. The rounding is recorded even
  // though 25,000 gives 0.188 exactly and rounding changes nothing.
  ASSERT_TRUE(factor.rounding);
  EXPECT_EQ(*factor.rounding, WorkingRounding::to_three_decimals);
  EXPECT_EQ(factor.unrounded, "[T1C O.H.O.S.P. unrounded factor]");
  EXPECT_EQ(worked_out(r, &R::ohosp_raw_factor).expression, "(40040 - [T1C line 597]) / 80000");
}

// Each tier the contributions reach, those they do not, and the cap.
TEST(OntarioPoliticalWorkings, TheTiersReachedAndTheCap) {
  struct Case {
    double contributions;
    const char* tier2_rule;
    const char* tier3_rule;
    const char* lineK;
    bool capped;
  };
  const char* parts = "[T1C political credit at 50%] + [T1C political credit at 75%] + [T1C political credit at 33 1/3%]";
  const char* tier3 = "33 1/3% exceeding $800.00 (0.3333333)";
  // The wording tells a part-filled tier from a full one: 500 puts 300 into the second tier,
  // "above $200.00", while 1,000 fills all 600 of it, "next $600.00". Once the cap applies, line K
  // is written as the plain 750 and no longer as the sum of the parts.
  const Case cases[] = {
      {100, "Not reached", "Not reached", parts, false},
      {500, "50% of the contributions above $200.00", "Not reached", parts, false},
      {1000, "50% of next $600.00", tier3, parts, false},
      {2000, "50% of next $600.00", tier3, "750", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contributions);
    TaxReturn r{};
    r.t1c_line565 = c.contributions;
    r.line428 = 400;
    r.t1c_lineF = 300;
    ComputeOntarioPoliticalCredit(r);
    EXPECT_EQ(worked_out(r, &R::political_tier2).rule, c.tier2_rule);
    EXPECT_EQ(worked_out(r, &R::political_tier3).rule, c.tier3_rule);
    const WrittenWorking lineK = worked_out(r, &R::t1c_lineK);
    EXPECT_EQ(lineK.expression, c.lineK);
    // Guards the calls to back() below, which may not be made on an empty list.
    ASSERT_FALSE(lineK.branches.empty());
    EXPECT_EQ(lineK.branches.back().words, "The three parts come to more than $750");
    EXPECT_EQ(lineK.branches.back().holds, c.capped);
    EXPECT_EQ(worked_out(r, &R::t1c_lineN).expression, "max([428] - [T1C line F], 0)");
    EXPECT_EQ(worked_out(r, &R::t1c_lineO).expression, "min([T1C line K], [T1C line N])");
    // The names listed are the three lines this test filled in by hand.
    expect_workings_hold(r, {"428", "T1C line F", "T1C line 565"});
  }
  // No contributions: line O alone, 0.
  TaxReturn r{};
  ComputeOntarioPoliticalCredit(r);
  const WrittenWorking lineO = worked_out(r, &R::t1c_lineO);
  EXPECT_EQ(lineO.expression, "0");
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ(branches_of(lineO), (Taken{{"No contributions (line 565 is 0)", true}}));
  // With no contributions, line K gets no working at all, which is different from a working that
  // gives 0.
  EXPECT_EQ(r.workings.of(place_of(r, &R::t1c_lineK)), nullptr);
}

// The whole standard form: every typed row keeps its question, the count
// of children included, and line 479 adds lines J, F and O.
TEST(OntarioCreditsWorkings, TheStandardFormAccountsForLine479) {
  StepHarness h(kStandardKeys);
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line236 = 20000;
  r.line428 = 1000;
  ASSERT_EQ(h.run(OntarioTaxCredits), Ending::returned);
  EXPECT_EQ(question_of(r, &R::family_spouse_net_income), "Your Spouse's Net Income             (line 2)");
  // The question is kept without the trailing blank it has on the screen, and the one for the
  // children below leaves out the typed 2.
  EXPECT_EQ(question_of(r, &R::t1c_line555), "Total rental payments in 1992 (line 555)");
  EXPECT_EQ(question_of(r, &R::t1c_line566), "How many dependent children are you claiming ? (line 566)");
  EXPECT_EQ(question_of(r, &R::ohosp_own_contributions), "Your contributions to plan");
  EXPECT_EQ(question_of(r, &R::t1c_line565), "Total Ontario Political Contributions  (line 565)");
  // The closing 0 is the extra income that can come with a return, empty in this one.
  EXPECT_EQ(worked_out(r, &R::family_net_income).expression, "[Schedule 7 Part A line 2] + [236] + [Schedule 7 Part A line 3] + 0");
  const WrittenWorking college = worked_out(r, &R::t1c_line558);
  EXPECT_EQ(college.expression, "0");
  EXPECT_EQ(branches_of(college), (Taken{{"Claiming for College residence ?         Y or N", false}}));
  EXPECT_EQ(worked_out(r, &R::property_tax_base).expression, "min(250, [T1C line 559])");
  // The long number is 0.02 in single precision written out in full; a rate held in double
  // precision would change this text.
  EXPECT_EQ(worked_out(r, &R::t1c_lineD).expression, "max(0.019999999552965164 * [T1C line B], 0)");
  // Without the spouse's claim the spouse's contribution is not asked.
  const WrittenWorking spouse = worked_out(r, &R::ohosp_spouse_contributions);
  EXPECT_EQ(spouse.rule, "Not asked");
  EXPECT_EQ(branches_of(spouse), (Taken{{"There is a claim for the spouse (line b above 0)", false}}));
  // Here 470 + 144 + 516.66666, about 1,130.67.
  EXPECT_EQ(worked_out(r, &R::line479).expression, "[T1C line J] + [T1C line F] + [T1C line O]");
  expect_workings_hold(r, {"236", "428"});
}

// The seniors' form hands its line F to the political step; the credit
// not claimed keeps its 0 with the question it was refused at.
TEST(OntarioCreditsWorkings, TheSeniorsFormHandsOnItsLineF) {
  StepHarness h(kSeniorsPoliticalKeys);
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line236 = 30000;
  r.line428 = 347;
  ASSERT_EQ(h.run(SeniorsTaxCredits), Ending::returned);
  EXPECT_EQ(worked_out(r, &R::t1c_lineF).expression, "[seniors' line F]");
  EXPECT_EQ(worked_out(r, &R::sen_property_tax_base).expression, "min(500, [seniors' line 559])");
  const WrittenWorking ohosp = worked_out(r, &R::t1c_lineJ);
  EXPECT_EQ(ohosp.rule, "Not claimed");
  EXPECT_EQ(branches_of(ohosp), (Taken{{"Did you make any O.H.O.S.P. contributions in 1992 ?   Y or N", false}}));
  EXPECT_EQ(worked_out(r, &R::line479).expression, "[T1C line J] + [seniors' line F] + [T1C line O]");
  expect_workings_hold(r, {"236", "428"});
}

}  // namespace
}  // namespace quill
