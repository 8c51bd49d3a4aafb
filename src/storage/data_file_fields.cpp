/*
 * Lays out 47 records of a saved return as one flat, ordered table that says which TaxReturn
 * member stands at each place. Small constexpr helpers build the entries; those for data hold
 * pointers to members, not values, so the same table fits any TaxReturn object. Entries carry no
 * name or number: a field is known by its place alone, and a closing entry ends each record.
 * Inserting, removing or swapping an entry therefore changes the meaning of data laid out in the
 * earlier order. fixed_records gives callers a view of the whole table.
 */
#include "storage/data_file_fields.h"

namespace quill {
namespace {

using R = TaxReturn;
using Kind = DataField::Kind;

// The member pointer goes straight after the kind; the helpers for numbers put nullptr in that
// position. Four entries use it, all ahead of the first flag or amount: saved_date, saved_time and
// data_file_name in record 1, the same three members TakeAnswers copies into its stamp, and
// return_form in record 2, which SpecialInterview sets to "SPECIAL".
constexpr DataField text(std::string R::*field) { return {Kind::text, field}; }
// Serves double members of every sort, not just money: record 25 holds counts of children and
// record 33 the federal rates. The compiler rejects a member of another type but cannot tell one
// double from another, so swapping line207 and line208 in record 10 would still build and would
// exchange the two figures. Take care with names that look alike: surtax_general is in record 16
// and sched1_surtax_general in record 31, t1c_line555 in record 26 and sen_line555 in record 40.
constexpr DataField amount(double R::*field) { return {Kind::amount, nullptr, field}; }
// Takes a pointer to a float member, so a double passed here, or a flag passed to amount(), does
// not compile; the member's declared type thus settles which helper fits. Changing a flag in
// TaxReturn to another type means changing its entry and its precision in the layout too. The
// savings-bond choices are spread over three records, csb_s44 in record 4, csb_s43 and csb_s42 in
// record 5, csb_s41 and csb_s40 in record 6, well ahead of the figures they go with.
constexpr DataField flag(float R::*field) { return {Kind::flag, nullptr, nullptr, field}; }
// Needs two pointers because the figure lies one level down: the first picks the series inside the
// return, the second the figure inside that series, so &R::csb_s44 with accrual_rate means
// r.csb_s44.accrual_rate. A series does not start a new record. The eleven figures of csb_s44 put
// ten in record 18 and the last, cashed_interest, at the head of record 19, where csb_s43 follows
// at once. csb_s40 lists six figures, none of them an uncashed one or an accrual or change-method
// rate.
constexpr DataField bond(CsbSeriesEntry R::*series, double CsbSeriesEntry::*field) {
  return {Kind::bond, nullptr, nullptr, nullptr, series, field};
}
// Names no member, so its value cannot be taken from or put into a TaxReturn through this entry.
// It occurs once, at the head of record 2 and before return_form, which means that code going
// through the table in order has already passed the whole of record 1 when it gets here.
constexpr DataField version() { return {Kind::version}; }
// Like version(), it has no member behind it. Where markers occur they are the last entries before
// end_record(), two in a row in record 1 and one each in nine other records. Most records, record
// 8 for one, have none, so a marker cannot be worked out from the end of a record and has to be
// listed where it belongs.
constexpr DataField marker() { return {Kind::marker}; }
// Holds a place that no TaxReturn member fills. The four of them stand between other fields, in
// records 4, 6, 16 and 44, and keep the later fields of the record where they are: in record 16
// line350 is the fifth entry, and without the reserved one before it would become the fourth.
// Giving such a place a real member keeps the layout only if the entry is replaced, not added to.
constexpr DataField reserved() { return {Kind::reserved}; }
// Divides the flat table into records, whose lengths differ widely: record 8 has eighteen amounts
// and record 10 has two. The record numbers in the table are comments and have no effect; this
// entry alone marks the boundary. Leaving out the one after line208 would join records 10 and 11,
// with line212 following in the same record. Record 47 is closed in the same way, so the last
// record needs no special case.
constexpr DataField end_record() { return {Kind::end_record}; }

// Flags (records 3 to 7) are single precision; every other number of these
// records is double precision.
const DataField kFixedRecords[] = {
    // 1
    text(&R::saved_date), text(&R::saved_time), text(&R::data_file_name), marker(),
    marker(), end_record(),
    // 2
    version(), text(&R::return_form), marker(), end_record(),
    // 3
    flag(&R::sched1_done), flag(&R::sched2_done), flag(&R::sched3_done),
    flag(&R::sched4_done), flag(&R::sched5_done), flag(&R::sched6_used),
    flag(&R::sched7_done), flag(&R::sched8_done), flag(&R::ontario_credits_done),
    marker(), end_record(),
    // 4
    flag(&R::gst_may_qualify), reserved(), flag(&R::married_claimed),
    flag(&R::equivalent_claimed), flag(&R::csb_s44_selected), end_record(),
    // 5
    flag(&R::csb_s43_selected), flag(&R::csb_s42_selected), marker(), end_record(),
    // 6
    flag(&R::csb_s41_selected), flag(&R::csb_s40_selected), reserved(),
    flag(&R::csb_chart_needed), flag(&R::sched1_required),
    flag(&R::show_print_progress), flag(&R::seniors_credits_done), end_record(),
    // 7
    flag(&R::ontario_political_done), flag(&R::ohosp_done), end_record(),
    // 8
    amount(&R::line101), amount(&R::line102), amount(&R::line104),
    amount(&R::line113), amount(&R::line114), amount(&R::line115),
    amount(&R::line118), amount(&R::line119), amount(&R::line120),
    amount(&R::line121), amount(&R::line122), amount(&R::line126),
    amount(&R::line127), amount(&R::line128), amount(&R::line129),
    amount(&R::donation_limit), amount(&R::line130), amount(&R::line135),
    end_record(),
    // 9
    amount(&R::line137), amount(&R::line139), amount(&R::line141),
    amount(&R::line143), amount(&R::line150), marker(), end_record(),
    // 10
    amount(&R::line207), amount(&R::line208), end_record(),
    // 11
    amount(&R::line212), amount(&R::line214), amount(&R::line215),
    amount(&R::line217), amount(&R::line219), amount(&R::line220),
    amount(&R::line221), amount(&R::line224), amount(&R::line229),
    amount(&R::line232), amount(&R::line233), amount(&R::line232_ui_repayment),
    amount(&R::line232_oas_fa_repayment), amount(&R::depletion_allowances),
    amount(&R::ui_benefits_net), end_record(),
    // 12
    amount(&R::line234), amount(&R::ui_excess_income), amount(&R::ui_repayment),
    amount(&R::oas_fa_benefits_net), amount(&R::oas_income_base),
    amount(&R::oas_excess_income), amount(&R::oas_repayment_limit),
    amount(&R::oas_fa_repayment), amount(&R::line235), amount(&R::oas_fa_benefits),
    amount(&R::line236), amount(&R::line237), amount(&R::line239), end_record(),
    // 13
    amount(&R::line248), amount(&R::line249), amount(&R::line251),
    amount(&R::line252), amount(&R::line253), amount(&R::line254),
    amount(&R::line255), amount(&R::line256), amount(&R::line256_treaty_exempt),
    amount(&R::line257), end_record(),
    // 14
    amount(&R::line260), amount(&R::line300), amount(&R::line301),
    amount(&R::line303), amount(&R::line304), amount(&R::line305),
    amount(&R::line308), amount(&R::line310), amount(&R::line312),
    amount(&R::line314), amount(&R::line316), amount(&R::line318),
    amount(&R::line320), amount(&R::line322), amount(&R::line324),
    amount(&R::line326), end_record(),
    // 15
    amount(&R::line330), amount(&R::medical_threshold), amount(&R::line332),
    amount(&R::line335), amount(&R::line338), amount(&R::line340),
    amount(&R::line342), amount(&R::line344), amount(&R::donations_first),
    end_record(),
    // 16
    amount(&R::donations_credit_first), amount(&R::donations_balance),
    amount(&R::donations_credit_balance), reserved(), amount(&R::line350),
    amount(&R::line401), amount(&R::line406), amount(&R::surtax_general),
    amount(&R::surtax_high), amount(&R::line409), amount(&R::line410),
    amount(&R::line412), amount(&R::line414), amount(&R::line416),
    amount(&R::line417), amount(&R::line419), amount(&R::line420), marker(),
    end_record(),
    // 17
    amount(&R::line428), amount(&R::sched7_line16), amount(&R::line426),
    amount(&R::line435), amount(&R::line444), amount(&R::line448),
    amount(&R::line450), amount(&R::line454), end_record(),
    // 18
    bond(&R::csb_s44, &CsbSeriesEntry::uncashed_face_value),
    bond(&R::csb_s44, &CsbSeriesEntry::uncashed_hundreds),
    bond(&R::csb_s44, &CsbSeriesEntry::accrual_rate),
    bond(&R::csb_s44, &CsbSeriesEntry::change_method_rate),
    bond(&R::csb_s44, &CsbSeriesEntry::uncashed_interest),
    bond(&R::csb_s44, &CsbSeriesEntry::cashed_face_value),
    bond(&R::csb_s44, &CsbSeriesEntry::cashed_hundreds),
    bond(&R::csb_s44, &CsbSeriesEntry::prior_interest_rate),
    bond(&R::csb_s44, &CsbSeriesEntry::t600_amount),
    bond(&R::csb_s44, &CsbSeriesEntry::prior_interest_total), end_record(),
    // 19
    bond(&R::csb_s44, &CsbSeriesEntry::cashed_interest),
    bond(&R::csb_s43, &CsbSeriesEntry::uncashed_face_value),
    bond(&R::csb_s43, &CsbSeriesEntry::uncashed_hundreds),
    bond(&R::csb_s43, &CsbSeriesEntry::accrual_rate),
    bond(&R::csb_s43, &CsbSeriesEntry::change_method_rate),
    bond(&R::csb_s43, &CsbSeriesEntry::uncashed_interest),
    bond(&R::csb_s43, &CsbSeriesEntry::cashed_face_value),
    bond(&R::csb_s43, &CsbSeriesEntry::cashed_hundreds),
    bond(&R::csb_s43, &CsbSeriesEntry::prior_interest_rate), end_record(),
    // 20
    bond(&R::csb_s43, &CsbSeriesEntry::t600_amount),
    bond(&R::csb_s43, &CsbSeriesEntry::prior_interest_total),
    bond(&R::csb_s43, &CsbSeriesEntry::cashed_interest),
    bond(&R::csb_s42, &CsbSeriesEntry::uncashed_face_value),
    bond(&R::csb_s42, &CsbSeriesEntry::uncashed_hundreds),
    bond(&R::csb_s42, &CsbSeriesEntry::accrual_rate),
    bond(&R::csb_s42, &CsbSeriesEntry::change_method_rate),
    bond(&R::csb_s42, &CsbSeriesEntry::uncashed_interest),
    bond(&R::csb_s42, &CsbSeriesEntry::cashed_face_value), end_record(),
    // 21
    bond(&R::csb_s42, &CsbSeriesEntry::cashed_hundreds),
    bond(&R::csb_s42, &CsbSeriesEntry::prior_interest_rate),
    bond(&R::csb_s42, &CsbSeriesEntry::t600_amount),
    bond(&R::csb_s42, &CsbSeriesEntry::prior_interest_total),
    bond(&R::csb_s42, &CsbSeriesEntry::cashed_interest),
    bond(&R::csb_s41, &CsbSeriesEntry::uncashed_face_value),
    bond(&R::csb_s41, &CsbSeriesEntry::uncashed_hundreds),
    bond(&R::csb_s41, &CsbSeriesEntry::accrual_rate),
    bond(&R::csb_s41, &CsbSeriesEntry::change_method_rate), end_record(),
    // 22
    bond(&R::csb_s41, &CsbSeriesEntry::uncashed_interest),
    bond(&R::csb_s41, &CsbSeriesEntry::cashed_face_value),
    bond(&R::csb_s41, &CsbSeriesEntry::cashed_hundreds),
    bond(&R::csb_s41, &CsbSeriesEntry::prior_interest_rate),
    bond(&R::csb_s41, &CsbSeriesEntry::t600_amount),
    bond(&R::csb_s41, &CsbSeriesEntry::prior_interest_total),
    bond(&R::csb_s41, &CsbSeriesEntry::cashed_interest),
    bond(&R::csb_s40, &CsbSeriesEntry::cashed_face_value),
    bond(&R::csb_s40, &CsbSeriesEntry::cashed_hundreds), end_record(),
    // 23
    bond(&R::csb_s40, &CsbSeriesEntry::prior_interest_rate),
    bond(&R::csb_s40, &CsbSeriesEntry::t600_amount),
    bond(&R::csb_s40, &CsbSeriesEntry::prior_interest_total),
    bond(&R::csb_s40, &CsbSeriesEntry::cashed_interest), amount(&R::csb_compound_interest),
    amount(&R::csb_s45_interest), amount(&R::csb_regular_interest), end_record(),
    // 24
    amount(&R::line456), amount(&R::line457), amount(&R::line479),
    amount(&R::line437), amount(&R::line476), amount(&R::line478),
    amount(&R::line482), amount(&R::refund_or_balance), end_record(),
    // 25
    amount(&R::children_count), amount(&R::infirm_children_count), end_record(),
    // 26
    amount(&R::spouse_net_income), amount(&R::t1c_line555),
    amount(&R::t1c_rent_part), amount(&R::t1c_line556), amount(&R::t1c_line558),
    amount(&R::t1c_line559), amount(&R::property_tax_base),
    amount(&R::occupancy_tenth), amount(&R::property_tax_credit),
    amount(&R::t1c_line593), amount(&R::t1c_line566),
    amount(&R::children_sales_tax_credit), amount(&R::sales_tax_credit),
    amount(&R::t1c_lineC), amount(&R::t1c_lineD), end_record(),
    // 27
    amount(&R::t1c_lineE), amount(&R::t1c_lineF), amount(&R::t1c_line565),
    amount(&R::political_over_200), amount(&R::political_over_800),
    amount(&R::political_tier1), amount(&R::political_tier2),
    amount(&R::political_tier3), amount(&R::t1c_lineK), marker(), end_record(),
    // 28
    amount(&R::t1c_lineN), amount(&R::t1c_lineO), amount(&R::ohosp_spouse_claim),
    amount(&R::t1c_line597), amount(&R::ohosp_own_contributions),
    amount(&R::ohosp_spouse_contributions), amount(&R::t1c_lineH),
    amount(&R::t1c_lineI), amount(&R::ohosp_raw_factor), amount(&R::t1c_lineJ),
    amount(&R::t1c_line596), end_record(),
    // 29
    amount(&R::sched1_bracket_base), amount(&R::sched1_tax_on_base),
    amount(&R::sched1_remaining), amount(&R::sched1_rate_percent),
    amount(&R::sched1_tax_on_remaining), amount(&R::sched1_income_tax),
    amount(&R::sched1_line500), amount(&R::sched1_total_500),
    amount(&R::sched1_line502), amount(&R::sched1_line504),
    amount(&R::sched1_total_504), amount(&R::sched1_line506),
    amount(&R::sched1_line507), amount(&R::sched1_line508),
    amount(&R::sched1_foreign_income), end_record(),
    // 30
    amount(&R::sched1_net_income_508), amount(&R::sched1_tax_x),
    amount(&R::sched1_foreign_calc), end_record(),
    // 31
    amount(&R::sched1_line509), amount(&R::sched1_fwd_avg_credit),
    amount(&R::sched1_amount_a), amount(&R::sched1_surtax_general),
    amount(&R::sched1_surtax_high), amount(&R::sched1_line510),
    amount(&R::sched1_line511), amount(&R::sched1_line517),
    amount(&R::sched1_line518), amount(&R::ontario_basic_tax),
    amount(&R::ontario_surtax_1), amount(&R::ontario_surtax_2),
    amount(&R::ontario_surtax), end_record(),
    // 32
    amount(&R::ontario_tax_subtotal), amount(&R::provincial_foreign_tax_credit),
    amount(&R::ontario_income_tax), amount(&R::ontario_personal_amount),
    amount(&R::ontario_children_count), amount(&R::ontario_children_amount),
    amount(&R::ontario_disabled_count), amount(&R::ontario_disabled_amount),
    amount(&R::ontario_total_personal_amount), amount(&R::ontario_reduction_base), marker(),
    end_record(),
    // 33
    amount(&R::ontario_reduction_offset), amount(&R::ontario_tax_reduction),
    amount(&R::oiwop_unused_credit), amount(&R::federal_rate_middle),
    amount(&R::federal_rate_high), amount(&R::federal_rate_low),
    amount(&R::ontario_tax_after_reduction), amount(&R::oiwop_labour_fund_credit),
    amount(&R::oiwop_employee_ownership_credit), amount(&R::oiwop_total_credit),
    end_record(),
    // 34
    amount(&R::sched2_line1), amount(&R::sched2_line2), amount(&R::sched2_line3),
    amount(&R::sched2_line4), amount(&R::sched2_line5), amount(&R::sched2_line6),
    amount(&R::sched2_line7), amount(&R::sched2_line8), amount(&R::sched2_line9),
    amount(&R::sched2_line10), amount(&R::sched2_line11), marker(), end_record(),
    // 35
    amount(&R::sched2_line12), amount(&R::sched2_line13), amount(&R::sched2_line14),
    amount(&R::sched2_line15), amount(&R::sched2_line16), amount(&R::sched2_line17),
    amount(&R::sched2_line18), amount(&R::sched2_line19),
    amount(&R::sched2_exempt_income), amount(&R::sched2_line20),
    amount(&R::sched2_line21), end_record(),
    // 36
    amount(&R::sched3_line513), amount(&R::sched3_line516),
    amount(&R::sched3_line520), amount(&R::sched3_line522),
    amount(&R::sched3_line528), amount(&R::sched3_line530),
    amount(&R::sched3_listed_gain), amount(&R::sched3_listed_losses),
    amount(&R::sched3_line531), amount(&R::sched3_line533),
    amount(&R::sched3_line536), end_record(),
    // 37
    amount(&R::sched3_line535), amount(&R::sched3_line537),
    amount(&R::sched3_line538), amount(&R::sched3_line539),
    amount(&R::sched3_line540), amount(&R::sched3_line543),
    amount(&R::sched3_line544), end_record(),
    // 38
    amount(&R::sched5_other_interest), amount(&R::sched5_foreign_income),
    amount(&R::sched5_carrying_charges), amount(&R::sched5_interest_to_earn_income),
    amount(&R::sched5_interest_partnership), amount(&R::sched5_exploration_expenses),
    amount(&R::sched5_resource_expenses), amount(&R::sched3_taxable_gains), end_record(),
    // 39
    amount(&R::sched6_lineB), amount(&R::equivalent_dependant_income),
    amount(&R::sched6_young_count), amount(&R::sched6_older_count),
    amount(&R::sched6_lineC), end_record(),
    // 40
    amount(&R::seniors_family_net_income), amount(&R::seniors_lineA),
    amount(&R::sen_line555), amount(&R::sen_rent_part), amount(&R::sen_line556),
    amount(&R::sen_line558), amount(&R::sen_line559),
    amount(&R::sen_property_tax_base), amount(&R::sen_occupancy_tenth),
    amount(&R::sen_property_tax_credit), amount(&R::sen_line593),
    amount(&R::sen_line596), end_record(),
    // 41
    amount(&R::sen_line566), amount(&R::sen_children_sales_tax_credit),
    amount(&R::sen_sales_tax_credit), amount(&R::sen_lineC), amount(&R::sen_lineD),
    amount(&R::sen_lineE), amount(&R::sen_lineF), end_record(),
    // 42
    amount(&R::csb_units_divisor), amount(&R::csb_rate_s44_accrual),
    amount(&R::csb_rate_s44_change), amount(&R::csb_rate_s44_prior),
    amount(&R::csb_rate_s43_accrual), amount(&R::csb_rate_s43_change),
    amount(&R::csb_rate_s43_prior), amount(&R::csb_rate_s42_accrual),
    amount(&R::csb_rate_s42_change), amount(&R::csb_rate_s42_prior), end_record(),
    // 43
    amount(&R::csb_rate_s41_accrual), amount(&R::csb_rate_s41_change),
    amount(&R::csb_rate_s41_prior), amount(&R::csb_rate_s40_prior), marker(), end_record(),
    // 44
    amount(&R::family_spouse_net_income), amount(&R::family_other_net_income),
    amount(&R::family_extra_income), amount(&R::family_net_income),
    amount(&R::t1c_lineB), reserved(), amount(&R::sched7_line545),
    amount(&R::sched7_line5), amount(&R::sched7_line546), amount(&R::sched7_line6),
    amount(&R::sched7_line550), end_record(),
    // 45
    amount(&R::sched7_line7), amount(&R::sched7_line8), amount(&R::sched7_line9),
    amount(&R::sched7_line12), amount(&R::sched7_line13), amount(&R::sched7_line14),
    amount(&R::sched7_line15), end_record(),
    // 46
    amount(&R::sched8_self_employment_earnings), amount(&R::sched8_employment_earnings),
    amount(&R::sched8_total_earnings), amount(&R::sched8_basic_exemption),
    amount(&R::sched8_contributory_earnings), amount(&R::sched8_required_contribution),
    amount(&R::sched8_employee_contributions), amount(&R::sched8_calculated_contribution),
    end_record(),
    // 47
    amount(&R::line206), amount(&R::line144), amount(&R::line145),
    amount(&R::line146), amount(&R::line147), amount(&R::line152), end_record(),
};

}  // namespace

// The span refers to the table without copying it, and the table has static storage, so the view
// stays valid while the program runs and its entries cannot be changed through it. Its size counts
// entries, including version, marker, reserved and end-of-record ones, not records or members:
// record 7 gives three entries for two flags. Callers must look at the kind first, since it tells
// which member pointer is set, and must keep the order given here.
std::span<const DataField> fixed_records() { return kFixedRecords; }

}  // namespace quill
