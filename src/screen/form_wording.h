#pragma once
// The steps both interviews share say a few things differently on the
// T1 SPECIAL, where the personal amounts belong to Schedule 6 and the
// credits stand on page 2.

#include <string_view>

#include "model/return_form.h"
#include "screen/session.h"

namespace quill {

// The prompt under which a shared step waits before it hands the screen
// back to the credits page: page 3 of the T1 GENERAL, page 2 of the Special.
inline std::string_view return_to_credits_page(const Session& s) {
  return special_form(s.ret) ? s.year.prompt_page_2 : s.year.prompt_page_3;
}

// The prompt under which Schedule 7 and the Ontario forms hand the screen
// back to the summary of tax: page 4 of the T1 GENERAL, page 2 of the Special.
inline std::string_view return_to_summary_page(const Session& s) {
  return special_form(s.ret) ? s.year.prompt_page_2 : s.year.prompt_page_4;
}

// The Special's Schedule 6 title, which its married and children steps show.
inline constexpr std::string_view kSpecialSchedule6Title =
    "Schedule 6 - Calculation of Personal Amounts";

}  // namespace quill
