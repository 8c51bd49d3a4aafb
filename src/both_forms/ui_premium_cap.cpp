#include "both_forms/ui_premium_cap.h"

#include "model/cents.h"
#include "screen/dialogue.h"

namespace quill {

double UiMaximumPremium(const TaxYearParameters& year, char method) {
  switch (method) {
    case 'B': return double(year.ui_max_premium_53);
    case 'C': return double(year.ui_max_premium_27);
    // 'A' has no case of its own and lands here.
    default: return double(year.ui_max_premium_52);
  }
}

UiPremiumSplit CapUiPremiums(double line312, double maximum) {
  // With a maximum of 700.00, 712.50 splits into 700.00 and 12.50, while exactly 700.00 passes
  // through with no overpayment.
  if (line312 > maximum) return {maximum, round_to_cent(line312 - maximum)};
  return {line312, std::nullopt};
}

void UiPremiumCap(Session& s) {
  TaxReturn& r = s.ret;
  r.line312 =
      entry_row(s, "Unemployment Insurance payments     (line 312)", {.entry_at = column::entry});
  // Nothing was deducted, or a negative amount was typed: no cap applies.
  if (r.line312 <= 0) return;

  text_row(s, "Please select which pay period method", 5);
  text_row(s, "See line 312 in your Guide for details", 5);
  s.console.print_line();
  menu_line(s, 15, "A", "> 52 week pay period    (*) most common");
  menu_line(s, 15, "B", "> 53 week pay period");
  menu_line(s, 15, "C", "> 27 bi-week pay period");
  const std::string method = choose_letter(s, "ABC");

  const UiPremiumSplit split = CapUiPremiums(r.line312, UiMaximumPremium(s.year, method[0]));
  r.line312 = split.line312;
  if (split.line450) r.line450 = *split.line450;
}

}  // namespace quill
