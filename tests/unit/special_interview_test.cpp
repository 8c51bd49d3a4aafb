// The T1 SPECIAL as its user meets it: S on the main menu, the one income
// screen, page 2 and the summary, with the amounts where the form puts them.

#include <gtest/gtest.h>

#include <string>

#include "harness.h"
#include "special/special_credits_page.h"
#include "special/special_income_page.h"
#include "special/special_interview.h"
#include "special/special_summary.h"
#include "special_keys.h"

namespace quill {
namespace {

using testing::column_of;
using testing::field_at;
using testing::find_row;
using testing::row_of;
using testing::SpecialKeys;
using testing::StepHarness;
using Ending = StepHarness::Ending;

// The screen the first key was read on that showed `text` (the screens
// scroll, so later ones may have lost what stood above it); fails the test
// when none did.
const Screen& seen(const StepHarness& h, std::string_view text) {
  // Snapshots are searched from the oldest, so a caption that stays on screen is found as it first
  // appeared, with whatever stood above it then. The result refers to the snapshot itself, not to
  // a copy.
  const Screen* screen = nullptr;
  for (const auto& shot : h.terminal().snapshots())
    if (find_row(shot.screen, text) != 0) {
      screen = &shot.screen;
      break;
    }
  if (screen == nullptr) {
    // ADD_FAILURE marks the test failed but lets it go on, so a reference is still owed to the
    // caller. The blank screen is static because a local one would be gone on return.
    ADD_FAILURE() << "no screen showed " << text;
    static const Screen empty{};
    return empty;
  }
  return *screen;
}

// One page of the interview run on a return already marked SPECIAL, as
// the interview marks it first.
auto on_special(void (*page)(Session&)) {
  // The page pointer is captured by value, since the lambda is called after on_special has
  // returned.
  return [page](Session& s) {
    s.ret.return_form = "SPECIAL";
    page(s);
  };
}

// The amount field at `column` of the row that shows `caption`.
std::string amount_beside(const Screen& screen, std::string_view caption, int column = 67) {
  const int row = find_row(screen, caption);
  // Rows count from 1 and find_row gives 0 for a missing caption. Returning a text that no amount
  // can equal makes the comparison fail with the caption in its message.
  if (row == 0) return "(no row " + std::string(caption) + ")";
  return field_at(screen, row, column);
}

// Where "$" stands on the row of `caption`.
int prompt_column(const Screen& screen, std::string_view caption) {
  // Column 0 stands for a missing row and matches no expected column, so a lost caption fails the
  // check like a misplaced prompt does.
  const int row = find_row(screen, caption);
  return row == 0 ? 0 : column_of(screen, row, "$");
}

TEST(SpecialIncomeScreen, HeadingsEntryColumnsAndTotals) {
  SpecialKeys k;
  k.amounts = {{101, "30000"}, {152, "200"}, {119, "1000"}, {121, "55.5"},
               {144, "100"},   {145, "200"}, {146, "300"},  {206, "1500"},
               {208, "2000"},  {221, "100"}, {255, "10"},   {256, "20"}};
  StepHarness h(k.income_page());
  // The keys must bring the page to its own end. Any other ending stops the test here, before it
  // judges amounts from a page left halfway.
  ASSERT_EQ(h.run(on_special(SpecialIncomePage)), Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.line150, 31655.5);  // 152 is a memo amount
  EXPECT_EQ(r.line233, 2100);     // 206 is a memo amount
  EXPECT_EQ(r.line257, 630);

  const Screen& first = seen(h, "STEP 1 - IDENTIFICATION");
  EXPECT_EQ(column_of(first, 1, "T1 SPECIAL FORM"), 60);
  EXPECT_EQ(first.at(1, 60).colour, colour::light_green);
  EXPECT_EQ(column_of(first, 3, "Complete the identification section of your"), 19);
  EXPECT_EQ(column_of(first, 6, "STEP 2 - GOODS AND SERVICES TAX CREDIT APPLICATION"), 1);

  const Screen& income = seen(h, "Net federal supplements           (line 146)");
  const struct {
    const char* caption;
    int dollar;
  } prompts[] = {
      {"  from Box 14 on all T4 slips     (line 101)", 70},
      {"Other employment income           (line 104)", 70},
      {"Disability benefits in line 114   (line 152)", 60},
      {"U.I.C. insurance benefits         (line 119)", 70},
      {"Interest and investment income    (line 121)", 70},
      {"Other income                      (line 130)", 70},
      {"Workers' Compensation payments    (line 144)", 65},
      {"Net federal supplements           (line 146)", 65},
  };
  for (const auto& p : prompts) EXPECT_EQ(prompt_column(income, p.caption), p.dollar) << p.caption;
  EXPECT_EQ(find_row(income, "Do you have interest from Canada Savings Bonds ?      Y or N"),
            find_row(income, "(line 121)") - 1);

  const Screen& step4 = seen(h, "STEP 4 - CALCULATION OF TAXABLE INCOME");
  const int total = find_row(step4, "TOTAL INCOME  (line 150)");
  // The checks below count rows from this one, so a missing total has to end the test rather than
  // have them read rows near the top.
  ASSERT_NE(total, 0);
  EXPECT_EQ(column_of(step4, total, "TOTAL INCOME"), 21);
  // An amount field is 12 characters wide and right-aligned, so the leading blanks are part of
  // what is checked.
  EXPECT_EQ(field_at(step4, total, 67), "  $31,655.50");
  EXPECT_EQ(amount_beside(step4, "Total of lines 144 - 146          (line 147)"), "     $600.00");
  EXPECT_EQ(row_of(step4, total + 1), "");
  EXPECT_TRUE(row_of(step4, total + 2).starts_with("═══"));
  EXPECT_EQ(step4.at(total + 4, 1).colour, colour::light_green);
  EXPECT_EQ(row_of(step4, total + 4), "STEP 4 - CALCULATION OF TAXABLE INCOME");

  const Screen& last = seen(h, "TAXABLE INCOME    (line 260)");
  for (const char* caption : {"Pension adjustment amount             (line 206)",
                              "Carrying and interest charges         (line 221)",
                              "Northern resident deduction (line 255)",
                              "Additional deductions       (line 256)"})
    EXPECT_EQ(prompt_column(last, caption), 60) << caption;
  const struct {
    const char* caption;
    int caption_column, amount_column;
    const char* field;
  } shown[] = {
      {"Total deductions  (line 233)", 21, 67, "   $2,100.00"},
      {"Income before adjustments  (line 234)", 12, 67, "  $29,555.50"},
      {"Social benefits repayment  (line 235)", 12, 67, "       $0.00"},
      {"NET INCOME  (line 236)", 27, 67, "  $29,555.50"},
      {"Other payments deduction    (line 250)", 1, 60, "     $600.00"},
      {"Total deductions            (line 257)", 1, 67, "     $630.00"},
      {"TAXABLE INCOME    (line 260)", 21, 67, "  $28,925.50"},
  };
  for (const auto& row : shown) {
    SCOPED_TRACE(row.caption);
    const int at = find_row(last, row.caption);
    ASSERT_NE(at, 0);
    EXPECT_EQ(column_of(last, at, row.caption), row.caption_column);
    EXPECT_EQ(field_at(last, at, row.amount_column), row.field);
  }
  // This looks at the screen as the page left it, not at a snapshot, because the prompt to
  // continue is the last thing written.
  const int taxable = find_row(h.screen(), "TAXABLE INCOME    (line 260)");
  EXPECT_EQ(row_of(h.screen(), taxable + 3), "[ Press any key to continue ]");
}

TEST(SpecialIncomeScreen, DeductionsAboveIncomeShowANegativeLine234) {
  SpecialKeys k;
  k.amounts = {{101, "1000"}, {208, "1500"}};
  StepHarness h(k.income_page());
  ASSERT_EQ(h.run(on_special(SpecialIncomePage)), Ending::returned);
  EXPECT_EQ(h.ret().line234, -500);
  EXPECT_EQ(h.ret().line236, 0);
  const Screen& last = seen(h, "TAXABLE INCOME    (line 260)");
  EXPECT_EQ(amount_beside(last, "Income before adjustments  (line 234)"), "    -$500.00");
  EXPECT_EQ(amount_beside(last, "NET INCOME  (line 236)"), "       $0.00");
}

TEST(SpecialIncomeScreen, TheBondsQuestionLeadsToTheCalculator) {
  struct Case {
    const char* what;
    const char* calculator;  // keys inside the calculator
    const char* other;
    double bonds, line121;
  };
  const Case cases[] = {
      {"S45 bonds and other interest", "1" "40\n " "8", "12.5", 40, 52.5},
      {"no bond interest: line 121 is the other interest", "8", "75", 0, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpecialKeys k;
    k.bonds = std::string("y") + c.calculator;
    k.bonds_other_interest = c.other;
    StepHarness h(k.income_page());
    ASSERT_EQ(h.run(on_special(SpecialIncomePage)), Ending::returned);
    EXPECT_EQ(h.ret().line121, c.line121);
    EXPECT_EQ(h.ret().sched5_other_interest, std::atof(c.other));
    EXPECT_EQ(h.ret().line150, c.line121);

    const Screen& back = seen(h, "Returning to page 1 of T1 Special Form.......");
    EXPECT_EQ(row_of(back, 1), "Returning to page 1 of T1 Special Form.......");
    EXPECT_EQ(row_of(back, 2), "");
    EXPECT_EQ(row_of(back, 3).substr(0, 40), "Total interest from Canada Savings Bonds");
    // The bond total alone is shown here, at column 60; the other interest is still to be asked
    // for on the same screen.
    EXPECT_EQ(field_at(back, 3, 60), h.session().console.format_amount(h.session().year.mask_amount, c.bonds));
    EXPECT_EQ(prompt_column(back, "Additional interest income from other sources."), 70);
    const Screen& after = seen(h, "Alimony or separation income      (line 128)");
    EXPECT_EQ(row_of(after, 5).substr(0, 44), "Interest and investment income    (line 121)");
    EXPECT_EQ(field_at(after, 5, 67), h.session().console.format_amount(h.session().year.mask_amount, c.line121));
  }
}

TEST(SpecialCreditsScreen, LayoutOfPage2) {
  SpecialKeys k;
  k.age = "y";
  k.amounts = {{308, "700"}, {314, "1000"}, {320, "1500"}, {318, "300"}};
  k.disability_self = "y";
  k.disability_dependant = "y";
  StepHarness h(k.credits_page());
  ASSERT_EQ(h.run(on_special(SpecialCreditsPage)), Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.line308, 696);
  EXPECT_EQ(r.line448, 4);
  EXPECT_EQ(r.line335, 6456 + 3482 + 696 + 1000 + 4233 + 300 + 1500);

  const Screen& top = seen(h, "Basic personal amount");
  EXPECT_EQ(row_of(top, 1).substr(0, 50), "STEP 5 - CALCULATION OF NON-REFUNDABLE TAX CREDITS");
  EXPECT_EQ(column_of(top, 1, "PAGE 2"), 70);
  EXPECT_EQ(top.at(1, 70).colour, colour::light_green);
  EXPECT_EQ(top.at(3, 1).colour, colour::grey);

  const Screen& page = seen(h, "Total Non-Refundable Tax Credits  (line 350)");
  // The row keeps the 700 as it was typed, at the prompt's column 70, although the return now
  // holds 696. Only four characters are compared, so what follows the typed digits does not
  // matter.
  EXPECT_EQ(amount_beside(page, "Canada Pension Plan contributions   (line 308)", 70).substr(0, 4), "$700");
  const int total = find_row(page, "Total  (line 335)");
  EXPECT_EQ(column_of(page, total, "Total  (line 335)"), 30);
  EXPECT_EQ(field_at(page, total, 67), "  $17,667.00");
  const int credit = find_row(page, "Line 335 X 17%              (line 338)");
  EXPECT_EQ(column_of(page, credit, "Line 335"), 9);
  EXPECT_EQ(field_at(page, credit, 67), "   $3,003.39");
  const int line350 = find_row(page, "Total Non-Refundable Tax Credits  (line 350)");
  EXPECT_EQ(column_of(page, line350, "Total Non-Refundable"), 3);
  EXPECT_EQ(row_of(page, line350 + 2), "[ Press any key to continue ]");
  EXPECT_EQ(amount_beside(page, "Disability amount for self          (line 316)"), "   $4,233.00");
  // The amount for self is filled in by the program and shown at column 67, but the one for a
  // dependant is typed, so its row has a prompt at column 70.
  EXPECT_EQ(prompt_column(page, "Disability amount for dependant     (line 318)"), 70);
}

TEST(SpecialCreditsScreen, TheQuestionsOfPage2) {
  SpecialKeys k;
  StepHarness h(k.credits_page());
  ASSERT_EQ(h.run(on_special(SpecialCreditsPage)), Ending::returned);
  // This is the last question in the table, so the ones before it are already on the screen when
  // it is asked.
  const Screen& asked = seen(h, "Are you claiming Equivalent-to-married amount ?  Y or N");
  const struct {
    const char* text;
    int column;
  } rows[] = {
      {"Basic personal amount               (line 300)", 1},
      {"Claiming for Old Age amount (65 or older) ?        Y or N", 6},
      {"Were you married on or before December 31, 1992", 6},
      {"AND supported spouse in 1992 ?              Y or N", 13},
      {"Do you have any dependent children ?             Y or N", 8},
      {"Are you claiming Equivalent-to-married amount ?  Y or N", 8},
  };
  int previous = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const int at = find_row(asked, row.text);
    // One comparison checks two things: starting from 0 it fails for a row that was not found, and
    // after that for one that is out of order.
    ASSERT_GT(at, previous);
    EXPECT_EQ(column_of(asked, at, row.text), row.column);
    previous = at;
  }
  EXPECT_EQ(amount_beside(asked, "Basic personal amount"), "   $6,456.00");
  EXPECT_EQ(find_row(asked, "(line 301)"), 0);  // no age amount, no row
  EXPECT_EQ(h.ret().line335, 6456);
  // 17% of the basic 6,456 is 1,097.52. The tolerance of half a cent allows for an amount that is
  // not rounded to whole cents.
  EXPECT_NEAR(h.ret().line350, 1097.52, 0.005);
}

TEST(SpecialCreditsScreen, AMarriedClaimHidesTheEquivalentQuestion) {
  SpecialKeys k;
  k.married = "n";
  // A question that is not asked must have no key in the script, or the key would be read by the
  // next prompt and shift all later answers.
  k.equivalent = "";
  StepHarness h(k.credits_page());
  ASSERT_EQ(h.run([](Session& s) {
              s.ret.return_form = "SPECIAL";
              s.ret.married_claimed = 1;
              SpecialCreditsPage(s);
            }),
            Ending::returned);
  EXPECT_EQ(h.seen_showing("Equivalent-to-married"), nullptr);
}

// The first rows of the summary, before the federal tax is shown.
TEST(SpecialSummaryScreen, TheMessageAboveTheFirstBracket) {
  struct Case {
    double line260;
    bool over;
    const char* line401;
  };
  // Exactly 29,590 still counts as not over, and one cent more changes the message. The tax at
  // that limit is 5,030.00, and 59,180 lies 29,590 above it: 5,030 + 26% of 29,590 = 12,723.40.
  for (const Case c : {Case{29590, false, "   $5,030.00"}, Case{29590.01, true, "   $5,030.00"},
                       Case{59180, true, "  $12,723.40"}, Case{10000, false, "   $1,700.00"}}) {
    SCOPED_TRACE(c.line260);
    SpecialKeys k;
    StepHarness h(k.summary());
    h.run([&](Session& s) {
      s.ret.return_form = "SPECIAL";
      s.ret.line260 = c.line260;
      SpecialSummary(s);
    });
    const Screen& notice = seen(h, "STEP 6 - SUMMARY OF TAX CREDITS");
    EXPECT_EQ(notice.at(1, 1).colour, colour::light_green);
    EXPECT_EQ(row_of(notice, 1), "STEP 6 - SUMMARY OF TAX CREDITS");  // no page number
    // The longer message fills rows 3 to 5 and the shorter one rows 3 and 4; the prompt to
    // continue comes three rows below the last line in both.
    if (c.over) {
      EXPECT_EQ(column_of(notice, 3,
                          "Taxable Income is over $29,590 therefore Detailed Tax Calculation"),
                7);
      EXPECT_EQ(column_of(notice, 4, "will be performed.   Please refer to Work Chart G and H"), 13);
      EXPECT_EQ(column_of(notice, 5, "on page 28 in your Guide."), 28);
      EXPECT_EQ(row_of(notice, 8), "[ Press any key to continue ]");
    } else {
      EXPECT_EQ(column_of(notice, 3,
                          "Detailed TAX CALCULATION will now be automatically calculated."),
                10);
      EXPECT_EQ(column_of(notice, 4, "You do not need to consult the tables."), 22);
      EXPECT_EQ(row_of(notice, 7), "[ Press any key to continue ]");
    }
    const Screen& tax = seen(h, "Calculate Federal Political Contribution credit ?       Y or N");
    EXPECT_EQ(amount_beside(tax, "Federal Income Tax                (line 401)"), c.line401);
    EXPECT_EQ(amount_beside(tax, "Taxable Income (line 400)", 60),
              h.session().console.format_amount(h.session().year.mask_amount, c.line260));
    const int line406 = find_row(tax, "Federal Tax  (line 406)");
    EXPECT_EQ(column_of(tax, line406, "Federal Tax"), 22);
  }
}

TEST(SpecialSummaryScreen, TaxCreditsAndTheEnd) {
  SpecialKeys k;
  k.amounts = {{437, "3000"}, {476, "150.5"}};
  StepHarness h(k.summary());
  // The summary is run without the pages before it, so the lines they would have filled in are set
  // by hand.
  ASSERT_EQ(h.run([](Session& s) {
              s.ret.return_form = "SPECIAL";
              s.ret.line260 = 20000;
              s.ret.line350 = 1097.52;
              s.ret.line235 = 12.5;
              s.ret.line448 = 4;
              SpecialSummary(s);
            }),
            Ending::returned);
  const TaxReturn& r = h.ret();
  EXPECT_EQ(r.line479, 0);
  EXPECT_EQ(r.line482, 3154.5);

  const Screen& federal = seen(h, "Calculate Schedule 7 - Child Tax Credits ?              Y or N");
  const struct {
    const char* caption;
    int column;
  } rows[] = {
      {"Allowable tax credit         (line 410)", 6},
      {"Federal tax before surtax  (line 417)", 8},
      {"Federal individual surtax  (line 419)", 8},
      {"Net Federal Tax  (line 420)", 18},
      {"Repayment of Social Benefits      (line 422)", 1},
  };
  for (const auto& row : rows) {
    const int at = find_row(federal, row.caption);
    EXPECT_EQ(column_of(federal, at, row.caption), row.column) << row.caption;
  }
  EXPECT_EQ(amount_beside(federal, "(line 422)"), "      $12.50");
  // 17% of 20,000 is 3,400, and less the credits of 1,097.52 it leaves 2,302.48. The surtax below
  // is 4.5% of that, 103.61.
  EXPECT_EQ(amount_beside(federal, "(line 406)"), "   $2,302.48");
  EXPECT_EQ(amount_beside(federal, "(line 419)"), "     $103.61");

  const Screen& after_ontario = seen(h, "Total Tax deducted            (line 437)");
  EXPECT_EQ(row_of(after_ontario, 1),
            "STEP 5 - CALCULATION OF NON-REFUNDABLE TAX CREDITS - continued       PAGE 2");
  EXPECT_EQ(after_ontario.at(1, 70).colour, colour::light_green);
  EXPECT_EQ(row_of(after_ontario, 2), "");
  EXPECT_EQ(row_of(after_ontario, 3), "");
  EXPECT_EQ(column_of(after_ontario, 4, "Ontario Tax     (line 428)"), 19);
  EXPECT_EQ(field_at(after_ontario, 4, 67), h.session().console.format_amount(h.session().year.mask_amount, r.line428));
  // The row above is compared with the return's own value, which would also agree if both were
  // zero; this makes sure that some Ontario tax was calculated.
  EXPECT_GT(r.line428, 0);
  EXPECT_EQ(column_of(after_ontario, 5, "Total Tax Payable     (line 435)"), 13);
  EXPECT_EQ(r.line435, r.line235 + r.line420 + r.line428);

  const Screen& end = seen(h, "Calculate Ontario Tax credits ?");
  EXPECT_EQ(column_of(end, find_row(end, "Calculate Ontario"), "Calculate Ontario"), 5);
  EXPECT_EQ(amount_beside(end, "C.P.P. overpayment            (line 448)"), "       $4.00");
  EXPECT_EQ(prompt_column(end, "Tax paid by instalments       (line 476)"), 70);
  const int federal_credits = find_row(end, "Federal Credits");
  EXPECT_TRUE(row_of(end, federal_credits - 2).starts_with("═══"));
}

// What the summary ends with, for differences on both sides of 2 dollars.
// With no taxable income the only tax payable is the social benefits
// repayment, 10.00, so the tax deducted sets the difference.
TEST(SpecialSummaryScreen, RefundOrBalanceDue) {
  struct Case {
    const char* tax_deducted;
    const char* difference;
    bool refund;
    const char* amount;
  };
  // The difference is the 10.00 payable less the tax deducted. Under 2 dollars either way it is
  // still shown, but nothing is due: 8.01 leaves 1.99 and a balance of 0.00. Exactly 2 counts on
  // both sides. A refund row appears only from -2.00 down, so -1.99 gives a balance due of zero.
  const Case cases[] = {
      {"", "      $10.00", false, "      $10.00"},
      {"10", "       $0.00", false, "       $0.00"},
      {"8.01", "       $1.99", false, "       $0.00"},
      {"11.99", "      -$1.99", false, "       $0.00"},
      {"8", "       $2.00", false, "       $2.00"},
      {"12", "      -$2.00", true, "       $2.00"},
      {"160.25", "    -$150.25", true, "     $150.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tax_deducted);
    SpecialKeys k;
    k.amounts = {{437, c.tax_deducted}};
    StepHarness h(k.summary());
    ASSERT_EQ(h.run([](Session& s) {
                s.ret.return_form = "SPECIAL";
                s.ret.line235 = 10;
                SpecialSummary(s);
              }),
              Ending::returned);
    // The expected number is read from the text after its "$". It has no sign: the return holds 2
    // for a refund of 2 as well as for a balance of 2.
    EXPECT_EQ(h.ret().refund_or_balance, std::atof(c.amount + std::string(c.amount).find('$') + 1));
    const Screen& last = h.screen();
    const int diff = find_row(last, "Difference is ");
    ASSERT_NE(diff, 0);
    EXPECT_EQ(column_of(last, diff, "Difference is"), 25);
    EXPECT_EQ(field_at(last, diff, 67), c.difference);
    EXPECT_EQ(row_of(last, diff + 1), "");
    if (c.refund) {
      EXPECT_EQ(column_of(last, diff + 2, "Refund Due  (line 484)"), 15);
      EXPECT_EQ(field_at(last, diff + 2, 47), c.amount);
      // Only one of the two rows may appear, so each branch also checks that the other is absent.
      EXPECT_EQ(find_row(last, "Balance Due"), 0);
    } else {
      EXPECT_EQ(column_of(last, diff + 2, "Balance Due (line 485)"), 40);
      EXPECT_EQ(field_at(last, diff + 2, 67), c.amount);
      EXPECT_EQ(find_row(last, "Refund Due"), 0);
    }
  }
}

TEST(SpecialFromTheMenu, SStartsTheSpecialAndEscLeavesItUnsaved) {
  // Esc while typing line 101, and Esc at the last question before the
  // end-of-calculation menu: back at the menu both times, nothing saved.
  SpecialKeys k;
  // The answer to the Ontario credits question becomes Esc and its confirmation, which puts the
  // second run's exit at the end of the summary.
  k.ontario_credits = "<Esc>y";
  for (const std::string& keys : {std::string("<Esc>\ny"), k.income_page() + k.credits_page() +
                                                              k.summary()}) {
    // The closing q quits only if Esc has led back to the main menu, so the ending checked below
    // depends on it too.
    auto run = RunScript("abc" "s" + keys + "q");
    bool saw = false;
    for (const auto& shot : run->terminal.snapshots())
      if (find_row(shot.screen, "T1 SPECIAL FORM") != 0) saw = true;
    // Without this the test would also pass if S did nothing, since the menu would be showing and
    // the drive empty just the same.
    EXPECT_TRUE(saw);
    EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
    EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
    // The drive must exist before its files are looked at; an empty list then shows that neither
    // exit wrote a return.
    ASSERT_NE(run->drives.files('C'), nullptr);
    EXPECT_TRUE(run->drives.files('C')->empty());
  }
}

}  // namespace
}  // namespace quill
