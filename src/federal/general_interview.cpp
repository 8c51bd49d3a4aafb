#include "federal/general_interview.h"

#include "federal/general_page1.h"
#include "federal/general_page2.h"
#include "federal/general_page3.h"

namespace quill {

void GeneralInterview(Session& s) {
  GeneralPage1(s);
  GeneralPage2(s);
  GeneralPage3(s);
  // Page 4 (refund or balance due) and the end-of-calculation menu follow.
}

}  // namespace quill
