// What a correction changed as the screen shows it: a paged list that
// only pages, each row a line's caption with its figure before and after.
// PgUp and PgDn turn the pages, F3 shows how the figures now stand were
// worked out; any other key puts the question back as it stood.

#include <string>
#include <string_view>

#include "console/answers_list.h"
#include "console/console.h"
#include "console/paged_list.h"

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

void draw_row(Console& c, int screen_row, const ChangedFigure& row) {
  c.locate(screen_row, kCaptionColumn);
  // A caption too long for its column keeps its line number whole.
  const int width = (row.before.empty() ? Screen::kColumns : kBeforeColumn - 1) - kCaptionColumn;
  c.print_text(shortened_caption(row.caption, static_cast<std::size_t>(width)));
  if (row.before.empty()) return;
  c.locate(screen_row, kBeforeColumn);
  c.print_text(row.before);
  c.locate(screen_row, kAfterColumn);
  c.print_text(row.after);
}

}  // namespace

void Console::show_what_changed(const std::vector<ChangedFigure>& rows) {
  const auto draw = [&rows](Console& c, int screen_row, std::size_t i, int) { draw_row(c, screen_row, rows[i]); };
  PagedList list(*this, kLayout, {rows.size(), draw}, PagedList::Mode::pages);
  for (;;) {
    const Key key = list.next_key();
    if (!show_workings_ || !key.is_plain(scan::f3)) return;
    show_workings_(back_at_, back_typed_, asking_for_);
  }
}

}  // namespace quill
