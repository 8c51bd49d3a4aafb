#pragma once
// The calculations of the T1 SPECIAL return, each over the record alone.
// The short form differs from the T1 GENERAL in a few places that are the
// form's own rules: income before adjustments (line 234) may be negative,
// the total of the credit amounts (line 335) is floored at 0, and federal
// tax is always worked out here with all three brackets (no Schedule 1).

#include "model/tax_return.h"
#include "year/year_parameters.h"

namespace quill {

// Lines 233 and 234. Line 206 is a memo amount and line 221 is typed in
// directly. Line 233 is floored at 0; line 234 is not, so deductions
// larger than the income show as a negative amount.
void SpecialIncomeBeforeAdjustments(TaxReturn& r);

// Net income, line 236 = 234 - 235, floored at 0.
void SpecialNetIncome(TaxReturn& r);

// Lines 257 and 260. Line 250 is line 147 itself; line 260 is floored at 0.
void SpecialTaxableIncome(TaxReturn& r);

// Line 335 (floored at 0; the equivalent-to-married amount of Schedule 6
// line B takes the place of line 305) and its 17% credit, line 338.
void SpecialCreditAmounts(TaxReturn& r);

// Line 350: the 17% credit and the two parts of the donations credit.
void SpecialNonRefundableCredits(TaxReturn& r);

// Federal tax by the three brackets (line 401), less the credits (line 406,
// floored at 0), and the surtax on line 406 (line 419). The bracket fields
// of Schedule 1 are filled in as the form's work chart shows them, and are
// left alone below the first bracket.
void SpecialFederalTax(TaxReturn& r, const TaxYearParameters& year);

// Line 417 = 406 - 410 (floored at 0) and net federal tax, line 420.
void SpecialNetFederalTax(TaxReturn& r);

// Total tax payable, line 435 = 235 + 420 + 426 + 428.
void SpecialTotalPayable(TaxReturn& r);

// Total credits, line 482 = 437 + 444 + 448 + 450 + 476 + 479.
void SpecialTotalCredits(TaxReturn& r);

}  // namespace quill
