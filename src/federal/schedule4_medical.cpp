/*
 * Asks for the medical expenses and shows the income-based threshold and the part of the expenses
 * above it.
 */
#include "federal/schedule4_medical.h"

#include <algorithm>

#include "screen/dialogue.h"

namespace quill {

namespace {
// Takes over from the 3% figure at a net income of about 53,800.
constexpr double kMostMedicalThreshold = 1614;
}  // namespace

// With net income of 40,000 the threshold is about 1,200: expenses of 1,500 allow about 300, and
// expenses of 1,000 allow 0.
void ComputeAllowableMedical(TaxReturn& r) {
  r.medical_threshold = std::min(double(0.03f) * r.line236, kMostMedicalThreshold);
  r.line332 = std::max(r.line330 - r.medical_threshold, 0.0);
}

void Schedule4Medical(Session& s) {
  TaxReturn& r = s.ret;
  s.console.clear_screen();
  r.sched4_done = 1;
  heading_row(s, "Schedule 4 - Medical Expenses", colour::light_magenta);
  s.console.print_line();

  text_row(s, "Total of all medical expenses");
  r.line330 = entry_row(s, "(line 330 on page 3 of return)", {.entry_at = column::amount});
  ComputeAllowableMedical(r);
  display_row(s, "3% of Net Income (below line 330 on page 3 of return)", r.medical_threshold,
              {.amount_at = column::summary_entry});
  text_row(s, "Allowable portion of Medical expenses - SEE GUIDE");
  display_row(s, "(line 332 on page 3 of return)", r.line332);

  blank_lines(s, 2);
  press_any_key(s, s.year.prompt_page_3);
  s.console.clear_screen();
}

}  // namespace quill
