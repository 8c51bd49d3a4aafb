/*
 * Prints the return and its schedules page by page from constant row tables. A row lists columns,
 * captions and pointers to members of the return or of the year's parameters; print_rows follows
 * those pointers when a page is printed, so the tables hold layout and no amounts. The page
 * functions print their tables in order and add the parts that depend on the return, such as
 * claims, dependants or a refund. They calculate no amounts of the return, so the calculations
 * must be done first. A page is closed once, by page_end in its last table or by form_feed in its
 * function.
 */
#include "print/general_pages_print.h"

#include "model/refund_or_balance.h"
#include "print/married_amount_print.h"
#include "print/print_rows.h"
#include "print/shared_blocks.h"

namespace quill {
namespace {

using namespace items;
using Caption = std::string_view LineCaptions::*;
using Field = double TaxReturn::*;

// A caption with its line's amount twice: at `amount_at` and in the outer
// column, 67.
constexpr PrintRow total_row(Caption text, Field field, LineColumns at) {
  return {col(at.caption_at), caption(text), col(at.amount_at), amount(field), col(67), amount(field)};
}

using LC = LineCaptions;
using TR = TaxReturn;

constexpr PrintRow kPage1[] = {
    {},
    {caption(&LC::caption_step3)},
    {},
    {caption(&LC::caption_employment_heading)},
    line_row(&LC::caption_line101, &TR::line101, {.amount_at = 60}),
    line_row(&LC::caption_line102, &TR::line102, {.amount_at = 45}),
    line_row(&LC::caption_line104, &TR::line104, {.amount_at = 60}),
    line_row(&LC::caption_line113, &TR::line113, {.amount_at = 60}),
    line_row(&LC::caption_line114, &TR::line114, {.amount_at = 60}),
    line_row(&LC::caption_line152, &TR::line152, {.amount_at = 45}),
    line_row(&LC::caption_line115, &TR::line115, {.amount_at = 60}),
    line_row(&LC::caption_line118, &TR::line118, {.amount_at = 60}),
    line_row(&LC::caption_line119, &TR::line119, {.amount_at = 60}),
    line_row(&LC::caption_line120, &TR::line120, {.amount_at = 60}),
    line_row(&LC::caption_line121, &TR::line121, {.amount_at = 60}),
    line_row(&LC::caption_line122, &TR::line122, {.amount_at = 60}),
    line_row(&LC::caption_line126, &TR::line126, {.amount_at = 60}),
    line_row(&LC::caption_line127, &TR::line127, {.amount_at = 60}),
    line_row(&LC::caption_line128, &TR::line128, {.amount_at = 60}),
    line_row(&LC::caption_line129, &TR::line129, {.amount_at = 60}),
    line_row(&LC::caption_line130, &TR::line130, {.amount_at = 60}),
    line_row(&LC::caption_line135, &TR::line135, {.amount_at = 60}),
    line_row(&LC::caption_line137, &TR::line137, {.amount_at = 60}),
    line_row(&LC::caption_line139, &TR::line139, {.amount_at = 60}),
    line_row(&LC::caption_line141, &TR::line141, {.amount_at = 60}),
    line_row(&LC::caption_line143, &TR::line143, {.amount_at = 60}),
    line_row(&LC::caption_line144, &TR::line144, {.amount_at = 45}),
    line_row(&LC::caption_line145, &TR::line145, {.amount_at = 45}),
    line_row(&LC::caption_line146, &TR::line146, {.amount_at = 45}),
    {caption(&LC::caption_line147), col(45), amount(&TR::line147), col(60), amount(&TR::line147)},
    {},
    line_row(&LC::caption_line150, &TR::line150, {.caption_at = 21, .amount_at = 60}),
    PrintRow::page_end(),
};

constexpr PrintRow kPage2[] = {
    {caption(&LC::caption_step4), col(70), text("PAGE 2")},
    {},
    line_row(&LC::caption_line200, &TR::line150, {.caption_at = 26, .amount_at = 67}),
    line_row(&LC::caption_line206, &TR::line206, {.amount_at = 49}),
    line_row(&LC::caption_line207, &TR::line207, {.amount_at = 55}),
    line_row(&LC::caption_line208, &TR::line208, {.amount_at = 55}),
    line_row(&LC::caption_line212, &TR::line212, {.amount_at = 55}),
    line_row(&LC::caption_line214, &TR::line214, {.amount_at = 55}),
    line_row(&LC::caption_line215, &TR::line215, {.amount_at = 55}),
    line_row(&LC::caption_line217, &TR::line217, {.amount_at = 55}),
    line_row(&LC::caption_line219, &TR::line219, {.amount_at = 55}),
    line_row(&LC::caption_line220, &TR::line220, {.amount_at = 55}),
    line_row(&LC::caption_line221, &TR::line221, {.amount_at = 55}),
    line_row(&LC::caption_line224, &TR::line224, {.amount_at = 55}),
    line_row(&LC::caption_line229, &TR::line229, {.amount_at = 55}),
    line_row(&LC::caption_line232, &TR::line232, {.amount_at = 55}),
    total_row(&LC::caption_line233, &TR::line233, {.caption_at = 21, .amount_at = 55}),
    line_row(&LC::caption_line234, &TR::line234, {.caption_at = 21, .amount_at = 67}),
    line_row(&LC::caption_line235, &TR::line235, {.caption_at = 21, .amount_at = 67}),
    line_row(&LC::caption_line236, &TR::line236, {.caption_at = 36, .amount_at = 67}),
    line_row(&LC::caption_line237, &TR::line237, {.caption_at = 11, .amount_at = 67}),
    line_row(&LC::caption_line239, &TR::line239, {.caption_at = 11, .amount_at = 67}),
    line_row(&LC::caption_line248, &TR::line248, {.amount_at = 55}),
    line_row(&LC::caption_line249, &TR::line249, {.amount_at = 55}),
    line_row(&LC::caption_line250, &TR::line147,
             {.amount_at = 55}),  // the other payments of line 147, deducted again
    line_row(&LC::caption_line251, &TR::line251, {.amount_at = 55}),
    line_row(&LC::caption_line252, &TR::line252, {.amount_at = 55}),
    line_row(&LC::caption_line253, &TR::line253, {.amount_at = 55}),
    line_row(&LC::caption_line254, &TR::line254, {.amount_at = 55}),
    line_row(&LC::caption_line255, &TR::line255, {.amount_at = 55}),
    line_row(&LC::caption_line256, &TR::line256, {.amount_at = 55}),
    total_row(&LC::caption_line257, &TR::line257, {.amount_at = 55}),
    line_row(&LC::caption_line260, &TR::line260, {.caption_at = 11, .amount_at = 67}),
    PrintRow::blank(2),
    {text("CALCULATION OF PERSONAL AMOUNTS")},
};

constexpr PrintRow kPage3[] = {
    {col(70), text("PAGE 3")},
    PrintRow::blank(13),
    {col(27), text("INTENTIONALLY  LEFT  BLANK")},
    PrintRow::blank(13),
    {caption(&LC::caption_step5)},
    {},
    line_row(&LC::caption_line300, &TR::line300, {.amount_at = 55}),
    line_row(&LC::caption_line301, &TR::line301, {.amount_at = 55}),
    line_row(&LC::caption_line303, &TR::line303, {.amount_at = 55}),
    line_row(&LC::caption_line304, &TR::line304, {.amount_at = 55}),
    line_row(&LC::caption_line305, &TR::line305, {.amount_at = 55}),
    line_row(&LC::caption_line308, &TR::line308, {.amount_at = 55}),
    line_row(&LC::caption_line310, &TR::line310, {.amount_at = 55}),
    line_row(&LC::caption_line312, &TR::line312, {.amount_at = 55}),
    line_row(&LC::caption_line314, &TR::line314, {.amount_at = 55}),
    line_row(&LC::caption_line316, &TR::line316, {.amount_at = 55}),
    line_row(&LC::caption_line318, &TR::line318, {.amount_at = 55}),
    line_row(&LC::caption_line320, &TR::line320, {.amount_at = 55}),
    line_row(&LC::caption_line322, &TR::line322, {.amount_at = 55}),
    line_row(&LC::caption_line324, &TR::line324, {.amount_at = 55}),
    line_row(&LC::caption_line326, &TR::line326, {.amount_at = 55}),
    line_row(&LC::caption_line330, &TR::line330, {.caption_at = 8, .amount_at = 40}),
    line_row(&LC::caption_medical_threshold, &TR::medical_threshold, {.amount_at = 40}),
    {caption(&LC::caption_line332), col(40), amount(&TR::line332), col(55), amount(&TR::line332)},
    line_row(&LC::caption_line335, &TR::line335, {.caption_at = 30, .amount_at = 55}),
    line_row(&LC::caption_line338, &TR::line338, {.caption_at = 9, .amount_at = 67}),
    line_row(&LC::caption_line340, &TR::line340, {.amount_at = 40}),
    line_row(&LC::caption_line342, &TR::line342, {.amount_at = 40}),
    line_row(&LC::caption_line344, &TR::line344, {.caption_at = 13, .amount_at = 40}),
};

constexpr auto kPage3Donations = donations_credit_rows("Subtract line 345 from 344");

constexpr PrintRow kPage3Total[] = {
    line_row(&LC::caption_line350, &TR::line350, {.caption_at = 3, .amount_at = 67}),
    PrintRow::page_end(),
};

constexpr PrintRow kPage4Top[] = {
    {caption(&LC::caption_step6), col(70), text("PAGE 4")},
    {},
    line_row(&LC::caption_line400, &TR::line260, {.caption_at = 27, .amount_at = 55}),
    PrintRow::blank(2),
};

// Only from the short federal calculation: after Schedule 1 line 401 is 0.
constexpr PrintRow kPage4ShortTax[] = {
    line_row(&LC::caption_line401, &TR::line401, {.caption_at = 8, .amount_at = 67}),
    line_row(&LC::caption_line402, &TR::line350, {.caption_at = 8, .amount_at = 67}),
};

constexpr PrintRow kPage4Totals[] = {
    line_row(&LC::caption_line406, &TR::line406, {.caption_at = 29, .amount_at = 67}),
    {},
    line_row(&LC::caption_line409, &TR::line409, {.amount_at = 45}),
    line_row(&LC::caption_line410, &TR::line410, {.caption_at = 4, .amount_at = 55}),
    line_row(&LC::caption_line412, &TR::line412, {.caption_at = 4, .amount_at = 55}),
    line_row(&LC::caption_line414, &TR::line414, {.caption_at = 4, .amount_at = 55}),
    total_row(&LC::caption_line416, &TR::line416, {.caption_at = 15, .amount_at = 55}),
    line_row(&LC::caption_line417, &TR::line417, {.caption_at = 15, .amount_at = 67}),
    line_row(&LC::caption_line419, &TR::line419, {.caption_at = 15, .amount_at = 67}),
    line_row(&LC::caption_line420, &TR::line420, {.caption_at = 25, .amount_at = 67}),
    {},
    line_row(&LC::caption_line421, &TR::line310, {.caption_at = 8, .amount_at = 67}),
    line_row(&LC::caption_line422, &TR::line235, {.caption_at = 8, .amount_at = 67}),
    line_row(&LC::caption_line426, &TR::line426, {.caption_at = 8, .amount_at = 67}),
    line_row(&LC::caption_line428, &TR::line428, {.caption_at = 26, .amount_at = 67}),
    line_row(&LC::caption_line435, &TR::line435, {.caption_at = 20, .amount_at = 67}),
    {},
    line_row(&LC::caption_line437, &TR::line437, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line444, &TR::line444, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line448, &TR::line448, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line450, &TR::line450, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line454, &TR::line454, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line456, &TR::line456, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line457, &TR::line457, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line476, &TR::line476, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line478, &TR::line478, {.caption_at = 3, .amount_at = 55}),
    line_row(&LC::caption_line479, &TR::line479, {.caption_at = 3, .amount_at = 55}),
    total_row(&LC::caption_line482, &TR::line482, {.caption_at = 18, .amount_at = 55}),
    {},
    {col(41), text("Difference is"), col(67), amount(&TR::refund_or_balance)},
    PrintRow::blank(2),
};

// No column is set between caption and amount, so the amount starts where the caption ends and
// moves with the caption's length. The balance line below places its amount at 67 instead.
constexpr PrintRow kRefundLine[] = {{col(10), caption(&LC::caption_line484), amount(&TR::refund_or_balance)}};
// Reads the same field as the refund line. The tables do not look at the amount to decide which
// applies; GeneralPage4Print asks is_refund and prints one of the two.
constexpr PrintRow kBalanceLine[] = {
    line_row(&LC::caption_line485, &TR::refund_or_balance, {.caption_at = 42, .amount_at = 67})};

constexpr PrintRow kSchedule1Top[] = {
    {text("Schedule 1 - Detailed Tax Calculation")},
    PrintRow::blank(2),
    {text("Taxable Income from page 4"), col(28), amount(&TR::line260)},
    {},
    {col(15), text("On the first "), col(28), amount(&TR::sched1_bracket_base), text(" tax is "), col(55),
     amount(&TR::sched1_tax_on_base)},
    {col(15), text("On remaining "), col(28), amount(&TR::sched1_remaining), text(" tax at "),
     amount(&TR::sched1_rate_percent, &AmountMasks::mask_two_digits), text("% is "), col(55),
     amount(&TR::sched1_tax_on_remaining)},
    {},
    {col(5), text("Total Federal Income Tax on Taxable Income "), col(55), amount(&TR::sched1_income_tax), col(67),
     amount(&TR::sched1_income_tax)},
    {text("Add: Tax adjustments         (line 500)"), col(67), amount(&TR::sched1_line500)},
    {col(50), text("Total"), col(67), amount(&TR::sched1_total_500)},
    {text("Total non-refundable credits (line 501)"), col(55), amount(&TR::line350)},
    {text("Federal dividend tax credit  (line 502)"), col(55), amount(&TR::sched1_line502)},
    {text("Minimum Tax carry-over       (line 504)"), col(55), amount(&TR::sched1_line504)},
    {col(20), text("Total of above credits"), col(55), amount(&TR::sched1_total_504), col(67),
     amount(&TR::sched1_total_504)},
    {col(20), text("BASIC FEDERAL TAX (line 506)"), col(67), amount(&TR::sched1_line506)},
    PrintRow::blank(2),
    {text("Income tax paid to Foreign country (line 507)"), col(55), amount(&TR::sched1_line507)},
    {text("Net Foreign Income  (line 508)"), col(45), amount(&TR::sched1_foreign_income)},
    {text("Net income    (below line 508)"), col(45), amount(&TR::sched1_net_income_508)},
    {text("Basic Federal Tax plus Dividend Tax Credit"), col(45), amount(&TR::sched1_tax_x)},
    {text("Total of calculation (below line 507)"), col(55), amount(&TR::sched1_foreign_calc)},
    {col(20), text("Total of calculation (line 509)"), col(67), amount(&TR::sched1_line509)},
    {col(29), text("FEDERAL TAX (line 406)"), col(67), amount(&TR::line406)},
    PrintRow::blank(2),
    {text("FEDERAL INDIVIDUAL SURTAX")},
    {text("Basic Federal Tax  (from line 506)"), col(55), amount(&TR::sched1_line506)},
    {text("Subtract: Forward Averaging Tax Credit"), col(55), amount(&TR::sched1_fwd_avg_credit)},
    {col(40), text("Amount (A)"), col(55), amount(&TR::sched1_amount_a)},
    {},
    {text("Add: 1. Amount (A) "), amount(&TR::sched1_amount_a), text(" X 4.5%"), col(67),
     amount(&TR::sched1_surtax_general)},
    {text("     2. Amount (A) "), amount(&TR::sched1_amount_a), text(" minus $12,500 X 5%"), col(67),
     amount(&TR::sched1_surtax_high)},
    {text("Individual Surtax                (line 510)"), col(67), amount(&TR::sched1_line510)},
    {text("Additional Foreign Tax Credit    (line 511)"), col(67), amount(&TR::sched1_line511)},
    {col(23), text("Sub total  (line 517)"), col(67), amount(&TR::sched1_line517)},
    {text("Additional Investment Tax Credit (line 518)"), col(67), amount(&TR::sched1_line518)},
    {col(8), text("FEDERAL INDIVIDUAL SURTAX (line 419)"), col(67), amount(&TR::line419)},
    PrintRow::blank(8),
    {text("ONTARIO INCOME TAX")},
    {},
    {col(30), text("See form T1C (ONT.)")},
    PrintRow::page_end(),
};

constexpr PrintRow kSchedule2[] = {
    {text("Schedule 2 - Amounts transferred from Spouse")},
    {},
    {text("A - Details of Spouse's Income")},
    {},
    {text("Pension income eligible amount      (line 1)"), col(67), amount(&TR::sched2_line1)},
    {text("Old age security benefits           (line 2)"), col(67), amount(&TR::sched2_line2)},
    {text("C.P.P. benefits                     (line 3)"), col(67), amount(&TR::sched2_line3)},
    {text("Total of all other income           (line 4)"), col(55), amount(&TR::sched2_line4), col(67),
     amount(&TR::sched2_line4)},
    {text("                  Total income      (line 5)"), col(67), amount(&TR::sched2_line5)},
    {},
    {text("Total deductions from income        (line 6)"), col(55), amount(&TR::sched2_line6), col(67),
     amount(&TR::sched2_line6)},
    {text("           Spouse's Net Income      (line 7)"), col(67), amount(&TR::sched2_line7)},
    {},
    {text("Add: Forward averaging amount       (line 8)"), col(67), amount(&TR::sched2_line8)},
    {text("                         Total      (line 9)"), col(67), amount(&TR::sched2_line9)},
    {},
    {text("Deductions from Net income          (line 10)"), col(55), amount(&TR::sched2_line10), col(67),
     amount(&TR::sched2_line10)},
    {text("       Spouse's Taxable Income      (line 11)"), col(67), amount(&TR::sched2_line11)},
    {},
    {text("Spouse's basic personal amount      (line 12)"), col(55), amount(&TR::sched2_line12)},
    {text("Spouse's C.P.P. contributions       (line 13)"), col(55), amount(&TR::sched2_line13)},
    {text("Spouse's U.I.C. premiums            (line 14)"), col(55), amount(&TR::sched2_line14)},
    {text("         Total of lines 12 to 14    (line 15)"), col(55), amount(&TR::sched2_line15), col(67),
     amount(&TR::sched2_line15)},
    {text("Spouse's adjusted taxable income    (line 16)"), col(67), amount(&TR::sched2_line16)},
    PrintRow::blank(5),
    {text("B - Calculations of Amounts Transferred")},
    PrintRow::blank(2),
    {text("Age amount                          (line 17)"), col(67), amount(&TR::sched2_line17)},
    {text("Disability amount                   (line 18)"), col(67), amount(&TR::sched2_line18)},
    {text("Spouse's education or tuition fees  (line 19)"), col(67), amount(&TR::sched2_line19)},
    {text("Amount from line 1 above"), col(55), amount(&TR::sched2_line1)},
    {text("Subtract: Spouse's exempt income"), col(55), amount(&TR::sched2_exempt_income)},
    {text("Pension income amount               (line 20)"), col(55), amount(&TR::sched2_line20), col(67),
     amount(&TR::sched2_line20)},
    {text("                     Total amounts  (line 21)"), col(67), amount(&TR::sched2_line21)},
    {col(14), text("Subtract line 16 above (line 22)"), col(67), amount(&TR::sched2_line16)},
    {col(17), text("Amounts transferred (line 23)"), col(67), amount(&TR::line326)},
    PrintRow::page_end(),
};

// Schedule 3: each line with its amount at 67 and the empty lines after it.
constexpr PrintRow kSchedule3[] = {
    {text("Total Net Gain for Qualified Small Business (line 513)"), col(67), amount(&TR::sched3_line513)},
    {},
    {text("Total Net Gain for Qualified Farm property  (line 516)"), col(67), amount(&TR::sched3_line516)},
    {},
    {text("Total Net Gain for Securities & Property    (line 520)"), col(67), amount(&TR::sched3_line520)},
    {},
    {text("Total Net Gain for Real Estate              (line 522)"), col(67), amount(&TR::sched3_line522)},
    {},
    {text("Total Net Gain for Bonds, Notes, etc.       (line 528)"), col(67), amount(&TR::sched3_line528)},
    {},
    {text("Gain for Personal Use Property              (line 530)"), col(67), amount(&TR::sched3_line530)},
    {},
    {text("Gain for Listed Personal Property"), col(67), amount(&TR::sched3_listed_gain)},
    {text("Subtract: Personal Property Losses from other years"), col(67), amount(&TR::sched3_listed_losses)},
    {text("          Personal Property Net Gain only   (line 531)"), col(67), amount(&TR::sched3_line531)},
    PrintRow::blank(3),
    {text("Information slips - gains or losses         (line 533)"), col(67), amount(&TR::sched3_line533)},
    {},
    {text("Gains not eligible for deduction (line 536)"), col(50), amount(&TR::sched3_line536)},
    {},
    {text("Business Investment loss reduction          (line 535)"), col(67), amount(&TR::sched3_line535)},
    {},
    {text("        Total before reserves               (line 537)"), col(67), amount(&TR::sched3_line537)},
    {},
    {text("Add: Total Reserves                         (line 538)"), col(67), amount(&TR::sched3_line538)},
    {},
    {text("              Total Capital Gain (loss)     (line 539)"), col(67), amount(&TR::sched3_line539)},
    PrintRow::blank(2),
    {text("Taxable Capital Gains - 3/4 of above        (line 540)"), col(67), amount(&TR::sched3_line540)},
    {},
    {text("        Gain on property (farm)             (line 543)"), col(67), amount(&TR::sched3_line543)},
    {},
    {text("        Gain on property (other)            (line 544)"), col(67), amount(&TR::sched3_line544)},
    {},
    {col(20), text("Total Taxable Capital Gains"), col(67), amount(&TR::sched3_taxable_gains)},
    PrintRow::page_end(),
};

// The return supplies one amount here, line330, the same field that page 3 prints, and it stands
// alone on its row at 67 under its description. The runs of 10 and 25 empty lines leave the room
// in which the expenses are filled in by hand, so they set where the total falls on the page.
constexpr PrintRow kSchedule4[] = {
    {text("Schedule 4 - Medical Expenses")},
    {},
    {text("(See Line 330 in your guide)")},
    {},
    PrintRow::blank(10),
    {col(25), text("FILL IN SCHEDULE 4 AS REQUIRED")},
    PrintRow::blank(25),
    {text("  Medical Expenses - Total")},
    PrintRow::blank(2),
    {text("  (Amount entered on line 330 on page 3 of return and schedule)")},
    {},
    {col(67), amount(&TR::line330)},
    PrintRow::page_end(),
};

// The dividends row reads line120, already shown on page 1. The table stops after the heading of
// part II, without page_end, because the savings-bond rows that may come next depend on the
// return.
constexpr PrintRow kSchedule5Top[] = {
    {text("Schedule 5 - Statement of Investment Income")},
    PrintRow::blank(2),
    {text("I - Taxable amount of dividends")},
    {},
    {col(10), text("Total of dividends from Canadian corporations (line 120)"), col(67), amount(&TR::line120)},
    PrintRow::blank(3),
    {text("II - Interest and Other Investment Income")},
    {},
};

// Shown only when the savings-bond calculator found some interest.
constexpr PrintRow kSchedule5Bonds[] = {
    {text("Interest reported from type C Canada Savings Bonds"), col(67), amount(&TR::csb_compound_interest)},
    {text("Interest reported from S45-S46 Canada Savings Bonds"), col(67), amount(&TR::csb_s45_interest)},
    {text("Interest reported from type R Canada Savings Bonds"), col(67), amount(&TR::csb_regular_interest)},
};

constexpr PrintRow kSchedule5Rest[] = {
    {text("Interest from Bank or other Deposits"), col(67), amount(&TR::sched5_other_interest)},
    {},
    {text("Income from Foreign Sources"), col(67), amount(&TR::sched5_foreign_income)},
    {},
    {col(10), text("Total interest and other investment income    (line 121)"), col(67), amount(&TR::line121)},
    PrintRow::blank(3),
    {text("III - Partnership Income")},
    {},
    {col(10), text("Income (loss) from limited partnership        (line 122)"), col(67), amount(&TR::line122)},
    PrintRow::blank(3),
    {text("IV - Carrying charges and Interest Expense")},
    {},
    {text("Total of carrying charges"), col(67), amount(&TR::sched5_carrying_charges)},
    {text("Interest on money borrowed to earn income"), col(67), amount(&TR::sched5_interest_to_earn_income)},
    {text("Interest on money borrowed for partnership"), col(67), amount(&TR::sched5_interest_partnership)},
    {},
    {col(10), text("Total Carrying charges and Interest Expenses  (line 221)"), col(67), amount(&TR::line221)},
    PrintRow::blank(3),
    {text("V - Exploration and Development Expenses")},
    {},
    {text("Total exploration and development expenses"), col(67), amount(&TR::sched5_exploration_expenses)},
    {text("Total resource expenses"), col(67), amount(&TR::sched5_resource_expenses)},
    {col(10), text("Total Exploration and Development expenses    (line 224)"), col(67), amount(&TR::line224)},
    PrintRow::blank(3),
    {text("VI - Depletion Allowances")},
    {},
    {col(10), text("Total of all depletion allowances             (line 232)"), col(67),
     amount(&TR::depletion_allowances)},
    PrintRow::page_end(),
};

// The first two amounts come from the year's parameters and the rest from the return; one table
// can mix them because an item's member pointer also tells which class it belongs to. The text at
// 63 puts a minus sign and a rule under the amounts at 62. The table ends with the heading for the
// other dependants, whose lines are made at run time.
constexpr PrintRow kSchedule6Equivalent[] = {
    {col(62), amount(&TaxYearParameters::married_amount_max), text(" (A)")},
    {},
    {col(62), amount(&TaxYearParameters::married_amount_base)},
    {col(10), text("Subtract: dependant's net income"), col(62), amount(&TR::equivalent_dependant_income)},
    {col(63), text("- _________")},
    {col(10), text("Claim to enter"), col(62), amount(&TR::sched6_lineB), text(" (B)")},
    PrintRow::blank(4),
    {text("Amounts for Other Dependants Resident in Canada")},
    {},
};

constexpr PrintRow kSchedule6Totals[] = {
    {col(10), text("Total for other dependants"), col(62), amount(&TR::sched6_lineC), text(" (C)")},
    PrintRow::blank(2),
    {col(10), text("Total additional personal amounts (line 305)"), col(62), amount(&TR::line305)},
    PrintRow::page_end(),
};

constexpr PrintRow kSchedule8[] = {
    {text("Schedule 8 - Self-Employment Report")},
    PrintRow::blank(5),
    {text("Canada Pension Plan Contribution on Self-Employment Earnings")},
    {},
    {text("Pensionable self-employment earnings"), col(55), amount(&TR::sched8_self_employment_earnings)},
    {text("Pensionable earnings from employment"), col(55), amount(&TR::sched8_employment_earnings)},
    {text("          Total pensionable earnings"), col(55), amount(&TR::sched8_total_earnings)},
    {},
    {text("Subtract: Basic Pension Plan exemption"), col(55), amount(&TR::sched8_basic_exemption)},
    {text("Earnings subject to contribution"), col(55), amount(&TR::sched8_contributory_earnings)},
    {col(30), text("Multiply by 4.8%"), col(67), amount(&TR::sched8_required_contribution)},
    {},
    {text("Contributions through employment"), col(55), amount(&TR::sched8_employee_contributions)},
    {text("Calculated contribution"), col(67), amount(&TR::sched8_calculated_contribution)},
    {},
    {text("C.P.P. payable on self-employment earnings"), col(67), amount(&TR::line310)},
    PrintRow::page_end(),
};

}  // namespace

void GeneralPage1Print(Session& s, LineBuilder& out) {
  // Banner and GST block must come before kPage1, whose last row ends the page; printed after it,
  // they would fall on page 2.
  BannerPrint(s, out);
  GstBlockPrint(s, out);
  print_rows(s, out, kPage1);
}

void GeneralPage2Print(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  print_rows(s, out, kPage2);
  // Exactly 1 counts as a claim; any other value takes the branch with the notice. The married
  // amount block goes under the heading that ends kPage2, so nothing may be printed between the
  // two.
  if (r.married_claimed == 1) {
    MarriedAmountPrint(s, out);
  } else {
    out.end_line();
    out.column(21).text("YOU HAVE NOT CLAIMED FOR MARRIED AMOUNT").end_line();
  }
  // Runs after either branch, so the children's part is set off in the same way with or without a
  // married claim.
  out.end_line();
  // One block serves both kinds of children, so either count is enough: 0 children and 1 infirm
  // child give 1 and print the block, while 0 and 0 print the notice.
  if (r.children_count + r.infirm_children_count > 0) {
    ChildrenBlockPrint(s, out);
  } else {
    out.empty_lines(2);
    out.column(16).text("YOU HAVE NOT MADE A CLAIM FOR DEPENDENT CHILDREN").end_line();
  }
  // The page is closed here and not in kPage2, because what stands last depends on the claims.
  out.form_feed();
}

void GeneralPage3Print(Session& s, LineBuilder& out) {
  // The three tables make one page and must keep this order. The first two leave the page open and
  // kPage3Total closes it, so a table added after it would start on page 4.
  print_rows(s, out, kPage3);
  print_rows(s, out, kPage3Donations);
  print_rows(s, out, kPage3Total);
}

void GeneralPage4Print(Session& s, LineBuilder& out) {
  print_rows(s, out, kPage4Top);
  if (s.ret.line401 > 0) print_rows(s, out, kPage4ShortTax);
  print_rows(s, out, kPage4Totals);
  // A refund of less than 2 dollars, settled to 0, still prints as a refund.
  print_rows(s, out, is_refund(s.ret) ? std::span<const PrintRow>(kRefundLine) : kBalanceLine);
  // Needed because neither the totals nor the refund and balance tables contain a page_end;
  // without it the next page would continue on this one.
  out.form_feed();
}

void Schedule1Print(Session& s, LineBuilder& out) {
  // Comes before the rows, as on the other schedules, so that the message is up while the page is
  // being printed. It takes the session and not the line builder, so it is no part of the page's
  // text.
  progress_line(s, "PRINTING SCHEDULE 1", 31);
  print_rows(s, out, kSchedule1Top);
}

void Schedule2Print(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING SCHEDULE 2", 31);
  // The whole schedule is one table with its own page_end, so nothing is left to do after this
  // call.
  print_rows(s, out, kSchedule2);
}

void Schedule3Print(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING SCHEDULE 3", 31);
  out.text("Schedule 3 - Summary of Dispositions of Capital Property in ").text(s.year.tax_year_text).end_line();
  out.empty_lines(3);
  print_rows(s, out, kSchedule3);
}

void Schedule4Print(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING SCHEDULE 4", 31);
  // The schedule has no conditional part: with line330 at 0 the same form is printed, and the
  // amount mask decides how the zero looks.
  print_rows(s, out, kSchedule4);
}

void Schedule5Print(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  progress_line(s, "PRINTING SCHEDULE 5", 31);
  print_rows(s, out, kSchedule5Top);
  // The test is on the sum, so one kind of interest brings in the three rows together: 0, 150 and
  // 0 give 150, and the two zero amounts are printed as well. When the sum is 0 the page goes from
  // the heading of part II straight to the bank interest, which is why that table was split.
  if (r.csb_s45_interest + r.csb_compound_interest + r.csb_regular_interest > 0) print_rows(s, out, kSchedule5Bonds);
  print_rows(s, out, kSchedule5Rest);
}

void Schedule6Print(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  progress_line(s, "PRINTING SCHEDULE 6", 31);
  // This heading and the next one are printed by code because the warning about a double claim may
  // have to come between them and the first table.
  out.text("Schedule 6 - Additional Personal Amounts").end_line();
  out.empty_lines(3);
  out.text("Equivalent to Married Amount").end_line();
  out.empty_lines(2);
  // Both claims must be set for the warning. It is a notice and changes nothing: the equivalent
  // amount is printed below it just as it would be without the married claim.
  if (r.married_claimed == 1 && r.equivalent_claimed == 1) {
    out.column(13).text("**** YOU HAVE ALSO MADE A CLAIM FOR MARRIED SPOUSE ****").end_line();
    out.end_line();
  }
  print_rows(s, out, kSchedule6Equivalent);
  // The younger and the older dependants have their own counts and arrays, so each group gets
  // either its lines or its notice, independently of the other. With both counts at 0 two notices
  // appear between the heading and the total (C).
  if (r.sched6_young_count == 0) {
    // The year is derived, not stored: for tax year 1992 it is 1992 - 18 = 1974. Someone born in
    // 1974 turns 18 in 1992, so the next group, 19 years or older, begins with those born in 1973.
    // The 18 here and the 19 in the other notice must be changed together.
    out.column(10).text("No dependants born in").number(s.year.tax_year - 18).text("or later have been claimed");
    out.end_line();
    out.end_line();
  } else {
    // The template argument names the record type of the array, and the count passed beside it
    // says how many entries are in use. The label ends with a space because more text follows it
    // on the line.
    dependant_lines<OtherDependant>(s, out, "For dependant ", r.sched6_young_dependants, r.sched6_young_count, 1);
  }
  if (r.sched6_older_count == 0) {
    // Being infirm is enough to belong to this group, so it may also hold dependants under 19; the
    // notice covers both grounds for a claim.
    out.column(10).text("No dependants 19 years or older and/or infirm have been claimed").end_line();
    out.end_line();
  } else {
    // Same helper and record type as for the younger group; the label, the array and the count are
    // what differ. Passing the count of the other group would print the wrong number of entries.
    dependant_lines<OtherDependant>(s, out, "For infirm dependant ", r.sched6_older_dependants, r.sched6_older_count,
                                    1);
    // This extra line end stands between the last dependant and the totals. The younger group has
    // none, so its lines run on directly into those of the older one.
    out.end_line();
  }
  // Has to be the last call, since the table ends the page. The total (C) is read from the return
  // and not added up from the lines printed above, so the dependants and sched6_lineC must come
  // from the same calculation.
  print_rows(s, out, kSchedule6Totals);
}

void Schedule8Print(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING SCHEDULE 8", 31);
  // Prints from the pensionable earnings down to line310 in one table, which also ends the page.
  // Nothing here tests for self-employment income, so the caller decides whether the schedule is
  // wanted.
  print_rows(s, out, kSchedule8);
}

}  // namespace quill
