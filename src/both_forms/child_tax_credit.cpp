#include "both_forms/child_tax_credit.h"

#include <algorithm>

#include "ontario/family_income.h"
#include "screen/dialogue.h"
#include "screen/form_wording.h"

namespace quill {

void ComputeChildTaxCredit(TaxReturn& r, const TaxYearParameters& year) {
  r.sched7_line5 = double(year.child_tax_credit_per_child) * r.sched7_line545;
  r.sched7_line6 = double(year.child_tax_credit_supplement) * r.sched7_line546;
  r.sched7_line7 = double(0.25f) * r.sched7_line550;
  r.sched7_line8 = std::max(r.sched7_line6 - r.sched7_line7, 0.0);
  r.sched7_line9 = r.sched7_line8 + r.sched7_line5;
  r.sched7_line12 =
      std::max(r.family_net_income - double(year.child_tax_credit_base_income), 0.0);
  // 0.05f widened to double is slightly more than 0.05, so writing plain 0.05 would shift the last
  // digits.
  r.sched7_line13 = double(0.05f) * r.sched7_line12;
  // Floored before the prepayment comes off, so a high income alone cannot create a repayment.
  r.sched7_line14 = std::max(r.sched7_line9 - r.sched7_line13, 0.0);
  r.sched7_line16 = r.sched7_line14 - r.sched7_line15;
  r.line444 = 0;
  r.line426 = 0;
  if (r.sched7_line16 > 0)
    r.line444 = r.sched7_line16;
  else
    r.line426 = -r.sched7_line16;
}

// With no young children the limit is 0, and any expense above 0 draws the warning.
double child_care_warning_limit(const TaxReturn& r, const TaxYearParameters& year) {
  return double(year.child_care_supplement_limit) * r.sched7_line546;
}

namespace {

constexpr int kCount = 55;     // the counts and the income lines 10 to 12
constexpr int kCredit = 65;    // the credit lines

// A count typed with no prompt at all.
double count_entry(Session& s) {
  s.console.tab_to(kCount);
  return s.console.input_amount();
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
  r.sched7_line545 = count_entry(s);
  ComputeChildTaxCredit(r, s.year);
  display_row(s, "Child credit (line 5)", r.sched7_line5, {.amount_at = kCredit});

  c.print_text("Number of children born in");
  c.print_number(s.year.tax_year - 6);
  c.print_text("or later (line 546)");
  r.sched7_line546 = count_entry(s);
  ComputeChildTaxCredit(r, s.year);
  display_row(s, "Child credit                      (line 6)", r.sched7_line6,
              {.amount_at = kCredit});

  r.sched7_line550 =
      entry_row(s, "Child care expenses               (line 550)", {.entry_at = kCredit});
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

  r.sched7_line15 =
      entry_row(s, "Enter Child Tax Credit Prepayment (line 15)", {.entry_at = kCredit});
  ComputeChildTaxCredit(r, s.year);
  display_row(s, "Child Tax Credit                  (line 16)", r.sched7_line16,
              {.amount_at = kCredit});
  // The same test as in ComputeChildTaxCredit, so the line named is the one that was filled.
  text_row(s, r.sched7_line16 > 0 ? "Enter this amount on line 444 on your return."
                                  : "Enter this amount on line 426 on your return.");
  c.print_line();
  press_any_key(s, return_to_summary_page(s));
  c.clear_screen();
}

}  // namespace quill
