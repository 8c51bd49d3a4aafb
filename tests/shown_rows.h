#pragma once
// Checks of the rows a step showed, each on the last screen that showed it,
// so that a sequence that scrolls past the 25th row is read as the user
// read it.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "harness.h"

namespace quill::testing {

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
