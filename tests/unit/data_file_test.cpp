// The data file: the bytes written for known returns, checked against
// files written by hand from the format; reading them back; and what the
// reader makes of files that are damaged or written by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>
#include <vector>

#include "golden.h"
#include "saved_return.h"
#include "storage/data_file_fields.h"
#include "storage/data_file_reader.h"
#include "storage/data_file_writer.h"
#include "text_format/code_page_437.h"
#include "text_format/plain_number.h"

namespace quill {
namespace {

// Passed to the writer and the reader in the tests below, and also the version text inside the
// golden files, so the two must change together: a reader given a version other than the file's
// answers other_version. RefusesAnotherVersionAfterRecord47 spells the same text out in order to
// replace it.
constexpr std::string_view kVersion = "VERSION 92.2";

using testing::golden;

using testing::stamped_return;

// Two children and a Schedule 6 dependant, with the numbers whose written
// form is easy to get wrong.
TaxReturn two_children_return() {
  // Two tests rest on this return: one writes it and compares the bytes with two_children.TAX, the
  // other reads that golden file and expects these values back. A value changed here has to be
  // changed in the golden file too, and often among the numbers ReadsBackWhatItWrote expects.
  TaxReturn r = stamped_return("C:HUSBAND.TAX");
  r.sched1_done = 1;
  r.sched3_done = 1;
  r.married_claimed = 1;
  r.csb_s44_selected = 1;
  r.line101 = 45000;
  r.line121 = 0.5;
  // Widened to double, this float is exactly 1107.5999755859375. At 15 significant digits that
  // becomes 1107.59997558594, which is the number expected after reading, not 1107.6.
  r.line312 = 1107.6f;  // the single-precision UI maximum
  r.line448 = 92.4;
  // Has 17 significant digits, two more than the file keeps, so it comes back as 1097.52001154423.
  r.line236 = 1097.5200115442276;
  r.sched1_line508 = 1.4210854715202004e-14;  // a calculation residue
  r.sched1_foreign_calc = 0.00001234;
  r.ohosp_raw_factor = 1.0 / 30;
  r.sched3_line535 = -250.75;
  // Negative zero compares equal to 0, so after reading its sign is looked at separately with
  // signbit. The file must bring it back as plain zero.
  r.line426 = -0.0;
  r.line300 = 6456;
  r.csb_s44.accrual_rate = 12.87;
  r.children_count = 2;
  r.children = {{"ANNE", 1234.56f, 0}, {"RENÉE", 0, 1500}};
  // A count can have a fraction. The whole number under it, here 1, decides how many entries are
  // written, and that agrees with the one entry in the list.
  r.sched6_older_count = 1.5;
  r.sched6_older_dependants = {{"GRAN", 2500, 3000}};
  return r;
}

TEST(DataFile, WritesKnownReturnsByteForByte) {
  EXPECT_EQ(write_data_file(two_children_return(), kVersion), golden("two_children.TAX"));

  TaxReturn none = stamped_return("LAST.TAX");
  none.line101 = 30000;
  none.line300 = 6456;
  const std::string bytes = write_data_file(none, kVersion);
  EXPECT_EQ(bytes, golden("no_lists.TAX"));
  // Finds each line end and goes on searching just past it. Without dependants the total is 48:
  // records 1 to 47 and the one that closes the file. The next test builds on that number.
  std::size_t records = 0;
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++records;
  EXPECT_EQ(records, 48u);
}

// The count decides how many records are written, not the length of the list. The list holds one
// entry in every case, yet counts of 0 and 0.99 write none of it and a count of 3 writes three
// records. The fraction is dropped, so 2.5 gives 2, and a negative count gives none.
TEST(DataFile, ListRecordsFollowTheWholeNumbersUnderTheirCounts) {
  struct Case {
    double count;
    std::size_t records;
  };
  for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{0.99, 0}, Case{1, 1}, Case{2.5, 2}, Case{3, 3}}) {
    TaxReturn r;
    r.infirm_children_count = c.count;
    r.infirm_children = {{"A", 1, 2}};  // entries the list lacks are written empty
    const std::string bytes = write_data_file(r, kVersion);
    std::size_t records = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++records;
    EXPECT_EQ(records, 48 + c.records) << c.count;
    // From two records on, the single entry is used up and the rest must be an empty name with two
    // zeros. With one record, entry A fills it and there is no empty entry to look for.
    if (c.records >= 2) {
      EXPECT_NE(bytes.find("\"\",0,0,"), std::string::npos);
    }
  }
}

TEST(DataFile, TextsAreCodePage437AndCannotCarryADoubleQuote) {
  TaxReturn r;
  r.children_count = 1;
  // Three conversions in one name. A double quote would end the quoted text early, so it is
  // written as an apostrophe; É has a code in the set, hex 90; the euro sign has none and becomes
  // a question mark.
  r.children = {{"O\"NEIL É €", 0, 0}};
  const std::string bytes = write_data_file(r, kVersion);
  EXPECT_NE(bytes.find("\"O'NEIL \x90 ?\""), std::string::npos);

  // Codes 1 and 127 are control codes in ASCII but have pictures in this set, a face and a house.
  // They have to convert in both directions just as letters and box lines do.
  EXPECT_EQ(from_code_page_437("\x01\x82\xC9\x7F"), "☺é╔⌂");
  EXPECT_EQ(to_code_page_437("☺é╔⌂"), "\x01\x82\xC9\x7F");
  // Sends the bytes 1 to 255 to text and back. This also shows that no two of them share a
  // character, since one of such a pair could not be restored.
  std::string every_byte;
  for (int b = 1; b < 256; ++b) every_byte += static_cast<char>(b);
  EXPECT_EQ(to_code_page_437(from_code_page_437(every_byte)), every_byte);
}

TEST(DataFile, ReadsBackWhatItWrote) {
  const std::string bytes = golden("two_children.TAX");
  TaxReturn r;
  // The amounts go into the return passed in, while the result carries the outcome and the version
  // text found in the file. The assertion on the outcome comes first because the fields mean
  // little if reading stopped early.
  const DataFileRead read = read_data_file(bytes, kVersion, r);
  ASSERT_EQ(read.outcome, DataFileOutcome::read);
  EXPECT_EQ(read.file_version_text, kVersion);
  EXPECT_EQ(r.data_file_name, "C:HUSBAND.TAX");
  EXPECT_EQ(r.line312, 1107.59997558594);
  // Double precision comes back as its 15-digit form.
  EXPECT_EQ(r.line236, 1097.52001154423);
  EXPECT_EQ(r.ohosp_raw_factor, 3.33333333333333E-2);
  EXPECT_EQ(r.line426, 0);
  EXPECT_FALSE(std::signbit(r.line426));
  ASSERT_EQ(r.children.size(), 2u);
  EXPECT_EQ(r.children[0].income, 1234.56f);
  EXPECT_EQ(r.children[1].name, "RENÉE");
  EXPECT_EQ(r.children[1].claim, 1500);
  ASSERT_EQ(r.sched6_older_dependants.size(), 1u);
  EXPECT_EQ(r.sched6_older_dependants[0].name, "GRAN");
  // Saving what was retrieved gives the same file.
  EXPECT_EQ(write_data_file(r, kVersion), bytes);
}

// Every number field of the record set to its own awkward value.
TEST(DataFile, EveryFieldSurvivesTheRoundTrip) {
  TaxReturn r = stamped_return("A:ÉTÉ.TAX");
  r.return_form = "SPECIAL";
  int n = 0;
  // The same table of fields drives the filling here and the comparison below, so a field added to
  // it under one of the handled kinds is tested without any change to this test.
  for (const DataField& f : fixed_records()) {
    // Counts fields of every kind, not just those that get a number, so each field's value depends
    // on its place in the table and no two are alike.
    ++n;
    // The first field gets -(1000 + 1/3), or -1000.333..., and the second 2000.25. Signs
    // alternate, steps of about a thousand keep the sizes apart, and fractions such as thirds and
    // sevenths need more digits than the file keeps.
    const double value = (n % 2 ? -1 : 1) * (n * 1000.0 + 1.0 / (n + 2));
    if (f.kind == DataField::Kind::amount) r.*f.amount = value;
    // Rounded to single precision before it is stored, so the comparison after reading can be
    // exact: nine significant digits are enough to restore a float.
    if (f.kind == DataField::Kind::flag) r.*f.flag = static_cast<float>(value);
    // Two member pointers in turn: the first picks the bond series within the return, the second
    // the amount within that series.
    if (f.kind == DataField::Kind::bond) (r.*f.series).*f.bond = value;
  }
  // Set after the loop, so the counts agree with the lists below whatever the loop has stored: two
  // young dependants and one entry in each of the other lists.
  r.children_count = 1;
  r.infirm_children_count = 1;
  r.sched6_young_count = 2;
  r.sched6_older_count = 1;
  r.children = {{"A", 0.1f, 1e-7f}};
  r.infirm_children = {{"B, JR", 12345.678f, -1}};
  r.sched6_young_dependants = {{"C", 1, 2}, {"D", 3, 4}};
  r.sched6_older_dependants = {{"E F", 5, 6}};

  const std::string bytes = write_data_file(r, kVersion);
  TaxReturn back;
  ASSERT_EQ(read_data_file(bytes, kVersion, back).outcome, DataFileOutcome::read);
  // Single precision and texts come back exactly; double precision as the
  // 15 significant digits written.
  const auto as_written = [](double v) { return std::stod(plain_digits(v, 15)); };
  // Amounts are compared with their own 15-digit form. The first value above, -1000.3333333333333
  // in memory, is expected back as -1000.33333333333; comparing it with the unrounded number would
  // fail.
  for (const DataField& f : fixed_records()) {
    switch (f.kind) {
      case DataField::Kind::amount:
        EXPECT_EQ(back.*f.amount, as_written(r.*f.amount));
        break;
      case DataField::Kind::bond:
        EXPECT_EQ((back.*f.series).*f.bond, as_written((r.*f.series).*f.bond));
        break;
      case DataField::Kind::flag:
        EXPECT_EQ(back.*f.flag, r.*f.flag);
        break;
      case DataField::Kind::text:
        EXPECT_EQ(back.*f.text, r.*f.text);
        break;
      // Kinds without a case are not compared one by one. The byte comparison at the end of the
      // test covers them.
      default:
        break;
    }
  }
  // The comma is inside a quoted text, so it must not split the name into two fields and push the
  // income and claim one place along.
  EXPECT_EQ(back.infirm_children[0].name, "B, JR");
  EXPECT_EQ(back.infirm_children[0].income, 12345.678f);
  EXPECT_EQ(back.children[0].claim, 1e-7f);
  EXPECT_EQ(back.sched6_young_dependants[1].claim, 4);
  EXPECT_EQ(back.sched6_older_dependants[0].name, "E F");
  // A second writing loses nothing more: a decimal of 15 significant digits passes through a
  // double and back unchanged, so the rounding happens just once, at the first save.
  EXPECT_EQ(write_data_file(back, kVersion), bytes);
}

// Each field of records 1 to 47 by name, in the order the file's format
// gives them. A field's place counts every field of its record, texts,
// markers and reserved numbers too.
struct Place {
  // Tells the loop below how to work out the expected number: from the place alone, from the place
  // and a number of entries, or not at all.
  enum class Kind { number, count, other } kind = Kind::other;
  // Gives a double whatever the member's own type, so float and double fields go through one
  // comparison. It is empty for texts, markers and reserved numbers, and calling an empty
  // std::function throws, so the kind has to be checked first.
  std::function<double(const TaxReturn&)> value;
  double whole = 0;  // a count: the entries it gives

  // Without explicit, this constructor and the next let a row of the table name a member directly,
  // as in &R::line101.
  Place(double TaxReturn::*field)
      : kind(Kind::number), value([field](const TaxReturn& r) { return r.*field; }) {}
  Place(float TaxReturn::*field)
      : kind(Kind::number), value([field](const TaxReturn& r) { return r.*field; }) {}
  // Serves the places that have no number to check, and also bond() and count(), which bring a
  // reading function of their own.
  Place(Kind k, std::function<double(const TaxReturn&)> v = nullptr, double w = 0)
      : kind(k), value(std::move(v)), whole(w) {}
};
using R = TaxReturn;
using B = CsbSeriesEntry;
// The three are alike to the test and differ in name for whoever reads the table. They still hold
// their places: without kReserved in record 4, married_claimed would be expected to read 402
// instead of 403.
const Place kText{Place::Kind::other}, kMarker{Place::Kind::other}, kReserved{Place::Kind::other};
Place bond(CsbSeriesEntry R::*series, double B::*field) {
  // Captures both member pointers by value, so the function stays usable after this call has
  // returned.
  return {Place::Kind::number, [=](const TaxReturn& r) { return (r.*series).*field; }};
}
Place count(double R::*field, double whole) {
  return {Place::Kind::count, [field](const TaxReturn& r) { return r.*field; }, whole};
}

// tests/golden/field_places.TAX was written from the format's table, not
// by the program: each number names its own place, record times 100 plus
// its place in the record (1002 is the second field of record 10). A count
// is its number of entries with the place as its fraction (2.2501: record
// 25's first field, two children). A list entry's income and claim are
// record, entry and place (48202: the second child's income). So any two
// fields read in each other's places, or a field read from a place not its
// own, show here by name.
TEST(DataFile, EachFieldIsReadFromItsOwnPlace) {
  // Row and column are the record and the place, each less one, so a field left out shifts the
  // rest of its record. Rows break where the file's records break, not where the subject changes:
  // the series 44 bond amounts fill record 18 and end with the first field of record 19.
  const std::vector<std::vector<Place>> records = {
      /* 1 */ {kText, kText, kText, kMarker, kMarker},
      /* 2 */ {kText, kText, kMarker},
      /* 3 */
      {&R::sched1_done, &R::sched2_done, &R::sched3_done, &R::sched4_done, &R::sched5_done, &R::sched6_used,
       &R::sched7_done, &R::sched8_done, &R::ontario_credits_done, kMarker},
      /* 4 */
      {&R::gst_may_qualify, kReserved, &R::married_claimed, &R::equivalent_claimed, &R::csb_s44_selected},
      /* 5 */ {&R::csb_s43_selected, &R::csb_s42_selected, kMarker},
      /* 6 */
      {&R::csb_s41_selected, &R::csb_s40_selected, kReserved, &R::csb_chart_needed, &R::sched1_required,
       &R::show_print_progress, &R::seniors_credits_done},
      /* 7 */ {&R::ontario_political_done, &R::ohosp_done},
      /* 8 */
      {&R::line101, &R::line102, &R::line104, &R::line113, &R::line114, &R::line115, &R::line118, &R::line119,
       &R::line120, &R::line121, &R::line122, &R::line126, &R::line127, &R::line128, &R::line129,
       &R::donation_limit, &R::line130, &R::line135},
      /* 9 */ {&R::line137, &R::line139, &R::line141, &R::line143, &R::line150, kMarker},
      /* 10 */ {&R::line207, &R::line208},
      /* 11 */
      {&R::line212, &R::line214, &R::line215, &R::line217, &R::line219, &R::line220, &R::line221, &R::line224,
       &R::line229, &R::line232, &R::line233, &R::line232_ui_repayment, &R::line232_oas_fa_repayment,
       &R::depletion_allowances, &R::ui_benefits_net},
      /* 12 */
      {&R::line234, &R::ui_excess_income, &R::ui_repayment, &R::oas_fa_benefits_net, &R::oas_income_base,
       &R::oas_excess_income, &R::oas_repayment_limit, &R::oas_fa_repayment, &R::line235, &R::oas_fa_benefits,
       &R::line236, &R::line237, &R::line239},
      /* 13 */
      {&R::line248, &R::line249, &R::line251, &R::line252, &R::line253, &R::line254, &R::line255, &R::line256,
       &R::line256_treaty_exempt, &R::line257},
      /* 14 */
      {&R::line260, &R::line300, &R::line301, &R::line303, &R::line304, &R::line305, &R::line308, &R::line310,
       &R::line312, &R::line314, &R::line316, &R::line318, &R::line320, &R::line322, &R::line324,
       &R::line326},
      /* 15 */
      {&R::line330, &R::medical_threshold, &R::line332, &R::line335, &R::line338, &R::line340, &R::line342,
       &R::line344, &R::donations_first},
      /* 16 */
      {&R::donations_credit_first, &R::donations_balance, &R::donations_credit_balance, kReserved,
       &R::line350, &R::line401, &R::line406, &R::surtax_general, &R::surtax_high, &R::line409, &R::line410,
       &R::line412, &R::line414, &R::line416, &R::line417, &R::line419, &R::line420, kMarker},
      /* 17 */
      {&R::line428, &R::sched7_line16, &R::line426, &R::line435, &R::line444, &R::line448, &R::line450,
       &R::line454},
      /* 18 */
      {bond(&R::csb_s44, &B::uncashed_face_value), bond(&R::csb_s44, &B::uncashed_hundreds),
       bond(&R::csb_s44, &B::accrual_rate), bond(&R::csb_s44, &B::change_method_rate),
       bond(&R::csb_s44, &B::uncashed_interest), bond(&R::csb_s44, &B::cashed_face_value),
       bond(&R::csb_s44, &B::cashed_hundreds), bond(&R::csb_s44, &B::prior_interest_rate),
       bond(&R::csb_s44, &B::t600_amount), bond(&R::csb_s44, &B::prior_interest_total)},
      /* 19 */
      {bond(&R::csb_s44, &B::cashed_interest), bond(&R::csb_s43, &B::uncashed_face_value),
       bond(&R::csb_s43, &B::uncashed_hundreds), bond(&R::csb_s43, &B::accrual_rate),
       bond(&R::csb_s43, &B::change_method_rate), bond(&R::csb_s43, &B::uncashed_interest),
       bond(&R::csb_s43, &B::cashed_face_value), bond(&R::csb_s43, &B::cashed_hundreds),
       bond(&R::csb_s43, &B::prior_interest_rate)},
      /* 20 */
      {bond(&R::csb_s43, &B::t600_amount), bond(&R::csb_s43, &B::prior_interest_total),
       bond(&R::csb_s43, &B::cashed_interest), bond(&R::csb_s42, &B::uncashed_face_value),
       bond(&R::csb_s42, &B::uncashed_hundreds), bond(&R::csb_s42, &B::accrual_rate),
       bond(&R::csb_s42, &B::change_method_rate), bond(&R::csb_s42, &B::uncashed_interest),
       bond(&R::csb_s42, &B::cashed_face_value)},
      /* 21 */
      {bond(&R::csb_s42, &B::cashed_hundreds), bond(&R::csb_s42, &B::prior_interest_rate),
       bond(&R::csb_s42, &B::t600_amount), bond(&R::csb_s42, &B::prior_interest_total),
       bond(&R::csb_s42, &B::cashed_interest), bond(&R::csb_s41, &B::uncashed_face_value),
       bond(&R::csb_s41, &B::uncashed_hundreds), bond(&R::csb_s41, &B::accrual_rate),
       bond(&R::csb_s41, &B::change_method_rate)},
      /* 22 */
      {bond(&R::csb_s41, &B::uncashed_interest), bond(&R::csb_s41, &B::cashed_face_value),
       bond(&R::csb_s41, &B::cashed_hundreds), bond(&R::csb_s41, &B::prior_interest_rate),
       bond(&R::csb_s41, &B::t600_amount), bond(&R::csb_s41, &B::prior_interest_total),
       bond(&R::csb_s41, &B::cashed_interest), bond(&R::csb_s40, &B::cashed_face_value),
       bond(&R::csb_s40, &B::cashed_hundreds)},
      /* 23 */
      {bond(&R::csb_s40, &B::prior_interest_rate), bond(&R::csb_s40, &B::t600_amount),
       bond(&R::csb_s40, &B::prior_interest_total), bond(&R::csb_s40, &B::cashed_interest),
       &R::csb_compound_interest, &R::csb_s45_interest, &R::csb_regular_interest},
      /* 24 */
      {&R::line456, &R::line457, &R::line479, &R::line437, &R::line476, &R::line478, &R::line482,
       &R::refund_or_balance},
      /* 25 */ {count(&R::children_count, 2), count(&R::infirm_children_count, 1)},
      /* 26 */
      {&R::spouse_net_income, &R::t1c_line555, &R::t1c_rent_part, &R::t1c_line556, &R::t1c_line558,
       &R::t1c_line559, &R::property_tax_base, &R::occupancy_tenth, &R::property_tax_credit, &R::t1c_line593,
       &R::t1c_line566, &R::children_sales_tax_credit, &R::sales_tax_credit, &R::t1c_lineC, &R::t1c_lineD},
      /* 27 */
      {&R::t1c_lineE, &R::t1c_lineF, &R::t1c_line565, &R::political_over_200, &R::political_over_800,
       &R::political_tier1, &R::political_tier2, &R::political_tier3, &R::t1c_lineK, kMarker},
      /* 28 */
      {&R::t1c_lineN, &R::t1c_lineO, &R::ohosp_spouse_claim, &R::t1c_line597, &R::ohosp_own_contributions,
       &R::ohosp_spouse_contributions, &R::t1c_lineH, &R::t1c_lineI, &R::ohosp_raw_factor, &R::t1c_lineJ,
       &R::t1c_line596},
      /* 29 */
      {&R::sched1_bracket_base, &R::sched1_tax_on_base, &R::sched1_remaining, &R::sched1_rate_percent,
       &R::sched1_tax_on_remaining, &R::sched1_income_tax, &R::sched1_line500, &R::sched1_total_500,
       &R::sched1_line502, &R::sched1_line504, &R::sched1_total_504, &R::sched1_line506, &R::sched1_line507,
       &R::sched1_line508, &R::sched1_foreign_income},
      /* 30 */ {&R::sched1_net_income_508, &R::sched1_tax_x, &R::sched1_foreign_calc},
      /* 31 */
      {&R::sched1_line509, &R::sched1_fwd_avg_credit, &R::sched1_amount_a, &R::sched1_surtax_general,
       &R::sched1_surtax_high, &R::sched1_line510, &R::sched1_line511, &R::sched1_line517, &R::sched1_line518,
       &R::ontario_basic_tax, &R::ontario_surtax_1, &R::ontario_surtax_2, &R::ontario_surtax},
      /* 32 */
      {&R::ontario_tax_subtotal, &R::provincial_foreign_tax_credit, &R::ontario_income_tax,
       &R::ontario_personal_amount, &R::ontario_children_count, &R::ontario_children_amount,
       &R::ontario_disabled_count, &R::ontario_disabled_amount, &R::ontario_total_personal_amount,
       &R::ontario_reduction_base, kMarker},
      /* 33 */
      {&R::ontario_reduction_offset, &R::ontario_tax_reduction, &R::oiwop_unused_credit,
       &R::federal_rate_middle, &R::federal_rate_high, &R::federal_rate_low, &R::ontario_tax_after_reduction,
       &R::oiwop_labour_fund_credit, &R::oiwop_employee_ownership_credit, &R::oiwop_total_credit},
      /* 34 */
      {&R::sched2_line1, &R::sched2_line2, &R::sched2_line3, &R::sched2_line4, &R::sched2_line5,
       &R::sched2_line6, &R::sched2_line7, &R::sched2_line8, &R::sched2_line9, &R::sched2_line10,
       &R::sched2_line11, kMarker},
      /* 35 */
      {&R::sched2_line12, &R::sched2_line13, &R::sched2_line14, &R::sched2_line15, &R::sched2_line16,
       &R::sched2_line17, &R::sched2_line18, &R::sched2_line19, &R::sched2_exempt_income, &R::sched2_line20,
       &R::sched2_line21},
      /* 36 */
      {&R::sched3_line513, &R::sched3_line516, &R::sched3_line520, &R::sched3_line522, &R::sched3_line528,
       &R::sched3_line530, &R::sched3_listed_gain, &R::sched3_listed_losses, &R::sched3_line531,
       &R::sched3_line533, &R::sched3_line536},
      /* 37 */
      {&R::sched3_line535, &R::sched3_line537, &R::sched3_line538, &R::sched3_line539, &R::sched3_line540,
       &R::sched3_line543, &R::sched3_line544},
      /* 38 */
      {&R::sched5_other_interest, &R::sched5_foreign_income, &R::sched5_carrying_charges,
       &R::sched5_interest_to_earn_income, &R::sched5_interest_partnership, &R::sched5_exploration_expenses,
       &R::sched5_resource_expenses, &R::sched3_taxable_gains},
      /* 39 */
      {&R::sched6_lineB, &R::equivalent_dependant_income, count(&R::sched6_young_count, 1),
       count(&R::sched6_older_count, 1), &R::sched6_lineC},
      /* 40 */
      {&R::seniors_family_net_income, &R::seniors_lineA, &R::sen_line555, &R::sen_rent_part, &R::sen_line556,
       &R::sen_line558, &R::sen_line559, &R::sen_property_tax_base, &R::sen_occupancy_tenth,
       &R::sen_property_tax_credit, &R::sen_line593, &R::sen_line596},
      /* 41 */
      {&R::sen_line566, &R::sen_children_sales_tax_credit, &R::sen_sales_tax_credit, &R::sen_lineC,
       &R::sen_lineD, &R::sen_lineE, &R::sen_lineF},
      /* 42 */
      {&R::csb_units_divisor, &R::csb_rate_s44_accrual, &R::csb_rate_s44_change, &R::csb_rate_s44_prior,
       &R::csb_rate_s43_accrual, &R::csb_rate_s43_change, &R::csb_rate_s43_prior, &R::csb_rate_s42_accrual,
       &R::csb_rate_s42_change, &R::csb_rate_s42_prior},
      /* 43 */
      {&R::csb_rate_s41_accrual, &R::csb_rate_s41_change, &R::csb_rate_s41_prior, &R::csb_rate_s40_prior,
       kMarker},
      /* 44 */
      {&R::family_spouse_net_income, &R::family_other_net_income, &R::family_extra_income,
       &R::family_net_income, &R::t1c_lineB, kReserved, &R::sched7_line545, &R::sched7_line5,
       &R::sched7_line546, &R::sched7_line6, &R::sched7_line550},
      /* 45 */
      {&R::sched7_line7, &R::sched7_line8, &R::sched7_line9, &R::sched7_line12, &R::sched7_line13,
       &R::sched7_line14, &R::sched7_line15},
      /* 46 */
      {&R::sched8_self_employment_earnings, &R::sched8_employment_earnings, &R::sched8_total_earnings,
       &R::sched8_basic_exemption, &R::sched8_contributory_earnings, &R::sched8_required_contribution,
       &R::sched8_employee_contributions, &R::sched8_calculated_contribution},
      /* 47 */ {&R::line206, &R::line144, &R::line145, &R::line146, &R::line147, &R::line152},
  };
  const std::string bytes = golden("field_places.TAX");
  TaxReturn r;
  ASSERT_EQ(read_data_file(bytes, kVersion, r).outcome, DataFileOutcome::read);
  for (std::size_t record = 1; record <= records.size(); ++record) {
    const std::vector<Place>& fields = records[record - 1];
    for (std::size_t place = 1; place <= fields.size(); ++place) {
      const Place& p = fields[place - 1];
      // line101 is the first field of record 8 and must read 801. Multiplying by 100 keeps the
      // numbers distinct as long as no record has 100 fields; the longest rows here have 18.
      const double named = 100.0 * record + place;
      if (p.kind == Place::Kind::other) continue;
      // The infirm children's count is the second field of record 25 with one entry: 1 + 2502 /
      // 10000 = 1.2502. The fraction names the place without changing how many entries are read.
      const double expected = p.kind == Place::Kind::count ? p.whole + named / 10000 : named;
      // Allows a few units in the last place, because a sum such as 2 + 0.2501 need not have the
      // very same bits as 2.2501 read from text.
      EXPECT_DOUBLE_EQ(p.value(r), expected) << "record " << record << ", field " << place;
    }
  }
  // The loop passes over texts, so four of them are compared here by value.
  EXPECT_EQ(r.saved_date, "04-30-1993");
  EXPECT_EQ(r.saved_time, "12:00:00");
  EXPECT_EQ(r.data_file_name, "C:PLACES.TAX");
  EXPECT_EQ(r.return_form, "GENERAL");

  // Turns a list into tuples, which have a ready comparison. Income and claim widen to double,
  // which is exact for whole numbers of this size.
  const auto entries = [](const auto& list) {
    std::vector<std::tuple<std::string, double, double>> all;
    for (const auto& e : list) all.emplace_back(e.name, e.income, e.claim);
    return all;
  };
  using Entries = std::vector<std::tuple<std::string, double, double>>;
  // 48202 is record 48, entry 2, place 2. The record number belongs to the list: the second child
  // still counts as 48, though it has a line of its own in the file.
  EXPECT_EQ(entries(r.children), (Entries{{"CHILD 1", 48102, 48103}, {"CHILD 2", 48202, 48203}}));
  EXPECT_EQ(entries(r.infirm_children), (Entries{{"INFIRM 1", 49102, 49103}}));
  EXPECT_EQ(entries(r.sched6_young_dependants), (Entries{{"YOUNG 1", 50102, 50103}}));
  EXPECT_EQ(entries(r.sched6_older_dependants), (Entries{{"OLDER 1", 51102, 51103}}));

  // So far just the reader has been checked. As the numbered fields now hold different values,
  // equal bytes show that the writer puts them in the same places.
  EXPECT_EQ(write_data_file(r, kVersion), bytes);
}

// Replace every `from` in `text` with `to`.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on after the text put in, so a `to` that contains `from` is not replaced
  // again. Neighbouring matches cannot share a comma: ",0,0,0," becomes ", 0 ,0, 0 ,", with blanks
  // around every other zero. `from` must not be empty, or the loop would not end.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

TEST(DataFile, ReadsAFileWrittenByHandTheWayTheFileHasAlwaysBeenRead) {
  const std::string original = golden("no_lists.TAX");
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The cases change how the file is spelled but not what it says, so the same four expectations
  // hold for them all. 3E4, for one, has to read as 30000.
  const Case cases[] = {
      {"line feeds alone as line ends", replaced(original, "\r\n", "\n")},
      {"blanks before fields and after numbers", replaced(original, ",0,", ", 0 ,")},
      {"unquoted texts, tabs and line feeds dropped",
       replaced(replaced(original, "\"GENERAL\"", "GEN\tERAL"), "\"LAST.TAX\"", "LA\nST.TAX")},
      {"numbers in other spellings", replaced(original, "30000,", "3E4,")},
  };
  for (const Case& c : cases) {
    TaxReturn r;
    ASSERT_EQ(read_data_file(c.bytes, kVersion, r).outcome, DataFileOutcome::read) << c.what;
    EXPECT_EQ(r.return_form, "GENERAL") << c.what;
    EXPECT_EQ(r.data_file_name, "LAST.TAX") << c.what;
    EXPECT_EQ(r.line101, 30000) << c.what;
    EXPECT_EQ(r.line300, 6456) << c.what;
  }
  // An unquoted text keeps the blanks before its comma.
  TaxReturn r;
  ASSERT_EQ(read_data_file(replaced(original, "\"LAST.TAX\"", "LAST.TAX  "), kVersion, r).outcome,
            DataFileOutcome::read);
  EXPECT_EQ(r.data_file_name, "LAST.TAX  ");
  // A quoted text runs across commas and line ends.
  const std::string spread = replaced(original, "\"GENERAL\"", "\"GEN,\r\nERAL\"");
  // Inside quotes the line end is part of the text and does not finish the record, while the
  // unquoted name above lost its line feed.
  ASSERT_EQ(read_data_file(spread, kVersion, r).outcome, DataFileOutcome::read);
  EXPECT_EQ(r.return_form, "GEN,♪◙ERAL");  // CR and LF as the DOS set shows them
}

TEST(DataFile, RefusesAnotherVersionAfterRecord47) {
  // The new text is as long as the old one, so the rest of the file stays where it was.
  std::string bytes = replaced(golden("two_children.TAX"), "VERSION 92.2", "VERSION 91.1");
  TaxReturn r;
  // The version is judged after record 47, not where its text stands in the file. By then the
  // return holds amounts from the other version's file, so a caller has to go by the outcome and
  // cannot expect an untouched return.
  const DataFileRead read = read_data_file(bytes, kVersion, r);
  EXPECT_EQ(read.outcome, DataFileOutcome::other_version);
  EXPECT_EQ(read.file_version_text, "VERSION 91.1");
  EXPECT_EQ(r.line206, 0);  // record 47 was read...
  EXPECT_EQ(r.line236, 1097.52001154423);
  EXPECT_TRUE(r.children.empty());  // ...and nothing after it
  // Another version whose file stops short of record 47 is a damaged file.
  EXPECT_EQ(read_data_file(bytes.substr(0, 200), kVersion, r).outcome, DataFileOutcome::ends_too_early);
}

TEST(DataFile, ADamagedFileNeverGivesMoreThanItHolds) {
  // The cuts below advance seven bytes at a time, so they can fall inside a field as well as
  // between records. The margin of 40 is added to the length rather than taken from the size,
  // which is unsigned and would wrap around for a very short file.
  const std::string bytes = golden("two_children.TAX");
  // Every cut short of the closing marker ends too early.
  for (std::size_t length = 0; length + 40 < bytes.size(); length += 7) {
    TaxReturn r;
    EXPECT_EQ(read_data_file(bytes.substr(0, length), kVersion, r).outcome, DataFileOutcome::ends_too_early)
        << length;
  }
  // A count that promises a million children, in a file that holds two.
  TaxReturn r;
  // Record 25 holds the two counts, here two children and no infirm ones. Its line ends are part
  // of the search, so a 2,0 in the middle of a longer record is left alone.
  const std::string promised = replaced(bytes, "\r\n2,0\r\n", "\r\n1E6,0\r\n");
  // Stops the test if the search text is no longer in the file; the read below would otherwise be
  // given undamaged bytes.
  ASSERT_NE(promised, bytes);
  EXPECT_EQ(read_data_file(promised, kVersion, r).outcome, DataFileOutcome::ends_too_early);
  // After record 47 this file has four records: two children, one Schedule 6 dependant and the
  // closing one. A list sized from the promised count would have a million entries here.
  EXPECT_LE(r.children.size(), 4u);
  // Absurd exponents read as unreadable amounts do: 0, never inf or nan.
  const std::string absurd = replaced(replaced(bytes, "45000,", "1E999999,"), "92.4,", "-4E-99999,");
  // 1E999999 is far beyond the largest double, about 1.8E308, and -4E-99999 is too close to zero
  // to be held. The file is still read; just those two amounts become 0.
  ASSERT_EQ(read_data_file(absurd, kVersion, r).outcome, DataFileOutcome::read);
  EXPECT_EQ(r.line101, 0);
  EXPECT_EQ(r.line448, 0);
}

}  // namespace
}  // namespace quill
