/*
 * Adds figures, branches and texts to the return's working record and looks a figure's working up
 * again. What is added goes at the end of its vector, and its position there is the index by which
 * other entries refer to it, so entries must not be removed or reordered.
 */
#include "model/workings.h"

#include <utility>

namespace quill {

std::uint32_t Workings::keep_text(std::string text) {
  texts_.push_back(std::move(text));
  return static_cast<std::uint32_t>(texts_.size() - 1);
}

std::uint32_t Workings::branch(const WorkingBranch& branch) {
  branches_.push_back(branch);
  return static_cast<std::uint32_t>(branches_.size() - 1);
}

void Workings::computed(std::uint32_t place, double figure, std::string_view rule, std::uint32_t root,
                        std::uint32_t branch) {
  FigureWorking working;
  working.place = place;
  working.figure = figure;
  working.rule = rule;
  working.root = root;
  working.branch = branch;
  figures_.push_back(working);
}

void Workings::typed(std::uint32_t place, double figure, std::string question, std::optional<std::size_t> answer) {
  FigureWorking working;
  working.place = place;
  working.figure = figure;
  working.question = keep_text(std::move(question));
  working.answer = answer;
  figures_.push_back(working);
}

// Scans from the newest entry back, so a place recorded twice yields its later working.
std::uint32_t Workings::latest(std::uint32_t place) const {
  for (std::size_t i = figures_.size(); i-- > 0;)
    if (figures_[i].place == place) return static_cast<std::uint32_t>(i);
  return kNoIndex;
}

// Points into figures_, so the next computed() or typed() may leave it dangling.
const FigureWorking* Workings::of(std::uint32_t place) const {
  const std::uint32_t index = latest(place);
  return index != kNoIndex ? &figures_[index] : nullptr;
}

}  // namespace quill
