#pragma once
// How each figure of the return was worked out, kept with the return.
//
// The arithmetic that computes a figure records itself as it runs: every
// operand and every operation is a step on one tape (a vector of plain
// steps that only grows), and the figure keeps the last step of its
// arithmetic with the rule it follows and the branch its step took. A
// typed figure keeps the question it answered instead. Nothing here
// builds a string while the return is computed: rules and the words of a
// branch are texts of static storage (literals, the year's captions);
// only a question answered, once per answer, is copied.
//
// Figures and year amounts are named by their place (byte offset) in
// their record, so that this record needs neither the year's parameters
// nor the names of the fields; the catalogue of figures turns a place
// back into a line's name when the working is shown. A figure worked out
// again keeps its latest working. The record goes with the return: reset
// with it at every main-loop pass, copied with it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// The place of `field` in `record`: its byte offset, which names a figure
// of the return or an amount of the year on the tape.
template <class Record, class Field>
std::uint32_t place_of(const Record& record, Field field) {
  return static_cast<std::uint32_t>(reinterpret_cast<const char*>(&(record.*field)) -
                                    reinterpret_cast<const char*>(&record));
}

// No step, branch or question: the index a working holds where it has none.
inline constexpr std::uint32_t kNoIndex = 0xFFFFFFFFu;

// What a step of the tape is.
enum class WorkingOp : std::uint8_t {
  figure,       // a figure of the return, read where it stood: `a` is its place
  year_amount,  // an amount of the year: `a` is its place among the year's parameters
  number,       // a number written in the rule
  rate,         // a rate written in the rule (17%), held as the code holds it
  typed,        // an amount typed that is no figure of its own: `a` is its question
  earlier,      // a figure as it stood before its step set it again: `a` is its place,
                // `b` its working then among those recorded (kNoIndex: none)
  plus,
  minus,
  times,
  divided_by,
  lesser_of,    // the lesser of `a` and `b`; on a tie `a`
  greater_of,   // the greater of `a` and `b`; on a tie `a` (the floor at 0 is greater_of(x, 0))
  rounded,      // `a` rounded as `b` (a WorkingRounding) says
  // The tests a branch is taken on: 1 when `a` compares so with `b`, else 0.
  over,
  at_least,
  under,
  at_most,
  equal_to,
  not_equal_to,
};

// How a figure is rounded where the rule rounds it.
enum class WorkingRounding : std::uint8_t {
  to_the_cent,           // the nearest cent, a half cent up
  to_three_decimals,     // a factor kept to three decimals
  to_single_precision,   // a claim held in single precision
};

struct WorkingStep {
  WorkingOp op = WorkingOp::number;
  std::uint32_t a = 0;  // the operands (steps), or the place or question of a leaf
  std::uint32_t b = 0;
  double value = 0;     // what the step came to
};

// A branch taken: the words that say what was tested, whether it held,
// and the test itself where it compares figures (a step over/under/...),
// inside the branch in force before it.
struct WorkingBranch {
  std::string_view words;             // static text, or empty with `question`
  std::uint32_t question = kNoIndex;  // the question a yes or no answered
  std::uint32_t test = kNoIndex;      // the comparing step
  std::uint32_t outer = kNoIndex;     // the branch it lies in
  bool holds = false;
};

// The working of one figure: computed (a rule and the last step of its
// arithmetic) or typed (the question it answered and the answer's place
// among the answers of the pass, which F2 corrects).
struct FigureWorking {
  std::uint32_t place = 0;             // the figure's place in the return
  double figure = 0;                   // what it was set to
  std::string_view rule;               // static text; empty for a typed figure
  std::uint32_t root = kNoIndex;       // the last step of its arithmetic
  std::uint32_t branch = kNoIndex;     // the innermost branch in force
  std::uint32_t question = kNoIndex;   // typed: the question it answered
  std::optional<std::size_t> answer;   // typed: its place among the pass's answers
  bool typed() const { return question != kNoIndex; }
};

class Workings {
 public:
  // A step of the tape; returns its index.
  std::uint32_t step(WorkingOp op, std::uint32_t a, std::uint32_t b, double value) {
    if (steps_.capacity() == 0) steps_.reserve(kFirstRoom);
    steps_.push_back({op, a, b, value});
    return static_cast<std::uint32_t>(steps_.size() - 1);
  }
  // A question or other answered text kept with the return; returns its index.
  std::uint32_t keep_text(std::string text);
  std::uint32_t branch(const WorkingBranch& branch);

  // The figure at `place` was set to `figure` by `rule`, its arithmetic
  // ending at `root`, inside `branch`.
  void computed(std::uint32_t place, double figure, std::string_view rule, std::uint32_t root,
                std::uint32_t branch);
  // The figure at `place` was typed as `figure` at `question`.
  void typed(std::uint32_t place, double figure, std::string question, std::optional<std::size_t> answer);

  // The latest working of the figure at `place`, or none.
  const FigureWorking* of(std::uint32_t place) const;
  bool empty() const { return figures_.empty(); }

  const WorkingStep& step_at(std::uint32_t index) const { return steps_[index]; }
  const WorkingBranch& branch_at(std::uint32_t index) const { return branches_[index]; }
  const std::string& text_at(std::uint32_t index) const { return texts_[index]; }
  // Every working recorded, in the order recorded; a figure worked out
  // more than once appears more than once.
  const std::vector<FigureWorking>& recorded() const { return figures_; }
  // The index among those recorded of the latest working of the figure at
  // `place`, or kNoIndex.
  std::uint32_t latest(std::uint32_t place) const;

 private:
  static constexpr std::size_t kFirstRoom = 1024;
  std::vector<WorkingStep> steps_;
  std::vector<WorkingBranch> branches_;
  std::vector<FigureWorking> figures_;
  std::vector<std::string> texts_;
};

}  // namespace quill
