#pragma once
// The rows printed pages are built from: each row is a few items (text, a
// line caption, a column, an amount of the return through a mask, a number
// of the return, the tax year) written through the line builder, and then
// the line ends. A page's fixed rows are a table printed by one loop.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

struct PrintItem {
  enum class Kind : std::uint8_t { none, text, caption, column, amount, parameter, number, tax_year };
  Kind kind = Kind::none;
  std::string_view text{};
  std::string_view LineCaptions::*caption = nullptr;
  int column = 0;
  double TaxReturn::*field = nullptr;
  float TaxYearParameters::*parameter = nullptr;
  AmountMask AmountMasks::*mask = &AmountMasks::mask_amount;
  int years_back = 0;
};

// The items, by what they write.
namespace items {
constexpr PrintItem text(std::string_view text) { return {.kind = PrintItem::Kind::text, .text = text}; }
constexpr PrintItem caption(std::string_view LineCaptions::*caption) {
  return {.kind = PrintItem::Kind::caption, .caption = caption};
}
constexpr PrintItem col(int column) { return {.kind = PrintItem::Kind::column, .column = column}; }
constexpr PrintItem amount(double TaxReturn::*field, AmountMask AmountMasks::*mask = &AmountMasks::mask_amount) {
  return {.kind = PrintItem::Kind::amount, .field = field, .mask = mask};
}
// A fixed amount of the year (the married amount base, say) as an amount.
constexpr PrintItem amount(float TaxYearParameters::*parameter) {
  return {.kind = PrintItem::Kind::parameter, .parameter = parameter};
}
constexpr PrintItem number(double TaxReturn::*field) { return {.kind = PrintItem::Kind::number, .field = field}; }
// The tax year, less `years_back`, as a number (" 1992 ").
constexpr PrintItem tax_year(int years_back = 0) {
  return {.kind = PrintItem::Kind::tax_year, .years_back = years_back};
}
}  // namespace items

// A row of a printed page: up to kMostItems items, written as a list of
// them; or empty lines; or the form feed that ends a page. A row keeps the
// characters of its texts itself rather than pointers to them, so that the
// pages' tables hold no address the loader must relocate when the program
// starts: they stay in the program file's read-only pages, read only when
// a return is printed.
class PrintRow {
 public:
  static constexpr std::size_t kMostItems = 12;
  static constexpr std::size_t kMostText = 80;  // the texts of one printed line

  constexpr PrintRow() = default;
  constexpr PrintRow(std::initializer_list<PrintItem> list) {
    for (PrintItem item : list) {
      if (count_ == kMostItems) throw "a printed row has at most kMostItems items";
      if (item.kind == PrintItem::Kind::text) {
        if (item.text.size() > kMostText - text_used_) throw "the texts of a printed row are at most kMostText long";
        text_at_[count_] = static_cast<std::uint8_t>(text_used_);
        text_size_[count_] = static_cast<std::uint8_t>(item.text.size());
        for (const char c : item.text) text_[text_used_++] = c;
        item.text = {};
      }
      items_[count_++] = item;
    }
  }
  // `lines` empty lines.
  static constexpr PrintRow blank(int lines) {
    PrintRow row;
    row.repeat_ = lines;
    return row;
  }
  // The form-feed line that ends a page.
  static constexpr PrintRow page_end() {
    PrintRow row;
    row.ends_page_ = true;
    return row;
  }

  std::size_t size() const { return count_; }
  // Item `k` as it was written, its text in the row's own characters.
  PrintItem item(std::size_t k) const {
    PrintItem item = items_[k];
    if (item.kind == PrintItem::Kind::text) item.text = std::string_view(text_.data() + text_at_[k], text_size_[k]);
    return item;
  }
  int repeat() const { return repeat_; }
  bool ends_page() const { return ends_page_; }

 private:
  std::array<PrintItem, kMostItems> items_{};  // a text item's text left empty
  std::array<std::uint8_t, kMostItems> text_at_{};  // where a text item's text is in text_
  std::array<std::uint8_t, kMostItems> text_size_{};
  std::array<char, kMostText> text_{};
  std::size_t count_ = 0;
  std::size_t text_used_ = 0;
  int repeat_ = 1;
  bool ends_page_ = false;
};

// Where a line of the return is printed: its caption from `caption_at` (1:
// the start of the line) and its amount at `amount_at`.
struct LineColumns {
  int caption_at = 1;
  int amount_at = 0;
};

// A line's caption and its amount: line_row(&LineCaptions::caption_line330,
// &TaxReturn::line330, {.caption_at = 8, .amount_at = 40}).
constexpr PrintRow line_row(std::string_view LineCaptions::*caption, double TaxReturn::*field,
                            LineColumns at,
                            AmountMask AmountMasks::*mask = &AmountMasks::mask_amount) {
  using namespace items;
  if (at.caption_at > 1)
    return {col(at.caption_at), items::caption(caption), col(at.amount_at), amount(field, mask)};
  return {items::caption(caption), col(at.amount_at), amount(field, mask)};
}

// Write one item onto the line being built.
void print_item(const Session& s, LineBuilder& out, const PrintItem& item);

// Write the rows, each ending its line.
void print_rows(const Session& s, LineBuilder& out, std::span<const PrintRow> rows);

// On the screen, only while printing to the printer: `text` at `at_column`
// just before the page it announces is written.
void progress_line(Session& s, std::string_view text, int at_column);

}  // namespace quill
