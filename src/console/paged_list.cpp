/*
 * Shows a list and handles its movement keys, leaving the drawing of ordinary rows to the owner's
 * callback. The constructor asks the callbacks once which rows are headings or passed over, and
 * builds both the selection and the page starts from the answers; the mode decides which of the
 * two is used. next_key then repeats: draw the whole screen, wait for a key, let moved take it,
 * and hand back the first key it refuses.
 */
#include "console/paged_list.h"

#include <cstdint>
#include <utility>

#include "console/screen_texts.h"

namespace quill {
namespace {

// The rows the parts of a list stand on; the empty text starts at column 3.
constexpr int kHeadsRow = 3, kFirstRow = 4, kEmptyRow = 5, kGuideRow = 25;
constexpr int kEmptyColumn = 3;

// The width is counted in characters, not bytes, so that a guide with arrows or accents is centred
// properly: 20 characters on 80 columns would start at column 31.
void print_placed(Console& c, int row, const PlacedText& placed) {
  const int width = static_cast<int>(length_of(placed.text));
  c.locate(row, placed.column != 0 ? placed.column : (Screen::kColumns - width) / 2 + 1);
  print_keys(c, placed.text, colour::grey);
}

std::vector<bool> heading_marks(const ListRows& rows) {
  std::vector<bool> marks;
  if (!rows.heading) return marks;
  marks.reserve(rows.count);
  for (std::size_t i = 0; i < rows.count; ++i) marks.push_back(!rows.heading(i).empty());
  return marks;
}

// The rows the selection cannot rest on: the headings and the owner's
// words.
std::vector<bool> passed_over_marks(const ListRows& rows, std::vector<bool> marks) {
  if (!rows.passed_over) return marks;
  // The marks are empty where the list has no headings, so they are filled out to one a row before
  // being indexed.
  marks.resize(rows.count, false);
  for (std::size_t i = 0; i < rows.count; ++i) marks[i] = marks[i] || rows.passed_over(i);
  return marks;
}

}  // namespace

// The members are made in the order the class declares them, which this relies on: rows_ before
// headings_, and headings_ before selection_ and pages_. The passed-over rows go to the selection
// alone; headings_ stays pure because draw_rows takes it to mean rows the list draws itself.
PagedList::PagedList(Console& console, const PagedListLayout& layout, ListRows rows, Mode mode,
                     std::optional<std::size_t> start)
    : console_(console),
      kept_(console),
      layout_(layout),
      rows_(std::move(rows)),
      mode_(mode),
      headings_(heading_marks(rows_)),
      selection_(rows_.count, layout_.page, passed_over_marks(rows_, headings_), start),
      pages_(page_starts(rows_.count, layout_.page, headings_)) {}

std::optional<std::size_t> PagedList::selected() const {
  if (mode_ != Mode::selection || !selection_.any()) return std::nullopt;
  return selection_.selected();
}

// A list of headings alone is empty to a selection, which has nowhere to rest, but not to a list
// that pages.
bool PagedList::empty() const { return mode_ == Mode::selection ? !selection_.any() : rows_.count == 0; }

const PlacedText& PagedList::guide() const {
  if (empty() && !layout_.empty_guide.text.empty()) return layout_.empty_guide;
  if (rows_.count > layout_.page || layout_.one_page_guide.text.empty()) return layout_.guide;
  return layout_.one_page_guide;
}

// An empty string means no position is shown. A selection is counted among the rows it can rest
// on, so 20 rows under 3 headings read "of 20".
std::string PagedList::position() const {
  if (rows_.count <= layout_.page && !layout_.position_on_one_page) return {};
  if (mode_ == Mode::selection)
    return std::to_string(selection_.ordinal()) + " of " + std::to_string(selection_.choices());
  return "Page " + std::to_string(page_ + 1) + " of " + std::to_string(pages_.size());
}

void PagedList::draw_rows(std::size_t top, std::size_t bottom) {
  Console& c = console_;
  for (std::size_t i = top; i < bottom; ++i) {
    const int row = kFirstRow + static_cast<int>(i - top);
    c.locate(row, 1);
    if (i < headings_.size() && headings_[i]) {
      c.set_colour(colour::light_magenta);
      c.print_text(rows_.heading(i));
    } else {
      // In pages mode selected() is none, which equals no row, so every row comes out grey.
      const bool on = selected() == i;
      const int colour = on ? colour::yellow : colour::grey;
      c.set_colour(colour);
      if (on) c.print_text("►");
      rows_.draw(c, row, i, colour);
    }
    c.set_colour(colour::grey);
  }
}

void PagedList::draw() {
  Console& c = console_;
  c.clear_screen();
  print_title(c, layout_.title);
  if (empty()) {
    c.locate(kEmptyRow, kEmptyColumn);
    c.print_text(layout_.empty);
  } else {
    for (const PlacedText& head : layout_.heads) {
      c.locate(kHeadsRow, head.column);
      c.print_text(head.text);
    }
    if (mode_ == Mode::selection)
      draw_rows(selection_.top(), selection_.bottom());
    else
      draw_rows(pages_[page_], page_ + 1 < pages_.size() ? pages_[page_ + 1] : rows_.count);
    const std::string where = position();
    if (!where.empty()) print_position(c, where);
  }
  print_placed(c, kGuideRow, guide());
  c.set_colour(colour::grey);
  // With a selection the cursor rests on the pointer; a list that only
  // pages leaves it after the key guide.
  if (mode_ != Mode::selection) return;
  // The cursor is placed last, since the printing above has moved it.
  if (empty())
    c.locate(kEmptyRow, kEmptyColumn);
  else
    c.locate(kFirstRow + static_cast<int>(selection_.selected() - selection_.top()), 1);
}

// True means the key belongs to the list, even if nothing moved: PgUp on the first page is
// swallowed here and never reaches the owner.
bool PagedList::moved(const Key& key) {
  if (!key.is_extended()) return false;
  if (mode_ == Mode::pages) {
    if (key.scan == scan::page_down) {
      if (page_ + 1 < pages_.size()) ++page_;
    } else if (key.scan == scan::page_up) {
      if (page_ > 0) --page_;
    } else {
      return false;
    }
    return true;
  }
  using Move = ListSelection::Move;
  static constexpr std::pair<std::uint8_t, Move> kMoves[] = {
      {scan::up, Move::up},           {scan::down, Move::down},     {scan::page_up, Move::page_up},
      {scan::page_down, Move::page_down}, {scan::home, Move::first}, {scan::end, Move::last},
  };
  for (const auto& [scan_code, how] : kMoves) {
    if (key.scan != scan_code) continue;
    selection_.move(how);
    return true;
  }
  return false;
}

Key PagedList::next_key() {
  for (;;) {
    draw();
    const Key key = console_.screen_key();
    if (!moved(key)) return key;
  }
}

}  // namespace quill
