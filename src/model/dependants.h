#pragma once
// The people claimed for in the personal amounts, one entry per person.
// Incomes and claims are single precision, as they have always been held;
// the data file writes them with their exact single value.

#include <string>

namespace quill {

// A dependent child or an infirm child of line 304.
struct DependentChild {
  std::string name;  // as typed
  float income = 0;
  float claim = 0;
};

// An other dependant of Schedule 6, under 19 or older or infirm.
struct OtherDependant {
  std::string name;  // as typed
  float income = 0;
  float claim = 0;
};

}  // namespace quill
