/*
 * Prints the working of the married amount from figures already held in the return and the year's
 * parameters; nothing is calculated here.
 */
#include "print/married_amount_print.h"

#include "model/return_form.h"
#include "print/print_rows.h"

namespace quill {
namespace {

using namespace items;

// The claim is read from line303, not worked out from the two rows above it, so it must be up to
// date before printing. The opening {} row prints one empty line.
constexpr PrintRow kCalculation[] = {
    {},
    {col(60), amount(&TaxYearParameters::married_amount_base)},
    {col(20), text("Your spouse's net income"), col(60), amount(&TaxReturn::spouse_net_income)},
    {col(61), text("- _________")},
    {col(20), text("Claim for married amount on line 303"), col(60), amount(&TaxReturn::line303)},
};

}  // namespace

void MarriedAmountPrint(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  if (special_form(r)) {
    out.text("Schedule 6 - Calculation of Personal Amounts").end_line();
    out.empty_lines(2);
  }
  out.text("Calculation of Married amount").end_line();
  out.end_line();
  if (r.married_claimed == 1 && r.equivalent_claimed == 1) {
    out.column(6).text("**** YOU HAVE ALSO MADE A CLAIM FOR EQUIVALENT-TO-MARRIED AMOUNT ****").end_line();
    out.end_line();
  }
  print_rows(s, out, kCalculation);
  // Above the base the claim has come down to 0.
  if (r.spouse_net_income > s.year.married_amount_base) {
    // An income exactly equal to the base gets no message.
    out.end_line();
    out.column(26).text("Spouse's income exceeds limit").end_line();
  }
  out.end_line();
}

}  // namespace quill
