/*
 * Describes the seniors' version of the Ontario credits form and runs the same shared interview as
 * the standard form. Its table points to separate TaxReturn members for the form's lines and gives
 * its own cap, rate and texts, so the two forms differ by data alone.
 */
#include "ontario/seniors_tax_credits.h"

namespace quill {

using R = TaxReturn;

// copies_line_f is true here because this form's line F is sen_lineF, while the political credit
// reads t1c_lineF; the standard form writes t1c_lineF directly and needs no copy. The 4% appears
// in the rate and in both line (D) texts, which must agree: 5,000 on line (A) gives 200.
const CreditForm kSeniorsCreditForm{
    .done = &R::seniors_credits_done,
    .title = "CALCULATION OF ONTARIO TAX CREDITS FOR SENIORS - form T1C (ONT) Seniors ",
    .title_ends_with_year = true,
    .income_heading = "Calculation of Income for Ontario Tax Credits for Seniors",
    .occupancy_cap = &TaxYearParameters::senior_occupancy_cost_cap,
    .property_tax_base_rule = "Lesser of - $500 or occupancy cost (line 559)",
    .income_above_base = &R::seniors_lineA,
    .reduction_rate = 0.04f,
    .line_d_rule = "Less 4% of line (A), not below 0",
    .line_d_caption = "Less 4% of line (A)    (line D)",
    .line_d_column = 12,
    .blank_lines_after_line_f = 2,
    .political_question = "Did you make any Ontario Political contributions in ",
    .copies_line_f = true,
    .reminder = {{"Please complete the lower portion of the Ontario Tax Credits", 10},
                 {"for Seniors form.", 31}},
    .line555 = &R::sen_line555,
    .rent_part = &R::sen_rent_part,
    .line556 = &R::sen_line556,
    .line558 = &R::sen_line558,
    .line559 = &R::sen_line559,
    .property_tax_base = &R::sen_property_tax_base,
    .occupancy_tenth = &R::sen_occupancy_tenth,
    .property_tax_credit = &R::sen_property_tax_credit,
    .line593 = &R::sen_line593,
    .line596 = &R::sen_line596,
    .line566 = &R::sen_line566,
    .children_sales_tax_credit = &R::sen_children_sales_tax_credit,
    .sales_tax_credit = &R::sen_sales_tax_credit,
    .lineC = &R::sen_lineC,
    .lineD = &R::sen_lineD,
    .lineE = &R::sen_lineE,
    .lineF = &R::sen_lineF,
};

void SeniorsTaxCredits(Session& s) { CreditFormInterview(s, kSeniorsCreditForm); }

}  // namespace quill
