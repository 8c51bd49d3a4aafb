#pragma once
// The one error handler. Every device or file operation runs as a step
// under it: when the step fails, the handler sounds the alarm, writes the
// "SYSTEM ERROR" banner and the message of the failure's kind below
// whatever the screen shows, with the failure's cause (what the system
// said) in grey on the row below, waits for a key, and then either runs the
// step again from its beginning (a fault the user can put right: printer
// paper, a write-protected or absent disk, a path) or abandons everything
// for the main menu (EscapeToMenu). The Esc trap stays armed during the
// wait, so Esc is the way out of a retry that keeps failing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_failure.h"
#include "platform/drives.h"
#include "screen/session.h"

namespace quill {

// What the failing step is. A save keeps the return whatever happens:
// where a retry cannot mend the failure (a path not found, a full disk, a
// fault of unknown origin) it is not retried, and the full disk's "DATA
// HAS BEEN LOST" says "THE RETURN WAS NOT SAVED" instead. Its way out, by
// a key there or by Esc at a retry, is still EscapeToMenu: the
// end-of-calculation menu takes it back to its choice.
enum class StepKind { any, save };

// Run `step` until it succeeds or the handler restarts the main loop. The
// screen is brought up to date before each try, so that it is seen while
// the step works.
void ErrorRecovery(Session& s, const std::function<void()>& step, StepKind kind = StepKind::any);

// The banner and message for `failure`'s kind, its cause, and the key.
// Returns when the step is to be retried; throws EscapeToMenu otherwise.
void ShowSystemError(Session& s, const DeviceFailure& failure, StepKind kind = StepKind::any);

// Text from outside (a cause the system gave, a path) as one row of the
// screen shows it: its control characters made visible, and cut short
// with "..." to the screen's width less two.
std::string shown_in_one_row(std::string_view text);

// Save `files` ("A:NAME.EXT", or a bare name for C:) together under the
// handler, as Drives::save_files does: the data file, its answers and the
// text-file printout. A save that stands whose tidying a fault left for
// later says so on one row at column 15, "Saved; tidying up left for
// later" and the cause, and pauses two seconds on it: nothing is asked,
// since the next meeting of the name does the tidying.
void SaveFiles(Session& s, const std::vector<FileToSave>& files, StepKind kind = StepKind::save);

}  // namespace quill
