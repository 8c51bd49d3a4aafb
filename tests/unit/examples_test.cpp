// The answer files under examples/ still lead where they say.

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <sstream>

#include "harness.h"
#include "storage/data_file_reader.h"

namespace quill {
namespace {

using testing::find_row;
using testing::row_of;

std::string read_example(const std::string& name) {
  std::ifstream file(std::string(QUILL_EXAMPLES_DIR) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A row shown at some point of the run: its caption, and the amount it
// ends with.
using ShownAmount = std::pair<const char*, const char*>;

void expect_shown(const ScriptedRun& run, std::span<const ShownAmount> shown) {
  for (const auto& [caption, amount] : shown) {
    SCOPED_TRACE(caption);
    bool seen = false;
    for (const auto& shot : run.terminal.snapshots()) {
      const int row = find_row(shot.screen, caption);
      if (row != 0 && row_of(shot.screen, row).ends_with(amount)) seen = true;
    }
    EXPECT_TRUE(seen);
  }
}

// The rows a user copies onto the form, as the file's answers give them:
// each worked out by hand from the answers in the file.
TEST(Examples, GeneralReturnRunsToItsRefund) {
  const std::string script = read_example("general_return.keys");
  ASSERT_FALSE(script.empty());
  auto run = RunScript(script);
  const ShownAmount shown[] = {
      {"TOTAL INCOME  (line 150)", "$46,410.37"},
      {"NET INCOME  (line 236)", "$39,460.37"},
      {"TAXABLE INCOME    (line 260)", "$39,460.37"},
      {"Claim for Married Amount (line 303)", "$3,918.00"},
      {"Amounts for dependent children      (line 304)", "$2,107.00"},
      {"(line 305 on page 3 of return and on schedule)", "$773.00"},
      {"   Amounts transferred (line 23)", "$4,233.00"},
      {"(line 332 on page 3 of return)", "$1,316.19"},
      {"Total  (line 335)", "$21,929.19"},
      {"Total Non-Refundable Tax Credits  (line 350)", "$3,813.96"},
      // Short calculation: 5,030 + 26% of 9,870.37 = 7,596.30; less line
      // 350 (17% of 21,929.19 = 3,727.96, + 42.50 + 43.50 = 3,813.96):
      // 3,782.33. Political credit 75% of 100 = 75.
      {"Federal Income Tax                (line 401)", "$7,596.30"},
      {"Federal Tax  (line 406)", "$3,782.33"},
      {"Federal tax before surtax  (line 417)", "$3,707.33"},
      // Surtax 4.5% of line 406 (under 12,500): 170.21.
      {"Federal individual surtax  (line 419)", "$170.21"},
      {"Net Federal Tax  (line 420)", "$3,877.54"},
      // Schedule 7: family income 39,460.37 + 2,000 = 41,460.37; 1,202 +
      // 213 - 5% of 15,539.37 (776.97) = 638.03.
      {"Child Tax Credit                  (line 16)", "$638.03"},
      // Ontario: 54.5% of 3,782.33 = 2,061.37, below both surtax
      // thresholds; 3 x 925 < 2 x 2,061.37, so no reduction.
      {"Ontario Tax     (line 428)", "$2,061.37"},
      {"Total Tax Payable     (line 435)", "$5,938.91"},
      // Credits: property 250 + 10% of 1,200, sales 300, less 2% of 37,460.37
      // (749.21): line F 0; political credit 75% of 100 = 75 (under the tax).
      {"Ontario Tax Credits (enter on line 479)", "$75.00"},
      // 6,200 + 638.03 + 304 (CPP overpayment of line 308) + 75.
      {"Total credits  (line 482)", "$7,217.03"},
      {"Difference is ", "-$1,278.12"},
  };
  expect_shown(*run, shown);
  // The refund row ends with its amount at column 47 and nothing after it.
  bool refund = false;
  for (const auto& shot : run->terminal.snapshots()) {
    const int row = find_row(shot.screen, "Refund Due  (line 484)");
    if (row != 0 && row_of(shot.screen, row).substr(46) == "   $1,278.12") refund = true;
  }
  EXPECT_TRUE(refund);
  EXPECT_EQ(run->drives.files('C')->count("LAST.TAX"), 1u);
  EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::input_ended);
}

// The T1 SPECIAL files: the rows below were worked out by hand from the
// answers.
void expect_rows(const ScriptedRun& run, std::initializer_list<std::pair<const char*, const char*>> rows) {
  for (const auto& [caption, amount] : rows) {
    bool seen = false;
    for (const auto& shot : run.terminal.snapshots()) {
      const int row = find_row(shot.screen, caption);
      if (row != 0 && row_of(shot.screen, row).ends_with(amount)) seen = true;
    }
    EXPECT_TRUE(seen) << caption << " " << amount;
  }
}

TEST(Examples, SpecialFullReturnEndsInARefundWithItsFileAndPrintout) {
  const std::string script = read_example("special_full.keys");
  ASSERT_FALSE(script.empty());
  auto run = RunScript(script);
  expect_rows(*run, {
                        {"Total interest from Canada Savings Bonds", "$132.10"},
                        {"TOTAL INCOME  (line 150)", "$30,144.60"},
                        {"TAXABLE INCOME    (line 260)", "$26,644.60"},
                        {"Claim for Married Amount (line 303)", "$3,918.00"},
                        {"Amounts for dependent children      (line 304)", "$834.00"},
                        {"Total Non-Refundable Tax Credits  (line 350)", "$2,262.68"},
                        {"Federal Tax  (line 406)", "$2,266.90"},
                        {"Allowable tax credit         (line 410)", "$125.00"},
                        {"Net Federal Tax  (line 420)", "$2,243.91"},
                        {"Ontario Tax     (line 428)", "$931.38"},
                        {"Child Tax Credit              (line 444)", "$1,153.82"},
                        {"Ontario tax credits           (line 479)", "$177.11"},
                        {"Refund Due  (line 484)", "$1,259.63"},
                    });
  const std::string printout = run->drives.read_file("C:SMITH.TXT");
  EXPECT_NE(printout.find("T1 SPECIAL FORM"), std::string::npos);
  EXPECT_NE(printout.find("Refund Due  (line 484)   $1,259.63"), std::string::npos);
  EXPECT_NE(run->drives.read_file("C:SMITH.TAX").find("\"SPECIAL\""), std::string::npos);
  EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::input_ended);
}

TEST(Examples, SpecialSeniorsReturnEndsInABalanceDue) {
  const std::string script = read_example("special_seniors.keys");
  ASSERT_FALSE(script.empty());
  auto run = RunScript(script);
  expect_rows(*run, {
                        {"Social benefits repayment  (line 235)", "$3,117.75"},
                        {"TAXABLE INCOME    (line 260)", "$70,882.25"},
                        {"Line 335 X 17%              (line 338)", "$1,859.46"},
                        {"Federal Income Tax                (line 401)", "$16,117.65"},
                        {"Federal individual surtax  (line 419)", "$729.53"},
                        {"Ontario Tax     (line 428)", "$7,929.67"},
                        {"Total Tax Payable     (line 435)", "$26,035.14"},
                        {"Total Tax deducted            (line 437)", "$20000"},
                        // The seniors' form: occupancy 2,000 gives 500 + 200,
                        // and sales 100: line C 800; line D is 4% of
                        // 70,882.25 - 22,000 = 1,955.29, so lines E, F and 479
                        // are 0.
                        {"Total of above credits (line C)", "$800.00"},
                        {"Less 4% of line (A)    (line D)", "$1,955.29"},
                        {"Ontario Tax Credits (enter on line 479)", "$0.00"},
                        {"Total credits  (line 482)", "$20,000.00"},
                        {"Balance Due (line 485)", "$6,035.14"},
                    });
  TaxReturn saved;
  ASSERT_EQ(read_data_file(run->drives.read_file("C:JONES.TAX"), "VERSION 92.2", saved).outcome,
            DataFileOutcome::read);
  EXPECT_EQ(saved.return_form, "SPECIAL");
  EXPECT_EQ(saved.seniors_credits_done, 1);
  EXPECT_EQ(saved.sen_line556, 2000);
  EXPECT_EQ(saved.line437, 20000);
  EXPECT_EQ(saved.line476, 0);
  EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
}

// Whole returns from the main menu to the end-of-calculation menu, from the
// two answer files and from small changes to them; the totals and the last
// row worked out by hand.
//
// Simple: employment income 28,000 less 3,500 of plan contributions:
// taxable income 24,500, 17% = 4,165.00; credits 17% of 8,052 (6,456 +
// 696 + 900) = 1,368.84; federal tax 2,796.16, surtax 4.5% = 125.83;
// Ontario 54.5% = 1,523.91. Line 435 = 2,921.99 + 1,523.91 = 4,445.89.
// Standard credits: rent 9,600 (occupancy 1,920): 250 + 192 + 100 = 542,
// less 2% of 20,500 = 410: line 479 132. Line 482 = 4,300 + 54 (CPP
// overpayment) + 132 = 4,486.00: a refund of 40.11.
// With 4,259 deducted instead, line 482 is 4,445.00 and the difference
// 0.89: a balance due of nothing.
// On the seniors' form: 500 + 192 + 100 = 792, less 4% of 2,500 = 100:
// line 479 692; line 482 5,046.00, a refund of 600.11.
// Full: Schedule 1 on 73,260.37: 12,724 + 29% of 14,080.37 = 16,807.31,
// less 4,332.77 and the dividend credit 200: 12,274.54; foreign credit
// the 300 paid (the proportion is 340.55); surtax 4.5% = 552.35; net
// federal tax 11,974.54 - 125 (political) + 552.35 = 12,401.89. Ontario
// 6,689.62 + 83.27 - 50 - 100 (Section III) = 6,622.90; Schedule 7
// repayment 400. Line 435 = 12,401.89 + 400 + 6,622.90 = 19,424.79.
// Seniors' credits: line F 0 (4% of 53,260.37 is above 1,040); O.H.O.S.P.
// .030 x 2,300 = 69; political 150 + 50 = 200. Line 482 = 18,000 + 304 +
// 269 = 18,573.00: a balance due of 851.79.
TEST(Examples, WholeReturnsToTheRefundOrBalance) {
  struct Case {
    const char* file;
    const char* answers_from;  // one change to the file's answers, if any
    const char* answers_to;
    const char* line435;
    const char* line482;
    const char* difference;
    const char* last_row;  // the refund or balance row, as shown
  };
  const std::string refund = "              Refund Due  (line 484)";
  const std::string balance = std::string(39, ' ') + "Balance Due (line 485)";
  const Case cases[] = {
      {"general_simple.keys", "", "", "$4,445.89", "$4,486.00", "-$40.11",
       "              Refund Due  (line 484)                $40.11"},
      {"general_simple.keys", "nx4300", "nx4259", "$4,445.89", "$4,445.00", "$0.89",
       "                                       Balance Due (line 485)            $0.00"},
      {"general_simple.keys", "ya\n", "yb\n", "$4,445.89", "$5,046.00", "-$600.11",
       "              Refund Due  (line 484)               $600.11"},
      {"general_full.keys", "", "", "$19,424.79", "$18,573.00", "$851.79",
       "                                       Balance Due (line 485)          $851.79"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.answers_to);
    std::string script = read_example(c.file);
    ASSERT_FALSE(script.empty());
    if (*c.answers_from != '\0') {
      const std::size_t at = script.find(c.answers_from);
      ASSERT_NE(at, std::string::npos);
      script.replace(at, std::string(c.answers_from).size(), c.answers_to);
    }
    auto run = RunScript(script);
    const ShownAmount shown[] = {
        {"Total Tax Payable     (line 435)", c.line435},
        {"Total credits  (line 482)", c.line482},
        {"Difference is ", c.difference},
    };
    expect_shown(*run, shown);
    bool last_row = false;
    for (const auto& shot : run->terminal.snapshots())
      for (int row = 1; row <= Screen::kRows; ++row)
        if (row_of(shot.screen, row) == c.last_row) last_row = true;
    EXPECT_TRUE(last_row);
    EXPECT_EQ(run->drives.files('C')->count("LAST.TAX"), 1u);
    EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
  }
}

}  // namespace
}  // namespace quill
