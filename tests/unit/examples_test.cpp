// The answer files under examples/ still lead where they say.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "harness.h"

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

// The rows a user copies onto the form, as the file's answers give them:
// each worked out by hand from the answers in the file.
TEST(Examples, GeneralReturnReachesLine350AndTheMenu) {
  const std::string script = read_example("general_return.keys");
  ASSERT_FALSE(script.empty());
  auto run = RunScript(script);
  const std::pair<const char*, const char*> shown[] = {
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
  };
  for (const auto& [caption, amount] : shown) {
    SCOPED_TRACE(caption);
    bool seen = false;
    for (const auto& shot : run->terminal.snapshots()) {
      const int row = find_row(shot.screen, caption);
      if (row != 0 && row_of(shot.screen, row).ends_with(amount)) seen = true;
    }
    EXPECT_TRUE(seen);
  }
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
                        {"Balance Due (line 485)", "$6,035.14"},
                    });
  EXPECT_NE(run->drives.read_file("C:JONES.TAX").find("\"SPECIAL\""), std::string::npos);
  EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
}

}  // namespace
}  // namespace quill
