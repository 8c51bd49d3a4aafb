#include "federal/general_page4.h"

#include "both_forms/child_tax_credit.h"
#include "both_forms/federal_tax.h"
#include "both_forms/political_contribution_credit.h"
#include "both_forms/refund_due.h"
#include "federal/schedule1_calculation.h"
#include "ontario/ontario_credit_choice.h"
#include "ontario/ontario_income_tax.h"
#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {
namespace {

using R = TaxReturn;
using Y = TaxYearParameters;

}  // namespace

// The limit itself counts: at 59,180 the schedule is compulsory, at 59,179.99 it is still a
// choice.
bool schedule1_compulsory(const TaxReturn& r, const TaxYearParameters& year) {
  return r.line260 >= double(year.federal_bracket_2);
}

void ComputeShortFederalTax(TaxReturn& r, const TaxYearParameters& year) {
  SetFederalRates(r);
  Worksheet w(r, year);
  if (const Branch over = w.branch("Taxable income is over the 17% bracket",
                                   w[&R::line260] > w.year(&Y::federal_bracket_1))) {
    // The tax on the first bracket, and 26% of the rest.
    w.set(&R::sched1_tax_on_base, "Tax on the 17% bracket", w.year(&Y::federal_tax_on_bracket_1));
    w.set(&R::sched1_remaining, "Taxable income above the 17% bracket",
          w[&R::line260] - w.year(&Y::federal_bracket_1));
    w.set(&R::sched1_tax_on_remaining, "26% of the taxable income above the 17% bracket",
          w.rate(r.federal_rate_middle) * w[&R::sched1_remaining]);
    w.set(&R::line401, "Tax on the 17% bracket, plus 26% of taxable income above it",
          w[&R::sched1_tax_on_remaining] + w[&R::sched1_tax_on_base]);
  } else {
    w.set(&R::line401, "Taxable income X 17%", w.rate(r.federal_rate_low) * w[&R::line260]);
  }
  w.set(&R::line406, "Line 401 less line 350, not below 0",
        greater_of(w[&R::line401] - w[&R::line350], w.number(0)));
}

void ComputeNetFederalTax(TaxReturn& r, const TaxYearParameters& year) {
  Worksheet w(r, year);
  w.set(&R::line416, "Add lines 410, 412 and 414", w[&R::line412] + w[&R::line410] + w[&R::line414]);
  w.set(&R::line417, "Line 406 less line 416, not below 0",
        greater_of(w[&R::line406] - w[&R::line416], w.number(0)));
  // Schedule 1 works out its own surtax on basic federal tax; without it
  // the surtax is taken on line 406, before the credits of lines 410 to 414.
  if (const Branch short_path = w.branch("Schedule 1 was not completed", r.sched1_done != 1)) {
    w.set(&R::surtax_general, "4.5% of line 406", federal_surtax_general(w, w[&R::line406]));
    w.set(&R::surtax_high, "5% of line 406 above the surtax threshold, not below 0",
          federal_surtax_high(w, w[&R::line406]));
    w.set(&R::line419, "The two parts of the surtax added", w[&R::surtax_high] + w[&R::surtax_general]);
  }
  w.set(&R::line420, "Line 417 plus line 419", w[&R::line419] + w[&R::line417]);
}

void ComputeTotalPayable(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line435, "Add lines 421, 420, 422, 426 and 428",
        w[&R::line310] + w[&R::line420] + w[&R::line235] + w[&R::line426] + w[&R::line428]);
}

void ComputeTotalCredits(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line482, "Add lines 437 to 479",
        w[&R::line444] + w[&R::line437] + w[&R::line448] + w[&R::line450] + w[&R::line454] + w[&R::line456] +
            w[&R::line457] + w[&R::line476] + w[&R::line478] + w[&R::line479]);
}

namespace {

constexpr int kAmount = column::summary_entry;  // where this page shows and reads amounts

void Step6Heading(Session& s) {
  tagged_heading_row(s, s.year.caption_step6, "PAGE 4");
  s.console.print_line();
}

// Taxable income below 59,180 without Schedule 1.
void ShortCalculation(Session& s) {
  TaxReturn& r = s.ret;
  blank_lines(s, 2);
  text_row(s, "Federal Income Tax will now be calculated.", 19);
  text_row(s, "You do not need to consult the tax tables.", 19);
  blank_lines(s, 3);
  press_any_key(s, s.year.prompt_continue);
  // The result has to be in the return before the rows below, which only display it.
  ComputeShortFederalTax(r, s.year);

  s.console.clear_screen();
  Step6Heading(s);
  display_row(s, s.year.caption_line400, r.line260, {.caption_at = 30, .amount_at = kAmount});
  s.console.print_line();
  display_row(s, s.year.caption_line401, r.line401, {.amount_at = kAmount});
  display_row(s, s.year.caption_line402, r.line350, {.amount_at = kAmount});
  display_row(s, s.year.caption_line406, r.line406, {.caption_at = 22, .amount_at = kAmount});
}

// Answering No leaves sched1_required untouched, so this counts on the return having been cleared
// before the interview; a 1 already there would run Schedule 1 after the short calculation.
void FederalTax(Session& s) {
  TaxReturn& r = s.ret;
  if (schedule1_compulsory(r, s.year)) {
    text_row(s, "     Taxable Income is over " +
                    s.console.format_amount(s.year.mask_whole_dollars,
                                            double(s.year.federal_bracket_2)) +
                    " therefore you must complete");
    text_row(s, "             Schedule 1 - Detailed Tax Calculation");
    blank_lines(s, 4);
    press_any_key(s, s.year.prompt_continue);
    r.sched1_required = 1;
  } else if (question_row(s, "Complete Schedule 1 - Detailed Tax Calculations ?        Y or N")) {
    r.sched1_required = 1;
  } else {
    ShortCalculation(s);
  }
  // Both ways into Schedule 1, compulsory and chosen, meet here. The short calculation has printed
  // its own heading, so only this path needs one.
  if (r.sched1_required == 1) {
    Schedule1Calculation(s);
    Step6Heading(s);
  }
}

constexpr EntryLine kInvestmentCredits[] = {
    {&LineCaptions::caption_line412, kAmount, &TaxReturn::line412},
    {&LineCaptions::caption_line414, kAmount, &TaxReturn::line414},
};

void NetFederalTax(Session& s) {
  TaxReturn& r = s.ret;
  if (question_row(s, "Calculate Federal Political Contribution credit ?       Y or N"))
    PoliticalContributionCredit(s);
  display_row(s, s.year.caption_line410, r.line410, {.caption_at = 14, .amount_at = 61});
  // The rows are drawn one at a time because their captions start at column 14, which the table
  // entries do not hold.
  for (const EntryLine& line : kInvestmentCredits)
    entry_row(s, line.field, line.caption.text(s.year), {.caption_at = 14, .entry_at = line.entry_column});
  ComputeNetFederalTax(r, s.year);
  display_row(s, s.year.caption_line416, r.line416, {.caption_at = 25, .amount_at = kAmount});
  display_row(s, s.year.caption_line417, r.line417, {.caption_at = 8, .amount_at = kAmount});
  display_row(s, s.year.caption_line419, r.line419, {.caption_at = 8, .amount_at = kAmount});
  display_row(s, s.year.caption_line420, r.line420, {.caption_at = 18, .amount_at = kAmount});
}

void TotalPayable(Session& s) {
  TaxReturn& r = s.ret;
  display_row(s, s.year.caption_line421, r.line310, {.amount_at = kAmount});
  display_row(s, s.year.caption_line422, r.line235, {.amount_at = kAmount});
  if (question_row(s, "Complete Schedule 7 - Child Tax Credit ?                 Y or N"))
    ChildTaxCredit(s);
  display_row(s, s.year.caption_line426, r.line426, {.amount_at = kAmount});
  if (r.sched1_done != 1) {
    OntarioIncomeTax(s);
    // The rows go on at the top of the cleared screen, without a heading.
    s.console.clear_screen();
  }
  display_row(s, s.year.caption_line428, r.line428, {.caption_at = 19, .amount_at = kAmount});
  ComputeTotalPayable(r);
  s.console.print_line();
  display_row(s, s.year.caption_line435, r.line435, {.caption_at = 13, .amount_at = kAmount});
  s.console.print_line();
}

using C = LineCaptions;

constexpr EntryLine kTaxDeducted[] = {{&C::caption_line437, kAmount, &R::line437}};

constexpr EntryLine kOtherPayments[] = {
    {&C::caption_line454, kAmount, &R::line454}, {&C::caption_line456, kAmount, &R::line456},
    {&C::caption_line457, kAmount, &R::line457}, {&C::caption_line476, kAmount, &R::line476},
    {&C::caption_line478, kAmount, &R::line478},
};

void TotalCredits(Session& s) {
  TaxReturn& r = s.ret;
  entry_rows(s, kTaxDeducted);
  display_row(s, s.year.caption_line444, r.line444, {.amount_at = kAmount});
  display_row(s, s.year.caption_line448, r.line448, {.amount_at = kAmount});
  display_row(s, s.year.caption_line450, r.line450, {.amount_at = kAmount});
  entry_rows(s, kOtherPayments);
  if (question_row(s, "Complete Ontario Tax Credits T1C form ?                  Y or N"))
    ChooseOntarioCreditForm(s);
  display_row(s, s.year.caption_line479, r.line479, {.amount_at = kAmount});
  ComputeTotalCredits(r);
  s.console.print_line();
  display_row(s, s.year.caption_line482, r.line482,
              {.caption_at = 16, .amount_at = column::amount});
}

}  // namespace

void GeneralPage4(Session& s) {
  FederalTax(s);
  NetFederalTax(s);
  TotalPayable(s);
  TotalCredits(s);
  RefundOrBalanceDue(s);
}

}  // namespace quill
