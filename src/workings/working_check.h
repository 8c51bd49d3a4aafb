#pragma once
// The check that a return's workings account for its figures: each
// figure's working gives the figure the return holds, its expression
// evaluated with the figures it names gives it exactly, the test of each
// branch it was worked out in gives what the branch took, and what it
// names is a figure of the catalogue.

#include <string>
#include <vector>

#include "model/tax_return.h"

namespace quill {

struct WorkingsCheck {
  // A working that does not account for its figure, one line each, naming
  // the figure and what is wrong.
  std::vector<std::string> faults;
  // The figures named by a working that have no working of their own, by
  // name, each once, in the catalogue's order.
  std::vector<std::string> unworked;
};

WorkingsCheck check_workings(const TaxReturn& r);

}  // namespace quill
