#pragma once
// Page 4 of the T1 GENERAL, STEP 6: federal tax by the short calculation or
// by Schedule 1, the credits against it and the surtax, the total payable
// with the Ontario tax, the payments and credits, and the refund or balance
// due. The main loop then ends the return in the end-of-calculation menu,
// with the GST credit screen first.
//
// Two paths: with Schedule 1 (chosen below 59,180 of taxable income,
// compulsory from it) the schedule computes lines 406 and 419 and runs the
// Ontario tax before this page's credits; otherwise this page computes
// lines 401, 406 and 419 itself and runs the Ontario tax after line 426.

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

void GeneralPage4(Session& s);

// From this taxable income on Schedule 1 must be completed.
bool schedule1_compulsory(const TaxReturn& r, const TaxYearParameters& year);

// The short calculation, which knows only the first two brackets: 17% up to
// 29,590, then 5,030 and 26% of the rest (lines 401 and 406, the latter
// less line 350 and never below 0). No dividend, foreign or adjustment.
void ComputeShortFederalTax(TaxReturn& r, const TaxYearParameters& year);

// Lines 416 and 417 (never below 0), the surtax of the short calculation
// when Schedule 1 did not run (on line 406, before the credits), and line 420.
void ComputeNetFederalTax(TaxReturn& r, const TaxYearParameters& year);

// Line 435: self-employed CPP, net federal tax, the social benefits and child
// tax credit repayments, and the Ontario tax.
void ComputeTotalPayable(TaxReturn& r);

// Line 482: the child tax credit, tax deducted, the overpayments, refunds,
// rebates, instalments and the Ontario tax credits.
void ComputeTotalCredits(TaxReturn& r);

}  // namespace quill
