/*
 * Works from total income down to net income and then taxable income. The interactive steps store
 * what is typed in the return, and the two Compute functions derive the totals from those fields,
 * so they can be run again after a change. Deductions, NetIncome and TaxableIncome must run in
 * that order, since each starts from lines the one before has settled.
 */
#include "federal/general_page2.h"

#include <algorithm>
#include <cmath>

#include "both_forms/social_benefits_repayment.h"
#include "federal/investment_income_schedule.h"
#include "screen/dialogue.h"

namespace quill {

void ComputeNetIncome(TaxReturn& r, const TaxYearParameters& year) {
  // The pension adjustment, line 206, is a memo and is not deducted.
  r.line233 = r.line207 + r.line208 + r.line212 + r.line214 + r.line215 + r.line217 + r.line219 +
              r.line220 + r.line221 + r.line224 + r.line229 + r.line232;
  r.line234 = std::max(r.line150 - r.line233, 0.0);
  SocialBenefitsRepayment(r, year);
  r.line236 = std::max(r.line234 - r.line235, 0.0);
}

void ComputeTaxableIncome(TaxReturn& r) {
  r.line239 = r.line236 + r.line237;
  // Line 250 is the other payments of line 147, deducted again in full.
  r.line257 = r.line248 + r.line249 + r.line147 + r.line251 + r.line252 + r.line253 + r.line254 +
              r.line255 + r.line256;
  r.line260 = std::max(r.line239 - r.line257, 0.0);
}

namespace {

using C = LineCaptions;
using R = TaxReturn;

constexpr EntryLine kDeductionLines[] = {
    {&C::caption_line206, column::memo_entry, &R::line206},
    {&C::caption_line207, column::entry, &R::line207},
    {&C::caption_line208, column::entry, &R::line208},
    {&C::caption_line212, column::entry, &R::line212},
    {&C::caption_line214, column::entry, &R::line214},
    {&C::caption_line215, column::entry, &R::line215},
    {&C::caption_line217, column::entry, &R::line217},
    {&C::caption_line219, column::entry, &R::line219},
    {&C::caption_line220, column::entry, &R::line220},
};

constexpr EntryLine kEmploymentExpenses[] = {
    {&C::caption_line229, column::entry, &R::line229},
};

constexpr EntryLine kRelocationAndStockOptions[] = {
    {&C::caption_line248, column::entry, &R::line248},
    {&C::caption_line249, column::entry, &R::line249},
};

// Losses of other years are deducted whatever sign they are typed with.
constexpr EntryLine kLossesOfOtherYears[] = {
    {&C::caption_line251, column::entry, &R::line251},
    {&C::caption_line252, column::entry, &R::line252},
    {&C::caption_line253, column::entry, &R::line253},
};

constexpr EntryLine kNorthernAndAdditional[] = {
    {&C::caption_line255, column::entry, &R::line255},
    {&C::caption_line256, column::entry, &R::line256},
};

// Lines 206 to 233: the deductions from total income.
void Deductions(Session& s) {
  TaxReturn& r = s.ret;
  Console& c = s.console;
  entry_rows(s, kDeductionLines);

  // A schedule already done on the income page is not offered again; the first test also keeps the
  // question off the screen.
  if (r.sched5_done != 1 &&
      question_row(s, "Complete Schedule 5 - Investment expenses ?              Y or N"))
    InvestmentIncomeSchedule(s, Schedule5Scope::deductions_page);
  // Lines 221 and 224 come only from Schedule 5.
  display_row(s, s.year.caption_line221, r.line221);
  display_row(s, s.year.caption_line224, r.line224);
  entry_rows(s, kEmploymentExpenses);

  if (r.depletion_allowances > 0) {
    display_row(s, "Amount claimed from Schedule 5 - Depletion Allowances", r.depletion_allowances,
                {.amount_at = 55});
    text_row(s, "Please enter any additional deductions");
  }
  // Held in a local until the depletion allowances are added below. The repayment questions depend
  // on the typed part alone, so allowances by themselves do not bring them up.
  const double other_deductions = entry_row(s, s.year.caption_line232, {.entry_at = column::entry});
  // The parts of line 232 that repay benefits reduce the benefits the
  // social benefits repayment is worked out on.
  if (other_deductions > 0) {
    c.print_line();
    text_row(s, "Please see Line 232 and Line 235 in your Guide");
    c.print_line();
    text_row(s, "For line 232 - Other deductions");
    c.print_text("What portion ($) is U.I.C. benefit repayment ?              ");
    r.line232_ui_repayment = c.input_amount("$");
    c.print_text("What portion ($) is O.A.S. and Family Allowance repayment ? ");
    r.line232_oas_fa_repayment = c.input_amount("$");
    c.print_line();
  }
  r.line232 = r.depletion_allowances + other_deductions;
  if (r.depletion_allowances > 0) display_row(s, "Total of Other Deductions", r.line232);
}

void NetIncome(Session& s) {
  TaxReturn& r = s.ret;
  ComputeNetIncome(r, s.year);
  display_row(s, s.year.caption_line233, r.line233,
              {.caption_at = 21, .amount_at = column::amount});
  display_row(s, s.year.caption_line234, r.line234,
              {.caption_at = 12, .amount_at = column::amount});
  display_row(s, s.year.caption_line235, r.line235,
              {.caption_at = 12, .amount_at = column::amount});
  display_row(s, s.year.caption_line236, r.line236,
              {.caption_at = 27, .amount_at = column::amount});
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
}

// Lines 237 to 260: taxable income.
void TaxableIncome(Session& s) {
  TaxReturn& r = s.ret;
  Console& c = s.console;
  r.line237 = entry_row(s, s.year.caption_line237, {.caption_at = 2, .entry_at = column::entry});
  ComputeTaxableIncome(r);
  display_row(s, s.year.caption_line239, r.line239, {.caption_at = 2, .amount_at = column::amount});
  c.print_line();

  entry_rows(s, kRelocationAndStockOptions);
  display_row(s, s.year.caption_line250, r.line147);
  entry_rows(s, kLossesOfOtherYears);
  for (const EntryLine& loss : kLossesOfOtherYears) r.*loss.field = std::fabs(r.*loss.field);

  // The deduction is the user's to work out; the gain it rests on is shown.
  if (r.line127 > 0)
    text_row(s, "Possible Capital gains deduction from line 127 of " + amount_text(s, r.line127));
  r.line254 = entry_row(s, std::string(s.year.caption_line254) + "  SEE GUIDE",
                        {.entry_at = column::entry});
  entry_rows(s, kNorthernAndAdditional);

  if (r.line256 > 0) {
    c.print_line();
    text_row(s, "Please see Line 256 in your Guide");
    c.print_line();
    text_row(s, "For line 256 - Additional deductions");
    text_row(s, "What portion ($) is due to income exempt");
    r.line256_treaty_exempt = entry_row(s, "under a tax treaty ?", {.entry_at = column::entry});
    c.print_line();
  }

  ComputeTaxableIncome(r);
  display_row(s, s.year.caption_line257, r.line257);
  c.print_line();
  display_row(s, s.year.caption_line260, r.line260,
              {.caption_at = 20, .amount_at = column::amount});
  blank_lines(s, 2);
  press_any_key(s, s.year.prompt_continue);
}

}  // namespace

void GeneralPage2(Session& s) {
  s.console.clear_screen();
  tagged_heading_row(s, s.year.caption_step4, "PAGE 2");
  s.console.print_line();
  display_row(s, s.year.caption_line200, s.ret.line150,
              {.caption_at = 26, .amount_at = column::amount});
  Deductions(s);
  NetIncome(s);
  TaxableIncome(s);
}

}  // namespace quill
