#include "both_forms/gst_credit_check.h"

#include <string>

#include "screen/dialogue.h"
#include "workings/worksheet.h"

namespace quill {

namespace {

using R = TaxReturn;
using Y = TaxYearParameters;

// The limit below which a family qualifies with at least that many
// children: none below 34,000, then one to four; from the last on, five.
struct GstLimit {
  float TaxYearParameters::*income;
  std::string_view below;   // the family income is under the limit
  std::string_view enough;  // and the children the limit asks for are there
};
constexpr GstLimit kLimits[] = {
    {&Y::gst_income_limit_0, "The family income is under 34,000", ""},
    {&Y::gst_income_limit_1, "The family income is under 36,000", "There is at least 1 child"},
    {&Y::gst_income_limit_2, "The family income is under 38,500", "There are at least 2 children"},
    {&Y::gst_income_limit_3, "The family income is under 40,500", "There are at least 3 children"},
    {&Y::gst_income_limit_4, "The family income is under 42,500", "There are at least 4 children"},
};
constexpr std::string_view kFiveChildren = "There are at least 5 children";

void set_verdict(Worksheet& w, bool favourable) {
  if (favourable)
    w.set(&R::gst_may_qualify, "May qualify for a GST credit", w.number(1));
  else
    w.set(&R::gst_may_qualify, "May not qualify for a GST credit", w.number(0));
}

void enough_children(Worksheet& w, const Term& children, std::string_view words, int needed) {
  const Branch enough = w.branch(words, children >= w.number(needed));
  set_verdict(w, bool(enough));
}

// The limits from `from` on, each tested inside the ones below it.
void verdict_from(Worksheet& w, const Term& income, const Term& children, int from) {
  if (from == static_cast<int>(std::size(kLimits))) {
    enough_children(w, children, kFiveChildren, from);
    return;
  }
  const GstLimit& limit = kLimits[from];
  if (const Branch below = w.branch(limit.below, income < w.year(limit.income))) {
    if (from == 0)
      set_verdict(w, true);
    else
      enough_children(w, children, limit.enough, from);
  } else {
    verdict_from(w, income, children, from + 1);
  }
}

}  // namespace

double gst_children(const TaxReturn& r) { return r.children_count + r.infirm_children_count; }

void ComputeGstVerdict(TaxReturn& r, const TaxYearParameters& year) {
  Worksheet w(r, year);
  // The dependent children of line 304, infirm children included.
  verdict_from(w, w[&R::family_net_income], w[&R::children_count] + w[&R::infirm_children_count], 0);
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
  Worksheet w(r);
  // The spouse's income entered for the married amount is not asked again.
  if (const Branch entered = w.branch("The spouse's net income was entered for the married amount",
                                      w[&R::spouse_net_income] > w.number(0))) {
    w.set(&R::family_spouse_net_income, "The spouse's net income of the married amount", w[&R::spouse_net_income]);
    display_row(s, "Your Spouse's Net Income", r.family_spouse_net_income, {.amount_at = kAmount});
  } else {
    entry_row(s, &R::family_spouse_net_income, "Your Spouse's Net Income", {.entry_at = kAmount});
  }
  w.set(&R::family_net_income, "The spouse's net income plus your net income (line 236)",
        w[&R::family_spouse_net_income] + w[&R::line236]);
}

}  // namespace

void GstCreditCheck(Session& s) {
  TaxReturn& r = s.ret;
  if (r.family_net_income == 0) FormFamilyIncome(s);
  ComputeGstVerdict(r, s.year);
  s.console.print_line();
  if (r.gst_may_qualify == 1) {
    text_row(s, std::string(kGstMayQualify) + " - SEE YOUR GUIDE FOR DETAILS", 10);
  } else {
    text_row(s, kGstMayNotQualify, 15);
    text_row(s, "SEE YOUR GUIDE FOR DETAILS", 27);
  }
  s.console.print_line();
}

}  // namespace quill
