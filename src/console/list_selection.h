#pragma once
// The moves of a paged list, pure: which row a selection rests on and
// which rows the screen shows, and where the pages of a list that only
// pages start. Headings (a group's name) are rows too, never selected.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace quill {

// Which row is selected and which rows the screen shows: `page` rows from
// `top`. The selection never rests on a heading, and always stays on the
// screen with the heading right above it, where there is one.
class ListSelection {
 public:
  enum class Move { up, down, page_up, page_down, first, last };

  // `headings` marks the headings among `rows` rows (empty: none). The
  // selection at `start` (a heading: the first row after it), the screen
  // from `start` or from the last screenful; with no start, the last row
  // at the foot of the screen.
  ListSelection(std::size_t rows, std::size_t page, std::vector<bool> headings = {},
                std::optional<std::size_t> start = std::nullopt);

  // False when the move changed nothing (Up on the first row).
  bool move(Move how);

  // A row the selection can rest on: the list has one that is no heading.
  bool any() const { return any_; }
  std::size_t rows() const { return rows_; }
  std::size_t selected() const { return selected_; }
  std::size_t top() const { return top_; }
  // One past the last row shown.
  std::size_t bottom() const { return std::min(top_ + page_, rows_); }
  // Where the selection stands among the rows it can rest on (from 1), and
  // how many there are.
  std::size_t ordinal() const;
  std::size_t choices() const;

 private:
  bool heading(std::size_t i) const { return i < headings_.size() && headings_[i]; }
  // The nearest row that is no heading at or after `i`, or at or before it.
  std::optional<std::size_t> choice_from(std::size_t i) const;
  std::optional<std::size_t> choice_before(std::size_t i) const;
  std::size_t last_top() const { return rows_ > page_ ? rows_ - page_ : 0; }
  void keep_selection_shown();

  std::size_t rows_;
  std::size_t page_;
  std::vector<bool> headings_;
  bool any_ = false;
  std::size_t selected_ = 0;
  std::size_t top_ = 0;
};

// Where each page of a list that only pages starts: `page` rows a page,
// but a heading that would end one, with rows after it, starts the next.
std::vector<std::size_t> page_starts(std::size_t rows, std::size_t page, const std::vector<bool>& headings = {});

}  // namespace quill
