// What a correction shows under a single-key question it hands back to the
// person (the corrected one, or a later one about a fact it changed): the
// answer given before, a Y or N as the question reads it, a menu's letter
// with the words of its line as the answers list shows them.

#include <algorithm>
#include <string>
#include <string_view>

#include "console/answers_list.h"
#include "console/console.h"
#include "console/screen_texts.h"

namespace quill {
namespace {

constexpr std::string_view kAnsweredBefore = "Answered before: ";

}  // namespace

void Console::show_answered_before(const Answer& before) {
  const std::vector<ListedAnswer> rows = listed_answers({before});
  if (rows.empty()) return;  // a press-any-key prompt answers nothing
  const ListedAnswer& row = rows.front();
  // Under the question, from its first column: on the cursor's row when it
  // is empty (a Y or N question has ended its line), else on the next, the
  // screen scrolling at its foot.
  const bool on_cursor_row = row_is_blank(screen_, screen_.row());
  int question_row = screen_.row();
  while (question_row > 1 && row_is_blank(screen_, question_row)) --question_row;
  const int column = std::max(first_column(screen_, question_row), 1);
  if (!on_cursor_row) screen_.new_line();
  screen_.move_to(screen_.row(), column);
  const int colour = colour_;
  set_colour(colour::grey);
  const int room = Screen::kColumns + 1 - column - static_cast<int>(kAnsweredBefore.size());
  print_text(kAnsweredBefore);
  switch (row.shown) {
    case ListedAnswer::Shown::yes:
      print_text("Y");
      break;
    case ListedAnswer::Shown::no:
      print_text("N");
      break;
    case ListedAnswer::Shown::choice:
      // "<", the letter in yellow, then the words, as the menu showed them.
      print_keys(*this, cut(answer_text(row), room), colour::grey);
      break;
    case ListedAnswer::Shown::typed:
    case ListedAnswer::Shown::key:
      print_text(cut(answer_text(row), room));
      break;
  }
  colour_ = colour;
}

}  // namespace quill
