/*
 * Forms the family net income if it is still 0, tests it against limits that depend on the number
 * of children, and prints the verdict. The verdict is also kept in the return as 1 or 0. A family
 * income that is not 0 is used as it stands, without asking again.
 */
#include "both_forms/gst_credit_check.h"

#include "screen/dialogue.h"

namespace quill {

double gst_children(const TaxReturn& r) { return r.children_count + r.infirm_children_count; }

bool gst_may_qualify(double income, double children, const TaxYearParameters& year) {
  // The limit below which a family qualifies with at least that many children.
  const float limits[] = {year.gst_income_limit_0, year.gst_income_limit_1,
                          year.gst_income_limit_2, year.gst_income_limit_3,
                          year.gst_income_limit_4};
  if (income < double(limits[0])) return true;
  // The limits rise, so the first one above the income tells how many children are needed. An
  // income of 39,000 passes 38,500 and stops at 40,500, so 3 children qualify and 2 do not.
  for (int needed = 1; needed < 5; ++needed)
    if (income < double(limits[needed])) return children >= needed;
  return children >= 5;
}

namespace {

constexpr int kAmount = 65;

void FormFamilyIncome(Session& s) {
  TaxReturn& r = s.ret;
  s.console.print_line();
  press_any_key(s, s.year.prompt_continue);
  s.console.clear_screen();
  text_row(s, "The following calculation is used for the GST Tax Credit", 12);
  s.console.print_line();
  s.console.print_text("Number of children under age 19");
  s.console.tab_to(kAmount);
  s.console.print_number(gst_children(r));
  s.console.print_line();
  s.console.print_line();
  // The spouse's income entered for the married amount is not asked again.
  if (r.spouse_net_income > 0) {
    r.family_spouse_net_income = r.spouse_net_income;
    display_row(s, "Your Spouse's Net Income", r.family_spouse_net_income, {.amount_at = kAmount});
  } else {
    r.family_spouse_net_income = entry_row(s, "Your Spouse's Net Income", {.entry_at = kAmount});
  }
  r.family_net_income = r.family_spouse_net_income + r.line236;
}

}  // namespace

void GstCreditCheck(Session& s) {
  TaxReturn& r = s.ret;
  if (r.family_net_income == 0) FormFamilyIncome(s);
  const bool favourable = gst_may_qualify(r.family_net_income, gst_children(r), s.year);
  r.gst_may_qualify = favourable ? 1 : 0;
  s.console.print_line();
  if (favourable) {
    text_row(s, "YOU MAY QUALIFY FOR A GST CREDIT - SEE YOUR GUIDE FOR DETAILS", 10);
  } else {
    text_row(s, "POSSIBLY, YOU MAY *NOT* QUALIFY FOR A GST CREDIT", 15);
    text_row(s, "SEE YOUR GUIDE FOR DETAILS", 27);
  }
  s.console.print_line();
}

}  // namespace quill
