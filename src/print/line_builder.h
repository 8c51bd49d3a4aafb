#pragma once
// The one way a printed line is built: items written one after another, as
// the console writes them on the screen, into the output channel.
//
//  - a text item is written unchanged;
//  - a column item (1-based) pads with blanks up to the column; when the
//    line already reaches the column, the line is ended first and the new
//    line is padded;
//  - an amount item is the value through a mask, exactly as on the screen;
//  - a number item is the plain number format (a blank or "-", the digits,
//    a blank).
//
// Columns count characters, so an accented name takes one column a letter.

#include <string>
#include <string_view>

#include "print/output_channel.h"
#include "text_format/amount_mask.h"

namespace quill {

class LineBuilder {
 public:
  explicit LineBuilder(OutputChannel& out) : out_(out) {}

  LineBuilder& text(std::string_view text);
  LineBuilder& column(int column);
  LineBuilder& amount(double value, const AmountMask& mask);
  LineBuilder& number(double value);
  LineBuilder& number(float value);

  // End the line (an empty line when nothing was written on it).
  void end_line();
  void empty_lines(int count);
  // The page ends with a line holding only the form feed.
  void form_feed();

 private:
  OutputChannel& out_;
  std::string line_;
  int width_ = 0;  // characters on the line so far
};

}  // namespace quill
