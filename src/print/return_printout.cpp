/*
 * Picks the pages for a return's form text and can collect them as one string, opening and closing
 * the channel itself in that case.
 */
#include "print/return_printout.h"

#include "print/general_print.h"
#include "print/output_channel.h"
#include "print/special_print.h"

namespace quill {

void PrintReturnForm(Session& s, LineBuilder& out, FormRule rule) {
  const std::string& form = s.ret.return_form;
  if (form == "GENERAL") {
    GeneralPrint(s, out);
  } else if (form == "SPECIAL" || rule == FormRule::general_or_special) {
    SpecialPrint(s, out);
  }
}

std::string TextPrintout(Session& s, FormRule rule) {
  s.ret.output_channel = static_cast<float>(OutputChannel::Kind::text_file);
  std::string printout;
  // Each delivery replaces the string instead of adding to it, so the channel has to hand over the
  // whole text at once; the string is read only after close().
  OutputChannel channel([&printout](std::string_view text) { printout = text; });
  LineBuilder out(channel);
  PrintReturnForm(s, out, rule);
  channel.close();
  return printout;
}

}  // namespace quill
