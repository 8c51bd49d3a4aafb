/*
 * Tests a return's workings against the return itself and gathers what disagrees as text, going on
 * after a fault instead of stopping. Each catalogued figure's working is compared with the field,
 * then written out as an expression and evaluated again with the return's own figures. Comparisons
 * of amounts are to the bit, so a difference far below a cent is a fault too.
 */
#include "workings/working_check.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "workings/expression.h"
#include "workings/figure_catalogue.h"
#include "workings/written_working.h"

namespace quill {
namespace {

// The same double to the bit: -0 is not 0.
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

WorkingsCheck check_workings(const TaxReturn& r) {
  WorkingsCheck check;
  const Workings& workings = r.workings;
  // Names are looked up in the return as it stands now, not in the workings. An unknown name gives
  // no value.
  const FigureByName figure = [&r](std::string_view name) -> std::optional<double> {
    const CatalogueEntry* entry = catalogued_named(name);
    if (entry == nullptr) return std::nullopt;
    return entry->figure->field.of(r);
  };
  std::vector<std::uint32_t> named;
  // The main loop starts from the catalogue and would never meet these places, so they need a pass
  // of their own.
  for (const FigureWorking& recorded : workings.recorded()) {
    if (catalogued_at(recorded.place) == nullptr)
      check.faults.push_back("a working of the field at " + std::to_string(recorded.place) +
                             ", which the catalogue does not name");
  }
  for (const CatalogueEntry& entry : figure_catalogue()) {
    const FigureWorking* working = workings.of(entry.place);
    if (working == nullptr) continue;
    const std::string line = "line " + std::string(entry.figure->name) + ": ";
    const double held = entry.figure->field.of(r);
    if (!same(working->figure, held))
      check.faults.push_back(line + "its working gives " + exact_number(working->figure) + " but the return holds " +
                             exact_number(held));
    // A typed figure has no expression to evaluate; matching the field is its whole check.
    if (working->typed()) continue;
    const WrittenWorking written = written_working(workings, *working);
    const Evaluation value = evaluate_expression(written.expression, figure);
    if (!value.value)
      check.faults.push_back(line + value.fault);
    else if (!same(*value.value, working->figure))
      check.faults.push_back(line + written.expression + " comes to " + exact_number(*value.value) + ", not " +
                             exact_number(working->figure));
    // Rounding can hide a wrong sum: 1.001 and 1.004 both round to 1.00. So the value kept under
    // the root is checked as well, which relies on the root being the rounding step whenever
    // written.rounding is set.
    if (written.rounding) {
      const Evaluation unrounded = evaluate_expression(written.unrounded, figure);
      const double kept = workings.step_at(workings.step_at(working->root).a).value;
      if (!unrounded.value || !same(*unrounded.value, kept))
        check.faults.push_back(line + "before rounding, " + written.unrounded + " does not come to " +
                               exact_number(kept));
    }
    for (const WrittenBranch& branch : written.branches) {
      // Without a test there is nothing to evaluate, only a question or words.
      if (branch.test.empty()) continue;
      const Evaluation test = evaluate_test(branch.test, figure);
      // A test that gives no value is a fault whichever way the branch went; otherwise 1 stands
      // for yes and any other value for no.
      if (!test.value || (*test.value == 1) != branch.holds)
        check.faults.push_back(line + "the test " + branch.test + " of \"" + branch.words + "\" does not give " +
                               (branch.holds ? "yes" : "no"));
    }
    for (const std::uint32_t place : written.uses) {
      if (catalogued_at(place) == nullptr)
        check.faults.push_back(line + "it names the field at " + std::to_string(place) +
                               ", which the catalogue does not name");
      else if (workings.of(place) == nullptr && std::find(named.begin(), named.end(), place) == named.end())
        named.push_back(place);
    }
  }
  // Going through the catalogue again puts the names in its order.
  for (const CatalogueEntry& entry : figure_catalogue())
    if (std::find(named.begin(), named.end(), entry.place) != named.end())
      check.unworked.push_back(std::string(entry.figure->name));
  return check;
}

}  // namespace quill
