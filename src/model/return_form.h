#pragma once
// Which paper form the return follows. Steps shared by both forms, and the
// printouts, word a few things differently on the T1 SPECIAL.

#include "model/tax_return.h"

namespace quill {

inline bool special_form(const TaxReturn& r) { return r.return_form == "SPECIAL"; }

// The page of the T1C (ONT)'s credits, with its O.H.O.S.P. and Ontario
// political contribution credits, is part of a return that took the
// standard credit form, and of one that took the seniors' form and claimed
// either of those two credits, which stand on that page.
inline bool ontario_credits_page(const TaxReturn& r) {
  return r.ontario_credits_done == 1 ||
         (r.seniors_credits_done == 1 && (r.ohosp_done == 1 || r.ontario_political_done == 1));
}

}  // namespace quill
