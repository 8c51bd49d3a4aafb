#pragma once
// The answers list: every answer the return has been given so far, one row
// each, the question's caption and the answer, the last one selected. F2 at
// a question of either interview opens it over the question, Esc or F2
// closes it again, and Enter asks for the selected answer to be corrected.
//
// Its rows are pure pieces here; the console shows them as a paged list
// with a selection (Console::show_answers_list).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/answer_recorder.h"
#include "console/list_selection.h"

namespace quill {

// One row of the list.
struct ListedAnswer {
  enum class Shown { typed, yes, no, choice, key };
  std::size_t index = 0;  // the answer's place among the answers
  std::string caption;    // the question as the screen showed it
  Shown shown = Shown::typed;
  // The typed line, the chosen menu line's words or the key; empty for
  // Yes and No.
  std::string text;
  char32_t letter = 0;  // the letter of a menu choice
};

// The rows for `answers` from the one at `first` on. Press-any-key prompts
// answer nothing and have no row. A key is Yes or No at a question asking
// for one (only Y is yes, as every such question reads it), a menu letter
// with its words where it chose a menu line, else the key itself.
std::vector<ListedAnswer> listed_answers(const std::vector<Answer>& answers, std::size_t first = 0);

// The answer as the list writes it, for a row that is not a menu choice.
std::string answer_text(const ListedAnswer& row);

// A caption shortened to `width` characters for the Question column: as it
// stands when it fits, else with its runs of blanks made one. Still too
// long, a caption that ends in a line number ("(line 513)") keeps it whole
// at its end, the rest of its parenthesis ("(line 120 on page 1 of return
// ...)") dropped before any word in front of it; any other loses its
// closing full stop or question mark, then words from its middle, shown
// as "...", so that what tells it from its like at its end stays ("Was
// spouse's NET income (from line 236 ...) over $538.00"). No row ends on a
// word that leaves it hanging ("claiming that") or inside a parenthesis.
std::string shortened_caption(std::string_view caption, std::size_t width);

// The list's selection, as every paged list keeps one.
using AnswersListView = ListSelection;

}  // namespace quill
