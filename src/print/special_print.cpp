#include "print/special_print.h"

#include <cmath>

#include "model/refund_or_balance.h"
#include "print/child_tax_credit_print.h"
#include "print/csb_accrual_print.h"
#include "print/married_amount_print.h"
#include "print/ontario_print.h"
#include "print/print_rows.h"
#include "print/shared_blocks.h"

namespace quill {
namespace {

using namespace items;
using C = LineCaptions;
using R = TaxReturn;
constexpr AmountMask AmountMasks::*narrow = &AmountMasks::mask_amount_narrow;

// A line's caption from column 1 and its amount at `column`.
constexpr PrintRow line_at(std::string_view C::*caption, int column, double R::*field,
                           AmountMask AmountMasks::*mask = &AmountMasks::mask_amount) {
  return {items::caption(caption), col(column), amount(field, mask)};
}

// The same with the caption from `caption_column`.
constexpr PrintRow line_from(int caption_column, std::string_view C::*caption, int column,
                             double R::*field) {
  return {col(caption_column), items::caption(caption), col(column), amount(field)};
}

constexpr PrintRow kTotalIncome[] = {
    {caption(&C::caption_step3)},
    {caption(&C::caption_employment_heading)},
    line_at(&C::caption_line101, 56, &R::line101),
    line_at(&C::caption_line104, 56, &R::line104),
    line_at(&C::caption_line113, 56, &R::line113),
    line_at(&C::caption_line114, 56, &R::line114),
    line_at(&C::caption_line152, 45, &R::line152, narrow),
    line_at(&C::caption_line115, 56, &R::line115),
    line_at(&C::caption_line118, 56, &R::line118),
    line_at(&C::caption_line119, 56, &R::line119),
    line_at(&C::caption_line121, 56, &R::line121),
    line_at(&C::caption_line128, 56, &R::line128),
    line_at(&C::caption_line130, 56, &R::line130),
    line_at(&C::caption_line144, 45, &R::line144, narrow),
    line_at(&C::caption_line145, 45, &R::line145, narrow),
    line_at(&C::caption_line146, 45, &R::line146, narrow),
    {caption(&C::caption_line147), col(45), amount(&R::line147, narrow), col(57),
     amount(&R::line147, narrow)},
    {col(21), caption(&C::caption_line150), col(56), amount(&R::line150), col(68),
     amount(&R::line150)},
    {},
};

constexpr PrintRow kTaxableIncome[] = {
    {caption(&C::caption_step4)},
    line_at(&C::caption_line206, 50, &R::line206, narrow),
    line_at(&C::caption_line207, 56, &R::line207),
    line_at(&C::caption_line208, 56, &R::line208),
    line_at(&C::caption_line212, 56, &R::line212),
    line_at(&C::caption_line214, 56, &R::line214),
    line_at(&C::caption_line221, 56, &R::line221),
    {col(21), caption(&C::caption_line233), col(56), amount(&R::line233), col(68),
     amount(&R::line233)},
    line_from(12, &C::caption_line234, 68, &R::line234),
    line_from(12, &C::caption_line235, 68, &R::line235),
    line_from(27, &C::caption_line236, 68, &R::line236),
    {},
    line_from(11, &C::caption_line250, 56, &R::line147),
    line_from(11, &C::caption_line255, 56, &R::line255),
    line_from(11, &C::caption_line256, 56, &R::line256),
    {col(11), caption(&C::caption_line257), col(56), amount(&R::line257), col(68),
     amount(&R::line257)},
    line_from(21, &C::caption_line260, 68, &R::line260),
    PrintRow::page_end(),
};

constexpr PrintRow kCredits[] = {
    {caption(&C::caption_step5), col(70), text("PAGE 2")},
    {},
    line_at(&C::caption_line300, 55, &R::line300),
    line_at(&C::caption_line301, 55, &R::line301),
    line_at(&C::caption_line303, 55, &R::line303),
    line_at(&C::caption_line304, 55, &R::line304),
    line_at(&C::caption_line305_equivalent, 55, &R::sched6_lineB),
    line_at(&C::caption_line308, 55, &R::line308),
    line_at(&C::caption_line312, 55, &R::line312),
    line_at(&C::caption_line314, 55, &R::line314),
    line_at(&C::caption_line316, 55, &R::line316),
    line_at(&C::caption_line318, 55, &R::line318),
    line_at(&C::caption_line320, 55, &R::line320),
    line_at(&C::caption_line322, 55, &R::line322),
    line_at(&C::caption_line324, 55, &R::line324),
    line_from(30, &C::caption_line335, 55, &R::line335),
    line_from(9, &C::caption_line338, 67, &R::line338),
    {},
    line_at(&C::caption_line340, 40, &R::line340),
    {col(13), text("First amount    (line 345)"), col(40), amount(&R::donations_first),
     text(" credit at 17%"), col(67), amount(&R::donations_credit_first)},
    {col(13), text("Subtract line 345 from 340"), col(40), amount(&R::donations_balance),
     text(" credit at 29%"), col(67), amount(&R::donations_credit_balance)},
    line_from(3, &C::caption_line350, 67, &R::line350),
    PrintRow::blank(3),
};

constexpr PrintRow kSummary[] = {
    {caption(&C::caption_step6)},
    {},
    line_from(22, &C::caption_line400, 55, &R::line260),
    line_from(3, &C::caption_line401, 67, &R::line401),
    line_from(3, &C::caption_line402, 67, &R::line350),
    line_from(24, &C::caption_line406, 67, &R::line406),
    line_from(5, &C::caption_line409, 50, &R::line409),
    line_from(8, &C::caption_line410, 67, &R::line410),
    line_from(10, &C::caption_line417, 67, &R::line417),
    line_from(10, &C::caption_line419, 67, &R::line419),
    line_from(20, &C::caption_line420, 67, &R::line420),
    line_from(3, &C::caption_line422, 67, &R::line235),
    line_from(3, &C::caption_line426, 67, &R::line426),
    line_from(21, &C::caption_line428, 67, &R::line428),
    line_from(15, &C::caption_line435, 67, &R::line435),
    {},
    line_at(&C::caption_line437, 55, &R::line437),
    line_at(&C::caption_line444, 55, &R::line444),
    line_at(&C::caption_line448, 55, &R::line448),
    line_at(&C::caption_line450, 55, &R::line450),
    line_at(&C::caption_line476, 55, &R::line476),
    line_at(&C::caption_line479, 55, &R::line479),
    {col(16), caption(&C::caption_line482), col(55), amount(&R::line482), col(67),
     amount(&R::line482)},
    {},
    {col(45), text("Difference is"), col(67), amount(&R::refund_or_balance)},
    PrintRow::blank(2),
};

// The refund line has no column of its own for the amount: the mask's
// leading blanks stand between them.
constexpr PrintRow kRefund[] = {
    {col(10), caption(&C::caption_line484), amount(&R::refund_or_balance)},
    PrintRow::page_end(),
};
constexpr PrintRow kBalance[] = {
    line_from(40, &C::caption_line485, 67, &R::refund_or_balance),
    PrintRow::page_end(),
};

// The equivalent-to-married block of the Schedule 6 page, after the
// "YOU HAVE ALSO MADE A CLAIM" line when there is one.
constexpr PrintRow kEquivalentCalculation[] = {
    {},
    {col(62), amount(&TaxYearParameters::married_amount_base)},
    {col(10), text("Subtract: dependant's net income"), col(62),
     amount(&R::equivalent_dependant_income)},
    {col(63), text("- _________")},
    {col(10), text("Claim to enter on line 305"), col(62), amount(&R::sched6_lineB), text(" (E)")},
    PrintRow::page_end(),
};

void Schedule6Page(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  progress_line(s, "PRINTING SCHEDULE 6", 31);
  MarriedAmountPrint(s, out);
  // The children's block stands in the middle of a page of fixed length
  // for up to ten children: 10 less the two counts, in whole lines (a count
  // typed with a fraction gives the whole lines below it).
  const double room = 10 - (r.children_count + r.infirm_children_count);
  const int spacing = room > 0 ? static_cast<int>(std::floor(room)) : 0;
  out.empty_lines(spacing);
  ChildrenBlockPrint(s, out);
  out.empty_lines(spacing);
  out.text("Equivalent to Married Amount").end_line();
  out.empty_lines(2);
  if (r.married_claimed == 1 && r.equivalent_claimed == 1) {
    out.column(13).text("**** YOU HAVE ALSO MADE A CLAIM FOR MARRIED SPOUSE ****").end_line();
    out.end_line();
  }
  print_rows(s, out, kEquivalentCalculation);
}

}  // namespace

bool special_schedule6_page_needed(const TaxReturn& r) {
  return r.married_claimed == 1 || r.children_count + r.infirm_children_count > 0 ||
         r.equivalent_claimed == 1;
}

void SpecialPrint(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  BannerPrint(s, out);
  GstBlockPrint(s, out);
  print_rows(s, out, kTotalIncome);
  print_rows(s, out, kTaxableIncome);
  print_rows(s, out, kCredits);
  print_rows(s, out, kSummary);
  // Decided afresh from the two totals: a refund under 2 dollars, settled
  // to 0 on the screen as a balance, prints as a refund of $0.00.
  print_rows(s, out, is_refund(r) ? std::span<const PrintRow>(kRefund) : kBalance);

  OntarioTaxPrint(s, out);
  if (special_schedule6_page_needed(r)) Schedule6Page(s, out);
  if (r.sched7_done == 1) ChildTaxCreditPrint(s, out);
  if (r.ontario_credits_done == 1) OntarioCreditsPrint(s, out);
  if (r.seniors_credits_done == 1) SeniorsCreditsPrint(s, out);
  if (r.csb_chart_needed == 1) CsbAccrualPrint(s, out);
}

}  // namespace quill
