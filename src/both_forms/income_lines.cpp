#include "both_forms/income_lines.h"

#include <span>

#include "model/return_form.h"
#include "workings/worksheet.h"

namespace quill {
namespace {

using R = TaxReturn;

// The lines of total income in the order of the form, and whether the
// T1 SPECIAL has them. Summed in this order, so that the total is the same
// to the last bit wherever it is computed again.
struct IncomeLine {
  double TaxReturn::*line;
  bool on_special;
};
constexpr IncomeLine kTotalIncome[] = {
    {&R::line104, true},  {&R::line101, true},  {&R::line113, true},  {&R::line114, true},
    {&R::line115, true},  {&R::line118, true},  {&R::line119, true},  {&R::line120, false},
    {&R::line121, true},  {&R::line122, false}, {&R::line126, false}, {&R::line127, false},
    {&R::line128, true},  {&R::line129, false}, {&R::line130, true},  {&R::line135, false},
    {&R::line137, false}, {&R::line139, false}, {&R::line141, false}, {&R::line143, false},
    {&R::line147, true},
};

}  // namespace

void ComputeTotalIncome(TaxReturn& r) {
  Worksheet w(r);
  w.set(&R::line147, "Add lines 144 to 146", w[&R::line144] + w[&R::line145] + w[&R::line146]);
  // A line the T1 SPECIAL has not is 0 on it, and stands as 0.
  const bool special = special_form(r);
  const auto income = [&](const IncomeLine& l) { return special && !l.on_special ? w.number(0) : w[l.line]; };
  Term total = income(kTotalIncome[0]);
  for (const IncomeLine& l : std::span(kTotalIncome).subspan(1)) total = total + income(l);
  w.set(&R::line150, "Add lines 101 to 147 (not the memo lines 102 and 152), not below 0", greater_of(total, w.number(0)));
}

}  // namespace quill
