/*
 * Builds one line as bytes with its width in characters, and sends it to the output channel when
 * it ends.
 */
#include "print/line_builder.h"

#include "text_format/plain_number.h"

namespace quill {

LineBuilder& LineBuilder::text(std::string_view text) {
  line_.append(text);
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte é adds one to the width.
  for (unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++width_;
  return *this;
}

LineBuilder& LineBuilder::column(int column) {
  // column(50) writes no blank at width 49, but ends the line at width 50.
  if (width_ >= column) end_line();
  if (width_ < column - 1) {
    line_.append(static_cast<std::size_t>(column - 1 - width_), ' ');
    width_ = column - 1;
  }
  return *this;
}

LineBuilder& LineBuilder::amount(double value, const AmountMask& mask) { return text(format_amount(mask, value)); }
LineBuilder& LineBuilder::number(double value) { return text(plain_number(value)); }
LineBuilder& LineBuilder::number(float value) { return text(plain_number(value)); }

void LineBuilder::end_line() {
  out_.write_line(line_);
  line_.clear();
  width_ = 0;
}

void LineBuilder::empty_lines(int count) {
  for (int i = 0; i < count; ++i) end_line();
}

void LineBuilder::form_feed() {
  text("\f");
  end_line();
}

}  // namespace quill
