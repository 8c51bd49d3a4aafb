#pragma once
// F3: how the figures were worked out, shown over the question where it
// was pressed. "HOW THE FIGURES WERE WORKED OUT" lists the figures so far
// in the form's order under their forms, the selection on the figure
// worked out last; Enter shows the selected figure's working (its rule,
// the branches taken, the figures used, the arithmetic in the amounts as
// the form shows them), Enter on a figure used shows that one's, Esc goes
// back one step and F3 back to the question at once, which stands as it
// was. F2 on a typed figure's working corrects its answer. The keys
// answer nothing.

#include <cstddef>
#include <functional>

#include "model/tax_return.h"
#include "screen/session.h"

namespace quill {

// Asks for the answer at `answer` (its place among the answers the return
// was made from) to be corrected, by a throw; returns where it cannot be.
using CorrectAnswer = std::function<void(std::size_t answer)>;

// The workings of `r` (the session's return, or one worked out from a
// saved return's answers). F2 on a typed figure's working calls `correct`
// with its answer; where that returns, or there is none, F2 beeps, as any
// key that does nothing there.
void ShowHowFiguresWereWorkedOut(Session& s, const TaxReturn& r, const CorrectAnswer& correct);

// F3 at every question of the session's interviews and at what a
// correction changed, over the return in hand; F2 on a typed figure's
// working asks for its correction as Enter in the answers list does.
void OfferWorkingsAtF3(Session& s);

}  // namespace quill
