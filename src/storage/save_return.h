#pragma once
// Saving the finished return as its data file.

#include <string_view>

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

// Write `bytes` as `file` ("A:NAME.EXT", or a bare name for C:) under the
// error handler, all or nothing: for the data file and any file saved
// beside it.
void ReplaceFile(Session& s, std::string_view file, std::string_view bytes);

}  // namespace quill
