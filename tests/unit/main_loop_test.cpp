// The main loop as the user drives it: one activity a pass, the return
// thrown away on every pass, only a valid data drive kept.

#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"
#include "shell/main_loop.h"

namespace quill {
namespace {

using testing::find_row;
using testing::row_of;
using testing::StepHarness;

constexpr std::string_view kThroughIntro = "abc";  // any key turns each intro page

TEST(MainLoop, KeepsOnlyAValidDataDriveAcrossPasses) {
  struct Case {
    const char* drive;
    const char* kept;
  };
  for (const Case c : {Case{"D:", "D:"}, Case{"A:", "A:"}, Case{"F:", "F:"}, Case{"G:", ""},
                       Case{"d:", ""}, Case{"D:\\", ""}, Case{"", ""}}) {
    StepHarness h("");
    h.session().data_drive = c.drive;
    h.session().ret.line150 = 5;
    ResetForPass(h.session());
    EXPECT_EQ(h.session().data_drive, c.kept) << c.drive;
    EXPECT_EQ(h.ret().line150, 0);
  }
}

TEST(MainLoop, TheDriveSurvivesEveryChoiceButI) {
  // H (five help pages), J, an unknown key, G abandoned with Esc: still D:.
  StepHarness kept("h12345j7g<Esc>\nyQ");
  kept.session().data_drive = "D:";
  EXPECT_EQ(kept.run([](Session& s) { MainLoop(s); }), StepHarness::Ending::returned);
  EXPECT_EQ(kept.session().data_drive, "D:");

  // I starts again from the start-up reset, which forgets the drive.
  StepHarness forgotten("i123Q");
  forgotten.session().data_drive = "D:";
  EXPECT_EQ(forgotten.run([](Session& s) { MainLoop(s); }), StepHarness::Ending::returned);
  EXPECT_EQ(forgotten.session().data_drive, "");
}

TEST(MainLoop, JumpToDosLeavesItsLinesAboveTheShellAndComesBack) {
  auto run = RunScript(std::string(kThroughIntro) + "jQ");
  EXPECT_EQ(run->shell.runs, 1);
  ASSERT_EQ(run->terminal.suspensions().size(), 1u);
  const Screen& left = run->terminal.suspensions()[0];
  EXPECT_EQ(row_of(left, 1), "Exiting to DOS");
  EXPECT_EQ(row_of(left, 2), "");
  EXPECT_EQ(row_of(left, 3), "Type exit to return to QUILL");
  EXPECT_EQ(left.at(3, 6).colour, colour::yellow);
  EXPECT_EQ(left.at(3, 10).colour, colour::grey);
  // Back at the menu afterwards, and Q leaves it on the screen.
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
  EXPECT_NE(find_row(run->outcome.final_screen, "MAIN  MENU"), 0);
}

TEST(MainLoop, EscAtTheMenuRedrawsIt) {
  auto run = RunScript(std::string(kThroughIntro) + "<Esc>q");
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
  const auto& shots = run->terminal.snapshots();
  ASSERT_GE(shots.size(), 5u);
  EXPECT_EQ(shots[3].screen, shots[4].screen);
}

TEST(MainLoop, EndsOnCtrlBreakOrWhenTheScriptRunsOut) {
  EXPECT_EQ(RunScript("a<C-c>")->outcome.ending, ProgramOutcome::Ending::ctrl_break);
  EXPECT_EQ(RunScript(kThroughIntro)->outcome.ending, ProgramOutcome::Ending::input_ended);
}

TEST(MainLoop, ATooSmallTerminalPausesWorkUntilItGrows) {
  // The menu is up; the terminal shrinks, keys typed meanwhile are dropped,
  // and when it grows again the menu is back as it was and takes keys.
  auto run = RunScript(std::string(kThroughIntro) + "<Resize 70x20>q<Resize 80x25>q");
  EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::quit);
  const auto& shots = run->terminal.snapshots();
  const auto notice = std::find_if(shots.begin(), shots.end(), [](const auto& shot) {
    return find_row(shot.screen, "QUILL needs a terminal of at least 80 columns and 25 rows") == 1;
  });
  ASSERT_NE(notice, shots.end());
  EXPECT_EQ(row_of(notice->screen, 2), "This one has 70 columns and 20 rows");
  EXPECT_EQ(shots.back().screen, shots[3].screen);  // the menu, redrawn
}

}  // namespace
}  // namespace quill
