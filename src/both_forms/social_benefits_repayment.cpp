#include "both_forms/social_benefits_repayment.h"

#include "model/return_form.h"
#include "workings/worksheet.h"

namespace quill {

void SocialBenefitsRepayment(TaxReturn& r, const TaxYearParameters& year) {
  using R = TaxReturn;
  using Y = TaxYearParameters;
  Worksheet w(r, year);
  // The T1 SPECIAL never asks the parts of line 232: they are 0 on it.
  const bool special = special_form(r);
  const auto part_of_232 = [&](double TaxReturn::*part) { return special ? w.number(0) : w[part]; };

  // Unemployment insurance: 30% of the benefits kept, but never more than
  // the income above the threshold.
  w.set(&R::ui_benefits_net, "U.I. benefits (line 119) less the part of line 232 repaying them, not below 0",
        greater_of(w[&R::line119] - part_of_232(&R::line232_ui_repayment), w.number(0)));
  w.set(&R::ui_excess_income, "Line 234 less the U.I. repayment threshold, not below 0",
        greater_of(w[&R::line234] - w.year(&Y::ui_repayment_threshold), w.number(0)));
  w.set(&R::ui_repayment, "The lesser of 30% of the U.I. benefits kept and the income above the threshold",
        lesser_of(w.rate(0.30f) * w[&R::ui_benefits_net], w[&R::ui_excess_income]));

  // Old age security and family allowance: 15% of the income above the
  // threshold once the UI repayment is out, at most the benefits kept.
  w.set(&R::oas_fa_benefits, "Add lines 118 and 113", w[&R::line118] + w[&R::line113]);
  w.set(&R::oas_fa_benefits_net, "O.A.S. and family allowance less the part of line 232 repaying them, not below 0",
        greater_of(w[&R::oas_fa_benefits] - part_of_232(&R::line232_oas_fa_repayment), w.number(0)));
  w.set(&R::oas_income_base, "Line 234 less the U.I. repayment, not below 0",
        greater_of(w[&R::line234] - w[&R::ui_repayment], w.number(0)));
  w.set(&R::oas_excess_income, "That income less the O.A.S. repayment threshold, not below 0",
        greater_of(w[&R::oas_income_base] - w.year(&Y::social_benefits_repayment_threshold), w.number(0)));
  w.set(&R::oas_repayment_limit, "15% of the income above the O.A.S. threshold",
        w.rate(0.15f) * w[&R::oas_excess_income]);
  w.set(&R::oas_fa_repayment, "The lesser of the O.A.S. and family allowance kept and the limit",
        lesser_of(w[&R::oas_fa_benefits_net], w[&R::oas_repayment_limit]));

  w.set(&R::line235, "The O.A.S. and family allowance repayment plus the U.I. repayment",
        w[&R::oas_fa_repayment] + w[&R::ui_repayment]);
}

}  // namespace quill
