#pragma once
// One compound-interest series of Canada Savings Bonds on the interest
// calculator of Schedule 5. Rates are dollars of interest per $100 of face
// value.

namespace quill {

struct CsbSeriesEntry {
  // Bonds still held at the end of the year (none for a matured series).
  double uncashed_face_value = 0;
  double uncashed_hundreds = 0;   // face value / 100
  double accrual_rate = 0;        // interest per $100 for the tax year
  double change_method_rate = 0;  // per $100, when changing from the cash to the accrual method
  double uncashed_interest = 0;   // interest to report on uncashed bonds

  // Bonds cashed during the year.
  double cashed_face_value = 0;
  double cashed_hundreds = 0;       // face value / 100
  double prior_interest_rate = 0;   // per $100, already reported in earlier years
  double t600_amount = 0;           // interest on the T600 slip
  double prior_interest_total = 0;  // prior_interest_rate * cashed_hundreds
  double cashed_interest = 0;       // interest to report on cashed bonds
};

}  // namespace quill
