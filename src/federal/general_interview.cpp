/*
 * Opens the interview on the console, then runs the four pages in order on one shared session.
 */
#include "federal/general_interview.h"

#include "federal/general_page1.h"
#include "federal/general_page2.h"
#include "federal/general_page3.h"
#include "federal/general_page4.h"

namespace quill {

void GeneralInterview(Session& s) {
  s.console.begin_interview();
  GeneralPage1(s);
  GeneralPage2(s);
  GeneralPage3(s);
  GeneralPage4(s);
}

}  // namespace quill
