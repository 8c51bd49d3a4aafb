#include "special/special_summary.h"

#include <string>
#include <string_view>

#include "both_forms/child_tax_credit.h"
#include "both_forms/political_contribution_credit.h"
#include "both_forms/refund_due.h"
#include "ontario/ontario_credit_choice.h"
#include "ontario/ontario_income_tax.h"
#include "screen/dialogue.h"
#include "special/special_tax.h"

namespace quill {

namespace {

using R = TaxReturn;

// The form always works the tax out itself; above the first bracket it
// still points to the work charts for those who check it by hand.
void TaxCalculationNotice(Session& s) {
  s.console.clear_screen();
  heading_row(s, s.year.caption_step6, colour::light_green);
  s.console.print_line();
  // The test is strict: income exactly at the first bracket gets the shorter notice. Only the
  // wording depends on it, since FederalTax does the calculation in either case.
  if (s.ret.line260 > double(s.year.federal_bracket_1)) {
    text_row(s,
             "Taxable Income is over " +
                 s.console.format_amount(s.year.mask_whole_dollars,
                                         double(s.year.federal_bracket_1)) +
                 " therefore Detailed Tax Calculation",
             7);
    text_row(s, "will be performed.   Please refer to Work Chart G and H", 13);
    text_row(s, "on page 28 in your Guide.", 28);
  } else {
    text_row(s, "Detailed TAX CALCULATION will now be automatically calculated.", 10);
    text_row(s, "You do not need to consult the tables.", 22);
  }
  blank_lines(s, 2);
  press_any_key(s, s.year.prompt_continue);
}

void FederalTax(Session& s) {
  TaxReturn& r = s.ret;
  SpecialFederalTax(r, s.year);
  display_row(s, s.year.caption_line400, r.line260, {.amount_at = column::memo_entry});
  display_row(s, s.year.caption_line401, r.line401);
  display_row(s, s.year.caption_line402, r.line350);
  display_row(s, s.year.caption_line406, r.line406,
              {.caption_at = 22, .amount_at = column::amount});

  optional_step(s, "Calculate Federal Political Contribution credit ?       Y or N", &R::line410,
                PoliticalContributionCredit);
  SpecialNetFederalTax(r);
  display_row(s, s.year.caption_line410, r.line410, {.caption_at = 6, .amount_at = column::amount});
  display_row(s, s.year.caption_line417, r.line417, {.caption_at = 8, .amount_at = column::amount});
  display_row(s, s.year.caption_line419, r.line419, {.caption_at = 8, .amount_at = column::amount});
  display_row(s, s.year.caption_line420, r.line420,
              {.caption_at = 18, .amount_at = column::amount});
  display_row(s, s.year.caption_line422, r.line235);
  s.console.print_line();

  constexpr std::string_view kSchedule7 = "Calculate Schedule 7 - Child Tax Credits ?              Y or N";
  if (question_row(s, kSchedule7))
    ChildTaxCredit(s);
  else
    not_claimed(s, {&R::line444, &R::line426}, kSchedule7);
  display_row(s, s.year.caption_line426, r.line426);
  OntarioIncomeTax(s);
}

void TotalPayable(Session& s) {
  TaxReturn& r = s.ret;
  tagged_heading_row(s, std::string(s.year.caption_step5) + " - continued", "PAGE 2");
  blank_lines(s, 2);
  display_row(s, s.year.caption_line428, r.line428,
              {.caption_at = 19, .amount_at = column::amount});
  SpecialTotalPayable(r);
  display_row(s, s.year.caption_line435, r.line435,
              {.caption_at = 13, .amount_at = column::amount});
}

void PaymentsAndCredits(Session& s) {
  TaxReturn& r = s.ret;
  text_row(s, s.year.double_rule);
  entry_row(s, &R::line437, s.year.caption_line437, {.entry_at = column::entry});
  text_row(s, "Federal Credits");
  display_row(s, s.year.caption_line444, r.line444);
  display_row(s, s.year.caption_line448, r.line448);
  display_row(s, s.year.caption_line450, r.line450);
  entry_row(s, &R::line476, s.year.caption_line476, {.entry_at = column::entry});

  constexpr std::string_view kOntarioCredits = "Calculate Ontario Tax credits ?";
  if (question_row(s, kOntarioCredits, 5))
    ChooseOntarioCreditForm(s);
  else
    not_claimed(s, &R::line479, kOntarioCredits);
  display_row(s, s.year.caption_line479, r.line479, {.amount_at = column::summary_entry});

  SpecialTotalCredits(r);
  s.console.print_line();
  display_row(s, s.year.caption_line482, r.line482,
              {.caption_at = 16, .amount_at = column::amount});
}

}  // namespace

void SpecialSummary(Session& s) {
  TaxCalculationNotice(s);
  FederalTax(s);
  TotalPayable(s);
  PaymentsAndCredits(s);
  RefundOrBalanceDue(s);
}

}  // namespace quill
