// The one error handler: the banner and message of every kind of failure,
// and whether the failed step runs again or the main menu comes back.

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include "harness.h"
#include "platform/device_failure.h"
#include "screen/error_recovery.h"

namespace quill {
namespace {

using testing::column_of;
using testing::find_row;
using testing::StepHarness;

// One kind of failure and the screen it must give. The prompt comes on the row straight after the
// last entry of lines, so the number of entries, empty ones included, also fixes the prompt's row.
struct Expected {
  int kind;
  std::vector<std::pair<int, std::string>> lines;  // column and text, from row 7 on; {0, ""} empty
  int prompt_column;
  bool retry;
};

// Kinds 27, 57, 70, 71 and 76 run the step again after a key; 53, 61, 75 and 0 give up. Kind 75
// has no message of its own and shows the same screen as 0, whose six entries put the prompt on
// row 13, at column 1.
const Expected kCases[] = {
    {27, {{19, "A FAULT HAS BEEN DETECTED WITH YOUR PRINTER"}, {21, "IT MAY BE OUT OF PAPER OR IS TURNED OFF"},
          {27, "PLEASE CORRECT PROBLEM THEN"}, {0, ""}}, 26, true},
    {53, {{33, "FILE NOT FOUND"}, {0, ""}}, 26, false},
    {57, {{9, "AN I/O FAULT HAS OCCURRED.  PLEASE MAKE SURE YOUR PRINTER IS ON"},
          {27, "PLEASE CORRECT PROBLEM THEN"}, {0, ""}}, 26, true},
    {61, {{34, "DISK IS FULL"}, {31, "DATA HAS BEEN LOST"}, {0, ""}}, 26, false},
    {70, {{29, "DISK IS WRITE PROTECTED"}, {27, "PLEASE CORRECT PROBLEM THEN"}, {0, ""}}, 26, true},
    {71, {{30, "DISK DRIVE NOT READY"}, {27, "PLEASE CORRECT PROBLEM THEN"}, {0, ""}}, 26, true},
    {76, {{33, "PATH NOT FOUND"}, {0, ""}}, 26, true},
    {0, {{29, "FAULT OF UNKNOWN ORIGIN"}, {0, ""}, {21, "PLEASE CHECK YOUR DISK DRIVE OR PRINTER"}, {0, ""},
         {0, ""}, {0, ""}}, 1, false},
    {75, {{29, "FAULT OF UNKNOWN ORIGIN"}, {0, ""}, {21, "PLEASE CHECK YOUR DISK DRIVE OR PRINTER"}, {0, ""},
          {0, ""}, {0, ""}}, 1, false},
};

// The step throws on its first run only. A kind that retries therefore runs it twice and returns,
// while one that does not runs it once and ends as escaped, the same ending Esc gives.
TEST(ErrorRecovery, ShowsTheMessageOfEachKindThenRetriesOrRestarts) {
  for (const Expected& e : kCases) {
    StepHarness h("x");
    int runs = 0;
    const auto ending = h.run([&](Session& s) {
      ErrorRecovery(s, [&] {
        if (++runs == 1) throw DeviceFailure{e.kind};
      });
    });
    EXPECT_EQ(ending, e.retry ? StepHarness::Ending::returned : StepHarness::Ending::escaped) << e.kind;
    EXPECT_EQ(runs, e.retry ? 2 : 1) << e.kind;

    const Screen* seen = h.seen_showing("SYSTEM ERROR");
    ASSERT_NE(seen, nullptr) << e.kind;
    EXPECT_EQ(testing::row_of(*seen, 1), "");
    EXPECT_EQ(testing::row_of(*seen, 3),
              "              <<<<<<<<<<<<<<<<<  SYSTEM ERROR  >>>>>>>>>>>>>>>>>");
    // Fourteen blanks and 17 brackets put the first bracket at column 15 and the S of SYSTEM at
    // 34. The 12 letters end at 45, so column 46 checks that the colour is yellow again directly
    // after them.
    EXPECT_EQ(seen->at(3, 15).colour, colour::yellow);
    EXPECT_EQ(seen->at(3, 34).colour, colour::blinking_light_red);
    EXPECT_EQ(seen->at(3, 46).colour, colour::yellow);
    for (int r = 4; r <= 6; ++r) EXPECT_EQ(testing::row_of(*seen, r), "") << e.kind;
    int row = 7;
    // Column 0 stands for an empty row. Otherwise the text follows column - 1 blanks, so column 33
    // means 32 of them. When the loop ends, row is the prompt's row: 9 for kind 53, which has two
    // entries.
    for (const auto& [column, text] : e.lines) {
      if (column == 0) {
        EXPECT_EQ(testing::row_of(*seen, row), "") << e.kind << " row " << row;
      } else {
        EXPECT_EQ(testing::row_of(*seen, row), std::string(column - 1, ' ') + text) << e.kind;
      }
      ++row;
    }
    EXPECT_EQ(column_of(*seen, row, "[ Press any key to continue ]"), e.prompt_column) << e.kind;
    EXPECT_EQ(seen->at(row, e.prompt_column).colour, colour::grey);
    EXPECT_EQ(testing::row_of(*seen, row + 1), "") << "a failure without a cause adds no line";
    ASSERT_EQ(h.terminal().tones().size(), 1u);
    EXPECT_EQ(h.terminal().tones()[0].hertz, 60);
    EXPECT_EQ(h.terminal().tones()[0].ticks, 6);
  }
}

TEST(ErrorRecovery, TheCauseStandsInGreyUnderThePromptCentredAndMadeSafe) {
  struct Case {
    const char* what;
    std::string cause;
    std::string shown;
    int column;
  };
  // The columns fit (80 - length) / 2 rounded down: 23 characters start at 28, 29 at 25 and 78 at
  // 1. A tab becomes a blank and the other control characters become question marks, so an escape
  // sequence in a cause cannot reach the terminal as one. A cause of 100 characters is cut to 75
  // and three dots.
  const Case cases[] = {
      {"plain words", "No space left on device", "No space left on device", 28},
      {"accented letters count one column", "dossier D absent de /home/zoë", "dossier D absent de /home/zoë", 25},
      {"control characters", "lp: \x1b[31mgone\x1b[0m\tnow\x07\u0085", "lp: ?[31mgone?[0m now??", 28},
      {"too long for a row", std::string(100, 'x'), std::string(75, 'x') + "...", 1},
  };
  for (const Case& c : cases) {
    StepHarness h("x");
    h.run([&](Session& s) {
      // What an earlier screen left on the rows the message is written over.
      for (int r = 1; r <= 24; ++r) s.console.print_line(std::string(79, '#'));
      // The cursor goes back to the top, so the message is written over the filled rows and not
      // below them.
      s.console.locate(1, 1);
      int runs = 0;
      ErrorRecovery(s, [&] {
        if (++runs == 1) throw DeviceFailure{failure::disk_full, c.cause};
      });
    });
    const Screen* seen = h.seen_showing("DISK IS FULL");
    ASSERT_NE(seen, nullptr) << c.what;
    const int prompt = find_row(*seen, "[ Press any key to continue ]");
    // Disk full has three entries, on rows 7 to 9, which leaves the prompt on row 10. The cause
    // goes under it and must not push it down.
    EXPECT_EQ(prompt, 10) << c.what << ": the form's lines stay where they were";
    EXPECT_EQ(testing::row_of(*seen, prompt + 1), std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.shown)
        << c.what;
    EXPECT_EQ(seen->at(prompt + 1, c.column).colour, colour::grey) << c.what;
    // The fill must survive just below the cause: the handler blanks what it writes over, not the
    // rest of the screen.
    EXPECT_EQ(testing::row_of(*seen, prompt + 2), std::string(79, '#')) << c.what << ": one row only";
  }
}

// The step never succeeds, so only Esc can end the loop. Keys a and b each start another try,
// which makes three runs, with one tone for each showing of the message.
TEST(ErrorRecovery, AFailureThatComesBackShowsAgainUntilEsc) {
  StepHarness h("ab<Esc>");
  int runs = 0;
  const auto ending = h.run([&](Session& s) {
    ErrorRecovery(s, [&] {
      ++runs;
      throw DeviceFailure{failure::drive_not_ready};
    });
  });
  EXPECT_EQ(ending, StepHarness::Ending::escaped);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(h.terminal().tones().size(), 3u);
}

TEST(ErrorRecovery, TheScreenIsShownAsItStandsBeforeEachTry) {
  // The terminal gets the screen only at a key read otherwise: a slow save
  // or listing would run under the screen before it.
  StepHarness h("x");
  // Holds, for each try, the row where the saving line stands on the terminal. A 0 would mean that
  // the step began before the terminal had been given the line.
  std::vector<int> rows;
  const auto ending = h.run([&](Session& s) {
    s.console.print_line("Saving file named  > C:SMITH.TAX");
    ErrorRecovery(s, [&] {
      // This reads the terminal's copy, not the console being written to, since only the terminal
      // shows what the user sees while the step is running.
      rows.push_back(testing::find_row(h.terminal().screen(), "Saving file named  > C:SMITH.TAX"));
      if (rows.size() == 1) throw DeviceFailure{failure::drive_not_ready};
      EXPECT_NE(testing::find_row(h.terminal().screen(), "DISK DRIVE NOT READY"), 0) << "the retry";
    });
  });
  EXPECT_EQ(ending, StepHarness::Ending::returned);
  // Two entries prove that the step ran twice, and both being 1 shows that the error message left
  // the saving line in place.
  EXPECT_EQ(rows, (std::vector<int>{1, 1}));
}

// A run whose keys run out at an error screen says which failure it
// ended at, whatever else the screen shows; one whose error screen took
// its key ended elsewhere.
TEST(ErrorRecovery, TheRunNamesTheFaultItsKeysRanOutAt) {
  struct Case {
    const char* what;
    const char* keys;
    std::optional<int> kind;
  };
  // A missing file is not retried, so the x in "abcr\nx" leads back to the main menu and the keys
  // run out there, with no fault to name. A drive that is not ready is retried, so the x in
  // "abcrb\nx" brings the same error up again, and that is where the keys end.
  const Case cases[] = {
      {"R with no returns on C:", "abcr\n", failure::file_not_found},
      {"the same screen answered", "abcr\nx", std::nullopt},
      {"R on a drive without its folder, tried again", "abcrb\nx", failure::drive_not_ready},
      {"the retry left with Esc", "abcrb\nx<Esc>", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto run = RunScript(c.keys, false);
    EXPECT_EQ(run->outcome.ending, ProgramOutcome::Ending::input_ended) << c.what;
    const std::optional<DeviceFailure>& fault = run->outcome.ended_at_fault;
    // Only the kinds are compared. Both branches are written as optionals because the conditional
    // needs one common type.
    EXPECT_EQ(fault ? std::optional<int>(fault->kind) : std::nullopt, c.kind) << c.what;
  }
  const auto run = RunScript("abcr\n", false);
  // The optional is followed on the next line, so an empty one has to stop the test here.
  ASSERT_TRUE(run->outcome.ended_at_fault);
  EXPECT_EQ(run->outcome.ended_at_fault->cause, "no return files (.TAX) on C:");
}

TEST(ErrorRecovery, SystemErrorsSelectTheirKinds) {
  struct Case {
    int error;
    Access access;
    int kind;
  };
  // EACCES depends on the access: when writing it counts as write protection, kind 70, but when
  // reading it falls to 0, the unknown fault. EIO gives 57 either way. ENOSPC and EDQUOT share 61,
  // which is not retried, while 70 is, so a changed mapping also changes what the user's key press
  // does.
  for (const Case c : {Case{EROFS, Access::writing, 70}, Case{EACCES, Access::writing, 70},
                       Case{EACCES, Access::reading, 0}, Case{ENOSPC, Access::writing, 61},
                       Case{EDQUOT, Access::writing, 61}, Case{ENOENT, Access::reading, 53},
                       Case{EIO, Access::reading, 57}, Case{EIO, Access::writing, 57},
                       Case{EISDIR, Access::reading, 0}, Case{EMFILE, Access::writing, 0}})
    EXPECT_EQ(failure_for_errno(c.error, c.access), c.kind) << c.error;
}

}  // namespace
}  // namespace quill
