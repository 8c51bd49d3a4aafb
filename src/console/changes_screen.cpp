// What a correction changed as the screen shows it: a paged list that
// only pages, each row a line's caption with its figure before and after,
// under the heading of the form it stands on. PgUp and PgDn turn the
// pages, F3 shows how the figures now stand were worked out; any other key
// puts the question back as it stood.

#include <algorithm>
#include <string>
#include <string_view>

#include "console/answers_list.h"
#include "console/console.h"
#include "console/paged_list.h"
#include "console/screen_texts.h"

namespace quill {
namespace {

constexpr int kCaptionColumn = 3;
// The two figures in the amount mask, twelve characters each; the heads
// stand over their right ends.
constexpr int kBeforeColumn = 52;
constexpr int kAfterColumn = 67;
constexpr int kMaskWidth = 12;

constexpr PlacedText head_over(int amount_column, std::string_view head) {
  return {head, amount_column + kMaskWidth - static_cast<int>(head.size())};
}

constexpr PlacedText kHeads[] = {head_over(kBeforeColumn, "Before"), head_over(kAfterColumn, "After")};
constexpr PagedListLayout kLayout{
    .title = "WHAT THE CORRECTION CHANGED",
    .heads = kHeads,
    .page = 19,  // rows 4 to 22
    .empty = "Nothing changed",
    .guide = {"<PgUp> <PgDn> more lines     [ Press any other key to continue ]"},
    .one_page_guide = {"[ Press any key to continue ]"},
    .position_on_one_page = false,
};

// A figure at the right of its column, as the amount mask stands it.
void print_figure(Console& c, int screen_row, int column, std::string_view figure) {
  const int length = static_cast<int>(length_of(figure));
  c.locate(screen_row, column + std::max(kMaskWidth - length, 0));
  c.print_text(figure);
}

void draw_row(Console& c, int screen_row, const ChangedFigure& row) {
  c.locate(screen_row, kCaptionColumn);
  // A caption too long for its column is shortened as the answers list
  // shortens one.
  const int width = (row.before.empty() ? Screen::kColumns : kBeforeColumn - 1) - kCaptionColumn;
  c.print_text(shortened_caption(row.caption, static_cast<std::size_t>(width)));
  if (row.before.empty()) return;
  print_figure(c, screen_row, kBeforeColumn, row.before);
  print_figure(c, screen_row, kAfterColumn, row.after);
}

}  // namespace

void Console::show_what_changed(const std::vector<ChangedFigure>& rows) {
  const auto draw = [&rows](Console& c, int screen_row, std::size_t i, int) { draw_row(c, screen_row, rows[i]); };
  const auto heading = [&rows](std::size_t i) {
    return rows[i].heading ? std::string_view(rows[i].caption) : std::string_view();
  };
  PagedList list(*this, kLayout, {rows.size(), draw, heading}, PagedList::Mode::pages);
  for (;;) {
    const Key key = list.next_key();
    if (!show_workings_ || !key.is_plain(scan::f3)) return;
    show_workings_(back_at_, back_typed_, asking_for_);
  }
}

}  // namespace quill
