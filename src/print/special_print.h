#pragma once
// The printed working copy of a T1 SPECIAL return: page 1 (income and
// taxable income), page 2 (credits and the summary), the Ontario income tax
// page, and the pages the answers call for: Schedule 6, Schedule 7, the
// Ontario credits and the savings-bond accrual form.

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

// Writes every page to the open channel and leaves it open.
void SpecialPrint(Session& s, LineBuilder& out);

// The Schedule 6 page is printed for a married amount, any child or an
// equivalent-to-married claim.
bool special_schedule6_page_needed(const TaxReturn& r);

}  // namespace quill
