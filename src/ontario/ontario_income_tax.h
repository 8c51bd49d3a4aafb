#pragma once
// The Ontario income tax of form T1C (ONT), line 428: Section I, basic
// Ontario tax at 54.5% of basic federal tax with the two-step surtax and,
// on the T1 GENERAL, the provincial foreign tax credit; Section II, the
// Ontario tax reduction; and on the T1 GENERAL only, Section III, the
// Ontario Investment and Worker Ownership Program credits. Ends on a cleared
// screen with line 428 final. The T1 SPECIAL's form shows no basic federal
// tax line, has no foreign tax credit and no Section III.

#include "model/tax_return.h"
#include "screen/session.h"
#include "year/year_parameters.h"

namespace quill {

void OntarioIncomeTax(Session& s);

// Basic federal tax as the T1C takes it: line 506 of Schedule 1 when the
// schedule ran, federal tax (line 406) otherwise.
double ontario_basic_federal_tax(const TaxReturn& r);

// Section I: basic Ontario tax, the surtax parts (7% of the basic tax
// above each threshold, never below 0), the subtotal and the Ontario income
// tax: on the T1 GENERAL less the provincial foreign tax credit, floored
// at 0; on the T1 SPECIAL the subtotal itself.
void ComputeOntarioSectionI(TaxReturn& r, const TaxYearParameters& year);

// Section II: the personal amounts from the two entered counts, and the
// reduction, three times the personal amount less twice the Ontario income
// tax (never below 0), and the tax after it (never below 0), which is line
// 428 unless Section III follows.
void ComputeOntarioReduction(TaxReturn& r, const TaxYearParameters& year);

// Section III: the three credits together, and line 428 from the tax after
// the reduction, never below 0. Without Section III line 428 is the tax
// after the reduction.
void ComputeOntarioWorkerOwnershipCredit(TaxReturn& r);

}  // namespace quill
