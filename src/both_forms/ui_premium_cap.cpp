#include "both_forms/ui_premium_cap.h"

#include <string_view>

#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

namespace {

using R = TaxReturn;
using Y = TaxYearParameters;

// The pay-period methods of the menu and the yearly maximum of each.
struct PayPeriodMethod {
  char key;
  float TaxYearParameters::*maximum;
  std::string_view words;
};
constexpr PayPeriodMethod kMethods[] = {
    {'A', &Y::ui_max_premium_52, "The 52 week pay period was chosen"},
    {'B', &Y::ui_max_premium_53, "The 53 week pay period was chosen"},
    {'C', &Y::ui_max_premium_27, "The 27 bi-week pay period was chosen"},
};

const PayPeriodMethod& method_for(char key) {
  for (const PayPeriodMethod& method : kMethods)
    if (method.key == key) return method;
  return kMethods[0];
}

// Line 450 stays as it stands, 0 on a fresh return.
void no_overpayment(Worksheet& w) {
  w.set(&R::line450, "Nothing above the largest premium: no overpayment", w.was(&R::line450));
}

}  // namespace

void CapUiPremiums(TaxReturn& r, const TaxYearParameters& year, char method) {
  const PayPeriodMethod& chosen = method_for(method);
  Worksheet w(r, year);
  const Branch pay_period = w.branch(chosen.words, true);
  // Line 312 as typed is read before it is capped.
  if (const Branch over = w.branch("The premiums are over the largest for the pay period",
                                   w.was(&R::line312) > w.year(chosen.maximum))) {
    w.set(&R::line450, "Premiums above the largest, to the cent",
          round_to_cent(w.was(&R::line312) - w.year(chosen.maximum)));
    w.set(&R::line312, "The largest premium for the pay period", w.year(chosen.maximum));
  } else {
    no_overpayment(w);
  }
}

void UiPremiumCap(Session& s) {
  TaxReturn& r = s.ret;
  entry_row(s, &R::line312, "Unemployment Insurance payments     (line 312)", {.entry_at = column::entry});
  // Nothing was deducted, or a negative amount was typed: no cap applies.
  {
    Worksheet w(r);
    if (const Branch none = w.branch("Line 312 is 0 or less", w[&R::line312] <= w.number(0))) {
      no_overpayment(w);
      return;
    }
  }

  text_row(s, "Please select which pay period method", 5);
  text_row(s, "See line 312 in your Guide for details", 5);
  s.console.print_line();
  menu_line(s, 15, "A", "> 52 week pay period    (*) most common");
  menu_line(s, 15, "B", "> 53 week pay period");
  menu_line(s, 15, "C", "> 27 bi-week pay period");
  const std::string method = choose_letter(s, "ABC");
  CapUiPremiums(r, s.year, method[0]);
}

}  // namespace quill
