#include "shell/what_changed.h"

#include <string>
#include <string_view>

#include "console/answer_recorder.h"
#include "model/refund_or_balance.h"

namespace quill {
namespace {

using R = TaxReturn;
using Y = YearParameters;

// A line of the return: its caption and the field of its figure.
struct ReturnLine {
  std::string_view LineCaptions::*caption;
  double R::*figure;
};

constexpr ReturnLine line(std::string_view LineCaptions::*caption, double R::*figure) { return {caption, figure}; }

// The lines of the T1 in the order of the form, as a person checks the
// paper return against the screen. Lines that only repeat another line's
// figure (400, 402, 421, 422) stand once, at the first.
constexpr ReturnLine kReturnLines[] = {
    // Page 1: total income.
    line(&Y::caption_line101, &R::line101), line(&Y::caption_line102, &R::line102),
    line(&Y::caption_line104, &R::line104), line(&Y::caption_line113, &R::line113),
    line(&Y::caption_line114, &R::line114), line(&Y::caption_line152, &R::line152),
    line(&Y::caption_line115, &R::line115), line(&Y::caption_line118, &R::line118),
    line(&Y::caption_line119, &R::line119), line(&Y::caption_line120, &R::line120),
    line(&Y::caption_line121, &R::line121), line(&Y::caption_line122, &R::line122),
    line(&Y::caption_line126, &R::line126), line(&Y::caption_line127, &R::line127),
    line(&Y::caption_line128, &R::line128), line(&Y::caption_line129, &R::line129),
    line(&Y::caption_line130, &R::line130), line(&Y::caption_line135, &R::line135),
    line(&Y::caption_line137, &R::line137), line(&Y::caption_line139, &R::line139),
    line(&Y::caption_line141, &R::line141), line(&Y::caption_line143, &R::line143),
    line(&Y::caption_line144, &R::line144), line(&Y::caption_line145, &R::line145),
    line(&Y::caption_line146, &R::line146), line(&Y::caption_line147, &R::line147),
    line(&Y::caption_line150, &R::line150),
    // Page 2: net income and taxable income.
    line(&Y::caption_line206, &R::line206), line(&Y::caption_line207, &R::line207),
    line(&Y::caption_line208, &R::line208), line(&Y::caption_line212, &R::line212),
    line(&Y::caption_line214, &R::line214), line(&Y::caption_line215, &R::line215),
    line(&Y::caption_line217, &R::line217), line(&Y::caption_line219, &R::line219),
    line(&Y::caption_line220, &R::line220), line(&Y::caption_line221, &R::line221),
    line(&Y::caption_line224, &R::line224), line(&Y::caption_line229, &R::line229),
    line(&Y::caption_line232, &R::line232), line(&Y::caption_line233, &R::line233),
    line(&Y::caption_line234, &R::line234), line(&Y::caption_line235, &R::line235),
    line(&Y::caption_line236, &R::line236), line(&Y::caption_line237, &R::line237),
    line(&Y::caption_line239, &R::line239), line(&Y::caption_line248, &R::line248),
    line(&Y::caption_line249, &R::line249), line(&Y::caption_line251, &R::line251),
    line(&Y::caption_line252, &R::line252), line(&Y::caption_line253, &R::line253),
    line(&Y::caption_line254, &R::line254), line(&Y::caption_line255, &R::line255),
    line(&Y::caption_line256, &R::line256), line(&Y::caption_line257, &R::line257),
    line(&Y::caption_line260, &R::line260),
    // Page 3: non-refundable tax credits.
    line(&Y::caption_line300, &R::line300), line(&Y::caption_line301, &R::line301),
    line(&Y::caption_line303, &R::line303), line(&Y::caption_line304, &R::line304),
    line(&Y::caption_line305, &R::line305), line(&Y::caption_line308, &R::line308),
    line(&Y::caption_line310, &R::line310), line(&Y::caption_line312, &R::line312),
    line(&Y::caption_line314, &R::line314), line(&Y::caption_line316, &R::line316),
    line(&Y::caption_line318, &R::line318), line(&Y::caption_line320, &R::line320),
    line(&Y::caption_line322, &R::line322), line(&Y::caption_line324, &R::line324),
    line(&Y::caption_line326, &R::line326), line(&Y::caption_line330, &R::line330),
    line(&Y::caption_line332, &R::line332), line(&Y::caption_line335, &R::line335),
    line(&Y::caption_line338, &R::line338), line(&Y::caption_line340, &R::line340),
    line(&Y::caption_line342, &R::line342), line(&Y::caption_line344, &R::line344),
    line(&Y::caption_line350, &R::line350),
    // Page 4: federal tax, Ontario tax and the credits against them.
    line(&Y::caption_line401, &R::line401), line(&Y::caption_line406, &R::line406),
    line(&Y::caption_line409, &R::line409), line(&Y::caption_line410, &R::line410),
    line(&Y::caption_line412, &R::line412), line(&Y::caption_line414, &R::line414),
    line(&Y::caption_line416, &R::line416), line(&Y::caption_line417, &R::line417),
    line(&Y::caption_line419, &R::line419), line(&Y::caption_line420, &R::line420),
    line(&Y::caption_line426, &R::line426), line(&Y::caption_line428, &R::line428),
    line(&Y::caption_line435, &R::line435), line(&Y::caption_line437, &R::line437),
    line(&Y::caption_line444, &R::line444), line(&Y::caption_line448, &R::line448),
    line(&Y::caption_line450, &R::line450), line(&Y::caption_line454, &R::line454),
    line(&Y::caption_line456, &R::line456), line(&Y::caption_line457, &R::line457),
    line(&Y::caption_line476, &R::line476), line(&Y::caption_line478, &R::line478),
    line(&Y::caption_line479, &R::line479), line(&Y::caption_line482, &R::line482),
};

// The line's caption as the form names it, without the blanks that
// indent it: line 101's stands under the employment heading, which the form
// reads as the first half of its name.
std::string line_caption(const YearParameters& year, const ReturnLine& l) {
  const std::string caption(trimmed(year.*l.caption));
  if (l.caption != &Y::caption_line101) return caption;
  return std::string(trimmed(year.caption_employment_heading)) + " " + caption;
}

// The refund or balance due is worked out at the end of the return: a
// return asked to be corrected before then has no total payable and no
// total credits yet, and nothing to show for it.
bool reached_the_end(const TaxReturn& r) { return r.line435 != 0 || r.line482 != 0; }

constexpr std::string_view kRefundBecameBalance = "The refund has become a balance due";
constexpr std::string_view kBalanceBecameRefund = "The balance due has become a refund";

}  // namespace

std::vector<ChangedFigure> what_changed(const TaxReturn& before, const TaxReturn& after, const YearParameters& year) {
  const auto shown = [&](double value) { return format_amount(year.mask_amount, value); };
  std::vector<ChangedFigure> rows;
  for (const ReturnLine& l : kReturnLines) {
    std::string was = shown(before.*l.figure), is = shown(after.*l.figure);
    if (was != is) rows.push_back({line_caption(year, l), std::move(was), std::move(is)});
  }
  if (!reached_the_end(before) && !reached_the_end(after)) return rows;
  const bool was_refund = is_refund(before), is_now_refund = is_refund(after);
  const std::string was = shown(before.refund_or_balance), is = shown(after.refund_or_balance);
  if (rows.empty() && was_refund == is_now_refund && was == is) return rows;

  const std::string_view refund = year.caption_line484, balance = year.caption_line485;
  rows.push_back({});
  if (was_refund == is_now_refund) {
    rows.push_back({std::string(was_refund ? refund : balance), was, is});
    return rows;
  }
  const std::string none = shown(0);
  rows.push_back({std::string(refund), was_refund ? was : none, was_refund ? none : is});
  rows.push_back({std::string(balance), was_refund ? none : was, was_refund ? is : none});
  rows.push_back({std::string(was_refund ? kRefundBecameBalance : kBalanceBecameRefund), {}, {}});
  return rows;
}

void ShowWhatChanged(Session& s, const TaxReturn& before) {
  s.console.show_what_changed(what_changed(before, s.ret, s.year));
}

}  // namespace quill
