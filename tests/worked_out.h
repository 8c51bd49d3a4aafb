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

// The same, and the lines its workings name without a working of their own
// (those the test set directly) are `unworked`, in the form's order.
inline void expect_workings_hold(const TaxReturn& r, const std::vector<std::string>& unworked) {
  const WorkingsCheck check = check_workings(r);
  for (const std::string& fault : check.faults) ADD_FAILURE() << fault;
  EXPECT_EQ(check.unworked, unworked);
}

// The question a typed figure answered; "(not typed)" for any other.
inline std::string question_of(const TaxReturn& r, double TaxReturn::*field) {
  const FigureWorking* working = r.workings.of(place_of(r, field));
  return working != nullptr && working->typed() ? r.workings.text_at(working->question) : "(not typed)";
}

}  // namespace quill::testing
