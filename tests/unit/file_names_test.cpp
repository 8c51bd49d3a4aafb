// The data drive and file name questions, and the cleaning of typed names.

#include <gtest/gtest.h>

#include "harness.h"
#include "shell/file_names.h"

namespace quill {
namespace {

using testing::column_of;
using testing::StepHarness;

// A leading drive such as a: is dropped, then the name ends at the first separator: x:y:z loses x:
// and stops at the next colon, leaving Y. A path therefore gives an empty name, not its last part.
// Only ASCII letters are raised, and the limit of eight counts characters: éLéONORE is ten bytes
// in UTF-8.
TEST(FileNames, CleaningKeepsOnlyAShortNameInsideTheDrive) {
  struct Case {
    const char* typed;
    const char* cleaned;
  };
  for (const Case c : {Case{"husband.tax", "HUSBAND"}, Case{"HUSBAND", "HUSBAND"}, Case{"a:husband", "HUSBAND"},
                       Case{"a:\\taxes\\john.tax", ""}, Case{"ABCDEFGHIJ", "ABCDEFGH"}, Case{"../../X", ""},
                       Case{"/etc/passwd", ""}, Case{"x:y:z", "Y"}, Case{"tax*", "TAX"},
                       Case{"Mr Smith", "MR SMITH"}, Case{"a\x01b\tc", "A\x01B\tC"},
                       Case{"éléonore.tax", "éLéONORE"}, Case{"", ""}}) {
    const std::string cleaned = CleanFileName(c.typed);
    EXPECT_EQ(cleaned, c.cleaned) << c.typed;
    // Checked apart from the expected text, so that a new case cannot let a separator through by
    // expecting one.
    EXPECT_EQ(cleaned.find_first_of(".\\/*:"), std::string::npos) << c.typed;
  }
}

// Unusable characters are skipped, as the z in zf, which gives F:. An answer with none that can be
// used falls back to C:.
TEST(FileNames, TheDriveAnswerKeepsItsFirstUsableCharacter) {
  struct Case {
    const char* answer;
    const char* drive;
  };
  for (const Case c : {Case{"b", "B:"}, Case{"d:", "D:"}, Case{"G", "C:"}, Case{"AB", "A:"}, Case{"7", "C:"},
                       Case{"Z", "C:"}, Case{"-", "-:"}, Case{"zf", "F:"}, Case{"\\\\e", "E:"}})
    EXPECT_EQ(drive_from_answer(c.answer), c.drive) << c.answer;
}

TEST(FileNames, EnterAtBothQuestionsGivesLastOnDriveC) {
  StepHarness h("\n\n");
  EXPECT_EQ(h.run(AskFileName), StepHarness::Ending::returned);
  EXPECT_EQ(h.ret().data_file_name, "C:LAST.TAX");
  EXPECT_EQ(h.session().data_drive, "C:");
  EXPECT_EQ(h.row(1), "");
  EXPECT_EQ(h.row(2), "                   Drive to be used is  C:");
  // The drive's two cells, columns 41 and 42, are yellow.
  EXPECT_EQ(column_of(h.screen(), 2, "C:"), 41);
  EXPECT_EQ(h.screen().at(2, 41).colour, colour::yellow);
  EXPECT_EQ(h.screen().at(2, 42).colour, colour::yellow);
  EXPECT_EQ(h.row(3), "Enter new drive or <CR> for no change  >");
  EXPECT_EQ(h.row(4), "");
  EXPECT_EQ(h.row(5), "Please enter a file name (extention will be added)");
  EXPECT_EQ(h.row(6), "Example: enter  HUSBAND  for file  HUSBAND.TAX            >");
  EXPECT_EQ(h.row(7), "");
  EXPECT_EQ(h.screen().row(), 8);
}

TEST(FileNames, TheChosenDriveAndNameMakeTheFileName) {
  struct Case {
    const char* script;
    const char* drive_before;
    const char* file;
  };
  // An empty drive answer keeps the session's drive, or C: when that is empty. A name that cleans
  // to nothing becomes LAST, and a drive typed within the name does not change the one chosen.
  for (const Case c : {Case{"e\nsmith\n", "", "E:SMITH.TAX"}, Case{"\nSmith, John\n", "D:", "D:SMITH.TAX"},
                       Case{"\na:\\taxes\\john.tax\n", "", "C:LAST.TAX"}, Case{"-\nx\n", "", "-:X.TAX"},
                       Case{"\n\n", "A:", "A:LAST.TAX"}}) {
    StepHarness h(c.script);
    h.session().data_drive = c.drive_before;
    EXPECT_EQ(h.run(AskFileName), StepHarness::Ending::returned) << c.script;
    EXPECT_EQ(h.ret().data_file_name, c.file) << c.script;
  }
}

}  // namespace
}  // namespace quill
