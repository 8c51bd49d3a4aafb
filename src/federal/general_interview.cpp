#include "federal/general_interview.h"

namespace quill {

void GeneralInterview(Session& s) {
  s.ret.return_form = "GENERAL";
}

}  // namespace quill
