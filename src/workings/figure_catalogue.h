#pragma once
// Every figure of both forms, in the form's order, grouped under the form
// or schedule it stands on: its name as the printout labels it ("338",
// "Schedule 7 line 5", "T1C line I"), its caption, the field of the return
// that holds it and whether the printout prints it. The workings name
// figures by their place in the return; this turns a place back into a
// line a person can find on the form, and orders what is listed.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "model/figure_field.h"
#include "model/tax_return.h"
#include "text_format/amount_mask.h"
#include "year/line_captions.h"
#include "year/year_parameters.h"

namespace quill {

// The forms and schedules, in the order the return is put together.
enum class FigureGroup : std::uint8_t {
  t1_page1,
  t1_page2,
  t1_page3,
  t1_page4,
  schedule1,
  schedule2,
  schedule3,
  schedule4,
  schedule5,
  schedule6,
  family_income,  // the family net income Schedule 7, the Ontario credits and the GST credit share
  schedule7,
  schedule8,
  savings_bonds,      // the Canada Savings Bonds calculator of Schedule 5
  ontario_tax,        // T1C (ONT): Ontario income tax
  ontario_credits,    // T1C (ONT): Ontario tax credits
  seniors_credits,    // Ontario tax credits for seniors
  ohosp,              // O.H.O.S.P. credit of the T1C
  ontario_political,  // Ontario political contribution credit
  gst_verdict,        // the GST credit screen
};

// A figure's caption: a line's caption of the year, or, for a row without
// one, a text of its own.
class FigureCaption {
 public:
  constexpr FigureCaption(std::string_view LineCaptions::*line) : line_(line) {}
  constexpr FigureCaption(const char* text) : text_(text) {}
  std::string_view text(const LineCaptions& captions) const { return line_ != nullptr ? captions.*line_ : text_; }
  bool is_line_caption(std::string_view LineCaptions::*line) const { return line_ == line; }

 private:
  std::string_view LineCaptions::*line_ = nullptr;
  std::string_view text_;
};

// One row of a group's table.
struct CataloguedFigure {
  std::string_view name;  // unique: an expression names the figure [name]
  FigureCaption caption;
  FigureField field;
  bool printed = true;  // the printout has a row for it
  AmountMask AmountMasks::*mask = &AmountMasks::mask_amount;  // how the form shows it
};

// A figure of the catalogue with the group it stands under and its place
// in the return.
struct CatalogueEntry {
  FigureGroup group;
  const CataloguedFigure* figure;
  std::uint32_t place;
};

// Every figure, in the form's order.
std::span<const CatalogueEntry> figure_catalogue();
// The figure at `place` in the return, or the one named `name`; null when
// the catalogue has none.
const CatalogueEntry* catalogued_at(std::uint32_t place);
const CatalogueEntry* catalogued_named(std::string_view name);

// The group's heading as the form words it.
std::string_view group_title(FigureGroup group);

// Whether the group's form is part of `r`: the T1's pages, the Ontario
// tax, the family income and the savings bonds always are; a schedule or
// a credit form once its step has run, as the printout prints it. A form
// that is not holds no figure of `r`'s own, whatever step it shares its
// fields with (the short calculation works in Schedule 1's).
bool form_in_return(FigureGroup group, const TaxReturn& r);

// The figure's caption as the form names it, without the blanks that
// indent it: line 101's stands under the employment heading, which the
// form reads as the first half of its name.
std::string figure_caption(const CatalogueEntry& entry, const LineCaptions& captions);

// Whether `entry` is the figure `field` holds.
bool is_figure(const CatalogueEntry& entry, FigureField field);

// The figure as `r`'s form holds and names it: a T1 SPECIAL keeps its
// line 305, the equivalent-to-married amount (the only additional personal
// amount it claims), in Schedule 6's line B, and prints it under a caption
// of its own; every other figure is its field, under its caption.
double figure_of(const CatalogueEntry& entry, const TaxReturn& r);
std::string figure_caption(const CatalogueEntry& entry, const LineCaptions& captions, const TaxReturn& r);

// The figure as the form shows it, through its mask, without the blanks
// that pad the field.
std::string shown_figure(const CatalogueEntry& entry, double value, const AmountMasks& masks);
// Any amount so, through `mask`.
std::string shown_amount(const AmountMask& mask, double value);

}  // namespace quill
