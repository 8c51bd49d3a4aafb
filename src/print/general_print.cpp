/*
 * Prints the General form by walking two constant tables: the pages of the first without
 * condition, then those of the second whose flag in the return is 1. The pages share one
 * LineBuilder and are written one after another, so table order is page order.
 */
#include "print/general_print.h"

#include "print/child_tax_credit_print.h"
#include "print/csb_accrual_print.h"
#include "print/general_pages_print.h"
#include "print/ontario_print.h"

namespace quill {
namespace {

using PagePrint = void (*)(Session&, LineBuilder&);

// The pages printed every time, in order.
constexpr PagePrint kEveryTime[] = {GeneralPage1Print, GeneralPage2Print, GeneralPage3Print, GeneralPage4Print,
                                    OntarioTaxPrint};

// The pages printed only when their step has run ("UNNECESSARY PAGES WILL
// NOT BE PRINTED"), in order.
struct OptionalPage {
  float CompletionFlags::*flag;
  PagePrint print;
};
// OntarioCreditsPrint has to stay ahead of SeniorsCreditsPrint, which can overwrite t1c_lineF with
// the seniors' figure; in the other order the standard page would show that figure.
constexpr OptionalPage kOptional[] = {
    {&CompletionFlags::sched1_done, Schedule1Print},
    {&CompletionFlags::sched2_done, Schedule2Print},
    {&CompletionFlags::sched3_done, Schedule3Print},
    {&CompletionFlags::sched4_done, Schedule4Print},
    {&CompletionFlags::sched5_done, Schedule5Print},
    {&CompletionFlags::sched6_used, Schedule6Print},
    {&CompletionFlags::sched7_done, ChildTaxCreditPrint},
    {&CompletionFlags::sched8_done, Schedule8Print},
    {&CompletionFlags::ontario_credits_done, OntarioCreditsPrint},
    {&CompletionFlags::seniors_credits_done, SeniorsCreditsPrint},
    {&CompletionFlags::csb_chart_needed, CsbAccrualPrint},
};

}  // namespace

void GeneralPrint(Session& s, LineBuilder& out) {
  for (PagePrint print : kEveryTime) print(s, out);
  // Each flag is read only when its page's turn comes.
  for (const OptionalPage& page : kOptional)
    if (s.ret.*page.flag == 1) page.print(s, out);
}

}  // namespace quill
