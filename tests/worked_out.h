#pragma once
// How a figure of a return was worked out, for the tests of the steps that
// record it: its working as written out, and the check of every working
// of the return against the figures it names.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "workings/working_check.h"
#include "workings/written_working.h"

namespace quill::testing {

// The latest working of `field`, written out; empty (and a failure) when
// the figure has none.
inline WrittenWorking worked_out(const TaxReturn& r, double TaxReturn::*field) {
  const FigureWorking* working = r.workings.of(place_of(r, field));
  EXPECT_NE(working, nullptr);
  return working != nullptr ? written_working(r.workings, *working) : WrittenWorking{};
}

// The branches a working was taken in, outermost first: what each tested
// and whether it held.
inline std::vector<std::pair<std::string, bool>> branches_of(const WrittenWorking& written) {
  std::vector<std::pair<std::string, bool>> taken;
  for (const WrittenBranch& branch : written.branches) taken.emplace_back(branch.words, branch.holds);
  return taken;
}

// Every working of `r` gives its figure and every branch its answer.
inline void expect_workings_hold(const TaxReturn& r) {
  for (const std::string& fault : check_workings(r).faults) ADD_FAILURE() << fault;
}

}  // namespace quill::testing
