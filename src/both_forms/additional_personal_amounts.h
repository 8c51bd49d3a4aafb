#pragma once
// Schedule 6 - Additional Personal Amounts (line 305): the
// equivalent-to-married amount for a relative a single person supports
// (line B) and the amounts for other dependants resident in Canada (line C).

#include "screen/session.h"

namespace quill {

// The whole schedule, from the credits page of the T1 GENERAL.
void AdditionalPersonalAmounts(Session& s);

// Line B alone: the equivalent-to-married amount. Schedule 6 calls it, and
// the T1 SPECIAL calls it directly. A married amount already claimed is
// warned about, not refused. Does not clear the screen.
void EquivalentToMarried(Session& s);

}  // namespace quill
