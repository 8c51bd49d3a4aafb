#include "federal/schedule3_capital_gains.h"

#include <cmath>
#include <string>

#include "screen/dialogue.h"

namespace quill {

void ComputeSchedule3Totals(TaxReturn& r) {
  // Listed personal property losses only reduce listed personal property
  // gains.
  const double listed_net = r.sched3_listed_gain - r.sched3_listed_losses;
  // A gain of 500 against losses of 800 gives 0 here, so the excess 300 does not lower the other
  // gains.
  r.sched3_line531 = listed_net < 0 ? 0 : listed_net;
  // Line 536 is a memo of gains already counted above.
  r.sched3_line537 = r.sched3_line513 + r.sched3_line516 + r.sched3_line520 + r.sched3_line522 +
                     r.sched3_line528 + r.sched3_line530 + r.sched3_line531 + r.sched3_line533 +
                     r.sched3_line535;
  r.sched3_line539 = r.sched3_line538 + r.sched3_line537;
  // Three quarters of a capital gain is taxable.
  r.sched3_line540 = double(0.75f) * r.sched3_line539;
  // Lines 543 and 544 are added in full.
  r.sched3_taxable_gains = r.sched3_line543 + r.sched3_line540 + r.sched3_line544;
  // A net loss is not income; it is claimed on line 253 instead.
  r.line127 = r.sched3_taxable_gains < 0 ? 0 : r.sched3_taxable_gains;
}

namespace {

// A loss whatever its typed sign. An empty entry stays a plain 0, not -0,
// so that nothing downstream (file, printout) can show a signed zero.
double as_loss(double entered) { return entered == 0 ? 0.0 : -std::fabs(entered); }

}  // namespace

void Schedule3CapitalGains(Session& s) {
  Console& c = s.console;
  TaxReturn& r = s.ret;
  c.clear_screen();
  r.sched3_done = 1;
  heading_row(s,
              "Schedule 3 - Summary of Dispositions of Capital Property in " +
                  std::string(s.year.tax_year_text),
              colour::light_magenta);
  c.print_line();
  text_row(s, "For this schedule you must calculate the total Net Gains (or Loss) for");
  text_row(s, "each item. Enter the totals as they are requested. If you are claiming");
  text_row(s, "a (loss), enter the value preceeded with a (-) negative sign.");
  c.print_line();

  const auto entry = [&s](std::string_view caption) {
    return entry_row(s, caption, {.entry_at = column::amount});
  };
  const auto shown = [&s](std::string_view caption, double amount) {
    display_row(s, caption, amount);
  };

  r.sched3_line513 = entry("Total Net Gain (loss) for Qualified Small Business (line 513)");
  r.sched3_line516 = entry("Total Net Gain (loss) for Qualified Farm property  (line 516)");
  r.sched3_line520 = entry("Total Net Gain (loss) for Securities & Property    (line 520)");
  r.sched3_line522 = entry("Total Net Gain (loss) for Real Estate              (line 522)");
  r.sched3_line528 = entry("Total Net Gain (loss) for Bonds, Notes, etc.       (line 528)");
  r.sched3_line530 = entry("Gain for Personal Use Property                     (line 530)");
  r.sched3_listed_gain = entry("Gain for Listed Personal Property");
  // Stored positive because the totals subtract it; a typed -800 kept as is would raise the gain
  // by 800.
  r.sched3_listed_losses = std::fabs(entry("Personal Property Losses (enter positive value)"));
  ComputeSchedule3Totals(r);
  shown("           Personal Property Net Gain only         (line 531)", r.sched3_line531);
  c.print_line();

  r.sched3_line533 = entry("Information slips - gains or losses                (line 533)");
  c.print_line();
  r.sched3_line536 = entry("Gains not eligible for capital gains deduction     (line 536)");
  r.sched3_line535 = as_loss(entry("Business Investment loss (enter negative value)    (line 535)"));
  ComputeSchedule3Totals(r);
  shown("Total of all Net Gains (or losses)                 (line 537)", r.sched3_line537);
  c.print_line();

  r.sched3_line538 = entry("Total amount of reserves                           (line 538)");
  ComputeSchedule3Totals(r);
  shown("Total Capital Gain (or loss)                       (line 539)", r.sched3_line539);
  c.print_line();
  shown("Total Allowable Capital Gain or Loss               (line 540)  SEE GUIDE",
        r.sched3_line540);

  r.sched3_line543 = entry("Gain on disposition of property                    (line 543)");
  r.sched3_line544 = entry("Gain on disposition of other property              (line 544)");
  ComputeSchedule3Totals(r);
  c.print_line();
  shown("Total Taxable Capital Gains", r.sched3_taxable_gains);
  if (r.sched3_taxable_gains < 0) {
    c.print_line();
    text_row(s, "SEE YOUR GUIDE - LINE 253 - CLAIMING CAPITAL LOSSES", 15);
  }

  finish_schedule(s, s.year.prompt_continue);
}

}  // namespace quill
