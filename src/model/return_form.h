#pragma once
// Which paper form the return follows. Steps shared by both forms, and the
// printouts, word a few things differently on the T1 SPECIAL.

#include "model/tax_return.h"

namespace quill {

inline bool special_form(const TaxReturn& r) { return r.return_form == "SPECIAL"; }

}  // namespace quill
