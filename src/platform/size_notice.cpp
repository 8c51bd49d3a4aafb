/*
 * Words the notice for a small terminal; its literal 80 and 25 must change with Screen::kColumns
 * and Screen::kRows.
 */
#include "platform/size_notice.h"

namespace quill {

std::vector<std::string> too_small_notice(TerminalSize size) {
  return {
      "QUILL needs a terminal of at least 80 columns and 25 rows",
      "This one has " + std::to_string(size.columns) + " columns and " + std::to_string(size.rows) +
          " rows",
      "Make the window larger to go on",
  };
}

}  // namespace quill
