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

TEST(Examples, GeneralPage1ReachesTotalIncomeAndTheMenu) {
  const std::string script = read_example("general_page1.keys");
  ASSERT_FALSE(script.empty());
  auto run = RunScript(script);
  bool saw_total = false;
  for (const auto& shot : run->terminal.snapshots()) {
    const int row = find_row(shot.screen, "TOTAL INCOME  (line 150)");
    if (row != 0 && row_of(shot.screen, row).ends_with("$46,410.37")) saw_total = true;
  }
  EXPECT_TRUE(saw_total);
  EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::input_ended);
}

}  // namespace
}  // namespace quill
