/*
 * Describes the standard Ontario credits form as a table of texts, rates and TaxReturn members,
 * and runs the shared credit form interview on it. The interview receives the session and the
 * table together, so what sets this form apart is kept in the table and not in code of its own.
 */
#include "ontario/ontario_tax_credits.h"

namespace quill {

using R = TaxReturn;

// The extern declaration in the header gives this const object external linkage; without it the
// name would be local to this file. The initialisers must keep the order of CreditForm's members.
// The rate and the two line (D) texts state the same 2% and have to change together: 6,000 on line
// (B) gives 120.
const CreditForm kStandardCreditForm{
    .done = &R::ontario_credits_done,
    .title = "CALCULATION OF ONTARIO TAX CREDITS - refer to form T1C (ONT)",
    .title_ends_with_year = false,
    .income_heading = "Calculation of Income for Ontario Tax Credits",
    .occupancy_cap = &TaxYearParameters::occupancy_cost_cap,
    .property_tax_base_rule = "Lesser of - $250 or occupancy cost (line 559)",
    .income_above_base = &R::t1c_lineB,
    .reduction_rate = 0.02f,
    .line_d_rule = "Less 2% of line (B), not below 0",
    .line_d_caption = "Less 2% of line (B)   (line D)",
    .line_d_column = 13,
    .blank_lines_after_line_f = 1,
    .political_question = "Did you make any Ontario political contributions in ",
    .copies_line_f = false,
    .reminder = {{"Please complete the reverse side of the Ontario Tax Credits form.", 1}, {}},
    .line555 = &R::t1c_line555,
    .rent_part = &R::t1c_rent_part,
    .line556 = &R::t1c_line556,
    .line558 = &R::t1c_line558,
    .line559 = &R::t1c_line559,
    .property_tax_base = &R::property_tax_base,
    .occupancy_tenth = &R::occupancy_tenth,
    .property_tax_credit = &R::property_tax_credit,
    .line593 = &R::t1c_line593,
    .line596 = &R::t1c_line596,
    .line566 = &R::t1c_line566,
    .children_sales_tax_credit = &R::children_sales_tax_credit,
    .sales_tax_credit = &R::sales_tax_credit,
    .lineC = &R::t1c_lineC,
    .lineD = &R::t1c_lineD,
    .lineE = &R::t1c_lineE,
    .lineF = &R::t1c_lineF,
};

void OntarioTaxCredits(Session& s) { CreditFormInterview(s, kStandardCreditForm); }

}  // namespace quill
