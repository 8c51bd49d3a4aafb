/*
 * Turns tables of rows into printed lines: print_rows walks the rows, and print_item looks up each
 * item's value in the session's return or year parameters and sends it to the line builder. Only
 * progress_line writes to the screen.
 */
#include "print/print_rows.h"

#include "screen/dialogue.h"

namespace quill {

void print_item(const Session& s, LineBuilder& out, const PrintItem& item) {
  switch (item.kind) {
    case PrintItem::Kind::none:
      break;
    case PrintItem::Kind::text:
      out.text(item.text);
      break;
    case PrintItem::Kind::caption:
      out.text(s.year.*item.caption);
      break;
    case PrintItem::Kind::column:
      out.column(item.column);
      break;
    case PrintItem::Kind::amount:
      out.amount(s.ret.*item.field, s.year.*item.mask);
      break;
    case PrintItem::Kind::parameter:
      out.amount(s.year.*item.parameter, s.year.mask_amount);
      break;
    case PrintItem::Kind::number:
      out.number(s.ret.*item.field);
      break;
    case PrintItem::Kind::tax_year:
      // With years_back 1, tax year 1992 prints as 1991.
      out.number(s.year.tax_year - static_cast<float>(item.years_back));
      break;
  }
}

void print_rows(const Session& s, LineBuilder& out, std::span<const PrintRow> rows) {
  for (const PrintRow& row : rows) {
    if (row.ends_page()) {
      out.form_feed();
      continue;
    }
    // blank(2) has no items and a repeat of 2, so it only ends the line twice.
    for (int i = 0; i < row.repeat(); ++i) {
      for (std::size_t k = 0; k < row.size(); ++k) print_item(s, out, row.item(k));
      out.end_line();
    }
  }
}

void progress_line(Session& s, std::string_view text, int at_column) {
  if (s.ret.show_print_progress != 1) return;
  text_row(s, text, at_column);
}

}  // namespace quill
