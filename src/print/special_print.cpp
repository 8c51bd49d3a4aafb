/*
 * Prints the T1 SPECIAL working copy from constant row tables, which print_rows runs in page order
 * with the shared blocks between them. A row names a caption and a field of the return by member
 * pointer, so the tables hold no amounts of their own. Some tables end with a page end and others
 * run on into the next, so the order in which SpecialPrint passes them decides where the pages
 * break. After the refund or balance row comes the Ontario tax page, then the pages that the
 * answers in the return call for.
 */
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
// Passed as the last argument of a row to print its amount through mask_amount_narrow instead of
// the default mask. The rows with amounts at column 45 or 50 on page 1 use it.
constexpr AmountMask AmountMasks::*narrow = &AmountMasks::mask_amount_narrow;

constexpr PrintRow kTotalIncome[] = {
    {caption(&C::caption_step3)},
    {caption(&C::caption_employment_heading)},
    line_row(&C::caption_line101, &R::line101, {.amount_at = 56}),
    line_row(&C::caption_line104, &R::line104, {.amount_at = 56}),
    line_row(&C::caption_line113, &R::line113, {.amount_at = 56}),
    line_row(&C::caption_line114, &R::line114, {.amount_at = 56}),
    line_row(&C::caption_line152, &R::line152, {.amount_at = 45}, narrow),
    line_row(&C::caption_line115, &R::line115, {.amount_at = 56}),
    line_row(&C::caption_line118, &R::line118, {.amount_at = 56}),
    line_row(&C::caption_line119, &R::line119, {.amount_at = 56}),
    line_row(&C::caption_line121, &R::line121, {.amount_at = 56}),
    line_row(&C::caption_line128, &R::line128, {.amount_at = 56}),
    line_row(&C::caption_line130, &R::line130, {.amount_at = 56}),
    line_row(&C::caption_line144, &R::line144, {.amount_at = 45}, narrow),
    line_row(&C::caption_line145, &R::line145, {.amount_at = 45}, narrow),
    line_row(&C::caption_line146, &R::line146, {.amount_at = 45}, narrow),
    {caption(&C::caption_line147), col(45), amount(&R::line147, narrow), col(57),
     amount(&R::line147, narrow)},
    {col(21), caption(&C::caption_line150), col(56), amount(&R::line150), col(68),
     amount(&R::line150)},
    {},
};

constexpr PrintRow kTaxableIncome[] = {
    {caption(&C::caption_step4)},
    line_row(&C::caption_line206, &R::line206, {.amount_at = 50}, narrow),
    line_row(&C::caption_line207, &R::line207, {.amount_at = 56}),
    line_row(&C::caption_line208, &R::line208, {.amount_at = 56}),
    line_row(&C::caption_line212, &R::line212, {.amount_at = 56}),
    line_row(&C::caption_line214, &R::line214, {.amount_at = 56}),
    line_row(&C::caption_line221, &R::line221, {.amount_at = 56}),
    {col(21), caption(&C::caption_line233), col(56), amount(&R::line233), col(68),
     amount(&R::line233)},
    line_row(&C::caption_line234, &R::line234, {.caption_at = 12, .amount_at = 68}),
    line_row(&C::caption_line235, &R::line235, {.caption_at = 12, .amount_at = 68}),
    line_row(&C::caption_line236, &R::line236, {.caption_at = 27, .amount_at = 68}),
    {},
    line_row(&C::caption_line250, &R::line147, {.caption_at = 11, .amount_at = 56}),
    line_row(&C::caption_line255, &R::line255, {.caption_at = 11, .amount_at = 56}),
    line_row(&C::caption_line256, &R::line256, {.caption_at = 11, .amount_at = 56}),
    {col(11), caption(&C::caption_line257), col(56), amount(&R::line257), col(68),
     amount(&R::line257)},
    line_row(&C::caption_line260, &R::line260, {.caption_at = 21, .amount_at = 68}),
    PrintRow::page_end(),
};

constexpr PrintRow kCredits[] = {
    {caption(&C::caption_step5), col(70), text("PAGE 2")},
    {},
    line_row(&C::caption_line300, &R::line300, {.amount_at = 55}),
    line_row(&C::caption_line301, &R::line301, {.amount_at = 55}),
    line_row(&C::caption_line303, &R::line303, {.amount_at = 55}),
    line_row(&C::caption_line304, &R::line304, {.amount_at = 55}),
    line_row(&C::caption_line305_equivalent, &R::sched6_lineB, {.amount_at = 55}),
    line_row(&C::caption_line308, &R::line308, {.amount_at = 55}),
    line_row(&C::caption_line312, &R::line312, {.amount_at = 55}),
    line_row(&C::caption_line314, &R::line314, {.amount_at = 55}),
    line_row(&C::caption_line316, &R::line316, {.amount_at = 55}),
    line_row(&C::caption_line318, &R::line318, {.amount_at = 55}),
    line_row(&C::caption_line320, &R::line320, {.amount_at = 55}),
    line_row(&C::caption_line322, &R::line322, {.amount_at = 55}),
    line_row(&C::caption_line324, &R::line324, {.amount_at = 55}),
    line_row(&C::caption_line335, &R::line335, {.caption_at = 30, .amount_at = 55}),
    line_row(&C::caption_line338, &R::line338, {.caption_at = 9, .amount_at = 67}),
    {},
    line_row(&C::caption_line340, &R::line340, {.amount_at = 40}),
};

constexpr auto kCreditsDonations = donations_credit_rows("Subtract line 345 from 340");

// No page end here: the blank lines only part the credits from the summary, which goes on down
// page 2.
constexpr PrintRow kCreditsTotal[] = {
    line_row(&C::caption_line350, &R::line350, {.caption_at = 3, .amount_at = 67}),
    PrintRow::blank(3),
};

constexpr PrintRow kSummary[] = {
    {caption(&C::caption_step6)},
    {},
    line_row(&C::caption_line400, &R::line260, {.caption_at = 22, .amount_at = 55}),
    line_row(&C::caption_line401, &R::line401, {.caption_at = 3, .amount_at = 67}),
    line_row(&C::caption_line402, &R::line350, {.caption_at = 3, .amount_at = 67}),
    line_row(&C::caption_line406, &R::line406, {.caption_at = 24, .amount_at = 67}),
    line_row(&C::caption_line409, &R::line409, {.caption_at = 5, .amount_at = 50}),
    line_row(&C::caption_line410, &R::line410, {.caption_at = 8, .amount_at = 67}),
    line_row(&C::caption_line417, &R::line417, {.caption_at = 10, .amount_at = 67}),
    line_row(&C::caption_line419, &R::line419, {.caption_at = 10, .amount_at = 67}),
    line_row(&C::caption_line420, &R::line420, {.caption_at = 20, .amount_at = 67}),
    line_row(&C::caption_line422, &R::line235, {.caption_at = 3, .amount_at = 67}),
    line_row(&C::caption_line426, &R::line426, {.caption_at = 3, .amount_at = 67}),
    line_row(&C::caption_line428, &R::line428, {.caption_at = 21, .amount_at = 67}),
    line_row(&C::caption_line435, &R::line435, {.caption_at = 15, .amount_at = 67}),
    {},
    line_row(&C::caption_line437, &R::line437, {.amount_at = 55}),
    line_row(&C::caption_line444, &R::line444, {.amount_at = 55}),
    line_row(&C::caption_line448, &R::line448, {.amount_at = 55}),
    line_row(&C::caption_line450, &R::line450, {.amount_at = 55}),
    line_row(&C::caption_line476, &R::line476, {.amount_at = 55}),
    line_row(&C::caption_line479, &R::line479, {.amount_at = 55}),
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
// Ends page 2 just as kRefund does, so the Ontario page starts on a new page whichever of the two
// is printed.
constexpr PrintRow kBalance[] = {
    line_row(&C::caption_line485, &R::refund_or_balance, {.caption_at = 40, .amount_at = 67}),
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

// Once the page is called for, its three parts are all run, in the order married, children,
// equivalent, whichever claim called for it.
void Schedule6Page(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  progress_line(s, "PRINTING SCHEDULE 6", 31);
  MarriedAmountPrint(s, out);
  // The children's block stands in the middle of a page of fixed length
  // for up to ten children: 10 less the two counts, in whole lines (a count
  // typed with a fraction gives the whole lines below it).
  const double room = 10 - (r.children_count + r.infirm_children_count);
  // Two children and one infirm child give 7 empty lines above the block and 7 below; counts
  // adding up to 2.5 also give 7. Eleven children would make the room -1, so anything at or below
  // zero becomes 0 and a negative count never reaches empty_lines.
  const int spacing = room > 0 ? static_cast<int>(std::floor(room)) : 0;
  out.empty_lines(spacing);
  ChildrenBlockPrint(s, out);
  out.empty_lines(spacing);
  out.text("Equivalent to Married Amount").end_line();
  out.empty_lines(2);
  // Needs both claims at once. The notice adds two lines to the page, its own and an empty one,
  // before the empty row that opens the calculation.
  if (r.married_claimed == 1 && r.equivalent_claimed == 1) {
    out.column(13).text("**** YOU HAVE ALSO MADE A CLAIM FOR MARRIED SPOUSE ****").end_line();
    out.end_line();
  }
  // The table's last row ends the page, so nothing more of Schedule 6 can be written after this
  // call.
  print_rows(s, out, kEquivalentCalculation);
}

}  // namespace

// A yes is exactly 1 in the two flags. The counts are added first, so one infirm child with no
// other children is enough to call for the page.
bool special_schedule6_page_needed(const TaxReturn& r) {
  return r.married_claimed == 1 || r.children_count + r.infirm_children_count > 0 ||
         r.equivalent_claimed == 1;
}

// The order of the calls is the order on paper. The page ends sit inside the tables, so moving a
// call also moves what falls on each page.
void SpecialPrint(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  BannerPrint(s, out);
  GstBlockPrint(s, out);
  print_rows(s, out, kTotalIncome);
  print_rows(s, out, kTaxableIncome);
  // The table before has just ended page 1, so its "PAGE 2" heading lands at the top of a new
  // page.
  print_rows(s, out, kCredits);
  print_rows(s, out, kCreditsDonations);
  print_rows(s, out, kCreditsTotal);
  print_rows(s, out, kSummary);
  // Decided afresh from the two totals: a refund under 2 dollars, settled
  // to 0 on the screen as a balance, prints as a refund of $0.00.
  print_rows(s, out, is_refund(r) ? std::span<const PrintRow>(kRefund) : kBalance);

  // Printed for every return, unlike the pages below it.
  OntarioTaxPrint(s, out);
  if (special_schedule6_page_needed(r)) Schedule6Page(s, out);
  // Each of these pages hangs on its own flag and is tested apart from the others, so any
  // combination can print, still in this order.
  if (r.sched7_done == 1) ChildTaxCreditPrint(s, out);
  if (r.ontario_credits_done == 1) OntarioCreditsPrint(s, out);
  if (r.seniors_credits_done == 1) SeniorsCreditsPrint(s, out);
  if (r.csb_chart_needed == 1) CsbAccrualPrint(s, out);
}

}  // namespace quill
