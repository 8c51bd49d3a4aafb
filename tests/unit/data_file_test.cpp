// The data file: the bytes written for known returns, checked against
// files written by hand from the format; reading them back; and what the
// reader makes of files that are damaged or written by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "console/code_page_437.h"
#include "console/plain_number.h"
#include "golden.h"
#include "saved_return.h"
#include "storage/data_file_fields.h"
#include "storage/data_file_reader.h"
#include "storage/data_file_writer.h"

namespace quill {
namespace {

constexpr std::string_view kVersion = "VERSION 92.2";

using testing::golden;

using testing::stamped_return;

// Two children and a Schedule 6 dependant, with the numbers whose written
// form is easy to get wrong.
TaxReturn two_children_return() {
  TaxReturn r = stamped_return("C:HUSBAND.TAX");
  r.sched1_done = 1;
  r.sched3_done = 1;
  r.married_claimed = 1;
  r.csb_s44_selected = 1;
  r.line101 = 45000;
  r.line121 = 0.5;
  r.line312 = 1107.6f;  // the single-precision UI maximum
  r.line448 = 92.4;
  r.line236 = 1097.5200115442276;
  r.sched1_line508 = 1.4210854715202004e-14;  // a calculation residue
  r.sched1_foreign_calc = 0.00001234;
  r.ohosp_raw_factor = 1.0 / 30;
  r.sched3_line535 = -250.75;
  r.line426 = -0.0;
  r.line300 = 6456;
  r.csb_s44.accrual_rate = 12.87;
  r.children_count = 2;
  r.children = {{"ANNE", 1234.56f, 0}, {"RENÉE", 0, 1500}};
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
  std::size_t records = 0;
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++records;
  EXPECT_EQ(records, 48u);
}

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
    if (c.records >= 2) {
      EXPECT_NE(bytes.find("\"\",0,0,"), std::string::npos);
    }
  }
}

TEST(DataFile, TextsAreCodePage437AndCannotCarryADoubleQuote) {
  TaxReturn r;
  r.children_count = 1;
  r.children = {{"O\"NEIL É €", 0, 0}};
  const std::string bytes = write_data_file(r, kVersion);
  EXPECT_NE(bytes.find("\"O'NEIL \x90 ?\""), std::string::npos);

  EXPECT_EQ(from_code_page_437("\x01\x82\xC9\x7F"), "☺é╔⌂");
  EXPECT_EQ(to_code_page_437("☺é╔⌂"), "\x01\x82\xC9\x7F");
  std::string every_byte;
  for (int b = 1; b < 256; ++b) every_byte += static_cast<char>(b);
  EXPECT_EQ(to_code_page_437(from_code_page_437(every_byte)), every_byte);
}

TEST(DataFile, ReadsBackWhatItWrote) {
  const std::string bytes = golden("two_children.TAX");
  TaxReturn r;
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
  for (const DataField& f : fixed_records()) {
    ++n;
    const double value = (n % 2 ? -1 : 1) * (n * 1000.0 + 1.0 / (n + 2));
    if (f.kind == DataField::Kind::amount) r.*f.amount = value;
    if (f.kind == DataField::Kind::flag) r.*f.flag = static_cast<float>(value);
    if (f.kind == DataField::Kind::bond) (r.*f.series).*f.bond = value;
  }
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
      default:
        break;
    }
  }
  EXPECT_EQ(back.infirm_children[0].name, "B, JR");
  EXPECT_EQ(back.infirm_children[0].income, 12345.678f);
  EXPECT_EQ(back.children[0].claim, 1e-7f);
  EXPECT_EQ(back.sched6_young_dependants[1].claim, 4);
  EXPECT_EQ(back.sched6_older_dependants[0].name, "E F");
  EXPECT_EQ(write_data_file(back, kVersion), bytes);
}

// Replace every `from` in `text` with `to`.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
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
  ASSERT_EQ(read_data_file(spread, kVersion, r).outcome, DataFileOutcome::read);
  EXPECT_EQ(r.return_form, "GEN,♪◙ERAL");  // CR and LF as the DOS set shows them
}

TEST(DataFile, RefusesAnotherVersionAfterRecord47) {
  std::string bytes = replaced(golden("two_children.TAX"), "VERSION 92.2", "VERSION 91.1");
  TaxReturn r;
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
  const std::string bytes = golden("two_children.TAX");
  // Every cut short of the closing marker ends too early.
  for (std::size_t length = 0; length + 40 < bytes.size(); length += 7) {
    TaxReturn r;
    EXPECT_EQ(read_data_file(bytes.substr(0, length), kVersion, r).outcome, DataFileOutcome::ends_too_early)
        << length;
  }
  // A count that promises a million children, in a file that holds two.
  TaxReturn r;
  const std::string promised = replaced(bytes, "\r\n2,0\r\n", "\r\n1E6,0\r\n");
  ASSERT_NE(promised, bytes);
  EXPECT_EQ(read_data_file(promised, kVersion, r).outcome, DataFileOutcome::ends_too_early);
  EXPECT_LE(r.children.size(), 4u);
  // Absurd exponents read as unreadable amounts do: 0, never inf or nan.
  const std::string absurd = replaced(replaced(bytes, "45000,", "1E999999,"), "92.4,", "-4E-99999,");
  ASSERT_EQ(read_data_file(absurd, kVersion, r).outcome, DataFileOutcome::read);
  EXPECT_EQ(r.line101, 0);
  EXPECT_EQ(r.line448, 0);
}

}  // namespace
}  // namespace quill
