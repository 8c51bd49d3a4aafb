#pragma once
// STEPS 1 and 2 of both forms, filled in on the paper form only.

#include <string_view>

#include "screen/session.h"

namespace quill {

// The screen is cleared and the two reminders shown, with the form's title
// beside the first heading.
void IdentificationReminders(Session& s, std::string_view form_title);

}  // namespace quill
