/*
 * Turns a recorded working into text by writing out its root step, then following its branch links
 * outwards.
 */
#include "workings/written_working.h"

#include <algorithm>

#include "workings/expression.h"

namespace quill {

std::string_view rounding_words(WorkingRounding rounding) {
  switch (rounding) {
    case WorkingRounding::to_the_cent:
      return "to the cent";
    case WorkingRounding::to_three_decimals:
      return "to three decimals";
    case WorkingRounding::to_single_precision:
      return "to single precision";
  }
  return {};
}

std::string single_spaced(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Skips a blank at the start or after another blank, so at most one is left at the end to pop.
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

WrittenWorking written_working(const Workings& workings, const FigureWorking& working) {
  WrittenWorking written;
  written.working = &working;
  if (working.typed()) {
    written.question = workings.text_at(working.question);
    return written;
  }
  written.rule = working.rule;
  // The root's expression goes first because uses is filled in the order figures are named; the
  // unrounded arithmetic below adds to the same list.
  written.expression = written_expression(workings, working.root, written.uses);
  const WorkingStep& root = workings.step_at(working.root);
  if (root.op == WorkingOp::rounded) {
    written.rounding = static_cast<WorkingRounding>(root.b);
    written.unrounded = written_expression(workings, root.a, written.uses);
  }
  for (std::uint32_t b = working.branch; b != kNoIndex; b = workings.branch_at(b).outer) {
    const WorkingBranch& branch = workings.branch_at(b);
    // Figures named only in a test are collected here and dropped, so they don't appear in uses.
    std::vector<std::uint32_t> named;
    written.branches.push_back(
        {branch.question != kNoIndex ? workings.text_at(branch.question) : std::string(branch.words), branch.holds,
         branch.test != kNoIndex ? written_expression(workings, branch.test, named) : std::string()});
  }
  // The links run from the innermost branch outwards, while readers expect the outermost first.
  std::reverse(written.branches.begin(), written.branches.end());
  return written;
}

}  // namespace quill
