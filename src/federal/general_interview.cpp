#include "federal/general_interview.h"

#include "federal/general_page1.h"

namespace quill {

void GeneralInterview(Session& s) {
  GeneralPage1(s);
  // Page 2 (deductions, net and taxable income) follows here, then page 3
  // (non-refundable credits), page 4 (refund or balance due) and the
  // end-of-calculation menu.
}

}  // namespace quill
