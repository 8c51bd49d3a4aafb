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

// A caption from column 1 with its line's amount at `at`.
constexpr PrintRow line_row(Caption text, int at, Field field) { return {caption(text), col(at), amount(field)}; }
// The same with the caption from `from`.
constexpr PrintRow line_row(int from, Caption text, int at, Field field) {
  return {col(from), caption(text), col(at), amount(field)};
}
// A caption with its line's amount twice: in the inner and the outer column.
constexpr PrintRow total_row(int from, Caption text, int inner, Field field) {
  return {col(from), caption(text), col(inner), amount(field), col(67), amount(field)};
}

using LC = LineCaptions;
using TR = TaxReturn;

constexpr PrintRow kPage1[] = {
    {},
    {caption(&LC::caption_step3)},
    {},
    {caption(&LC::caption_employment_heading)},
    line_row(&LC::caption_line101, 60, &TR::line101),
    line_row(&LC::caption_line102, 45, &TR::line102),
    line_row(&LC::caption_line104, 60, &TR::line104),
    line_row(&LC::caption_line113, 60, &TR::line113),
    line_row(&LC::caption_line114, 60, &TR::line114),
    line_row(&LC::caption_line152, 45, &TR::line152),
    line_row(&LC::caption_line115, 60, &TR::line115),
    line_row(&LC::caption_line118, 60, &TR::line118),
    line_row(&LC::caption_line119, 60, &TR::line119),
    line_row(&LC::caption_line120, 60, &TR::line120),
    line_row(&LC::caption_line121, 60, &TR::line121),
    line_row(&LC::caption_line122, 60, &TR::line122),
    line_row(&LC::caption_line126, 60, &TR::line126),
    line_row(&LC::caption_line127, 60, &TR::line127),
    line_row(&LC::caption_line128, 60, &TR::line128),
    line_row(&LC::caption_line129, 60, &TR::line129),
    line_row(&LC::caption_line130, 60, &TR::line130),
    line_row(&LC::caption_line135, 60, &TR::line135),
    line_row(&LC::caption_line137, 60, &TR::line137),
    line_row(&LC::caption_line139, 60, &TR::line139),
    line_row(&LC::caption_line141, 60, &TR::line141),
    line_row(&LC::caption_line143, 60, &TR::line143),
    line_row(&LC::caption_line144, 45, &TR::line144),
    line_row(&LC::caption_line145, 45, &TR::line145),
    line_row(&LC::caption_line146, 45, &TR::line146),
    {caption(&LC::caption_line147), col(45), amount(&TR::line147), col(60), amount(&TR::line147)},
    {},
    line_row(21, &LC::caption_line150, 60, &TR::line150),
    PrintRow::page_end(),
};

constexpr PrintRow kPage2[] = {
    {caption(&LC::caption_step4), col(70), text("PAGE 2")},
    {},
    line_row(26, &LC::caption_line200, 67, &TR::line150),
    line_row(&LC::caption_line206, 49, &TR::line206),
    line_row(&LC::caption_line207, 55, &TR::line207),
    line_row(&LC::caption_line208, 55, &TR::line208),
    line_row(&LC::caption_line212, 55, &TR::line212),
    line_row(&LC::caption_line214, 55, &TR::line214),
    line_row(&LC::caption_line215, 55, &TR::line215),
    line_row(&LC::caption_line217, 55, &TR::line217),
    line_row(&LC::caption_line219, 55, &TR::line219),
    line_row(&LC::caption_line220, 55, &TR::line220),
    line_row(&LC::caption_line221, 55, &TR::line221),
    line_row(&LC::caption_line224, 55, &TR::line224),
    line_row(&LC::caption_line229, 55, &TR::line229),
    line_row(&LC::caption_line232, 55, &TR::line232),
    total_row(21, &LC::caption_line233, 55, &TR::line233),
    line_row(21, &LC::caption_line234, 67, &TR::line234),
    line_row(21, &LC::caption_line235, 67, &TR::line235),
    line_row(36, &LC::caption_line236, 67, &TR::line236),
    line_row(11, &LC::caption_line237, 67, &TR::line237),
    line_row(11, &LC::caption_line239, 67, &TR::line239),
    line_row(&LC::caption_line248, 55, &TR::line248),
    line_row(&LC::caption_line249, 55, &TR::line249),
    line_row(&LC::caption_line250, 55, &TR::line147),  // the other payments of line 147, deducted again
    line_row(&LC::caption_line251, 55, &TR::line251),
    line_row(&LC::caption_line252, 55, &TR::line252),
    line_row(&LC::caption_line253, 55, &TR::line253),
    line_row(&LC::caption_line254, 55, &TR::line254),
    line_row(&LC::caption_line255, 55, &TR::line255),
    line_row(&LC::caption_line256, 55, &TR::line256),
    total_row(1, &LC::caption_line257, 55, &TR::line257),
    line_row(11, &LC::caption_line260, 67, &TR::line260),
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
    line_row(&LC::caption_line300, 55, &TR::line300),
    line_row(&LC::caption_line301, 55, &TR::line301),
    line_row(&LC::caption_line303, 55, &TR::line303),
    line_row(&LC::caption_line304, 55, &TR::line304),
    line_row(&LC::caption_line305, 55, &TR::line305),
    line_row(&LC::caption_line308, 55, &TR::line308),
    line_row(&LC::caption_line310, 55, &TR::line310),
    line_row(&LC::caption_line312, 55, &TR::line312),
    line_row(&LC::caption_line314, 55, &TR::line314),
    line_row(&LC::caption_line316, 55, &TR::line316),
    line_row(&LC::caption_line318, 55, &TR::line318),
    line_row(&LC::caption_line320, 55, &TR::line320),
    line_row(&LC::caption_line322, 55, &TR::line322),
    line_row(&LC::caption_line324, 55, &TR::line324),
    line_row(&LC::caption_line326, 55, &TR::line326),
    line_row(8, &LC::caption_line330, 40, &TR::line330),
    line_row(&LC::caption_medical_threshold, 40, &TR::medical_threshold),
    {caption(&LC::caption_line332), col(40), amount(&TR::line332), col(55), amount(&TR::line332)},
    line_row(30, &LC::caption_line335, 55, &TR::line335),
    line_row(9, &LC::caption_line338, 67, &TR::line338),
    line_row(&LC::caption_line340, 40, &TR::line340),
    line_row(&LC::caption_line342, 40, &TR::line342),
    line_row(13, &LC::caption_line344, 40, &TR::line344),
    {col(13), text("First amount    (line 345)"), col(40), amount(&TR::donations_first), text(" credit at 17%"),
     col(67), amount(&TR::donations_credit_first)},
    {col(13), text("Subtract line 345 from 344"), col(40), amount(&TR::donations_balance), text(" credit at 29%"),
     col(67), amount(&TR::donations_credit_balance)},
    line_row(3, &LC::caption_line350, 67, &TR::line350),
    PrintRow::page_end(),
};

constexpr PrintRow kPage4Top[] = {
    {caption(&LC::caption_step6), col(70), text("PAGE 4")},
    {},
    line_row(27, &LC::caption_line400, 55, &TR::line260),
    PrintRow::blank(2),
};

// Only from the short federal calculation: after Schedule 1 line 401 is 0.
constexpr PrintRow kPage4ShortTax[] = {
    line_row(8, &LC::caption_line401, 67, &TR::line401),
    line_row(8, &LC::caption_line402, 67, &TR::line350),
};

constexpr PrintRow kPage4Totals[] = {
    line_row(29, &LC::caption_line406, 67, &TR::line406),
    {},
    line_row(&LC::caption_line409, 45, &TR::line409),
    line_row(4, &LC::caption_line410, 55, &TR::line410),
    line_row(4, &LC::caption_line412, 55, &TR::line412),
    line_row(4, &LC::caption_line414, 55, &TR::line414),
    total_row(15, &LC::caption_line416, 55, &TR::line416),
    line_row(15, &LC::caption_line417, 67, &TR::line417),
    line_row(15, &LC::caption_line419, 67, &TR::line419),
    line_row(25, &LC::caption_line420, 67, &TR::line420),
    {},
    line_row(8, &LC::caption_line421, 67, &TR::line310),
    line_row(8, &LC::caption_line422, 67, &TR::line235),
    line_row(8, &LC::caption_line426, 67, &TR::line426),
    line_row(26, &LC::caption_line428, 67, &TR::line428),
    line_row(20, &LC::caption_line435, 67, &TR::line435),
    {},
    line_row(3, &LC::caption_line437, 55, &TR::line437),
    line_row(3, &LC::caption_line444, 55, &TR::line444),
    line_row(3, &LC::caption_line448, 55, &TR::line448),
    line_row(3, &LC::caption_line450, 55, &TR::line450),
    line_row(3, &LC::caption_line454, 55, &TR::line454),
    line_row(3, &LC::caption_line456, 55, &TR::line456),
    line_row(3, &LC::caption_line457, 55, &TR::line457),
    line_row(3, &LC::caption_line476, 55, &TR::line476),
    line_row(3, &LC::caption_line478, 55, &TR::line478),
    line_row(3, &LC::caption_line479, 55, &TR::line479),
    total_row(18, &LC::caption_line482, 55, &TR::line482),
    {},
    {col(41), text("Difference is"), col(67), amount(&TR::refund_or_balance)},
    PrintRow::blank(2),
};

constexpr PrintRow kRefundLine[] = {{col(10), caption(&LC::caption_line484), amount(&TR::refund_or_balance)}};
constexpr PrintRow kBalanceLine[] = {line_row(42, &LC::caption_line485, 67, &TR::refund_or_balance)};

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
  BannerPrint(s, out);
  GstBlockPrint(s, out);
  print_rows(s, out, kPage1);
}

void GeneralPage2Print(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  print_rows(s, out, kPage2);
  if (r.married_claimed == 1) {
    MarriedAmountPrint(s, out);
  } else {
    out.end_line();
    out.column(21).text("YOU HAVE NOT CLAIMED FOR MARRIED AMOUNT").end_line();
  }
  out.end_line();
  if (r.children_count + r.infirm_children_count > 0) {
    ChildrenBlockPrint(s, out);
  } else {
    out.empty_lines(2);
    out.column(16).text("YOU HAVE NOT MADE A CLAIM FOR DEPENDENT CHILDREN").end_line();
  }
  out.form_feed();
}

void GeneralPage3Print(Session& s, LineBuilder& out) { print_rows(s, out, kPage3); }

void GeneralPage4Print(Session& s, LineBuilder& out) {
  print_rows(s, out, kPage4Top);
  if (s.ret.line401 > 0) print_rows(s, out, kPage4ShortTax);
  print_rows(s, out, kPage4Totals);
  // A refund of less than 2 dollars, settled to 0, still prints as a refund.
  print_rows(s, out, is_refund(s.ret) ? std::span<const PrintRow>(kRefundLine) : kBalanceLine);
  out.form_feed();
}

void Schedule1Print(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING SCHEDULE 1", 31);
  print_rows(s, out, kSchedule1Top);
}

void Schedule2Print(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING SCHEDULE 2", 31);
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
  print_rows(s, out, kSchedule4);
}

void Schedule5Print(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  progress_line(s, "PRINTING SCHEDULE 5", 31);
  print_rows(s, out, kSchedule5Top);
  if (r.csb_s45_interest + r.csb_compound_interest + r.csb_regular_interest > 0) print_rows(s, out, kSchedule5Bonds);
  print_rows(s, out, kSchedule5Rest);
}

void Schedule6Print(Session& s, LineBuilder& out) {
  const TaxReturn& r = s.ret;
  progress_line(s, "PRINTING SCHEDULE 6", 31);
  out.text("Schedule 6 - Additional Personal Amounts").end_line();
  out.empty_lines(3);
  out.text("Equivalent to Married Amount").end_line();
  out.empty_lines(2);
  if (r.married_claimed == 1 && r.equivalent_claimed == 1) {
    out.column(13).text("**** YOU HAVE ALSO MADE A CLAIM FOR MARRIED SPOUSE ****").end_line();
    out.end_line();
  }
  print_rows(s, out, kSchedule6Equivalent);
  if (r.sched6_young_count == 0) {
    out.column(10).text("No dependants born in").number(s.year.tax_year - 18).text("or later have been claimed");
    out.end_line();
    out.end_line();
  } else {
    dependant_lines<OtherDependant>(s, out, "For dependant ", r.sched6_young_dependants, r.sched6_young_count, 1);
  }
  if (r.sched6_older_count == 0) {
    out.column(10).text("No dependants 19 years or older and/or infirm have been claimed").end_line();
    out.end_line();
  } else {
    dependant_lines<OtherDependant>(s, out, "For infirm dependant ", r.sched6_older_dependants, r.sched6_older_count,
                                    1);
    out.end_line();
  }
  print_rows(s, out, kSchedule6Totals);
}

void Schedule8Print(Session& s, LineBuilder& out) {
  progress_line(s, "PRINTING SCHEDULE 8", 31);
  print_rows(s, out, kSchedule8);
}

}  // namespace quill
