#include "federal/schedule1_calculation.h"

#include <cmath>
#include <string>
#include <string_view>

#include "both_forms/federal_tax.h"
#include "ontario/ontario_income_tax.h"
#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

namespace {

using R = TaxReturn;
using Y = TaxYearParameters;

}  // namespace

// The highest bracket is tested first, so one branch alone sets the figures. The comparisons are
// strict: income of exactly 59,180, where Schedule 1 is already compulsory, is still taxed in the
// middle bracket. Income of 20,000 falls to the last branch, with a base of 20,000, tax of 3,400
// and nothing on the remainder. The rates are set first because that branch reads them from the
// return.
void ComputeBracketTax(TaxReturn& r, const TaxYearParameters& year) {
  SetFederalRates(r);
  Worksheet w(r, year);
  if (const Branch top = w.branch("Taxable income is over the 26% bracket",
                                  w[&R::line260] > w.year(&Y::federal_bracket_2))) {
    TaxInBracket(w, r, kTopBracket);
  } else if (const Branch middle = w.branch("Taxable income is over the 17% bracket",
                                            w[&R::line260] > w.year(&Y::federal_bracket_1))) {
    TaxInBracket(w, r, kMiddleBracket);
  } else {
    // All of it in the 17% bracket: nothing remains.
    w.set(&R::sched1_bracket_base, "On the first: all of taxable income", w[&R::line260]);
    w.set(&R::sched1_tax_on_base, "Taxable income X 17%", w.rate(r.federal_rate_low) * w[&R::line260]);
    w.set(&R::sched1_tax_on_remaining, "Nothing remains above the base", w.number(0));
  }
  w.set(&R::sched1_income_tax, "The tax on the first plus the tax on remaining",
        w[&R::sched1_tax_on_remaining] + w[&R::sched1_tax_on_base]);
}

void ComputeBasicFederalTax(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::sched1_total_500, "Add: tax adjustments (line 500) to the income tax",
        w[&R::sched1_line500] + w[&R::sched1_income_tax]);
  // Two fifteenths of the grossed-up dividends, in double precision: 1,500
  // gives 199.999995, shown as 200.00.
  w.set(&R::sched1_line502, "Taxable dividends (line 120) X 13.333333%", w.rate(0.13333333) * w[&R::line120]);
  w.set(&R::sched1_total_504, "Add lines 501 (line 350), 502 and 504",
        w[&R::sched1_line502] + w[&R::line350] + w[&R::sched1_line504]);
  w.set(&R::sched1_line506, "The total below line 500 less the credits below line 504, not below 0",
        greater_of(w[&R::sched1_total_500] - w[&R::sched1_total_504], w.number(0)));
}

// Makes the same test as the branch in ComputeForeignTaxCredit that fills these rows, so the two
// must change together. It reads the foreign income after the treaty reduction, so that function
// has to run first: 1,000 of income, wholly exempt, with no foreign tax paid, gives no rows.
bool has_foreign_credit_rows(const TaxReturn& r) {
  return r.sched1_foreign_income + r.sched1_line507 != 0;
}

// The credit is the smaller of the foreign tax paid and a share of the tax in proportion to
// foreign income. With (x) at 5,200, foreign income of 4,000 and net income of 40,000, the share
// is 520. Foreign tax of 600 gives a credit of 520, foreign tax of 300 a credit of 300.
void ComputeForeignTaxCredit(TaxReturn& r) {
  Worksheet w(r);
  const auto as_given = [&w] {
    w.set(&R::sched1_foreign_income, "Total net foreign income (line 508)", w[&R::sched1_line508]);
  };
  if (const Branch foreign = w.branch("There is net foreign income", w[&R::sched1_line508] != w.number(0))) {
    if (const Branch treaty = w.branch("A part of line 256 is income exempt under a tax treaty",
                                       w[&R::line256_treaty_exempt] > w.number(0)))
      w.set(&R::sched1_foreign_income, "Line 508 less the part of line 256 exempt under a tax treaty",
            w[&R::sched1_line508] - w[&R::line256_treaty_exempt]);
    else
      as_given();
  } else {
    as_given();
  }

  if (const Branch rows = w.branch("There is foreign income or foreign tax paid",
                                   w[&R::sched1_foreign_income] + w[&R::sched1_line507] != w.number(0))) {
    // The treaty-exempt part comes off here as well as off the foreign income, so both sides of
    // the proportion leave it out.
    w.set(&R::sched1_net_income_508,
          "Net income (line 236) less lines 253, 248, 249, 250, 254 and the treaty-exempt part of 256, not below 0",
          greater_of(w[&R::line236] - w[&R::line253] - w[&R::line248] - w[&R::line249] - w[&R::line147] -
                         w[&R::line254] - w[&R::line256_treaty_exempt],
                     w.number(0)));
    w.set(&R::sched1_tax_x, "Basic federal tax (line 506) less line 500, plus the dividend tax credit (line 502)",
          w[&R::sched1_line506] - w[&R::sched1_line500] + w[&R::sched1_line502]);
    // Net income of 0 leaves nothing to divide by, and a tiny net income
    // against large foreign income no number: the credit is then 0.
    if (const Branch divides = w.branch("Net income below line 508 is not 0",
                                        w[&R::sched1_net_income_508] != w.number(0))) {
      const Term proportional =
          w[&R::sched1_tax_x] * (w[&R::sched1_foreign_income] / w[&R::sched1_net_income_508]);
      if (const Branch finite = w.branch("The proportion comes to a number", std::isfinite(proportional.value())))
        w.set(&R::sched1_foreign_calc, "(x) X net foreign income / net income below line 508", proportional);
      else
        w.set(&R::sched1_foreign_calc, "No proportion can be taken: 0", w.number(0));
    } else {
      w.set(&R::sched1_foreign_calc, "No net income to divide by: 0", w.number(0));
    }
    if (const Branch limited = w.branch("The calculation is more than the foreign tax paid (line 507)",
                                        w[&R::sched1_foreign_calc] > w[&R::sched1_line507]))
      w.set(&R::sched1_line509, "The foreign tax paid (line 507)", w[&R::sched1_line507]);
    else
      w.set(&R::sched1_line509, "The total of the calculation (below line 507)", w[&R::sched1_foreign_calc]);
  } else {
    w.set(&R::sched1_line509, "No foreign income and no foreign tax: 0", w.number(0));
  }
  w.set(&R::line406, "Basic federal tax (line 506) less line 509, not below 0",
        greater_of(w[&R::sched1_line506] - w[&R::sched1_line509], w.number(0)));
}

void ComputeSchedule1Surtax(TaxReturn& r, const TaxYearParameters& year) {
  Worksheet w(r, year);
  w.set(&R::sched1_amount_a, "Basic federal tax (line 506) less the forward averaging tax credit, not below 0",
        greater_of(w[&R::sched1_line506] - w[&R::sched1_fwd_avg_credit], w.number(0)));
  w.set(&R::sched1_surtax_general, "Amount (A) X 4.5%", federal_surtax_general(w, w[&R::sched1_amount_a]));
  w.set(&R::sched1_surtax_high, "Amount (A) minus $12,500 X 5%, not below 0",
        federal_surtax_high(w, w[&R::sched1_amount_a]));
  w.set(&R::sched1_line510, "Add the two parts of the surtax", w[&R::sched1_surtax_high] + w[&R::sched1_surtax_general]);
  w.set(&R::sched1_line517, "Line 510 less line 511, not below 0",
        greater_of(w[&R::sched1_line510] - w[&R::sched1_line511], w.number(0)));
  w.set(&R::line419, "Line 517 less line 518, not below 0",
        greater_of(w[&R::sched1_line517] - w[&R::sched1_line518], w.number(0)));
}

namespace {

// Only displays, so ComputeBracketTax must have run before it.
void TaxOnTaxableIncome(Session& s) {
  const TaxReturn& r = s.ret;
  display_row(s, "Taxable Income from line 400 on page 4", r.line260);
  text_row(s, "On the first " + amount_text(s, r.sched1_bracket_base) + " tax is        " +
                  amount_text(s, r.sched1_tax_on_base));
  text_row(s, "On remaining " + amount_text(s, r.sched1_remaining) + " tax at " +
                  s.console.format_amount(s.year.mask_two_digits, r.sched1_rate_percent) +
                  "% is " + amount_text(s, r.sched1_tax_on_remaining));
  display_row(s, "Total Federal Income tax on Taxable Income ", r.sched1_income_tax,
              {.caption_at = 10, .amount_at = column::amount});
}

void BasicFederalTax(Session& s) {
  TaxReturn& r = s.ret;
  entry_row(s, &R::sched1_line500, "Add: Tax adjustments  (line 500)", {.caption_at = 8, .entry_at = column::entry});
  ComputeBasicFederalTax(r);
  display_row(s, "Total  (below line 500)", r.sched1_total_500,
              {.caption_at = 17, .amount_at = column::amount});
  display_row(s, "Total non-refundable credits (line 501)", r.line350);
  display_row(s, " Federal dividend tax credit (line 502)", r.sched1_line502);
  entry_row(s, &R::sched1_line504, "Minimum Tax carry-over (line 504)", {.caption_at = 7, .entry_at = column::entry});
  ComputeBasicFederalTax(r);
  display_row(s, "Total of above credits  (below line 504)", r.sched1_total_504,
              {.caption_at = 6, .amount_at = column::amount});
  display_row(s, "BASIC FEDERAL TAX  (line 506)", r.sched1_line506,
              {.caption_at = 11, .amount_at = column::amount});
  s.console.print_line();
}

void ForeignTaxCredit(Session& s) {
  TaxReturn& r = s.ret;
  entry_row(s, &R::sched1_line507, "Income tax paid to Foreign country (line 507)", {.entry_at = column::memo_entry});
  entry_row(s, &R::sched1_line508, "Total Net Foreign Income  (line 508)",
            {.caption_at = 10, .entry_at = column::memo_entry});
  ComputeForeignTaxCredit(r);
  // These are the two conditions under which ComputeForeignTaxCredit subtracts the exempt part, so
  // the notice appears only when a reduction was made.
  if (r.sched1_line508 != 0 && r.line256_treaty_exempt > 0) {
    s.console.print_line();
    text_row(s, "Total Net Foreign Income will be reduced by " + amount_text(s, r.line256_treaty_exempt));
    text_row(s, "which you claimed exempt due to a Tax treaty.");
  }
  // Without foreign income or tax the calculation leaves three of these four fields unwritten, so
  // the rows are skipped.
  if (has_foreign_credit_rows(r)) {
    display_row(s, "Net income  (below line 508)", r.sched1_net_income_508,
                {.caption_at = 18, .amount_at = column::memo_entry});
    display_row(s, "(x) Basic Federal Tax plus Dividend Tax Credit", r.sched1_tax_x,
                {.amount_at = column::memo_entry});
    display_row(s, "Total of calculation    (below line 507)", r.sched1_foreign_calc);
    display_row(s, "Total of calculation    (line 509)", r.sched1_line509);
  }
  s.console.print_line();
  display_row(s, "FEDERAL TAX (line 406)", r.line406,
              {.caption_at = 24, .amount_at = column::amount});
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
}

void IndividualSurtax(Session& s) {
  TaxReturn& r = s.ret;
  s.console.print_line();
  text_row(s, "FEDERAL INDIVIDUAL SURTAX");
  display_row(s, "Basic Federal Tax  (from line 506)", r.sched1_line506);
  entry_row(s, &R::sched1_fwd_avg_credit, "Forward Averaging Tax Credit", {.entry_at = column::entry});
  ComputeSchedule1Surtax(r, s.year);
  display_row(s, "Amount (A)", r.sched1_amount_a, {.caption_at = 50, .amount_at = column::amount});
  display_row(s, "Add: 1. Amount (A)" + amount_text(s, r.sched1_amount_a) + " X 4.5%",
              r.sched1_surtax_general);
  display_row(s, "     2. Amount (A)" + amount_text(s, r.sched1_amount_a) + " minus $12,500 X 5%",
              r.sched1_surtax_high);
  display_row(s, "Individual Surtax     (line 510)", r.sched1_line510,
              {.caption_at = 13, .amount_at = column::amount});
  entry_row(s, &R::sched1_line511, "Additional Foreign Tax Credit     (line 511)", {.entry_at = column::entry});
  ComputeSchedule1Surtax(r, s.year);
  display_row(s, "Sub total  (line 517)", r.sched1_line517,
              {.caption_at = 24, .amount_at = column::amount});
  entry_row(s, &R::sched1_line518, "Additional Investment Tax Credit  (line 518)", {.entry_at = column::entry});
  ComputeSchedule1Surtax(r, s.year);
  display_row(s, "Federal Individual Surtax (line 419)", r.line419,
              {.caption_at = 9, .amount_at = column::amount});
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
}

}  // namespace

void Schedule1Calculation(Session& s) {
  ComputeBracketTax(s.ret, s.year);
  s.console.clear_screen();
  s.ret.sched1_done = 1;
  heading_row(s, "Schedule 1 - Detailed Tax Calculation", colour::light_magenta);
  s.console.print_line();
  TaxOnTaxableIncome(s);
  BasicFederalTax(s);
  ForeignTaxCredit(s);
  IndividualSurtax(s);
  OntarioIncomeTax(s);
}

}  // namespace quill
