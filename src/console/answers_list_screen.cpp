// The answers list as the screen shows it: the title, the column heads,
// a screen of rows with the selected one in yellow behind a pointer (where
// the cursor rests), where the selection stands among them, and the key
// guide on the last row.

#include <algorithm>
#include <string>
#include <string_view>

#include "console/answers_list.h"
#include "console/console.h"
#include "console/screen_texts.h"
#include "console/unwind.h"

namespace quill {
namespace {

constexpr std::string_view kTitle = "ANSWERS GIVEN TO THIS RETURN";
constexpr std::string_view kNoAnswers = "No answers have been given to this return yet.";
constexpr std::string_view kGuide = "<Up> <Down> <PgUp> <PgDn> <Home> <End>   <Enter> correct   <Esc> <F2> back";
constexpr std::string_view kEmptyGuide = "<Esc> <F2> back to the question";

constexpr int kFirstRow = 4;  // rows 4 to 23 hold the answers
constexpr std::size_t kPage = 20;
constexpr int kGuideRow = 25;
constexpr int kCaptionColumn = 3;
constexpr int kAnswerColumn = 62;
// An answer too long for its column (a menu line's words, a long name)
// starts further left, never left of this; the caption gives way to it.
constexpr int kLongAnswerColumn = 30;

void draw_row(Console& c, int screen_row, const ListedAnswer& row, bool selected) {
  const int colour = selected ? colour::yellow : colour::grey;
  const std::string answer = answer_text(row);
  const int length = static_cast<int>(length_of(answer));
  const int answer_column =
      std::max(std::min(kAnswerColumn, Screen::kColumns + 1 - length), kLongAnswerColumn);

  c.locate(screen_row, 1);
  c.set_colour(colour);
  if (selected) c.print_text("►");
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
  c.set_colour(colour::grey);
}

void draw_list(Console& c, const std::vector<ListedAnswer>& rows, const AnswersListView& view) {
  c.clear_screen();
  print_title(c, kTitle);
  if (rows.empty()) {
    c.locate(kFirstRow + 1, kCaptionColumn);
    c.print_text(kNoAnswers);
    c.locate(kGuideRow, kCaptionColumn);
    print_keys(c, kEmptyGuide, colour::grey);
    c.locate(kFirstRow + 1, kCaptionColumn);
    return;
  }
  c.locate(3, kCaptionColumn);
  c.print_text("Question");
  c.locate(3, kAnswerColumn);
  c.print_text("Answer");
  for (std::size_t i = view.top(); i < view.bottom(); ++i)
    draw_row(c, kFirstRow + static_cast<int>(i - view.top()), rows[i], i == view.selected());
  const std::string position = std::to_string(view.selected() + 1) + " of " + std::to_string(rows.size());
  print_position(c, position);
  c.locate(kGuideRow, 4);
  print_keys(c, kGuide, colour::grey);
  c.set_colour(colour::grey);
  // The cursor rests on the pointer.
  c.locate(kFirstRow + static_cast<int>(view.selected() - view.top()), 1);
}

bool closes_list(const Key& key) {
  return key.ch == ascii::esc || (key.is_extended() && key.scan == scan::f2);
}

}  // namespace

void Console::show_answers_list(const std::vector<Answer>& answers, std::size_t first, const AskedQuestion& at,
                                std::string_view typed) {
  const Screen question = screen_;
  const int question_colour = colour_;
  const std::vector<ListedAnswer> rows = listed_answers(answers, first);
  AnswersListView view(rows.size(), kPage);
  for (;;) {
    draw_list(*this, rows, view);
    const Key key = next_event().key;
    if (closes_list(key)) break;
    if (key.ch == ascii::enter) {
      if (!rows.empty() && corrections_taken_)
        throw CorrectionRequested{rows[view.selected()].index, at, std::string(typed)};
      // Nothing to correct here: the two-tone warning.
      sound(1000, 1);
      sound(500, 1);
      continue;
    }
    if (!key.is_extended()) continue;
    using Move = AnswersListView::Move;
    switch (key.scan) {
      case scan::up: view.move(Move::up); break;
      case scan::down: view.move(Move::down); break;
      case scan::page_up: view.move(Move::page_up); break;
      case scan::page_down: view.move(Move::page_down); break;
      case scan::home: view.move(Move::first); break;
      case scan::end: view.move(Move::last); break;
      default: break;
    }
  }
  screen_ = question;
  colour_ = question_colour;
}

}  // namespace quill
