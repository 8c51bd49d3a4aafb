#include "print/child_tax_credit_print.h"

#include "print/print_rows.h"

namespace quill {
namespace {

using namespace items;

// "X $601.00" and "X $213.00" are words of the printed form; they do not
// follow the year's amounts.
constexpr PrintRow kPage[] = {
    {text("Schedule 7 - Child Tax Credit")},
    {},
    {text("Part A:")},
    {},
    {text("Your Net Income"), col(52), text("(1)"), col(55), amount(&TaxReturn::line236)},
    {text("Your spouse's Net Income"), col(52), text("(2)"), col(55), amount(&TaxReturn::family_spouse_net_income)},
    {text("Other supporting person's Net Income"), col(52), text("(3)"), col(55),
     amount(&TaxReturn::family_other_net_income)},
    {col(10), text("Total Income"), col(52), text("(4)"), col(55), amount(&TaxReturn::family_net_income)},
    PrintRow::blank(3),
    {text("Part B: Child Tax Credit")},
    PrintRow::blank(2),
    {text("Eligible Children claimed is"), col(38), number(&TaxReturn::sched7_line545), text("X $601.00"), col(52),
     text("(5)"), col(67), amount(&TaxReturn::sched7_line5)},
    {text("Children born in"), tax_year(6), text("or later"), col(38), number(&TaxReturn::sched7_line546),
     text("X $213.00"), col(52), text("(6)"), col(55), amount(&TaxReturn::sched7_line6)},
    {text("Child care expense credit"), col(28), amount(&TaxReturn::sched7_line550), text(" X 25%"), col(52),
     text("(7)"), col(55), amount(&TaxReturn::sched7_line7)},
    {text("Maximum Supplement available                       (8)"), col(55), amount(&TaxReturn::sched7_line8),
     col(67), amount(&TaxReturn::sched7_line8)},
    {col(5), text("Addition of lines 5 and 8                      (9)"), col(67), amount(&TaxReturn::sched7_line9)},
    {},
    {text("Income from Part A above              (line 10)"), col(55), amount(&TaxReturn::family_net_income)},
    {text("Subtract: Base amount                 (line 11)"), col(55),
     amount(&TaxYearParameters::child_tax_credit_base_income)},
    {text("Income in excess of base amount       (line 12)"), col(55), amount(&TaxReturn::sched7_line12)},
    {col(10), text("Enter: 5% of line 12         (line 13)"), col(67), amount(&TaxReturn::sched7_line13)},
    {col(10), text("Line 9 minus line 13         (line 14)"), col(67), amount(&TaxReturn::sched7_line14)},
    {text("Subtract: Child Tax Credit Prepayment (line 15)"), col(67), amount(&TaxReturn::sched7_line15)},
    {col(10), text("Child Tax Credit             (line 16)"), col(67), amount(&TaxReturn::sched7_line16)},
    PrintRow::page_end(),
};

}  // namespace

void ChildTaxCreditPrint(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING SCHEDULE 7", 31);
  // The form feed comes from the table's last entry, so nothing is added after the rows; a new row
  // belongs above PrintRow::page_end(), or it would fall after the page's end.
  print_rows(s, out, kPage);
}

}  // namespace quill
