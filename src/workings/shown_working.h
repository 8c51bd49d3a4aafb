#pragma once
// How the figures were worked out as a person checking the return reads
// them: the figures so far under the forms they stand on, and one
// figure's working line by line in the form's words, each line with, on
// its right, an amount as the form shows it (or the Yes or No a question
// had). Nothing here draws; F3's screens show these lines.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/workings.h"
#include "year/year_parameters.h"

namespace quill {

// A row of the list of figures: a group's heading, or a figure.
struct ListedFigure {
  std::string_view heading;  // the group's title on a heading's row; empty on a figure's
  std::string name;          // as the form names it: "338", "Schedule 2 line 12"
  std::string caption;       // without the line number its name already gives
  std::string shown;         // the figure as the form shows it
  std::uint32_t working = kNoIndex;  // its latest working among those recorded
};

// Every figure that has a working, in the form's order, each group's
// heading over its first figure.
std::vector<ListedFigure> listed_figures(const Workings& workings, const YearParameters& year);

// A line of a working.
struct WorkingLine {
  std::string text;
  std::string right;  // an amount as the form shows it, or Yes or No; empty for none
  // A figure used, whose own working Enter shows (kNoIndex: it has none).
  bool used = false;
  std::uint32_t opens = kNoIndex;
};

struct ShownWorking {
  std::string title;  // the figure's line and caption: "Line 338  Line 335 X 17%"
  std::string shown;  // the figure as the form shows it
  // A typed figure: the question it answered. A computed one: its rule,
  // the branches it took (outermost first), the arithmetic in the amounts
  // as shown and, where those do not give the figure shown because of the
  // fractions of a cent kept, the same to four places; then the figures
  // and amounts it used.
  std::vector<WorkingLine> lines;
  // A typed figure: its answer's place among the pass's answers, which F2
  // corrects; none where answers were not kept.
  std::optional<std::size_t> answer;
};

// The working at `index` among those recorded.
ShownWorking shown_working(const Workings& workings, std::uint32_t index, const YearParameters& year);

// A figure's name as a person reads it: "Line 338" for a line of the T1
// ("Line 484 or 485"), any other name as it stands.
std::string line_name(std::string_view name);

}  // namespace quill
