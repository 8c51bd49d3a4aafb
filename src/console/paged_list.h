#pragma once
// The paged list the console's own screens are shown as (the answers list,
// what a correction changed): its title on row 1, column heads on row 3, a
// page of rows from row 4 down, where the rows shown stand among all of
// them on row 24 and the key guide on row 25.
//
// Its rows are of two kinds: the owner's, each drawn by the screen that
// owns it, and headings (a group's name, "Schedule 1"), drawn by the list
// in the schedule titles' colour from column 1. Some of the owner's rows
// may be words that go with the rows around them, never selected. A list
// either keeps a selection (the ► at column 1 in yellow, the row yellow,
// the cursor on the pointer; Up, Down, PgUp, PgDn, Home and End move it,
// passing over the headings and the owner's words) or only pages (PgUp and PgDn turn the pages, and a page
// never ends on a heading while rows follow it). Every other key goes back
// to the owner with the row selected, so each screen decides what Enter,
// Esc or any other key does.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/list_selection.h"
#include "text_mode/key.h"

namespace quill {

// A text on a row from `column`; column 0 centres it.
struct PlacedText {
  std::string_view text;
  int column = 0;
};

// What a list shows around its rows. Its texts are viewed, not copied:
// they stand as long as the list.
struct PagedListLayout {
  std::string_view title;
  std::span<const PlacedText> heads;  // on row 3, over the rows (none with no rows)
  std::size_t page = 20;              // the rows a page holds, from row 4 down
  std::string_view empty;             // on row 5 from column 3, when there are no rows
  PlacedText guide;                   // the key guide on row 25
  PlacedText one_page_guide = {};     // when every row fits on one page; no text: `guide`
  PlacedText empty_guide = {};        // with no rows; no text: `one_page_guide`
  bool position_on_one_page = true;   // "n of m" or "Page 1 of 1" where every row fits
};

// The rows of a list.
struct ListRows {
  std::size_t count = 0;
  // Draws the owner's row `i` on `screen_row` in `colour` (yellow where the
  // selection rests), from column 3 on: the list has drawn the pointer.
  std::function<void(Console& c, int screen_row, std::size_t i, int colour)> draw;
  // The group's name where row `i` is a heading, empty for one of the
  // owner's rows; none where a list has no headings.
  std::function<std::string_view(std::size_t i)> heading = {};
  // True where the owner's row `i` is words the selection passes over,
  // drawn in grey like any row it does not rest on; none where every one
  // of the owner's rows can be selected.
  std::function<bool(std::size_t i)> passed_over = {};
};

// A paged list over the question: made, it keeps the screen, the cursor
// and the colour, and puts them back when it goes (Console::KeptScreen).
class PagedList {
 public:
  enum class Mode { selection, pages };

  PagedList(Console& console, const PagedListLayout& layout, ListRows rows, Mode mode,
            std::optional<std::size_t> start = std::nullopt);

  // Shows the list and takes keys, moving the selection or turning the
  // pages, until a key that does neither, which it returns.
  Key next_key();

  // The row the selection rests on; none when the list only pages or has
  // no row to select.
  std::optional<std::size_t> selected() const;

 private:
  bool empty() const;
  void draw();
  void draw_rows(std::size_t top, std::size_t bottom);
  std::string position() const;
  const PlacedText& guide() const;
  bool moved(const Key& key);

  Console& console_;
  Console::KeptScreen kept_;
  PagedListLayout layout_;
  ListRows rows_;
  Mode mode_;
  std::vector<bool> headings_;
  ListSelection selection_;  // over the rows that are neither headings nor passed over
  std::vector<std::size_t> pages_;  // where each page starts, for a list that only pages
  std::size_t page_ = 0;            // the page shown
};

}  // namespace quill
