// Whole T1 GENERAL returns typed from their answer files and ended with T:
// the printout each writes beside its data file, byte for byte. Each golden
// printout was checked line by line against the printed forms by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "golden.h"
#include "harness.h"

namespace quill {
namespace {

using testing::golden;

TEST(GeneralPrintouts, WholeReturnsWrittenByT) {
  const struct {
    const char* answers;
    const char* saved;
    const char* file;
    int pages;
  } cases[] = {
      {"general_minimal.keys", "MINIMAL.TAX", "MINIMAL.TXT", 5},
      {"general_full.keys", "FULL.TAX", "FULL.TXT", 15},
      {"general_seniors.keys", "SENIORS.TAX", "SENIORS.TXT", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    const std::string answers = golden(c.answers);
    ASSERT_FALSE(answers.empty());
    auto run = RunScript(answers, /*keep_snapshots=*/false);
    const auto* files = run->drives.files('C');
    ASSERT_TRUE(files->contains(c.saved));
    ASSERT_TRUE(files->contains(c.file));
    const std::string& printed = files->at(c.file);
    testing::dump_beside_golden(std::string("general_") + c.file, printed);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), c.pages);
    EXPECT_EQ(printed, golden(std::string("general_") + c.file));
  }
}

}  // namespace
}  // namespace quill
