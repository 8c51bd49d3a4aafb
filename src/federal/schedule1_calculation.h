#pragma once
// Schedule 1 - Detailed Tax Calculation: federal tax on taxable income by
// the three brackets, tax adjustments, the dividend tax credit and the
// minimum tax carry-over give basic federal tax (line 506); the foreign tax
// credit gives federal tax (line 406); then the individual surtax (line
// 419). The Ontario income tax follows at its end.

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

void Schedule1Calculation(Session& s);

// The rates, the bracket's base and tax on it, the remainder above the base
// at its rate, and the income tax. Up to the first bracket the remainder
// and the rate are left as they were (0 on a fresh return). Taxable income
// of exactly 59,180 is still taxed in the middle bracket.
void ComputeBracketTax(TaxReturn& r, const TaxYearParameters& year);

// Income tax plus adjustments (line 500), less the credits: line 350, the
// dividend tax credit (line 502) and the carry-over (line 504). Basic
// federal tax, line 506, is never below 0.
void ComputeBasicFederalTax(TaxReturn& r);

// The foreign tax credit (line 509) and federal tax (line 406). The credit
// is the basic federal tax plus dividend credit in the proportion of net
// foreign income (less what a tax treaty exempts) to net income, at most
// the foreign tax paid. Net income below line 508 of 0 leaves nothing to
// divide by: the proportional credit is then 0, as it is when foreign
// income is so large against a tiny net income that the proportion is not
// a number. With neither foreign income nor foreign tax, line 509 is 0.
void ComputeForeignTaxCredit(TaxReturn& r);

// Whether the foreign credit's working rows are shown: only when there is
// foreign income or foreign tax.
bool has_foreign_credit_rows(const TaxReturn& r);

// Amount (A), basic federal tax less the forward averaging credit; the
// surtax on it (line 510); less the additional foreign tax credit (line
// 517) and the additional investment tax credit: line 419. Each floored at 0.
void ComputeSchedule1Surtax(TaxReturn& r, const TaxYearParameters& year);

}  // namespace quill
