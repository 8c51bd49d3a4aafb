// What a correction changed as the screen shows it: the title, the column
// heads, a page of rows, where the page stands among them, and the key
// guide on the last row. PgUp and PgDn turn the pages; any other key puts
// the question back as it stood.

#include <string>
#include <string_view>

#include "console/answers_list.h"
#include "console/console.h"
#include "console/screen_texts.h"

namespace quill {
namespace {

constexpr std::string_view kTitle = "WHAT THE CORRECTION CHANGED";
constexpr std::string_view kNothing = "Nothing changed";
constexpr std::string_view kOnePageGuide = "[ Press any key to continue ]";
constexpr std::string_view kPagesGuide = "<PgUp> <PgDn> more lines     [ Press any other key to continue ]";

constexpr int kFirstRow = 4;  // rows 4 to 22 hold the lines
constexpr std::size_t kPage = 19;
constexpr int kGuideRow = 25;
constexpr int kCaptionColumn = 3;
// The two figures in the amount mask, twelve characters each; the heads
// stand over their right ends.
constexpr int kBeforeColumn = 52;
constexpr int kAfterColumn = 67;
constexpr int kMaskWidth = 12;
constexpr std::string_view kBeforeHead = "Before";
constexpr std::string_view kAfterHead = "After";

int head_column(int amount_column, std::string_view head) {
  return amount_column + kMaskWidth - static_cast<int>(head.size());
}

void draw_page(Console& c, const std::vector<ChangedFigure>& rows, std::size_t top) {
  c.clear_screen();
  print_title(c, kTitle);
  const std::size_t pages = (rows.size() + kPage - 1) / kPage;
  if (rows.empty()) {
    c.locate(kFirstRow + 1, kCaptionColumn);
    c.print_text(kNothing);
  } else {
    c.locate(3, head_column(kBeforeColumn, kBeforeHead));
    c.print_text(kBeforeHead);
    c.locate(3, head_column(kAfterColumn, kAfterHead));
    c.print_text(kAfterHead);
    for (std::size_t i = top; i < rows.size() && i < top + kPage; ++i) {
      const int row = kFirstRow + static_cast<int>(i - top);
      c.locate(row, kCaptionColumn);
      // A caption too long for its column keeps its line number whole.
      const int width = (rows[i].before.empty() ? Screen::kColumns : kBeforeColumn - 1) - kCaptionColumn;
      c.print_text(shortened_caption(rows[i].caption, static_cast<std::size_t>(width)));
      if (rows[i].before.empty()) continue;
      c.locate(row, kBeforeColumn);
      c.print_text(rows[i].before);
      c.locate(row, kAfterColumn);
      c.print_text(rows[i].after);
    }
  }
  if (pages > 1) {
    const std::string position = "Page " + std::to_string(top / kPage + 1) + " of " + std::to_string(pages);
    print_position(c, position);
  }
  const std::string_view guide = pages > 1 ? kPagesGuide : kOnePageGuide;
  c.locate(kGuideRow, (Screen::kColumns - static_cast<int>(guide.size())) / 2 + 1);
  print_keys(c, guide, colour::grey);
  c.set_colour(colour::grey);
}

}  // namespace

void Console::show_what_changed(const std::vector<ChangedFigure>& rows) {
  const Screen question = screen_;
  const int question_colour = colour_;
  const std::size_t last_top = rows.empty() ? 0 : (rows.size() - 1) / kPage * kPage;
  std::size_t top = 0;
  for (;;) {
    draw_page(*this, rows, top);
    const Key key = next_event().key;
    if (key.is_extended() && key.scan == scan::page_down) {
      if (top < last_top) top += kPage;
    } else if (key.is_extended() && key.scan == scan::page_up) {
      if (top > 0) top -= kPage;
    } else {
      break;
    }
  }
  screen_ = question;
  colour_ = question_colour;
}

}  // namespace quill
