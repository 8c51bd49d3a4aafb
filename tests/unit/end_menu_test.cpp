// The end-of-calculation menu on a finished return: the choices, the
// ignored keys, and the file each choice saves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "harness.h"
#include "shell/end_menu.h"
#include "storage/data_file_reader.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::FailingDrives;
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
  // Rows count from 1 and find_row gives 0 for text that is not there, so asking for more than 1
  // rules out a missing menu and also leaves a row above it to read at top - 1.
  const int top = find_row(s, "End of calculations");
  ASSERT_GT(top, 1);
  // This has to stand beside the next check: a verdict that was missing would give row 0, which is
  // also less than top.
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
  EXPECT_EQ(h.row(top + 8), "             Press F2 to see the answers given and correct one");
  // Five blanks, the 13 letters of "Please select" and seven blanks put the opening bracket at
  // column 26, so the letter to press is at 27 and the closing bracket at 28. Only the letter is
  // yellow.
  for (int row = top + 2; row <= top + 5; ++row) {
    EXPECT_EQ(s.at(row, 26).colour, colour::grey);
    EXPECT_EQ(s.at(row, 27).colour, colour::yellow);
    EXPECT_EQ(s.at(row, 28).colour, colour::grey);
  }
  // back() on an empty list is undefined, hence the ASSERT. Only the last tone is looked at, so
  // tones sounded before the menu do not matter.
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
  // After S come two answers, the drive and the name. Enter alone at the drive keeps the one in
  // use, and Enter alone at the name gives LAST.TAX. M asks neither, and stores the name with no
  // drive letter even when B: is in use. In the last row the keys before m are ignored.
  for (const Case c : {Case{"s\n\n", "", 'C', "LAST.TAX", "C:LAST.TAX"},
                       Case{"s\nhusband\n", "", 'C', "HUSBAND.TAX", "C:HUSBAND.TAX"},
                       Case{"pb\nwife\nx", "", 'B', "WIFE.TAX", "B:WIFE.TAX"},
                       Case{"t\nhusband\n", "", 'C', "HUSBAND.TAX", "C:HUSBAND.TAX"},
                       Case{"m", "B:", 'C', "LAST.TAX", "LAST.TAX"},
                       Case{"s\n\n", "B:", 'B', "LAST.TAX", "B:LAST.TAX"},
                       Case{"x\n<S-Esc><F1>9m", "", 'C', "LAST.TAX", "LAST.TAX"}}) {
    StepHarness h(c.script);
    finish_return(h);
    // Drive B is added in each case, even where the save goes to C, because the check of the other
    // drive below follows the pointer that files() returns.
    h.drives().add_drive('B');
    h.session().data_drive = c.drive_before;
    EXPECT_EQ(h.run(EndMenu), StepHarness::Ending::returned) << c.script;
    const auto* files = h.drives().files(c.drive);
    ASSERT_EQ(files->count(c.file), 1u) << c.script;
    // The drive not chosen must stay empty, so a save that wrote to both would fail here.
    EXPECT_EQ(h.drives().files(c.drive == 'C' ? 'B' : 'C')->size(), 0u) << c.script;
    TaxReturn back;
    ASSERT_EQ(read_data_file(files->at(c.file), "VERSION 92.2", back).outcome, DataFileOutcome::read);
    EXPECT_EQ(back.data_file_name, c.stored_name) << c.script;
    EXPECT_EQ(back.line101, 45000) << c.script;
    // No key may be left over: a question that was dropped would leave its answer unread, even if
    // the file came out right.
    EXPECT_EQ(h.terminal().steps_left(), 0u) << c.script;
  }
}

TEST(EndMenu, EscAtTheChoiceLeavesWithoutSaving) {
  StepHarness h("<Esc>");
  finish_return(h);
  EXPECT_EQ(h.run(EndMenu), StepHarness::Ending::escaped);
  EXPECT_TRUE(h.drives().files('C')->empty());
}

// A save that fails, or is left at its questions, costs the return
// nothing: the choices come back, and the save then made under a good
// drive and name writes the very files a save made at once writes.
TEST(EndMenu, ASaveThatFailsComesBackToTheChoicesWithTheReturnIntact) {
  using Op = FailingDrives::Operation;
  // Each case is one attempt that goes wrong, followed by one that succeeds. For the last two
  // cases the text in shown belongs to the question where Esc was typed, since no error screen
  // appears.
  struct Case {
    const char* what;
    const char* failed_attempt;  // keys up to and including those at the error screen
    std::function<void(FailingDrives&)> arrange;
    const char* shown;
    // The choice that succeeds, as the save made at once: Enter at its drive
    // question keeps the drive in use before the failed attempt.
    const char* then;
  };
  const auto nothing = [](FailingDrives&) {};
  // The call number counts from 1, so the first replace fails with the given errno and the save
  // made afterwards goes through. The text file case fails the third replace instead, after two
  // have succeeded.
  const auto fails_once = [](int error) {
    return [error](FailingDrives& d) { d.fail_call(Op::replace, 1, error); };
  };
  // The failed keys run right through the error screen. In "sa\nhusband\nx<Esc>" drive A is not
  // ready, x tries again and fails the same way, and Esc then goes back to the choices. An Esc
  // typed at the drive or in the name is followed by an Enter, which ends that line.
  const Case cases[] = {
      {"a minus sign for the drive", "s-\nhusband\nx", nothing, "PATH NOT FOUND", "s\nhusband\n"},
      {"an accented letter for the drive", "s\u00e9\nhusband\nx", nothing, "PATH NOT FOUND", "s\nhusband\n"},
      {"a full disk", "s\nhusband\nx", fails_once(ENOSPC), "THE RETURN WAS NOT SAVED", "s\nhusband\n"},
      {"a fault of unknown origin", "p\nhusband\nx", fails_once(EMFILE), "FAULT OF UNKNOWN ORIGIN", "s\nhusband\n"},
      {"M on a full disk", "mx", fails_once(EDQUOT), "DISK IS FULL", "m"},
      {"a text file that cannot be written", "t\nhusband\nx",
       [](FailingDrives& d) { d.fail_call(Op::replace, 3, EMFILE); }, "FAULT OF UNKNOWN ORIGIN", "t\nhusband\n"},
      {"Esc at a write-protected disk", "s\nhusband\n<Esc>", fails_once(EROFS), "DISK IS WRITE PROTECTED",
       "s\nhusband\n"},
      {"Esc at a drive not ready", "sa\nhusband\nx<Esc>", nothing, "DISK DRIVE NOT READY", "s\nhusband\n"},
      {"Esc at an I/O fault", "s\nhusband\n<Esc>", fails_once(EIO), "AN I/O FAULT HAS OCCURRED", "s\nhusband\n"},
      {"Esc at the drive question", "s<Esc>\n", nothing, "Drive to be used is", "s\nhusband\n"},
      {"Esc in the name", "s\nhus<Esc>band\n", nothing, "Please enter a file name", "s\nhusband\n"},
  };
  for (const Case& c : cases) {
    // This run has no failure arranged and types only the good choice, so its files are the
    // pattern that the recovered run is compared with.
    StepHarness at_once(c.then);
    finish_return(at_once);
    ASSERT_EQ(at_once.run(EndMenu), StepHarness::Ending::returned) << c.what;

    StepHarness h(std::string(c.failed_attempt) + c.then);
    finish_return(h);
    // The failure has to be arranged before the run, because it is set by the count of replace
    // calls.
    c.arrange(h.drives());
    EXPECT_EQ(h.run(EndMenu), StepHarness::Ending::returned) << c.what;
    const Screen* failed = h.first_seen_showing(c.shown);
    ASSERT_NE(failed, nullptr) << c.what;
    // The handler's own disk-full message includes this line, but here the return is still in
    // memory, so the menu must not show it.
    EXPECT_EQ(find_row(*failed, "DATA HAS BEEN LOST"), 0) << c.what;
    // The choices came back after it, on a screen of their own.
    const auto& shots = h.terminal().snapshots();
    // The snapshot is found by address, not by content, so the search below starts from that very
    // screen even if another looks the same.
    const auto after = std::find_if(shots.begin(), shots.end(), [&](const auto& shot) { return &shot.screen == failed; });
    ASSERT_NE(after, shots.end());
    // Under the GST verdict the heading stands lower. Row 2 marks the choices drawn again on a
    // fresh screen, and starting at after + 1 keeps the failed screen itself out of the search.
    const auto again = std::find_if(after + 1, shots.end(),
                                    [](const auto& shot) { return find_row(shot.screen, "End of calculations") == 2; });
    EXPECT_NE(again, shots.end()) << c.what;
    // Names and contents are both compared, so a stray file left by the failed attempt would fail
    // the test too.
    EXPECT_EQ(*h.drives().files('C'), *at_once.drives().files('C')) << c.what;
    EXPECT_EQ(h.terminal().steps_left(), 0u) << c.what;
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
