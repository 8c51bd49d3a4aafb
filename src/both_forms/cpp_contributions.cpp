#include "both_forms/cpp_contributions.h"

#include "workings/worksheet.h"

namespace quill {

void CapCppContributions(TaxReturn& r, const TaxYearParameters& year) {
  using R = TaxReturn;
  using Y = TaxYearParameters;
  Worksheet w(r, year);
  // Line 308 as typed is read before it is capped.
  if (const Branch over = w.branch("The contributions are over the largest C.P.P. contribution",
                                   w.was(&R::line308) > w.year(&Y::cpp_max_contribution))) {
    w.set(&R::line448, "Contributions above the largest, to the cent",
          round_to_cent(w.was(&R::line308) - w.year(&Y::cpp_max_contribution)));
    w.set(&R::line308, "The largest C.P.P. contribution", w.year(&Y::cpp_max_contribution));
  } else {
    // Line 448 stays as it stands, 0 on a fresh return.
    w.set(&R::line448, "Nothing above the largest contribution: no overpayment", w.was(&R::line448));
  }
}

}  // namespace quill
