// Whole T1 SPECIAL returns from the main menu, as a person types them:
// every figure below was worked out by hand from the form's rules (the
// rates in single precision), not read back from the program.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "golden.h"
#include "harness.h"
#include "storage/data_file_reader.h"
#include "storage/data_file_writer.h"
#include "special_keys.h"

namespace quill {
namespace {

using testing::field_at;
using testing::find_row;
using testing::SpecialKeys;

// The whole program from start-up: through the intro, S, the return.
std::unique_ptr<ScriptedRun> run_special(const SpecialKeys& k) {
  return RunScript("abc" "s" + k.script());
}

// The amount field at `column` beside `caption` on the first screen read
// that shows it.
std::string shown(const ScriptedRun& run, std::string_view caption, int column = 67) {
  for (const auto& shot : run.terminal.snapshots())
    if (const int row = find_row(shot.screen, caption); row != 0)
      return field_at(shot.screen, row, column);
  return "(never shown: " + std::string(caption) + ")";
}

struct Expected {
  const char* caption;
  int column;
  const char* field;
};

void expect_shown(const ScriptedRun& run, std::initializer_list<Expected> rows) {
  for (const Expected& e : rows) EXPECT_EQ(shown(run, e.caption, e.column), e.field) << e.caption;
}

SpecialKeys married_with_two_children() {
  SpecialKeys k;
  k.amounts = {{101, "30000"}, {207, "1500"}, {208, "2000"}, {308, "800"},
               {312, "900"},   {437, "3000"}};
  k.married = "yn" "x";                          // spouse's income under 538: the full amount
  k.children = "y" "2\nANN\n0\nBOB\n0\n" "n" "x";  // two children without income
  k.ontario_tax = "x" "2\n\n" "x";                // two children for the reduction
  k.ontario_credits = "y" "a"
                      "\n\n" "x"                  // no spouse's or other income
                      "6000\n\n" "n" "y" "y2\n"   // rent; spouse; two children
                      "nn" "x";
  k.gst = "";  // the family income is formed already
  return k;
}

TEST(SpecialReturns, EveryAmountZeroIsABalanceOfNothing) {
  auto run = run_special(SpecialKeys{});
  expect_shown(*run, {
                         {"TOTAL INCOME  (line 150)", 67, "       $0.00"},
                         {"TAXABLE INCOME    (line 260)", 67, "       $0.00"},
                         {"Total Non-Refundable Tax Credits  (line 350)", 67, "   $1,097.52"},
                         {"Federal Tax  (line 406)", 67, "       $0.00"},
                         {"Ontario Tax     (line 428)", 67, "       $0.00"},
                         {"Total credits  (line 482)", 67, "       $0.00"},
                         {"Difference is ", 67, "       $0.00"},
                         {"Balance Due (line 485)", 67, "       $0.00"},
                     });
  EXPECT_EQ(shown(*run, "Refund Due"), "(never shown: Refund Due)");
}

TEST(SpecialReturns, WithSavingsBonds) {
  SpecialKeys k;
  k.amounts = {{101, "15000"}, {437, "2000"}};
  k.bonds = "y" "2" "y1000\n" "a" "n"  // S44: 1,000 uncashed on the accrual method
            "1" "40\n" " "             // S45 and later from T5 slips
            "8";
  k.bonds_other_interest = "12.5";
  auto run = run_special(k);
  expect_shown(*run, {
                         {"Total interest from Canada Savings Bonds", 60, "     $132.10"},
                         {"Interest and investment income    (line 121)", 67, "     $144.60"},
                         {"TOTAL INCOME  (line 150)", 67, "  $15,144.60"},
                         {"Federal Income Tax                (line 401)", 67, "   $2,574.58"},
                         {"Federal Tax  (line 406)", 67, "   $1,477.06"},
                         {"Federal individual surtax  (line 419)", 67, "      $66.47"},
                         {"Ontario Tax     (line 428)", 67, "     $805.00"},
                         {"Total Tax Payable     (line 435)", 67, "   $2,348.53"},
                         {"Balance Due (line 485)", 67, "     $348.53"},
                     });
}

TEST(SpecialReturns, MarriedWithTwoChildrenAndTheOntarioCreditsEndsInARefund) {
  auto run = run_special(married_with_two_children());
  expect_shown(*run, {
                         {"TAXABLE INCOME    (line 260)", 67, "  $26,500.00"},
                         {"Total  (line 335)", 67, "  $14,266.00"},
                         {"Line 335 X 17%              (line 338)", 67, "   $2,425.22"},
                         {"Federal Income Tax                (line 401)", 67, "   $4,505.00"},
                         {"Federal Tax  (line 406)", 67, "   $2,079.78"},
                         {"Net Federal Tax  (line 420)", 67, "   $2,173.37"},
                         {"Ontario Tax     (line 428)", 67, "     $625.44"},
                         {"C.P.P. overpayment            (line 448)", 67, "     $104.00"},
                         {"Ontario tax credits           (line 479)", 65, "     $220.00"},
                         {"Total credits  (line 482)", 67, "   $3,324.00"},
                         {"Difference is ", 67, "    -$525.19"},
                         {"Refund Due  (line 484)", 47, "     $525.19"},
                     });
  // A married amount was claimed: no equivalent-to-married question.
  for (const auto& shot : run->terminal.snapshots())
    EXPECT_EQ(find_row(shot.screen, "Equivalent-to-married"), 0);
}

TEST(SpecialReturns, AboveTheTopBracketWithTheSeniorsForm) {
  SpecialKeys k;
  k.amounts = {{113, "4000"}, {115, "70000"}, {314, "1000"}, {437, "20000"}};
  k.age = "y";
  k.ontario_credits = "y" "b"
                      "\n\n" "x"
                      "\n2000\n" "n" "n" "n"
                      "nn" "x";
  k.gst = "";
  auto run = run_special(k);
  expect_shown(*run, {
                         {"Social benefits repayment  (line 235)", 67, "   $3,117.75"},
                         {"TAXABLE INCOME    (line 260)", 67, "  $70,882.25"},
                         {"Line 335 X 17%              (line 338)", 67, "   $1,859.46"},
                         {"Federal Income Tax                (line 401)", 67, "  $16,117.65"},
                         {"Federal Tax  (line 406)", 67, "  $14,258.19"},
                         {"Federal individual surtax  (line 419)", 67, "     $729.53"},
                         {"Repayment of Social Benefits      (line 422)", 67, "   $3,117.75"},
                         {"Ontario Tax     (line 428)", 67, "   $7,929.67"},
                         {"Total Tax Payable     (line 435)", 67, "  $26,035.14"},
                         // The seniors' form: occupancy 2,000 gives 500 + 200 and
                         // sales 100, line C 800; line D is 4% of 70,882.25 -
                         // 22,000 = 1,955.29, so line F and line 479 are 0.
                         {"Total of above credits (line C)", 65, "     $800.00"},
                         {"Less 4% of line (A)    (line D)", 65, "   $1,955.29"},
                         {"Ontario tax credits           (line 479)", 65, "       $0.00"},
                         {"Balance Due (line 485)", 67, "   $6,035.14"},
                     });
  bool over = false;
  for (const auto& shot : run->terminal.snapshots())
    over = over || find_row(shot.screen, "Taxable Income is over $29,590 therefore") != 0;
  EXPECT_TRUE(over);
}

// Saved under a name, read back by R: the file holds the Special as it was
// finished, and the summary says which form it is.
TEST(SpecialReturns, RoundTripThroughTheDataFile) {
  SpecialKeys k = married_with_two_children();
  k.end = "s" "\n" "smith\n";  // S, the drive as it is, the name
  // R, the drive as it is, the name, then P at the summary and a key at the
  // printer prompt: the retrieved return is printed again.
  auto run = RunScript("abc" "s" + k.script() + "r" "\n" "SMITH\n" "p" "x" "q");

  const std::string bytes = run->drives.read_file("C:SMITH.TAX");
  TaxReturn back{};
  ASSERT_EQ(read_data_file(bytes, "VERSION 92.2", back).outcome, DataFileOutcome::read);
  EXPECT_EQ(back.return_form, "SPECIAL");
  EXPECT_EQ(back.data_file_name, "C:SMITH.TAX");
  EXPECT_EQ(back.line260, 26500);
  EXPECT_EQ(back.line303, 5380);
  EXPECT_EQ(back.line448, 104);
  EXPECT_EQ(back.married_claimed, 1);
  EXPECT_EQ(back.sched6_used, 1);
  EXPECT_EQ(back.ontario_credits_done, 1);
  ASSERT_EQ(back.children_count, 2);
  ASSERT_EQ(back.children.size(), 2u);
  EXPECT_EQ(back.children[1].name, "BOB");
  EXPECT_NEAR(back.refund_or_balance, 525.19, 0.005);
  EXPECT_TRUE(back.line482 > back.line435);
  // Written again from what was read, the file is the same to the byte.
  EXPECT_EQ(write_data_file(back, "VERSION 92.2"), bytes);

  bool summary = false;
  for (const auto& shot : run->terminal.snapshots()) {
    if (find_row(shot.screen, "QUILL ONE PAGE SUMMARY") != 1) continue;
    summary = true;
    EXPECT_EQ(testing::column_of(shot.screen, 1, "T1:SPECIAL"), 65);
    EXPECT_EQ(testing::column_of(shot.screen, 1, "C:SMITH.TAX"), 3);
  }
  EXPECT_TRUE(summary);

  ASSERT_EQ(run->printer.jobs().size(), 1u);
  const std::string& printed = run->printer.jobs()[0];
  EXPECT_EQ(printed.rfind("C:SMITH.TAX", 0), 0u);  // the banner names the data file
  EXPECT_NE(printed.find("*          T1 SPECIAL FORM          *"), std::string::npos);
  EXPECT_NE(printed.find("Refund Due  (line 484)     $525.19"), std::string::npos);
}

using testing::golden;

// The printouts written by T, byte for byte: a return with nothing to add
// (its two pages and the Ontario income tax page), and one with the
// Schedule 6, Schedule 7 and savings-bond pages.
TEST(SpecialReturns, GoldenPrintouts) {
  SpecialKeys minimal;
  minimal.end = "t" "\n" "min\n";

  SpecialKeys full = married_with_two_children();
  full.bonds = "y" "2" "y1000\n" "a" "n" "8";
  full.bonds_other_interest = "";
  full.schedule7 = "y" "\n\n" "x"     // Part A: no spouse's or other income
                   "2\n" "1\n" "500\n"  // eligible children, young children, child care
                   "0\n" "x";            // no prepayment
  full.ontario_credits = "y" "a" "x" "6000\n\n" "n" "y" "y2\n" "nn" "x";
  full.end = "t" "\n" "full\n";

  const struct {
    const SpecialKeys* keys;
    const char* file;
  } cases[] = {{&minimal, "MIN.TXT"}, {&full, "FULL.TXT"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    auto run = run_special(*c.keys);
    const std::string printed = run->drives.read_file(std::string("C:") + c.file);
    testing::dump_beside_golden(std::string("special_") + c.file, printed);
    EXPECT_EQ(printed, golden(std::string("special_") + c.file));
  }
}

}  // namespace
}  // namespace quill
