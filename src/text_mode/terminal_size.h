#pragma once
// The size of the terminal the screen is shown on, in character cells:
// what a terminal reports and a key script's <Resize> sets. The 80x25
// screen fits one at least that large.

#include "text_mode/screen.h"

namespace quill {

struct TerminalSize {
  int columns = Screen::kColumns;
  int rows = Screen::kRows;
  bool fits_screen() const { return columns >= Screen::kColumns && rows >= Screen::kRows; }
  bool operator==(const TerminalSize&) const = default;
};

}  // namespace quill
