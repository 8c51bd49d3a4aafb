/*
 * Gives the figures of a tax return their names, captions and places, and answers questions about
 * them. Constant tables pair each name with a caption and a field; kGroups sets the tables in form
 * order under their headings. On first use flat() turns them into one list in that order and an
 * index sorted by place. Look-ups by place or name go through flat(), questions about a whole form
 * go to kGroups, and the display functions read a found entry against a return, captions or masks
 * passed in. No amounts are kept here, so one catalogue serves every return.
 */
#include "workings/figure_catalogue.h"

#include <algorithm>
#include <vector>

#include "model/return_form.h"

namespace quill {
namespace {

using C = LineCaptions;
using R = TaxReturn;

// A count (of children, say) is shown as a whole number.
constexpr AmountMask AmountMasks::*kCount = &AmountMasks::mask_three_digits;

// A line of the T1 by its number: its name, its caption and its field.
#define T1_LINE(number) {#number, &C::caption_line##number, &R::line##number}

// Lines that only repeat another line's figure (200, 250, 400, 402, 421,
// 422) stand once, at the line that holds it.
constexpr CataloguedFigure kPage1[] = {
    T1_LINE(101), T1_LINE(102), T1_LINE(104), T1_LINE(113), T1_LINE(114), T1_LINE(152), T1_LINE(115),
    T1_LINE(118), T1_LINE(119), T1_LINE(120), T1_LINE(121), T1_LINE(122), T1_LINE(126), T1_LINE(127),
    T1_LINE(128), T1_LINE(129), T1_LINE(130), T1_LINE(135), T1_LINE(137), T1_LINE(139), T1_LINE(141),
    T1_LINE(143), T1_LINE(144), T1_LINE(145), T1_LINE(146), T1_LINE(147), T1_LINE(150),
};

// T1_LINE(206) expands to the name "206", the caption member caption_line206 and the field
// line206, so its wording is looked up in the LineCaptions passed at run time. The entries written
// out in full carry a fixed caption instead. They start with the number of the line they belong
// to, as in "235 U.I. repayment", which keeps their names distinct from plain "235": a look-up by
// name compares the whole text.
constexpr CataloguedFigure kPage2[] = {
    T1_LINE(206), T1_LINE(207), T1_LINE(208), T1_LINE(212), T1_LINE(214), T1_LINE(215), T1_LINE(217),
    T1_LINE(219), T1_LINE(220), T1_LINE(221), T1_LINE(224), T1_LINE(229), T1_LINE(232),
    // The parts of line 232 that repay benefits.
    {"232 U.I.C. repayment", "Part of line 232 repaying U.I.C. benefits", &R::line232_ui_repayment, false},
    {"232 O.A.S. repayment", "Part of line 232 repaying O.A.S. and family allowance", &R::line232_oas_fa_repayment,
     false},
    T1_LINE(233), T1_LINE(234),
    // The social benefits repayment worked out for line 235.
    {"235 U.I. benefits kept", "U.I. benefits less the part of line 232 repaying them", &R::ui_benefits_net, false},
    {"235 income above the U.I. threshold", "Line 234 above the U.I. repayment threshold", &R::ui_excess_income,
     false},
    {"235 U.I. repayment", "U.I. benefits repaid", &R::ui_repayment, false},
    {"235 O.A.S. and family allowance", "O.A.S. pension and family allowance (lines 113 and 118)",
     &R::oas_fa_benefits, false},
    {"235 O.A.S. and family allowance kept", "O.A.S. and family allowance less the part of line 232 repaying them",
     &R::oas_fa_benefits_net, false},
    {"235 income less the U.I. repayment", "Line 234 less the U.I. benefits repaid", &R::oas_income_base, false},
    {"235 income above the O.A.S. threshold", "Income above the O.A.S. repayment threshold", &R::oas_excess_income,
     false},
    {"235 O.A.S. repayment limit", "15% of the income above the O.A.S. threshold", &R::oas_repayment_limit, false},
    {"235 O.A.S. and family allowance repayment", "O.A.S. and family allowance repaid", &R::oas_fa_repayment, false},
    T1_LINE(235), T1_LINE(236), T1_LINE(237), T1_LINE(239), T1_LINE(248), T1_LINE(249), T1_LINE(251),
    T1_LINE(252), T1_LINE(253), T1_LINE(254), T1_LINE(255), T1_LINE(256),
    {"256 exempt under a tax treaty", "Part of line 256 due to income exempt under a tax treaty",
     &R::line256_treaty_exempt, false},
    T1_LINE(257), T1_LINE(260),
};

constexpr CataloguedFigure kPage3[] = {
    T1_LINE(300), T1_LINE(301),
    // The married amount's calculation, and the children line 304 claims
    // for (the printout gives their number on page 1).
    {"303 spouse's net income", "Spouse's NET income (for line 303)", &R::spouse_net_income},
    T1_LINE(303),
    {"304 dependent children", "Number of dependent children claimed (line 304)", &R::children_count, true,
     &AmountMasks::mask_three_digits},
    {"304 infirm children", "Number of infirm children claimed (line 304)", &R::infirm_children_count, true,
     &AmountMasks::mask_three_digits},
    T1_LINE(304), T1_LINE(305), T1_LINE(308), T1_LINE(310),
    T1_LINE(312), T1_LINE(314), T1_LINE(316), T1_LINE(318), T1_LINE(320), T1_LINE(322), T1_LINE(324),
    T1_LINE(326), T1_LINE(330),
    {"3% of net income", &C::caption_medical_threshold, &R::medical_threshold},
    T1_LINE(332), T1_LINE(335), T1_LINE(338), T1_LINE(340), T1_LINE(342), T1_LINE(344),
    {"20% of net income", "Donations limit: 20% of net income", &R::donation_limit, false},
    {"345", "First amount    (line 345)", &R::donations_first},
    {"345 credit at 17%", "Credit at 17% on line 345", &R::donations_credit_first},
    {"344 less 345", "Subtract line 345 from 344", &R::donations_balance},
    {"344 less 345 credit at 29%", "Credit at 29% on line 344 less 345", &R::donations_credit_balance},
    T1_LINE(350),
};

// The refund and the balance due share one field, refund_or_balance, and so one entry. Its name is
// the whole text "484 or 485": looking up "484" or "485" alone finds nothing. T1_LINE is undefined
// after this table, so the tables below write their entries out or use macros of their own.
constexpr CataloguedFigure kPage4[] = {
    T1_LINE(401), T1_LINE(406), T1_LINE(409), T1_LINE(410), T1_LINE(412), T1_LINE(414), T1_LINE(416),
    T1_LINE(417),
    // The two parts of the short calculation's surtax.
    {"419 4.5% of line 406", "Surtax: 4.5% of line 406", &R::surtax_general, false},
    {"419 5% of line 406 above the threshold", "Surtax: 5% of line 406 above the threshold", &R::surtax_high, false},
    T1_LINE(419), T1_LINE(420), T1_LINE(426), T1_LINE(428), T1_LINE(435), T1_LINE(437), T1_LINE(444),
    T1_LINE(448), T1_LINE(450), T1_LINE(454), T1_LINE(456), T1_LINE(457), T1_LINE(476), T1_LINE(478),
    T1_LINE(479), T1_LINE(482),
    {"484 or 485", "Refund (line 484) or balance due (line 485)", &R::refund_or_balance},
};

#undef T1_LINE

// Schedule 1, with the work chart of the tax on taxable income that page
// 4's short calculation shares. Line 501 is line 350, and the schedule's
// results are lines 406 and 419 of page 4.
constexpr CataloguedFigure kSchedule1[] = {
    {"Schedule 1 on the first", "On the first (the base of the bracket)", &R::sched1_bracket_base},
    {"Schedule 1 tax on the first", "Tax on the first", &R::sched1_tax_on_base},
    {"Schedule 1 on remaining", "On remaining (taxable income above the base)", &R::sched1_remaining},
    {"Schedule 1 rate on remaining", "Rate on remaining (%)", &R::sched1_rate_percent, true,
     &AmountMasks::mask_two_digits},
    {"Schedule 1 tax on remaining", "Tax on remaining", &R::sched1_tax_on_remaining},
    {"Schedule 1 income tax", "Total Federal Income tax on Taxable Income", &R::sched1_income_tax},
    {"Schedule 1 line 500", "Add: Tax adjustments (line 500)", &R::sched1_line500},
    {"Schedule 1 total below line 500", "Total (below line 500)", &R::sched1_total_500},
    {"Schedule 1 line 502", "Federal dividend tax credit (line 502)", &R::sched1_line502},
    {"Schedule 1 line 504", "Minimum Tax carry-over (line 504)", &R::sched1_line504},
    {"Schedule 1 total below line 504", "Total of above credits (below line 504)", &R::sched1_total_504},
    {"Schedule 1 line 506", "BASIC FEDERAL TAX (line 506)", &R::sched1_line506},
    {"Schedule 1 line 507", "Income tax paid to Foreign country (line 507)", &R::sched1_line507},
    {"Schedule 1 line 508", "Total Net Foreign Income (line 508)", &R::sched1_line508, false},
    {"Schedule 1 net foreign income", "Net Foreign Income, less the part exempt under a tax treaty",
     &R::sched1_foreign_income},
    {"Schedule 1 net income below line 508", "Net income (below line 508)", &R::sched1_net_income_508},
    {"Schedule 1 (x)", "(x) Basic Federal Tax plus Dividend Tax Credit", &R::sched1_tax_x},
    {"Schedule 1 total below line 507", "Total of calculation (below line 507)", &R::sched1_foreign_calc},
    {"Schedule 1 line 509", "Total of calculation (line 509)", &R::sched1_line509},
    {"Schedule 1 forward averaging tax credit", "Forward Averaging Tax Credit", &R::sched1_fwd_avg_credit},
    {"Schedule 1 amount (A)", "Amount (A)", &R::sched1_amount_a},
    {"Schedule 1 4.5% of amount (A)", "Amount (A) X 4.5%", &R::sched1_surtax_general},
    {"Schedule 1 5% of amount (A) above the threshold", "Amount (A) minus $12,500 X 5%", &R::sched1_surtax_high},
    {"Schedule 1 line 510", "Individual Surtax (line 510)", &R::sched1_line510},
    {"Schedule 1 line 511", "Additional Foreign Tax Credit (line 511)", &R::sched1_line511},
    {"Schedule 1 line 517", "Sub total (line 517)", &R::sched1_line517},
    {"Schedule 1 line 518", "Additional Investment Tax Credit (line 518)", &R::sched1_line518},
};

constexpr CataloguedFigure kSchedule2[] = {
    {"Schedule 2 line 1", "Pension income eligible amount (line 1)", &R::sched2_line1},
    {"Schedule 2 line 2", "Old age security benefits (line 2)", &R::sched2_line2},
    {"Schedule 2 line 3", "C.P.P. benefits (line 3)", &R::sched2_line3},
    {"Schedule 2 line 4", "Total of all other income (line 4)", &R::sched2_line4},
    {"Schedule 2 line 5", "Total income (line 5)", &R::sched2_line5},
    {"Schedule 2 line 6", "Total deductions from income (line 6)", &R::sched2_line6},
    {"Schedule 2 line 7", "Spouse's Net Income (line 7)", &R::sched2_line7},
    {"Schedule 2 line 8", "Add: Forward averaging amount (line 8)", &R::sched2_line8},
    {"Schedule 2 line 9", "Total (line 9)", &R::sched2_line9},
    {"Schedule 2 line 10", "Deductions from Net income (line 10)", &R::sched2_line10},
    {"Schedule 2 line 11", "Spouse's Taxable Income (line 11)", &R::sched2_line11},
    {"Schedule 2 line 12", "Spouse's basic personal amount (line 12)", &R::sched2_line12},
    {"Schedule 2 line 13", "Spouse's C.P.P. contributions (line 13)", &R::sched2_line13},
    {"Schedule 2 line 14", "Spouse's U.I.C. premiums (line 14)", &R::sched2_line14},
    {"Schedule 2 line 15", "Total of lines 12 to 14 (line 15)", &R::sched2_line15},
    {"Schedule 2 line 16", "Spouse's adjusted taxable income (line 16)", &R::sched2_line16},
    {"Schedule 2 line 17", "Age amount (line 17)", &R::sched2_line17},
    {"Schedule 2 line 18", "Disability amount (line 18)", &R::sched2_line18},
    {"Schedule 2 line 19", "Spouse's education or tuition fees (line 19)", &R::sched2_line19},
    {"Schedule 2 spouse's exempt income", "Subtract: Spouse's exempt income", &R::sched2_exempt_income},
    {"Schedule 2 line 20", "Pension income amount (line 20)", &R::sched2_line20},
    {"Schedule 2 line 21", "Total amounts (line 21)", &R::sched2_line21},
};

constexpr CataloguedFigure kSchedule3[] = {
    {"Schedule 3 line 513", "Total Net Gain for Qualified Small Business (line 513)", &R::sched3_line513},
    {"Schedule 3 line 516", "Total Net Gain for Qualified Farm property (line 516)", &R::sched3_line516},
    {"Schedule 3 line 520", "Total Net Gain for Securities & Property (line 520)", &R::sched3_line520},
    {"Schedule 3 line 522", "Total Net Gain for Real Estate (line 522)", &R::sched3_line522},
    {"Schedule 3 line 528", "Total Net Gain for Bonds, Notes, etc. (line 528)", &R::sched3_line528},
    {"Schedule 3 line 530", "Gain for Personal Use Property (line 530)", &R::sched3_line530},
    {"Schedule 3 listed personal property gain", "Gain for Listed Personal Property", &R::sched3_listed_gain},
    {"Schedule 3 listed personal property losses", "Subtract: Personal Property Losses from other years",
     &R::sched3_listed_losses},
    {"Schedule 3 line 531", "Personal Property Net Gain only (line 531)", &R::sched3_line531},
    {"Schedule 3 line 533", "Information slips - gains or losses (line 533)", &R::sched3_line533},
    {"Schedule 3 line 536", "Gains not eligible for deduction (line 536)", &R::sched3_line536},
    {"Schedule 3 line 535", "Business Investment loss reduction (line 535)", &R::sched3_line535},
    {"Schedule 3 line 537", "Total before reserves (line 537)", &R::sched3_line537},
    {"Schedule 3 line 538", "Add: Total Reserves (line 538)", &R::sched3_line538},
    {"Schedule 3 line 539", "Total Capital Gain (loss) (line 539)", &R::sched3_line539},
    {"Schedule 3 line 540", "Taxable Capital Gains - 3/4 of above (line 540)", &R::sched3_line540},
    {"Schedule 3 line 543", "Gain on property (farm) (line 543)", &R::sched3_line543},
    {"Schedule 3 line 544", "Gain on property (other) (line 544)", &R::sched3_line544},
    {"Schedule 3 taxable capital gains", "Total Taxable Capital Gains", &R::sched3_taxable_gains},
};

// Lines 120, 121, 122, 221 and 224 of Schedule 5 are the T1's. The other
// interest of section II the T1 SPECIAL adds into its line 121 too.
constexpr CataloguedFigure kSchedule5[] = {
    {"Schedule 5 other interest", "Total of other interest income", &R::sched5_other_interest},
    {"Schedule 5 foreign income", "Income from Foreign Sources", &R::sched5_foreign_income},
    {"Schedule 5 carrying charges", "Total of carrying charges", &R::sched5_carrying_charges},
    {"Schedule 5 interest to earn income", "Interest on money borrowed to earn income",
     &R::sched5_interest_to_earn_income},
    {"Schedule 5 interest for a partnership", "Interest on money borrowed for partnership",
     &R::sched5_interest_partnership},
    {"Schedule 5 exploration expenses", "Total exploration and development expenses",
     &R::sched5_exploration_expenses},
    {"Schedule 5 resource expenses", "Total resource expenses", &R::sched5_resource_expenses},
    {"Schedule 5 depletion allowances", "Total of all depletion allowances (line 232)", &R::depletion_allowances},
};

constexpr CataloguedFigure kSchedule6[] = {
    {"Schedule 6 relative's income", "Relative's net income (for line B)", &R::equivalent_dependant_income},
    {"Schedule 6 line B", "Equivalent-to-married amount (line B)", &R::sched6_lineB},
    {"Schedule 6 young dependants", "Number of dependants born in 1974 or later", &R::sched6_young_count, true,
     &AmountMasks::mask_three_digits},
    {"Schedule 6 older or infirm dependants", "Number of dependants 19 or older, or infirm", &R::sched6_older_count,
     true, &AmountMasks::mask_three_digits},
    {"Schedule 6 line C", "Total for other dependants (line C)", &R::sched6_lineC},
};

// The family income of Schedule 7's Part A, formed once by whichever of
// Schedule 7, the Ontario credits and the GST screen comes first, and shown
// by each (the spouse's net income on page 1 too, for the GST credit).
constexpr CataloguedFigure kFamilyIncome[] = {
    {"Schedule 7 Part A line 2", "Your Spouse's Net Income (line 2)", &R::family_spouse_net_income},
    {"Schedule 7 Part A line 3", "Other supporting Person's Net Income (line 3)", &R::family_other_net_income},
    // A fourth addend of the total, never asked: a saved return may carry one.
    {"Schedule 7 Part A other income", "Other family income kept from a saved return", &R::family_extra_income,
     false},
    {"Schedule 7 line 10", "Income from Part A (line 10)", &R::family_net_income},
};

// Part B; its Part A is the family income.
constexpr CataloguedFigure kSchedule7[] = {
    {"Schedule 7 line 545", "Number of Eligible Children (line 545)", &R::sched7_line545, true,
     &AmountMasks::mask_three_digits},
    {"Schedule 7 line 5", "Child credit (line 5)", &R::sched7_line5},
    {"Schedule 7 line 546", "Number of children born in 1986 or later (line 546)", &R::sched7_line546, true,
     &AmountMasks::mask_three_digits},
    {"Schedule 7 line 6", "Child credit (line 6)", &R::sched7_line6},
    {"Schedule 7 line 550", "Child care expenses (line 550)", &R::sched7_line550},
    {"Schedule 7 line 7", "Child care expense credit (line 7)", &R::sched7_line7},
    {"Schedule 7 line 8", "Maximum Supplement available (line 8)", &R::sched7_line8},
    {"Schedule 7 line 9", "Addition of lines 5 and 8 (line 9)", &R::sched7_line9},
    {"Schedule 7 line 12", "Income above base amount (line 12)", &R::sched7_line12},
    {"Schedule 7 line 13", "5% of line 12 (line 13)", &R::sched7_line13},
    {"Schedule 7 line 14", "Line 9 minus line 13 (line 14)", &R::sched7_line14},
    {"Schedule 7 line 15", "Child Tax Credit Prepayment (line 15)", &R::sched7_line15},
    {"Schedule 7 line 16", "Child Tax Credit (line 16)", &R::sched7_line16},
};

// The 4.8% here is text only, in the name as well as in the caption; nothing in the table computes
// with it. A change of rate in the calculation would leave both wordings as they are, and changing
// the name also changes what an expression must write between brackets to reach the figure.
constexpr CataloguedFigure kSchedule8[] = {
    {"Schedule 8 self-employment earnings", "Pensionable self-employment earnings",
     &R::sched8_self_employment_earnings},
    {"Schedule 8 employment earnings", "Pensionable earnings from employment", &R::sched8_employment_earnings},
    {"Schedule 8 total earnings", "Total pensionable earnings", &R::sched8_total_earnings},
    {"Schedule 8 basic exemption", "Subtract: Basic Pension Plan exemption", &R::sched8_basic_exemption},
    {"Schedule 8 contributory earnings", "Earnings subject to contribution", &R::sched8_contributory_earnings},
    {"Schedule 8 contribution at 4.8%", "Earnings subject to contribution X 4.8%",
     &R::sched8_required_contribution},
    {"Schedule 8 contributions through employment", "Contributions through employment",
     &R::sched8_employee_contributions},
    {"Schedule 8 calculated contribution", "Calculated contribution", &R::sched8_calculated_contribution},
};

// The savings-bond calculator as its annual accrual form prints it: chart 1
// for uncashed bonds, chart 2 for cashed ones (S40 has matured and has no
// uncashed bonds), each column by its letter; then the rate table the
// return keeps.
using E = CsbSeriesEntry;
// Expands to five rows, columns B to F, for one series. The label must be a string literal,
// because it is joined to its neighbours at compile time: "Chart 1 " "S44-89" " face value"
// becomes "Chart 1 S44-89 face value". The field takes two steps, first the series' member of the
// return and then the member of CsbSeriesEntry. The last row has no comma after it, so the place
// of use supplies one.
#define CSB_CHART_1(series, label)                                                                          \
  {"Chart 1 " label " face value", label " uncashed bonds: face value (B)", {&R::series, &E::uncashed_face_value}, \
   true, &AmountMasks::mask_amount_narrow},                                                                 \
      {"Chart 1 " label " divided by 100", label " uncashed bonds: face value divided by 100 (C)",           \
       {&R::series, &E::uncashed_hundreds}, true, &AmountMasks::mask_three_digits},                         \
      {"Chart 1 " label " interest in 1992", label " uncashed bonds: interest in 1992 per $100 (D)",         \
       {&R::series, &E::accrual_rate}, true, &AmountMasks::mask_amount_narrow},                             \
      {"Chart 1 " label " change method", label " uncashed bonds: change of method per $100 (E)",            \
       {&R::series, &E::change_method_rate}, true, &AmountMasks::mask_amount_narrow},                       \
      {"Chart 1 " label " report in 1992", label " uncashed bonds: interest to report in 1992 (F)",          \
       {&R::series, &E::uncashed_interest}, true, &AmountMasks::mask_amount_narrow}
// Expands to six rows, columns B to G. For a series that appears in both charts it reads the same
// CsbSeriesEntry as chart 1, but its cashed members, so the two charts never name the same field.
// The "Chart 2 " prefix is what keeps a name like "Chart 2 S44-89 face value" apart from its chart
// 1 counterpart. As in chart 1, the label must be a literal and the comma after the last row comes
// from the place of use.
#define CSB_CHART_2(series, label)                                                                          \
  {"Chart 2 " label " face value", label " cashed bonds: face value (B)", {&R::series, &E::cashed_face_value},    \
   true, &AmountMasks::mask_amount_narrow},                                                                 \
      {"Chart 2 " label " divided by 100", label " cashed bonds: face value divided by 100 (C)",             \
       {&R::series, &E::cashed_hundreds}, true, &AmountMasks::mask_three_digits},                           \
      {"Chart 2 " label " prior interest", label " cashed bonds: prior interest per $100 (D)",               \
       {&R::series, &E::prior_interest_rate}, true, &AmountMasks::mask_amount_narrow},                      \
      {"Chart 2 " label " T600 slip", label " cashed bonds: T600 slip (E)", {&R::series, &E::t600_amount},   \
       true, &AmountMasks::mask_amount_narrow},                                                             \
      {"Chart 2 " label " total interest", label " cashed bonds: total prior interest (F)",                  \
       {&R::series, &E::prior_interest_total}, true, &AmountMasks::mask_amount_narrow},                     \
      {"Chart 2 " label " report in 1992", label " cashed bonds: interest to report in 1992 (G)",            \
       {&R::series, &E::cashed_interest}, true, &AmountMasks::mask_amount_narrow}
// The rates are members of the return itself, not of a series entry, so a single member pointer is
// enough. With the label "S44 accrual" the name becomes "Rate table S44 accrual" and the caption
// "Rate table: S44 accrual per $100". The row ends at its fourth value and so takes the default
// mask.
#define CSB_RATE(copy, label) {"Rate table " label, "Rate table: " label " per $100", &R::copy, false}

// Four series in chart 1 give 20 rows and five in chart 2 give 30; with 13 rates and four single
// rows the table comes to 67. S40 is in chart 2 only, and accordingly has a prior-interest rate
// but no accrual or change-of-method rate. Adding a series means adding its chart rows and its
// rates, each under a label not used before.
constexpr CataloguedFigure kSavingsBonds[] = {
    {"S45 and later interest", "Interest on Series S45 (1990) and later bonds (total of all T5 slips)",
     &R::csb_s45_interest},
    CSB_CHART_1(csb_s44, "S44-89"), CSB_CHART_1(csb_s43, "S43-88"), CSB_CHART_1(csb_s42, "S42-87"),
    CSB_CHART_1(csb_s41, "S41-86"),
    CSB_CHART_2(csb_s44, "S44-89"), CSB_CHART_2(csb_s43, "S43-88"), CSB_CHART_2(csb_s42, "S42-87"),
    CSB_CHART_2(csb_s41, "S41-86"), CSB_CHART_2(csb_s40, "S40-85"),
    {"Compound interest total", "Interest to report on compound interest bonds (Total)", &R::csb_compound_interest,
     true, &AmountMasks::mask_amount_narrow},
    {"R bonds interest", "Interest on Regular Interest \"R\" bonds (total of T5 slips)", &R::csb_regular_interest},
    {"Rate table divisor", "Rate table: rates are per $100 of face value", &R::csb_units_divisor, false,
     &AmountMasks::mask_three_digits},
    CSB_RATE(csb_rate_s44_accrual, "S44 accrual"), CSB_RATE(csb_rate_s44_change, "S44 change of method"),
    CSB_RATE(csb_rate_s44_prior, "S44 prior interest"), CSB_RATE(csb_rate_s43_accrual, "S43 accrual"),
    CSB_RATE(csb_rate_s43_change, "S43 change of method"), CSB_RATE(csb_rate_s43_prior, "S43 prior interest"),
    CSB_RATE(csb_rate_s42_accrual, "S42 accrual"), CSB_RATE(csb_rate_s42_change, "S42 change of method"),
    CSB_RATE(csb_rate_s42_prior, "S42 prior interest"), CSB_RATE(csb_rate_s41_accrual, "S41 accrual"),
    CSB_RATE(csb_rate_s41_change, "S41 change of method"), CSB_RATE(csb_rate_s41_prior, "S41 prior interest"),
    CSB_RATE(csb_rate_s40_prior, "S40 prior interest"),
};

#undef CSB_CHART_1
#undef CSB_CHART_2
#undef CSB_RATE

// The GST screen's verdict, held as 1 (may qualify) or 0.
constexpr CataloguedFigure kGstVerdict[] = {
    {"GST credit verdict", "May qualify for a GST credit (1 yes, 0 no)", &R::gst_may_qualify, false,
     &AmountMasks::mask_three_digits},
};

// Sections I to III of the T1C (ONT).
constexpr CataloguedFigure kOntarioTax[] = {
    {"T1C basic Ontario tax", "Basic Ontario Income Tax: 54.5% of Federal Tax", &R::ontario_basic_tax},
    {"T1C surtax above $5,500", "Ontario Surtax: 7% of the amount above $5,500", &R::ontario_surtax_1},
    {"T1C surtax above $10,000", "Ontario Surtax: 7% of the amount above $10,000", &R::ontario_surtax_2},
    {"T1C surtax", "Ontario Surtax", &R::ontario_surtax},
    {"T1C sub-total", "Ontario tax: Sub-Total", &R::ontario_tax_subtotal},
    {"T1C provincial foreign tax credit", "Subtract: Provincial Foreign Tax Credit",
     &R::provincial_foreign_tax_credit},
    {"T1C Ontario income tax", "Ontario Income Tax (Section I)", &R::ontario_income_tax},
    {"T1C basic amount", "Ontario tax reduction: Basic amount", &R::ontario_personal_amount},
    {"T1C number of children", "Number of dependent children (tax reduction)", &R::ontario_children_count, true,
     kCount},
    {"T1C amount for children", "Amount for dependent children (X $375)", &R::ontario_children_amount},
    {"T1C number of disabled dependants", "Number of disabled dependants (tax reduction)",
     &R::ontario_disabled_count, true, kCount},
    {"T1C amount for disabled dependants", "Amount for disabled dependants (X $375)",
     &R::ontario_disabled_amount},
    {"T1C total personal amount", "Total Personal Amount", &R::ontario_total_personal_amount},
    {"T1C personal amount X 3", "Total Personal Amount X 3", &R::ontario_reduction_base},
    {"T1C Ontario income tax X 2", "Ontario Income Tax X 2", &R::ontario_reduction_offset},
    {"T1C tax reduction", "Ontario Tax Reduction", &R::ontario_tax_reduction},
    {"T1C tax after the reduction", "Ontario Tax (after the reduction)", &R::ontario_tax_after_reduction},
    {"T1C labour-sponsored fund credit", "Ontario Labour-Sponsored Investment Fund Credit",
     &R::oiwop_labour_fund_credit},
    {"T1C employee ownership credit", "Ontario Employee Ownership Credit", &R::oiwop_employee_ownership_credit},
    {"T1C unused 1991 credit", "Unused 1991 Credit", &R::oiwop_unused_credit},
    {"T1C investment and ownership credit", "Total Investment and Ownership Credit", &R::oiwop_total_credit},
};

// The property and sales tax credits of the T1C (ONT).
constexpr CataloguedFigure kOntarioCredits[] = {
    {"T1C line B", "Total Income for property and sales tax (line B)", &R::t1c_lineB},
    {"T1C line 555", "Rental payments (line 555)", &R::t1c_line555},
    {"T1C rent X 20%", "Rental payments X 20%", &R::t1c_rent_part},
    {"T1C line 556", "Property Taxes paid (line 556)", &R::t1c_line556},
    {"T1C line 558", "Claim for College residence (line 558)", &R::t1c_line558},
    {"T1C line 559", "Occupancy Cost (line 559)", &R::t1c_line559},
    {"T1C lesser of $250 or occupancy cost", "Lesser of - $250 or occupancy cost", &R::property_tax_base},
    {"T1C 10% of occupancy cost", "ADD: 10% of occupancy Cost (from line 559)", &R::occupancy_tenth},
    {"T1C property tax credit", "Total Property Tax Credit", &R::property_tax_credit},
    {"T1C line 593", "Basic Sales Tax Credit (line 593)", &R::t1c_line593},
    {"T1C line 596", "Additional claim for spouse (line 596)", &R::t1c_line596},
    {"T1C line 566", "Number of dependent children (line 566)", &R::t1c_line566, true, kCount},
    {"T1C sales tax credit for children", "Dependent children X $50.00", &R::children_sales_tax_credit},
    {"T1C sales tax credit", "Total Sales Tax Credit", &R::sales_tax_credit},
    {"T1C line C", "Total of above credits (line C)", &R::t1c_lineC},
    {"T1C line D", "Less 2% of line (B) (line D)", &R::t1c_lineD},
    {"T1C line E", "NET PROPERTY & SALES TAX CREDITS (line E)", &R::t1c_lineE},
    {"T1C line F", "Amount (E) or $1000.00, whichever is less (line F)", &R::t1c_lineF},
};

constexpr CataloguedFigure kSeniorsCredits[] = {
    {"seniors' total income", "Total Income (seniors' credits)", &R::seniors_family_net_income},
    {"seniors' line A", "Total Income for property and sales tax (line A)", &R::seniors_lineA},
    {"seniors' line 555", "Rental payments (line 555)", &R::sen_line555},
    {"seniors' rent X 20%", "Rental payments X 20%", &R::sen_rent_part},
    {"seniors' line 556", "Property Taxes paid (line 556)", &R::sen_line556},
    {"seniors' line 558", "Claim for College residence (line 558)", &R::sen_line558},
    {"seniors' line 559", "Occupancy Cost (line 559)", &R::sen_line559},
    {"seniors' line B", "Lesser of - $500 or occupancy cost (line B)", &R::sen_property_tax_base},
    {"seniors' 10% of occupancy cost", "ADD: 10% of occupancy Cost (from line 559)", &R::sen_occupancy_tenth},
    {"seniors' property tax credit", "Total Property Tax Credit", &R::sen_property_tax_credit},
    {"seniors' line 593", "Basic Sales Tax Credit (line 593)", &R::sen_line593},
    {"seniors' line 596", "Additional claim for spouse (line 596)", &R::sen_line596},
    {"seniors' line 566", "Number of dependent children (line 566)", &R::sen_line566, true, kCount},
    {"seniors' sales tax credit for children", "Dependent children X $50.00", &R::sen_children_sales_tax_credit},
    {"seniors' sales tax credit", "Total Sales Tax Credit", &R::sen_sales_tax_credit},
    {"seniors' line C", "Total of above credits (line C)", &R::sen_lineC},
    {"seniors' line D", "Less 4% of line (A) (line D)", &R::sen_lineD},
    {"seniors' line E", "Net Property & Sales Tax Credits (line E)", &R::sen_lineE},
    {"seniors' line F", "Amount (E) or $1000.00, whichever is less (line F)", &R::sen_lineF},
};

constexpr CataloguedFigure kOhosp[] = {
    {"T1C O.H.O.S.P. line b", "O.H.O.S.P.: Claim for spouse (line b)", &R::ohosp_spouse_claim},
    {"T1C line 597", "OHOSP total Qualifying income (line 597)", &R::t1c_line597},
    {"T1C O.H.O.S.P. own contributions", "Your contributions to plan", &R::ohosp_own_contributions},
    {"T1C O.H.O.S.P. spouse's contributions", "Your spouse's contribution to their plan",
     &R::ohosp_spouse_contributions},
    {"T1C line H", "Total contributions (line H)", &R::t1c_lineH},
    {"T1C O.H.O.S.P. unrounded factor", "Tax credit factor before rounding", &R::ohosp_raw_factor, false,
     &AmountMasks::mask_fraction},
    {"T1C line I", "Tax credit factor (line I)", &R::t1c_lineI, true, &AmountMasks::mask_fraction},
    {"T1C line J", "O.H.O.S.P. Tax credit (line J)", &R::t1c_lineJ},
};

// The two "contributions over" rows are the steps between the tiers. Going by the captions,
// contributions of $1,100 are $900 over $200 and $300 over $800, and the tiers come to 75% of 200
// = $150, 50% of 600 = $300 and a third of 300 = $100.
constexpr CataloguedFigure kOntarioPolitical[] = {
    {"T1C line 565", "Total Ontario Political Contributions (line 565)", &R::t1c_line565},
    {"T1C political credit at 75%", "75% of first $200.00", &R::political_tier1},
    {"T1C contributions over $200", "Contributions above $200.00", &R::political_over_200, false},
    {"T1C political credit at 50%", "50% of next $600.00", &R::political_tier2},
    {"T1C contributions over $800", "Contributions above $800.00", &R::political_over_800, false},
    {"T1C political credit at 33 1/3%", "33 1/3% exceeding $800.00", &R::political_tier3},
    {"T1C line K", "Total allowable credit (line K)", &R::t1c_lineK},
    {"T1C line N", "Ontario Tax in excess (line N)", &R::t1c_lineN},
    {"T1C line O", "Allowable Ontario Political credit (line O)", &R::t1c_lineO},
};

// Whether a form is part of the return: once its step has run.
template <float CompletionFlags::*flag>
bool done(const TaxReturn& r) {
  // The flag is a float and must be exactly 1; any other value counts as not done. The template
  // parameter is a member of CompletionFlags because a pointer to an inherited member has the type
  // of the class that declares it, even when written &R::sched1_done. Each instance is an ordinary
  // function of a return, which is the form Group::in_return asks for.
  return r.*flag == 1;
}
// Schedule 6 is the GENERAL's own, or on the T1 SPECIAL the page of its
// married, children's and equivalent-to-married amounts.
bool schedule6_in_return(const TaxReturn& r) { return r.sched6_used == 1 || r.equivalent_claimed == 1; }

// Each group with its heading and its figures, in the form's order, and
// whether its form is part of a return (none: every return's).
struct Group {
  // The key by which group_title() and form_in_return() find the row. Both stop at the first
  // match, so a second row with the same key would add its figures to the catalogue but its title
  // and condition would never be consulted.
  FigureGroup group;
  std::string_view title;
  // A view of one of the constant tables above, which last as long as the program, so the row owns
  // nothing. It may be empty: the group then has a title and a condition but contributes no
  // entries.
  std::span<const CataloguedFigure> figures;
  // Null means that the form belongs to every return, so it has to be tested before the call. A
  // row that leaves this out gets null.
  bool (*in_return)(const TaxReturn&) = nullptr;
};

// A new table is reachable only once it has a row here, since flat() walks this list and nothing
// else. Schedule 4 has an empty table: its heading and its flag can be asked for, but it has no
// figures in the catalogue. The three Ontario credit groups that name ontario_credits_page are in
// or out of a return together.
constexpr Group kGroups[] = {
    {FigureGroup::t1_page1, "T1 page 1: total income", kPage1},
    {FigureGroup::t1_page2, "T1 page 2: net income and taxable income", kPage2},
    {FigureGroup::t1_page3, "T1 page 3: non-refundable tax credits", kPage3},
    {FigureGroup::t1_page4, "T1 page 4: summary of tax and credits", kPage4},
    {FigureGroup::schedule1, "Schedule 1: detailed tax calculation", kSchedule1, done<&R::sched1_done>},
    {FigureGroup::schedule2, "Schedule 2: amounts transferred from spouse", kSchedule2, done<&R::sched2_done>},
    {FigureGroup::schedule3, "Schedule 3: capital gains", kSchedule3, done<&R::sched3_done>},
    {FigureGroup::schedule4, "Schedule 4: medical expenses", {}, done<&R::sched4_done>},
    {FigureGroup::schedule5, "Schedule 5: investment income and carrying charges", kSchedule5,
     done<&R::sched5_done>},
    {FigureGroup::schedule6, "Schedule 6: additional personal amounts", kSchedule6, schedule6_in_return},
    {FigureGroup::family_income, "Family net income (Schedule 7, T1C credits, GST credit)", kFamilyIncome},
    {FigureGroup::schedule7, "Schedule 7: child tax credit", kSchedule7, done<&R::sched7_done>},
    {FigureGroup::schedule8, "Schedule 8: C.P.P. on self-employment earnings", kSchedule8, done<&R::sched8_done>},
    {FigureGroup::savings_bonds, "Canada Savings Bonds interest", kSavingsBonds},
    {FigureGroup::ontario_tax, "T1C (ONT): Ontario income tax", kOntarioTax},
    {FigureGroup::ontario_credits, "T1C (ONT): Ontario tax credits", kOntarioCredits, ontario_credits_page},
    {FigureGroup::seniors_credits, "Ontario tax credits for seniors", kSeniorsCredits,
     done<&R::seniors_credits_done>},
    {FigureGroup::ohosp, "O.H.O.S.P. credit", kOhosp, ontario_credits_page},
    {FigureGroup::ontario_political, "Ontario political contribution credit", kOntarioPolitical,
     ontario_credits_page},
    {FigureGroup::gst_verdict, "GST credit", kGstVerdict},
};

// The catalogue flat, each figure with its place, and the same ordered by
// place for the look-up.
struct Flat {
  // Owns the entries. It must not grow or be reordered once by_place is filled, because the index
  // and the pointers given to callers refer to its elements.
  std::vector<CatalogueEntry> in_order;
  // Points into in_order rather than holding copies, so an entry found by place is the same object
  // as the one in the ordered list. Copying a Flat would leave the copy's pointers aimed at the
  // original's entries; moving one is fine, because the vector's storage moves with it.
  std::vector<const CatalogueEntry*> by_place;
};

// Built on the first call and kept until the program ends, so the spans and pointers handed out by
// the look-ups stay valid between calls. The language runs the initialiser of a local static once,
// even if several threads arrive together.
const Flat& flat() {
  static const Flat catalogue = [] {
    // A field gives its place only when asked against a return, so an empty one stands in. The
    // amounts in it play no part; is_figure() measures with an empty return too, which is what
    // lets its places be compared with these.
    static const TaxReturn probe{};
    Flat made;
    // Both loops go by reference for a reason: &f has to be the address of the row in the constant
    // table. Looping by value would store the address of a temporary copy that is gone at the next
    // turn.
    for (const Group& g : kGroups)
      for (const CataloguedFigure& f : g.figures) made.in_order.push_back({g.group, &f, f.field.place(probe)});
    // Runs only after in_order is complete. Taking the addresses while still appending would not
    // do, because push_back may move the elements to new storage and leave the earlier pointers
    // dangling.
    for (const CatalogueEntry& entry : made.in_order) made.by_place.push_back(&entry);
    // The binary search in catalogued_at() depends on this ascending order. The sort does not keep
    // equal places in table order, so if one field were listed twice, which of its two entries
    // answers a look-up would be unspecified. That is why a figure repeated on several lines
    // should stand in the tables once.
    std::sort(made.by_place.begin(), made.by_place.end(),
              [](const CatalogueEntry* a, const CatalogueEntry* b) { return a->place < b->place; });
    // Returned by move or built in place, so the storage of in_order keeps its address and the
    // pointers in by_place stay good.
    return made;
  }();
  return catalogue;
}

// Cuts blanks from both ends and leaves those inside. Only the space character counts, not tabs.
// The result is a view of the caller's text, so the callers below copy it into a string before
// that text can go away.
std::string_view without_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Text that is empty or all blanks has no first character to start from, and substr would throw
  // if given npos as its start.
  if (first == std::string_view::npos) return {};
  // The length counts both ends. For "  Total " the first letter is at 2 and the last at 6, which
  // gives 6 - 2 + 1 = 5 characters.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The span does not own the entries; it views the list held by flat() and may be kept for the life
// of the program.
std::span<const CatalogueEntry> figure_catalogue() { return flat().in_order; }

// Goes from a place, as a working records it, to the entry that gives it a name and a caption.
// Returns null when no catalogued figure sits exactly there, so a caller has to test the result.
const CatalogueEntry* catalogued_at(std::uint32_t place) {
  const std::vector<const CatalogueEntry*>& by_place = flat().by_place;
  // Finds the first entry whose place is not below the one asked for, which need not be a match.
  // With entries at 8 and 16, asking for 12 lands on 16.
  const auto it = std::lower_bound(by_place.begin(), by_place.end(), place,
                                   [](const CatalogueEntry* e, std::uint32_t p) { return e->place < p; });
  // The end test has to come first, since a place beyond the last entry leaves nothing to
  // dereference. The equality test then turns a landing on the next higher entry into null.
  return it != by_place.end() && (*it)->place == place ? *it : nullptr;
}

// The name must match in full, with its case and inner blanks: "345" does not find "345 credit at
// 17%". The search runs through the list in form order, so of two equal names only the earlier
// could ever be found, and a new row needs a name no other table uses. Null means the name is no
// figure.
const CatalogueEntry* catalogued_named(std::string_view name) {
  for (const CatalogueEntry& e : flat().in_order)
    if (e.figure->name == name) return &e;
  return nullptr;
}

// The title is a literal from kGroups, so the view stays valid. A group without a row there gives
// an empty title.
std::string_view group_title(FigureGroup group) {
  for (const Group& g : kGroups)
    if (g.group == group) return g.title;
  return {};
}

// Three cases: a row without a condition is in every return, as the T1 pages are; a row with one
// is asked about this return; a group without a row is in none. The flags are read at each call,
// so the answer can change once a form's step has run.
bool form_in_return(FigureGroup group, const TaxReturn& r) {
  for (const Group& g : kGroups)
    if (g.group == group) return g.in_return == nullptr || g.in_return(r);
  return false;
}

std::string figure_caption(const CatalogueEntry& entry, const LineCaptions& captions) {
  const std::string caption(without_blanks(entry.figure->caption.text(captions)));
  if (!entry.figure->caption.is_line_caption(&C::caption_line101)) return caption;
  return std::string(without_blanks(captions.caption_employment_heading)) + " " + caption;
}

// Compares places and not names, so renaming a table row does not disturb the special cases that
// rely on it. It holds only as long as a field's place is the same for every return, since the two
// places are measured on different empty ones.
bool is_figure(const CatalogueEntry& entry, FigureField field) {
  static const TaxReturn probe{};
  return entry.place == field.place(probe);
}

double figure_of(const CatalogueEntry& entry, const TaxReturn& r) {
  // Only the value is redirected. The entry keeps the place of line305, and a look-up by the place
  // of sched6_lineB still finds the Schedule 6 entry, so on the special form the two entries show
  // the same amount.
  if (special_form(r) && is_figure(entry, &R::line305)) return r.sched6_lineB;
  return entry.figure->field.of(r);
}

std::string figure_caption(const CatalogueEntry& entry, const LineCaptions& captions, const TaxReturn& r) {
  if (special_form(r) && is_figure(entry, &R::line305))
    return std::string(without_blanks(captions.caption_line305_equivalent));
  return figure_caption(entry, captions);
}

// The entry holds only which mask to use, as a member pointer; the mask itself comes from the
// masks passed in. A count of children thus takes mask_three_digits and a credit factor
// mask_fraction. The value is passed separately, normally from figure_of(), because the entry
// knows nothing of a particular return.
std::string shown_figure(const CatalogueEntry& entry, double value, const AmountMasks& masks) {
  return shown_amount(masks.*entry.figure->mask, value);
}

std::string shown_amount(const AmountMask& mask, double value) {
  // The padding the mask adds is cut off so that the amount can stand in running text. The string
  // is made within the same expression, so the trimmed view never outlives what format_amount
  // returned.
  return std::string(without_blanks(format_amount(mask, value)));
}

}  // namespace quill
