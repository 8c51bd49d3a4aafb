#pragma once

#include "screen/session.h"

namespace quill {

// The guided entry of a T1 GENERAL return, page by page in the order of the
// paper form, on a freshly cleared return.
void GeneralInterview(Session& s);

}  // namespace quill
