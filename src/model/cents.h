#pragma once

#include <cmath>

namespace quill {

// Rounding to the cent, where a rule asks for it (the CPP and UI
// overpayments): the largest whole number of cents not above 100x + 0.5.
inline double round_to_cent(double amount) { return std::floor(100 * amount + 0.5) / 100; }

}  // namespace quill
