// The end-of-calculation menu on a finished return: the choices, the
// ignored keys, and the file each choice saves.

#include <gtest/gtest.h>

#include "harness.h"
#include "storage/data_file_reader.h"
#include "storage/end_menu.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::StepHarness;

// A finished return whose family income is formed, so the GST screen asks
// nothing.
void finish_return(StepHarness& h) {
  TaxReturn& r = h.ret();
  r.return_form = "GENERAL";
  r.line101 = 45000;
  r.line236 = 44000;
  r.family_net_income = 44000;
  r.line435 = 9000;
  r.line482 = 8150;
  r.refund_or_balance = 850;
}

TEST(EndMenu, ShowsTheChoicesUnderTheGstVerdict) {
  StepHarness h("");
  finish_return(h);
  h.run(EndMenu);
  const Screen& s = h.screen();
  const int top = find_row(s, "End of calculations");
  ASSERT_GT(top, 1);
  EXPECT_NE(find_row(s, "QUALIFY FOR A GST CREDIT"), 0);
  EXPECT_LT(find_row(s, "QUALIFY FOR A GST CREDIT"), top);
  EXPECT_EQ(h.row(top - 1), "");
  EXPECT_EQ(h.row(top), "     End of calculations");
  EXPECT_EQ(h.row(top + 1), "");
  EXPECT_EQ(h.row(top + 2), "     Please select       <S>   SAVE data to disk");
  EXPECT_EQ(h.row(top + 3), "                         <P>   Save to disk then PRINT");
  EXPECT_EQ(h.row(top + 4), "                         <T>   Save data to disk as a TEXT file");
  EXPECT_EQ(h.row(top + 5), "                         <M>   MAIN MENU (saves data as LAST.TAX)");
  EXPECT_EQ(h.row(top + 6), "");
  EXPECT_EQ(h.row(top + 7), "             All selections will also return you to the Main Menu");
  for (int row = top + 2; row <= top + 5; ++row) {
    EXPECT_EQ(s.at(row, 26).colour, colour::grey);
    EXPECT_EQ(s.at(row, 27).colour, colour::yellow);
    EXPECT_EQ(s.at(row, 28).colour, colour::grey);
  }
  ASSERT_FALSE(h.terminal().tones().empty());
  EXPECT_EQ(h.terminal().tones().back().hertz, 2000);
  EXPECT_EQ(h.terminal().tones().back().ticks, 1);
}

TEST(EndMenu, EveryChoiceSavesTheReturn) {
  struct Case {
    const char* script;
    const char* drive_before;
    char drive;
    const char* file;
    const char* stored_name;
  };
  for (const Case c : {Case{"s\n\n", "", 'C', "LAST.TAX", "C:LAST.TAX"},
                       Case{"s\nhusband\n", "", 'C', "HUSBAND.TAX", "C:HUSBAND.TAX"},
                       Case{"pb\nwife\nx", "", 'B', "WIFE.TAX", "B:WIFE.TAX"},
                       Case{"t\nhusband\n", "", 'C', "HUSBAND.TAX", "C:HUSBAND.TAX"},
                       Case{"m", "B:", 'C', "LAST.TAX", "LAST.TAX"},
                       Case{"s\n\n", "B:", 'B', "LAST.TAX", "B:LAST.TAX"},
                       Case{"x\n<S-Esc><F1>9m", "", 'C', "LAST.TAX", "LAST.TAX"}}) {
    StepHarness h(c.script);
    finish_return(h);
    h.drives().add_drive('B');
    h.session().data_drive = c.drive_before;
    EXPECT_EQ(h.run(EndMenu), StepHarness::Ending::returned) << c.script;
    const auto* files = h.drives().files(c.drive);
    ASSERT_EQ(files->count(c.file), 1u) << c.script;
    EXPECT_EQ(h.drives().files(c.drive == 'C' ? 'B' : 'C')->size(), 0u) << c.script;
    TaxReturn back;
    ASSERT_EQ(read_data_file(files->at(c.file), "VERSION 92.2", back).outcome, DataFileOutcome::read);
    EXPECT_EQ(back.data_file_name, c.stored_name) << c.script;
    EXPECT_EQ(back.line101, 45000) << c.script;
    EXPECT_EQ(h.terminal().steps_left(), 0u) << c.script;
  }
}

TEST(EndMenu, EscAtTheChoiceOrTheNameLeavesWithoutSaving) {
  for (const char* script : {"<Esc>", "s<Esc>\n", "s\nhus<Esc>band\n"}) {
    StepHarness h(script);
    finish_return(h);
    EXPECT_EQ(h.run(EndMenu), StepHarness::Ending::escaped) << script;
    EXPECT_TRUE(h.drives().files('C')->empty()) << script;
  }
}

TEST(EndMenu, MSavesLastInTheCurrentFolderWhateverTheDrive) {
  StepHarness h("m");
  finish_return(h);
  h.session().data_drive = "A:";  // no folder A: a question would fail
  EXPECT_EQ(h.run(EndMenu), StepHarness::Ending::returned);
  EXPECT_EQ(h.drives().files('C')->count("LAST.TAX"), 1u);
  const int row = find_row(h.screen(), "Saving file named  > ");
  EXPECT_EQ(column_of(h.screen(), row, "LAST.TAX"), 43);
}

}  // namespace
}  // namespace quill
