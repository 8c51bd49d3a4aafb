#pragma once
// One figure's working as words and expressions: what the check, the
// --workings lines of quill-replay and the screens that show a working
// read it from.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/workings.h"
#include "workings/figure_catalogue.h"

namespace quill {

struct WrittenBranch {
  std::string words;  // what was tested, or the question a yes or no answered
  bool holds = false;
  std::string test;   // the test as two expressions compared; empty where it compares no figures
};

struct WrittenWorking {
  const FigureWorking* working = nullptr;
  // A typed figure: the question it answered.
  std::string question;
  // A computed one: its rule, its expression and the figures it names
  // (their places, in the order first named; those of the unrounded
  // arithmetic included where the figure was rounded).
  std::string_view rule;
  std::string expression;
  std::vector<std::uint32_t> uses;
  std::vector<WrittenBranch> branches;  // the outermost first
  // Where the figure itself was rounded: how, and the arithmetic before.
  std::optional<WorkingRounding> rounding;
  std::string unrounded;
};

WrittenWorking written_working(const Workings& workings, const FigureWorking& working);

// How a rounding is said: "to the cent".
std::string_view rounding_words(WorkingRounding rounding);

// A caption or a question with one blank between its words: the runs of
// blanks that line up its row on the screen mean nothing once it stands
// on its own.
std::string single_spaced(std::string_view text);

}  // namespace quill
