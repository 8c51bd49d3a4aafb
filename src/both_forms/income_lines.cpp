#include "both_forms/income_lines.h"

namespace quill {

void ComputeTotalIncome(TaxReturn& r) {
  r.line147 = r.line144 + r.line145 + r.line146;
  // Summed in the order of the form, so the total is the same to the last bit
  // wherever it is computed again.
  const double total = r.line104 + r.line101 + r.line113 + r.line114 + r.line115 + r.line118 +
                       r.line119 + r.line120 + r.line121 + r.line122 + r.line126 + r.line127 +
                       r.line128 + r.line129 + r.line130 + r.line135 + r.line137 + r.line139 +
                       r.line141 + r.line143 + r.line147;
  r.line150 = total < 0 ? 0 : total;
}

}  // namespace quill
