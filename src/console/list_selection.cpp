/*
 * Works out, in row numbers alone, which row is selected and which rows are on screen; nothing is
 * drawn here. The constructor and move each pick a selection and a likely top row, then end in
 * keep_selection_shown, which scrolls until the selection is in view. page_starts stands apart and
 * cuts a list without a selection into pages.
 */
#include "console/list_selection.h"

#include <utility>

namespace quill {

ListSelection::ListSelection(std::size_t rows, std::size_t page, std::vector<bool> headings,
                             std::optional<std::size_t> start)
    : rows_(rows), page_(page == 0 ? 1 : page), headings_(std::move(headings)) {
  const std::optional<std::size_t> last = rows_ > 0 ? choice_before(rows_ - 1) : std::nullopt;
  any_ = last.has_value();
  if (!any_) return;
  selected_ = *last;
  top_ = last_top();
  if (start && *start < rows_) {
    selected_ = choice_from(*start).value_or(*last);
    // The screen from `start` itself where the selection is further down:
    // the headings above it are read first.
    const std::size_t lead = selected_ > 0 && heading(selected_ - 1) ? selected_ - 1 : selected_;
    top_ = std::min({*start, lead, last_top()});
  }
  keep_selection_shown();
}

std::optional<std::size_t> ListSelection::choice_from(std::size_t i) const {
  for (; i < rows_; ++i)
    if (!heading(i)) return i;
  return std::nullopt;
}

std::optional<std::size_t> ListSelection::choice_before(std::size_t i) const {
  // Raised by one first because the test lowers `i` before the body: from 2 it visits 2, 1 and 0,
  // then stops.
  for (++i; i-- > 0;)
    if (!heading(i)) return i;
  return std::nullopt;
}

void ListSelection::keep_selection_shown() {
  // The heading of a group stays in sight with the group's first row.
  const std::size_t lead = page_ > 1 && selected_ > 0 && heading(selected_ - 1) ? selected_ - 1 : selected_;
  if (lead < top_) top_ = lead;
  // The selection becomes the bottom row: with a page of 20, row 25 selected from top 0 gives top
  // 6.
  if (selected_ >= top_ + page_) top_ = selected_ + 1 - page_;
}

bool ListSelection::move(Move how) {
  // With no row to select, `land` would read an empty optional, and on an empty list `last` would
  // wrap round.
  if (!any_) return false;
  const std::size_t was_selected = selected_;
  const std::size_t was_top = top_;
  const std::size_t last = rows_ - 1;
  // Landed on a heading: the row under it, else the nearest one above.
  const auto land = [this](std::size_t at) { return choice_from(at).value_or(*choice_before(at)); };
  switch (how) {
    case Move::up:
      if (selected_ > 0) selected_ = choice_before(selected_ - 1).value_or(selected_);
      break;
    case Move::down:
      selected_ = choice_from(selected_ + 1).value_or(selected_);
      break;
    case Move::page_up:
      // A screen back: the rows above come into view, the selection
      // keeps its place on the screen.
      selected_ = land(selected_ > page_ ? selected_ - page_ : 0);
      top_ = top_ > page_ ? top_ - page_ : 0;
      break;
    case Move::page_down:
      // Of 30 rows by 20, row 5 at top 0 goes to row 25 with top 10, not 20, so the last screen
      // stays full.
      selected_ = land(std::min(selected_ + page_, last));
      top_ = std::min(top_ + page_, last_top());
      break;
    case Move::first:
      selected_ = land(0);
      top_ = 0;
      break;
    case Move::last:
      selected_ = *choice_before(last);
      top_ = last_top();
      break;
  }
  keep_selection_shown();
  return selected_ != was_selected || top_ != was_top;
}

std::size_t ListSelection::ordinal() const {
  std::size_t above = 0;
  for (std::size_t i = 0; i < selected_; ++i) above += heading(i) ? 0 : 1;
  return above + 1;
}

std::size_t ListSelection::choices() const {
  std::size_t headings = 0;
  for (std::size_t i = 0; i < rows_; ++i) headings += heading(i) ? 1 : 0;
  return rows_ - headings;
}

std::vector<std::size_t> page_starts(std::size_t rows, std::size_t page, const std::vector<bool>& headings) {
  if (page == 0) page = 1;
  const auto heading = [&headings](std::size_t i) { return i < headings.size() && headings[i]; };
  std::vector<std::size_t> starts{0};
  for (std::size_t top = 0; top + page < rows;) {
    // 25 rows by 10 with a heading at row 9 give starts 0, 9 and 19. Where a page holds headings
    // alone, `next` stops at top + 1, so the loop still moves on.
    std::size_t next = top + page;
    while (next - 1 > top && heading(next - 1)) --next;
    starts.push_back(next);
    top = next;
  }
  return starts;
}

}  // namespace quill
