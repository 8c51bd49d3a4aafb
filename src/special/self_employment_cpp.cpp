/*
 * Marks Schedule 8 done in the return, then clears the screen.
 */
#include "special/self_employment_cpp.h"

namespace quill {

void SelfEmploymentCpp(Session& s) {
  s.ret.sched8_done = 1;
  s.console.clear_screen();
}

}  // namespace quill
