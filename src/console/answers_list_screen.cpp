// The answers list as the screen shows it: a paged list with a selection,
// each row the question's caption and, in its column, the answer.

#include <algorithm>
#include <string>
#include <string_view>

#include "console/answers_list.h"
#include "console/console.h"
#include "console/paged_list.h"
#include "console/screen_texts.h"
#include "console/unwind.h"

namespace quill {
namespace {

constexpr int kCaptionColumn = 3;
constexpr int kAnswerColumn = 62;
// An answer too long for its column (a menu line's words, a long name)
// starts further left, never left of this; the caption gives way to it.
constexpr int kLongAnswerColumn = 30;

constexpr PlacedText kHeads[] = {{"Question", kCaptionColumn}, {"Answer", kAnswerColumn}};
constexpr PagedListLayout kLayout{
    .title = "ANSWERS GIVEN TO THIS RETURN",
    .heads = kHeads,
    .page = 20,  // rows 4 to 23
    .empty = "No answers have been given to this return yet.",
    .guide = {"<Up> <Down> <PgUp> <PgDn> <Home> <End>   <Enter> correct   <Esc> <F2> back", 4},
    .empty_guide = {"<Esc> <F2> back to the question", kCaptionColumn},
};

void draw_row(Console& c, int screen_row, const ListedAnswer& row, int colour) {
  const std::string answer = answer_text(row);
  const int length = static_cast<int>(length_of(answer));
  const int answer_column =
      std::max(std::min(kAnswerColumn, Screen::kColumns + 1 - length), kLongAnswerColumn);

  c.locate(screen_row, kCaptionColumn);
  // Two blanks at least between the question and its answer.
  c.print_text(shortened_caption(row.caption, static_cast<std::size_t>(answer_column - 2 - kCaptionColumn)));
  c.locate(screen_row, answer_column);
  const std::string shown = cut(answer, Screen::kColumns + 1 - answer_column);
  if (row.shown == ListedAnswer::Shown::choice) {
    // "<", the letter in yellow, then the words, as the menu showed them.
    print_keys(c, shown, colour);
  } else {
    c.print_text(shown);
  }
}

bool closes_list(const Key& key) {
  return key.ch == ascii::esc || (key.is_extended() && key.scan == scan::f2);
}

}  // namespace

void Console::show_answers_list(const std::vector<Answer>& answers, std::size_t first, const AskedQuestion& at,
                                std::string_view typed) {
  const std::vector<ListedAnswer> rows = listed_answers(answers, first);
  const auto draw = [&rows](Console& c, int screen_row, std::size_t i, int colour) {
    draw_row(c, screen_row, rows[i], colour);
  };
  PagedList list(*this, kLayout, {rows.size(), draw}, PagedList::Mode::selection);
  for (;;) {
    const Key key = list.next_key();
    if (closes_list(key)) return;
    if (key.ch != ascii::enter) continue;
    if (list.selected() && corrections_taken_)
      throw CorrectionRequested{rows[*list.selected()].index, at, std::string(typed), asking_for_};
    // Nothing to correct here: the two-tone warning.
    sound(1000, 1);
    sound(500, 1);
  }
}

}  // namespace quill
