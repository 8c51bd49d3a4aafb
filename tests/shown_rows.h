#pragma once
// Checks of the rows a step showed, each on the last screen that showed it,
// so that a sequence that scrolls past the 25th row is read as the user
// read it; and the screen a given key was read at.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "harness.h"

namespace quill::testing {

using Shots = std::vector<ScriptedTerminal::Snapshot>;

// The place of the first screen read by `key` from `from` on.
inline std::size_t read_by(const Shots& shots, std::string_view key, std::size_t from = 0) {
  for (std::size_t i = from; i < shots.size(); ++i)
    if (shots[i].answer == key) return i;
  ADD_FAILURE() << "no key " << key;
  return shots.size() - 1;
}

// `caption` starts at `caption_column`; from `amount_column` the row shows
// `amount` (an amount field, or what was typed after "$").
struct ShownRow {
  const char* caption;
  int caption_column;
  int amount_column;
  const char* amount;
};

inline void expect_rows(const StepHarness& h, std::span<const ShownRow> rows) {
  for (const ShownRow& row : rows) {
    SCOPED_TRACE(row.caption);
    const Screen* screen = h.seen_showing(row.caption);
    if (screen == nullptr) screen = &h.screen();
    const int at = find_row(*screen, row.caption);
    ASSERT_NE(at, 0);
    EXPECT_EQ(column_of(*screen, at, row.caption), row.caption_column);
    const std::string text = screen->row_text(at);
    EXPECT_EQ(text.substr(static_cast<std::size_t>(row.amount_column - 1),
                          std::string(row.amount).size()),
              row.amount);
  }
}

}  // namespace quill::testing
