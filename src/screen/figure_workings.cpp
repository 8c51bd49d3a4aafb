#include "screen/figure_workings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/answers_list.h"
#include "console/paged_list.h"
#include "console/screen_texts.h"
#include "console/unwind.h"
#include "workings/shown_working.h"

namespace quill {
namespace {

constexpr std::string_view kTitle = "HOW THE FIGURES WERE WORKED OUT";
constexpr int kTextColumn = 3;
constexpr int kUsedColumn = 5;      // a figure used, under "Figures used:"
constexpr int kCaptionColumn = 12;  // a figure's caption in the list, after its name
// Where an amount ends: as the amount mask's field does from column 67.
constexpr int kRightEnd = 78;

int right_column(std::string_view text) { return kRightEnd + 1 - static_cast<int>(length_of(text)); }

void print_at(Console& c, int row, int column, std::string_view text) {
  c.locate(row, column);
  c.print_text(text);
}

// --- the list of figures -------------------------------------------------

constexpr std::string_view kFigureHead = "Figure";
constexpr PlacedText kListHeads[] = {{"Line", kTextColumn},
                                     {kFigureHead, kRightEnd + 1 - static_cast<int>(kFigureHead.size())}};
constexpr PagedListLayout kListLayout{
    .title = kTitle,
    .heads = kListHeads,
    .page = 20,  // rows 4 to 23
    .empty = "No figure of this return has been worked out yet.",
    .guide = {"<Up> <Down> <PgUp> <PgDn> <Home> <End>   <Enter> working   <Esc> <F3> back", 4},
    .empty_guide = {"<Esc> <F3> back to the question", kTextColumn},
};

// The figure's name, its caption after it (from column 12, or two blanks
// after a longer name) and the figure ending at column 78.
void draw_listed(Console& c, int row, const ListedFigure& figure) {
  const int amount_at = right_column(figure.shown);
  const int name_length = static_cast<int>(length_of(figure.name));
  print_at(c, row, kTextColumn, cut(figure.name, amount_at - 2 - kTextColumn));
  const int caption_at = std::max(kCaptionColumn, kTextColumn + name_length + 2);
  if (amount_at - 2 > caption_at)
    print_at(c, row, caption_at,
             shortened_caption(figure.caption, static_cast<std::size_t>(amount_at - 2 - caption_at)));
  print_at(c, row, amount_at, figure.shown);
}

// The figure worked out last, where the selection starts: most often the
// one just shown above the question.
std::optional<std::size_t> last_worked_out(const std::vector<ListedFigure>& rows) {
  std::optional<std::size_t> last;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].heading.empty() && (!last || rows[i].working > rows[*last].working)) last = i;
  return last;
}

// --- one figure's working ------------------------------------------------

// A row of a working on the screen: a line, or a piece of one too long
// for a row.
struct WorkingRow {
  std::string text;
  std::string right;
  int column = kTextColumn;
  std::uint32_t opens = kNoIndex;
};

// `text` in pieces of at most `width` characters, broken at blanks where
// there are some.
std::vector<std::string> pieces_of(std::string_view text, int width) {
  std::vector<std::string> pieces;
  const std::u32string all = from_utf8(text);
  std::size_t at = 0;
  while (at < all.size()) {
    std::size_t end = std::min(all.size(), at + static_cast<std::size_t>(width));
    if (end < all.size()) {
      const std::size_t blank = all.rfind(U' ', end);
      if (blank != std::u32string::npos && blank > at) end = blank;
    }
    std::string piece;
    for (std::size_t i = at; i < end; ++i) append_utf8(piece, all[i]);
    pieces.push_back(std::move(piece));
    at = end;
    while (at < all.size() && all[at] == U' ') ++at;
  }
  return pieces;
}

// Each line on rows of its own: a figure used on one row, its words cut to
// fit; any other line broken over as many rows as it needs, its amount on
// the last, the rows after the first two columns in.
std::vector<WorkingRow> rows_of(const ShownWorking& working) {
  std::vector<WorkingRow> rows;
  for (const WorkingLine& line : working.lines) {
    const int column = line.used ? kUsedColumn : kTextColumn;
    // The last column the words may take: two blanks before an amount.
    const int end = line.right.empty() ? kRightEnd : right_column(line.right) - 3;
    const int width = end + 1 - column;
    if (line.opens != kNoIndex) {
      rows.push_back({shortened_caption(line.text, static_cast<std::size_t>(width)), line.right, column, line.opens});
      continue;
    }
    const std::vector<std::string> pieces = pieces_of(line.text, width - 2);
    for (std::size_t i = 0; i < pieces.size(); ++i)
      rows.push_back({pieces[i], i + 1 == pieces.size() ? line.right : std::string(),
                      i == 0 ? column : column + 2, kNoIndex});
  }
  return rows;
}

// The key guide of a working: the keys that do something there.
std::string guide_of(bool moves, bool pages, bool correctable) {
  std::string guide;
  const auto add = [&guide](std::string_view part) {
    if (!guide.empty()) guide += "   ";
    guide += part;
  };
  if (moves) {
    add("<Up> <Down> <PgUp> <PgDn>");
    add("<Enter> working");
  } else if (pages) {
    add("<PgUp> <PgDn> more lines");
  }
  if (correctable) add("<F2> correct this answer");
  add("<Esc> back");
  add("<F3> close");
  return guide;
}

enum class Closed { one_step, to_the_question };

Closed ShowWorking(Session& s, const Workings& workings, std::uint32_t index, const CorrectAnswer& correct) {
  const ShownWorking shown = shown_working(workings, index, s.year);
  const std::vector<WorkingRow> rows = rows_of(shown);
  const bool correctable = shown.answer && correct;
  const bool moves = std::any_of(rows.begin(), rows.end(), [](const WorkingRow& r) { return r.opens != kNoIndex; });

  // The figure over its working, where the list's heads stand.
  const int amount_at = right_column(shown.shown);
  const std::string title = cut(shown.title, amount_at - 2 - kTextColumn);
  const PlacedText heads[] = {{title, kTextColumn}, {shown.shown, amount_at}};
  const std::string guide = guide_of(moves, true, correctable);
  const std::string one_page_guide = guide_of(moves, false, correctable);
  const PagedListLayout layout{
      .title = kTitle,
      .heads = heads,
      .page = 20,
      .empty = {},
      .guide = {guide},
      .one_page_guide = {one_page_guide},
      .position_on_one_page = moves,
  };
  const auto draw = [&rows](Console& c, int screen_row, std::size_t i, int) {
    const WorkingRow& row = rows[i];
    print_at(c, screen_row, row.column, row.text);
    if (!row.right.empty()) print_at(c, screen_row, right_column(row.right), row.right);
  };
  const auto passed_over = [&rows](std::size_t i) { return rows[i].opens == kNoIndex; };
  // The selection on the first figure used, the working read from its top.
  PagedList list(s.console, layout, {rows.size(), draw, {}, passed_over},
                 moves ? PagedList::Mode::selection : PagedList::Mode::pages, std::size_t{0});
  for (;;) {
    const Key key = list.next_key();
    if (key.ch == ascii::esc) return Closed::one_step;
    if (key.is_plain(scan::f3)) return Closed::to_the_question;
    if (key.ch == ascii::enter && list.selected()) {
      if (ShowWorking(s, workings, rows[*list.selected()].opens, correct) == Closed::to_the_question)
        return Closed::to_the_question;
      continue;
    }
    if (key.is_plain(scan::f2) && correctable) correct(*shown.answer);
    s.console.warning_tones();  // a key that does nothing here
  }
}

}  // namespace

void ShowHowFiguresWereWorkedOut(Session& s, const TaxReturn& r, const CorrectAnswer& correct) {
  const std::vector<ListedFigure> rows = listed_figures(r.workings, s.year);
  const auto draw = [&rows](Console& c, int screen_row, std::size_t i, int) { draw_listed(c, screen_row, rows[i]); };
  const auto heading = [&rows](std::size_t i) { return rows[i].heading; };
  PagedList list(s.console, kListLayout, {rows.size(), draw, heading}, PagedList::Mode::selection,
                 last_worked_out(rows));
  for (;;) {
    const Key key = list.next_key();
    if (key.ch == ascii::esc || key.is_plain(scan::f3)) return;
    if (key.ch == ascii::enter && list.selected()) {
      if (ShowWorking(s, r.workings, rows[*list.selected()].working, correct) == Closed::to_the_question) return;
      continue;
    }
    s.console.warning_tones();
  }
}

void OfferWorkingsAtF3(Session& s) {
  s.console.show_workings_with([&s](const AskedQuestion& at, std::string_view typed, std::string_view part) {
    ShowHowFiguresWereWorkedOut(s, s.ret, [&](std::size_t answer) {
      if (!s.console.corrections_taken() || answer >= s.console.answers().answers().size()) return;
      throw CorrectionRequested{answer, at, std::string(typed), std::string(part)};
    });
  });
}

}  // namespace quill
