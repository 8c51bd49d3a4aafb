#pragma once
// The pages of the T1 GENERAL printout, one function a page. Each page ends
// with its form feed; each optional page first shows its progress line
// while printing to the printer.

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

// The four pages of the return.
void GeneralPage1Print(Session& s, LineBuilder& out);  // banner, GST block, total income
void GeneralPage2Print(Session& s, LineBuilder& out);  // taxable income, personal amounts
void GeneralPage3Print(Session& s, LineBuilder& out);  // non-refundable credits
void GeneralPage4Print(Session& s, LineBuilder& out);  // summary, refund or balance due

// The schedules of the General return (Schedule 7 is ChildTaxCreditPrint).
void Schedule1Print(Session& s, LineBuilder& out);
void Schedule2Print(Session& s, LineBuilder& out);
void Schedule3Print(Session& s, LineBuilder& out);
void Schedule4Print(Session& s, LineBuilder& out);
void Schedule5Print(Session& s, LineBuilder& out);
void Schedule6Print(Session& s, LineBuilder& out);
void Schedule8Print(Session& s, LineBuilder& out);

}  // namespace quill
