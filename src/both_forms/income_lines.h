#pragma once
// The entry rows that the T1 GENERAL and the T1 SPECIAL share, in the
// order of the paper forms: income lines and their total, and the tuition
// and education amounts of the credits page.

#include "screen/dialogue.h"

namespace quill::income_lines {

using C = LineCaptions;
using R = TaxReturn;

// Lines 144 to 146 are read a few columns left of the ordinary lines.
inline constexpr int kSupplementEntry = 65;

inline constexpr EntryLine kEmployment[] = {
    {&C::caption_line101, column::entry, &R::line101},
};

// Other employment income, pensions and benefits, with the memo line 152.
inline constexpr EntryLine kPensionsAndBenefits[] = {
    {&C::caption_line104, column::entry, &R::line104},
    {&C::caption_line113, column::entry, &R::line113},
    {&C::caption_line114, column::entry, &R::line114},
    {&C::caption_line152, column::memo_entry, &R::line152},
    {&C::caption_line115, column::entry, &R::line115},
    {&C::caption_line118, column::entry, &R::line118},
    {&C::caption_line119, column::entry, &R::line119},
};

// Workers' compensation, social assistance and federal supplements.
inline constexpr EntryLine kSupplements[] = {
    {&C::caption_line144, kSupplementEntry, &R::line144},
    {&C::caption_line145, kSupplementEntry, &R::line145},
    {&C::caption_line146, kSupplementEntry, &R::line146},
};

// Tuition and education for oneself, and transferred from a child.
inline constexpr EntryLine kTuitionAndEducation[] = {
    {&C::caption_line320, column::entry, &R::line320},
    {&C::caption_line322, column::entry, &R::line322},
    {&C::caption_line324, column::entry, &R::line324},
};

}  // namespace quill::income_lines

namespace quill {

// Line 147 (lines 144 to 146) and total income, line 150, floored at 0.
// The memo lines 102 and 152 are already part of other lines and are left
// out. Only recomputes, so it may run at any time.
void ComputeTotalIncome(TaxReturn& r);

}  // namespace quill
