#pragma once
// A saved return's answers file run again, in memory, as the program runs
// it: the answers it gives, and whether they make the return saved.

#include "storage/saved_answers.h"

namespace quill {

SavedAnswers ReadBackSavedAnswers(std::string_view keys, const TaxReturn& saved);

}  // namespace quill
