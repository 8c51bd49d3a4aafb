#include "both_forms/social_benefits_repayment.h"

#include <algorithm>

namespace quill {

void SocialBenefitsRepayment(TaxReturn& r, const TaxYearParameters& year) {
  // Unemployment insurance: 30% of the benefits kept, but never more than
  // the income above the threshold.
  r.ui_benefits_net = std::max(r.line119 - r.line232_ui_repayment, 0.0);
  r.ui_excess_income = std::max(r.line234 - double(year.ui_repayment_threshold), 0.0);
  r.ui_repayment = std::min(double(0.30f) * r.ui_benefits_net, r.ui_excess_income);

  // Old age security and family allowance: 15% of the income above the
  // threshold once the UI repayment is out, at most the benefits kept.
  r.oas_fa_benefits = r.line118 + r.line113;
  r.oas_fa_benefits_net = std::max(r.oas_fa_benefits - r.line232_oas_fa_repayment, 0.0);
  r.oas_income_base = std::max(r.line234 - r.ui_repayment, 0.0);
  r.oas_excess_income =
      std::max(r.oas_income_base - double(year.social_benefits_repayment_threshold), 0.0);
  r.oas_repayment_limit = double(0.15f) * r.oas_excess_income;
  r.oas_fa_repayment = std::min(r.oas_fa_benefits_net, r.oas_repayment_limit);

  r.line235 = r.oas_fa_repayment + r.ui_repayment;
}

}  // namespace quill
