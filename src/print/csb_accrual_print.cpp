/*
 * Prints a one-page form with two charts of bond series, uncashed above cashed, and a total below
 * them. The charts are data: kSeries picks an entry of the return, a cell table picks fields of
 * that entry and their masks, and chart_rows joins the two through member pointers. Amounts are
 * read from s.ret and none is calculated here, so the bond figures must be filled in before the
 * call.
 */
#include "print/csb_accrual_print.h"

#include <string>

#include "print/print_rows.h"

namespace quill {
namespace {

using namespace items;

const std::string kRule(79, '_');

constexpr PrintRow kTitle[] = {
    {col(20), text("ANNUAL ACCRUAL FORM FOR COMPOUND INTEREST")},
    {col(27), text("CANADA SAVINGS BONDS (CSB)")},
    PrintRow::blank(2),
    {text("CHART 1 - Uncashed bonds")},
    {text(" (A)          (B)       (C)          (D)              (E)               (F)")},
    {},
    {text("SERIES        FACE     DIVIDED     INTEREST          CHANGE            REPORT")},
    {text("& YEAR       VALUE     BY 100       IN 1992          METHOD           IN 1992")},
};

constexpr PrintRow kChart2Head[] = {
    {text("CHART 2 - Cashed bonds")},
    {text(" (A)          (B)     (C)         (D)         (E)         (F)           (G)")},
    {},
    {text("SERIES        FACE   DIVIDED     PRIOR        T600       TOTAL         REPORT")},
    {text("& YEAR       VALUE   BY 100     INTEREST      SLIP      INTEREST      IN 1992")},
};

// A series of the charts and the label of its row.
struct SeriesRow {
  std::string_view label;
  CsbSeriesEntry SavingsBonds::*entry;
};
constexpr SeriesRow kSeries[] = {
    {"S44-89", &SavingsBonds::csb_s44}, {"S43-88", &SavingsBonds::csb_s43}, {"S42-87", &SavingsBonds::csb_s42},
    {"S41-86", &SavingsBonds::csb_s41}, {"S40-85", &SavingsBonds::csb_s40},
};
// Used as the length of a prefix of kSeries, so S40 must stay the last row there. Reordering the
// series would change which one chart 1 leaves out.
constexpr std::size_t kUncashedSeries = 4;  // S40 has matured: no uncashed bonds

// A cell of a chart row: its column, the entry's field and the mask.
struct Cell {
  int column;
  double CsbSeriesEntry::*field;
  // Cells that name no mask get the narrow amount mask; the two hundreds cells name the
  // three-digit one.
  AmountMask AmountMasks::*mask = &AmountMasks::mask_amount_narrow;
};
constexpr Cell kUncashedCells[] = {
    {9, &CsbSeriesEntry::uncashed_face_value},
    {25, &CsbSeriesEntry::uncashed_hundreds, &AmountMasks::mask_three_digits},
    {33, &CsbSeriesEntry::accrual_rate},
    {49, &CsbSeriesEntry::change_method_rate},
    {69, &CsbSeriesEntry::uncashed_interest},
};
constexpr Cell kCashedCells[] = {
    {9, &CsbSeriesEntry::cashed_face_value},
    {23, &CsbSeriesEntry::cashed_hundreds, &AmountMasks::mask_three_digits},
    {30, &CsbSeriesEntry::prior_interest_rate},
    {42, &CsbSeriesEntry::t600_amount},
    {54, &CsbSeriesEntry::prior_interest_total},
    {69, &CsbSeriesEntry::cashed_interest},
};

// The rule under a chart's heading, an empty line, then one row a series.
void chart_rows(const Session& s, LineBuilder& out, std::span<const SeriesRow> series, std::span<const Cell> cells) {
  out.text(kRule).end_line();
  out.end_line();
  for (const SeriesRow& row : series) {
    const CsbSeriesEntry& entry = s.ret.*row.entry;
    out.text(row.label);
    // Both member pointers are resolved here: for S43-88 and the first uncashed cell this prints
    // s.ret.csb_s43.uncashed_face_value at column 9.
    for (const Cell& cell : cells) out.column(cell.column).amount(entry.*cell.field, s.year.*cell.mask);
    out.end_line();
  }
}

}  // namespace

void CsbAccrualPrint(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING CANADA SAVINGS BONDS INFORMATION", 20);
  print_rows(s, out, kTitle);
  chart_rows(s, out, std::span(kSeries).first(kUncashedSeries), kUncashedCells);
  out.empty_lines(4);
  print_rows(s, out, kChart2Head);
  chart_rows(s, out, kSeries, kCashedCells);
  out.empty_lines(4);
  // The total is a field of the return, not a sum of the rows above, so it agrees with them only
  // if both come from the same calculation.
  out.column(62).text("Total").column(69).amount(s.ret.csb_compound_interest, s.year.mask_amount_narrow).end_line();
  out.form_feed();
}

}  // namespace quill
