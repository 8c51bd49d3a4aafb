#pragma once
// `quill FILE.KEYS`: an answers file named on the command line is taken up
// after the introduction pages, as the start-up offer's Y takes up a
// journal. Its answers run in memory, and the person goes on at the
// question after the last of them, the screen as a straight run shows it
// there and F2 listing every answer. The answers of a saved return (its
// NAME.KEYS) open it at its end-of-calculation menu: the choice made there
// is the person's again. An UNSAVEDn.KEYS, or any answers cut short, goes
// on where they stop.

#include <optional>
#include <string>
#include <string_view>

#include "console/correction_plan.h"
#include "platform/drives.h"
#include "screen/session.h"
#include "shell/unsaved_returns.h"

namespace quill {

// An answers file as the command line named it.
struct GivenAnswers {
  std::string name;        // the path as given, its control characters as "?"
  std::string content;     // what it holds
  std::string unreadable;  // why it could not be read, when it could not
};

// The file at `path`, opened as the path it is (no shell, no drive
// letter), or as drive C: finds a name, the one name in its folder that
// differs from it only in case: only a plain file of at most kLargestFile
// bytes, found without waiting on a pipe and without reading past the
// bound. A save of its name
// that was killed half-way is finished or undone first, so that the
// answers and the data file beside them are of one save.
GivenAnswers ReadGivenAnswers(const std::string& path);

// What the file's answers give: the return to take up, or the one line
// saying why there is none (a file that cannot be read, that holds no key
// script, whose answers give no return, or that belongs to another save of
// the data file `drives` hold under its name).
struct AnswersToTakeUp {
  std::optional<UnsavedReturn> taken;
  std::string why_not;
};
AnswersToTakeUp ReadAnswersToTakeUp(const GivenAnswers& given, Drives& drives);

// After the introduction pages: the plan that takes the return up, or
// nothing once a page has said in one line why not (a key then goes on to
// the main menu).
std::optional<CorrectionPlan> TakeUpGivenAnswers(Session& s, const GivenAnswers& given);

}  // namespace quill
