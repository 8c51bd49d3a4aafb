#include "shell/what_changed.h"

#include <optional>
#include <string>
#include <string_view>

#include "both_forms/gst_credit_check.h"
#include "console/answer_recorder.h"
#include "model/refund_or_balance.h"
#include "workings/figure_catalogue.h"

namespace quill {
namespace {

// The refund or balance due is worked out at the end of the return: a
// return asked to be corrected before then has no total payable and no
// total credits yet, and nothing to show for it.
bool reached_the_end(const TaxReturn& r) { return r.line435 != 0 || r.line482 != 0; }

constexpr std::string_view kRefundBecameBalance = "The refund has become a balance due";
constexpr std::string_view kBalanceBecameRefund = "The balance due has become a refund";

// The rows so far, each group's heading put above the first of its rows.
class GroupedRows {
 public:
  void add(FigureGroup group, ChangedFigure row) {
    if (group != group_) rows_.push_back({std::string(group_title(group)), {}, {}, true});
    group_ = group;
    rows_.push_back(std::move(row));
  }
  std::vector<ChangedFigure>& rows() { return rows_; }

 private:
  std::vector<ChangedFigure> rows_;
  std::optional<FigureGroup> group_;
};

// The GST screen's verdict, in its words, where a correction turned it:
// it is given at the end-of-calculation menu, which a return corrected
// from before then has not reached either time.
void gst_verdict_turned(const TaxReturn& before, const TaxReturn& after, GroupedRows& rows) {
  const bool was = before.gst_may_qualify == 1, is = after.gst_may_qualify == 1;
  if (was == is) return;
  const auto words = [](bool favourable) { return std::string(favourable ? kGstMayQualify : kGstMayNotQualify); };
  rows.add(FigureGroup::gst_verdict, {"Before: " + words(was), {}, {}});
  rows.add(FigureGroup::gst_verdict, {"After:  " + words(is), {}, {}});
}

}  // namespace

std::vector<ChangedFigure> what_changed(const TaxReturn& before, const TaxReturn& after, const YearParameters& year) {
  GroupedRows grouped;
  for (const CatalogueEntry& entry : figure_catalogue()) {
    // The GST verdict is told in words, and the refund or balance due
    // stands last, each in rows of its own.
    if (!entry.figure->printed || is_figure(entry, &TaxReturn::gst_may_qualify) ||
        is_figure(entry, &TaxReturn::refund_or_balance))
      continue;
    if (!form_in_return(entry.group, before) && !form_in_return(entry.group, after)) continue;
    const double figure_before = figure_of(entry, before), figure_after = figure_of(entry, after);
    if (figure_before == figure_after) continue;  // most of them: no need to write them out
    std::string was = shown_figure(entry, figure_before, year), is = shown_figure(entry, figure_after, year);
    if (was != is) grouped.add(entry.group, {figure_caption(entry, year, after), std::move(was), std::move(is)});
  }
  gst_verdict_turned(before, after, grouped);
  std::vector<ChangedFigure>& rows = grouped.rows();

  if (!reached_the_end(before) && !reached_the_end(after)) return rows;
  const auto shown = [&](double value) { return std::string(trimmed(format_amount(year.mask_amount, value))); };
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
