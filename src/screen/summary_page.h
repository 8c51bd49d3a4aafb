#pragma once
// Which form is being prepared, and the page its summary of tax is on: page
// 4 of the T1 GENERAL, page 2 of the T1 SPECIAL. Schedule 7 and the Ontario
// forms return there.

#include <string_view>

#include "screen/session.h"

namespace quill {

inline bool is_special_form(const TaxReturn& r) { return r.return_form == "SPECIAL"; }

// "[ Press any key to return to page 4 ]", or to page 2 on the T1 SPECIAL.
inline std::string_view return_to_summary_prompt(const Session& s) {
  return is_special_form(s.ret) ? s.year.prompt_page_2 : s.year.prompt_page_4;
}

}  // namespace quill
