/*
 * Runs Part B of Schedule 7 as a dialogue that asks for a figure, recomputes the schedule and
 * shows the lines that depend on it. ComputeChildTaxCredit does the arithmetic without touching
 * the screen, reading the typed lines from the TaxReturn and writing the derived ones back.
 * ChildTaxCredit calls it after the entries, so the order of entry, computation and display
 * matters.
 */
#include "both_forms/child_tax_credit.h"

#include "ontario/family_income.h"
#include "screen/dialogue.h"
#include "screen/form_wording.h"
#include "text_format/plain_number.h"
#include "workings/worksheet.h"

namespace quill {

namespace {
using R = TaxReturn;
using Y = TaxYearParameters;
}  // namespace

void ComputeChildTaxCredit(TaxReturn& r, const TaxYearParameters& year) {
  Worksheet w(r, year);
  w.set(&R::sched7_line5, "601 X line 545", w.year(&Y::child_tax_credit_per_child) * w[&R::sched7_line545]);
  w.set(&R::sched7_line6, "213 X line 546", w.year(&Y::child_tax_credit_supplement) * w[&R::sched7_line546]);
  w.set(&R::sched7_line7, "Line 550 X 25%", w.rate(0.25f) * w[&R::sched7_line550]);
  w.set(&R::sched7_line8, "Line 6 minus line 7, not below 0",
        greater_of(w[&R::sched7_line6] - w[&R::sched7_line7], w.number(0)));
  w.set(&R::sched7_line9, "Addition of lines 5 and 8", w[&R::sched7_line8] + w[&R::sched7_line5]);
  w.set(&R::sched7_line12, "Income from Part A (line 10) less the base amount (line 11), not below 0",
        greater_of(w[&R::family_net_income] - w.year(&Y::child_tax_credit_base_income), w.number(0)));
  w.set(&R::sched7_line13, "5% of line 12", w.rate(0.05f) * w[&R::sched7_line12]);
  w.set(&R::sched7_line14, "Line 9 minus line 13, not below 0",
        greater_of(w[&R::sched7_line9] - w[&R::sched7_line13], w.number(0)));
  // Has no floor, since a negative result is the amount to repay: 815 less a prepayment of 900
  // gives -85.
  w.set(&R::sched7_line16, "Line 14 minus line 15", w[&R::sched7_line14] - w[&R::sched7_line15]);
  // Exactly one of the two can be other than 0; a line 16 of 0 is a
  // repayment of 0.
  if (const Branch credit = w.branch("Line 16 is above 0", w[&R::sched7_line16] > w.number(0))) {
    w.set(&R::line444, "Line 16 of Schedule 7", w[&R::sched7_line16]);
    w.set(&R::line426, "Nothing to repay", w.number(0));
  } else {
    w.set(&R::line444, "No credit", w.number(0));
    // Minus line 16 to the bit: -1 X, as a negation gives it.
    w.set(&R::line426, "Minus line 16 of Schedule 7", w.number(-1) * w[&R::sched7_line16]);
  }
}

double child_care_warning_limit(const TaxReturn& r, const TaxYearParameters& year) {
  return double(year.child_care_supplement_limit) * r.sched7_line546;
}

namespace {

constexpr int kCount = 55;     // the counts and the income lines 10 to 12
constexpr int kCredit = 65;    // the credit lines

// A count typed with no prompt at all, as the figure `line`.
void count_entry(Session& s, double TaxReturn::*line, std::string_view caption) {
  s.console.tab_to(kCount);
  keep_typed_figure(s, line, s.console.input_amount(), caption);
}

}  // namespace

void ChildTaxCredit(Session& s) {
  TaxReturn& r = s.ret;
  Console& c = s.console;
  c.clear_screen();
  r.sched7_done = 1;
  FamilyIncome(s);
  c.print_line();
  heading_row(s, "Schedule 7 - Part B: Child Tax Credit", colour::light_magenta);
  c.print_line();

  text_row(s, "Number of Eligible Children (from TFA1 slip)");
  c.print_text("(line 545 on schedule 7)");
  count_entry(s, &R::sched7_line545, "Number of Eligible Children (from TFA1 slip) (line 545 on schedule 7)");
  ComputeChildTaxCredit(r, s.year);
  display_row(s, "Child credit (line 5)", r.sched7_line5, {.amount_at = kCredit});

  c.print_text("Number of children born in");
  c.print_number(s.year.tax_year - 6);
  c.print_text("or later (line 546)");
  // The caption repeats the row printed above piece by piece, so a change of wording or year
  // belongs in both. A tax year of 1992 gives 1986.
  count_entry(s, &R::sched7_line546,
              "Number of children born in" + plain_number(s.year.tax_year - 6) + "or later (line 546)");
  ComputeChildTaxCredit(r, s.year);
  display_row(s, "Child credit                      (line 6)", r.sched7_line6,
              {.amount_at = kCredit});

  entry_row(s, &R::sched7_line550, "Child care expenses               (line 550)", {.entry_at = kCredit});
  const double limit = child_care_warning_limit(r, s.year);
  if (limit < r.sched7_line550) {
    warning_beep(s);
    c.print_line();
    text_row(s, "***** EXCEEDS MAXIMUM CLAIM ***** of" + c.format_amount(s.year.mask_amount, limit),
             5);
    c.print_line();
  }
  ComputeChildTaxCredit(r, s.year);
  display_row(s, "Child care expense credit         (line 7)", r.sched7_line7,
              {.amount_at = kCredit});
  display_row(s, "Maximum Supplement available      (line 8)", r.sched7_line8,
              {.amount_at = kCredit});
  display_row(s, "Addition of lines 5 and 8         (line 9)", r.sched7_line9,
              {.amount_at = kCredit});
  display_row(s, "Income from Part A above          (line 10)", r.family_net_income,
              {.amount_at = kCount});
  display_row(s, "   Subtract: Base amount          (line 11)",
              double(s.year.child_tax_credit_base_income), {.amount_at = kCount});
  display_row(s, "Income above base amount          (line 12)", r.sched7_line12,
              {.amount_at = kCount});
  display_row(s, "Enter: 5% of line 12              (line 13)", r.sched7_line13,
              {.amount_at = kCredit});
  display_row(s, "Line 9 minus line 13              (line 14)", r.sched7_line14,
              {.amount_at = kCredit});

  entry_row(s, &R::sched7_line15, "Enter Child Tax Credit Prepayment (line 15)", {.entry_at = kCredit});
  ComputeChildTaxCredit(r, s.year);
  display_row(s, "Child Tax Credit                  (line 16)", r.sched7_line16,
              {.amount_at = kCredit});
  text_row(s, r.sched7_line16 > 0 ? "Enter this amount on line 444 on your return."
                                  : "Enter this amount on line 426 on your return.");
  c.print_line();
  press_any_key(s, return_to_summary_page(s));
  c.clear_screen();
}

}  // namespace quill
