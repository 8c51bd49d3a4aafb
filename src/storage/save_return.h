#pragma once
// Saving the finished return as its data file.

#include "screen/session.h"

namespace quill {

// Show "Saving file named  > " with data_file_name, pause two seconds,
// stamp the return with the date and time, and write the data file under
// data_file_name, replacing any file of that name. The name line stands
// three rows above the cursor afterwards. A failure goes to the error
// handler: a drive not ready or write-protected is tried again after a
// key; a full disk loses this return (the earlier file of the name stays)
// and goes back to the main menu. The answers of the interview are saved
// beside it in the same way, as NAME.KEYS (storage/answers_file.h).
void SaveReturn(Session& s);

}  // namespace quill
