#pragma once
// The family net income of Schedule 7's Part A, formed once for the return
// and shared by Schedule 7, the Ontario tax credit forms and the GST credit
// screen: the filer's, the spouse's and another supporting person's net
// incomes, with the two base amounts taken off for the Ontario credits.

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// The first run asks for the incomes; later runs show the stored lines.
// A total of 0 or below counts as not yet formed and is asked again. Ends
// with a key wait; the screen is not cleared.
void FamilyIncome(Session& s);

// Formed once its total is above 0.
bool family_income_formed(const TaxReturn& r);

// The total, its copy for the seniors' form, and the income above the base
// amounts of the standard form (line B) and the seniors' form (line A),
// each never below 0. Both bases are always formed.
void ComputeFamilyIncome(TaxReturn& r, const TaxYearParameters& year);

}  // namespace quill
