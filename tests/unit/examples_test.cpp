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

}  // namespace
}  // namespace quill
