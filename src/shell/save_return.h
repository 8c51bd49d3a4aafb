#pragma once
// Saving the finished return as its data file.

#include <functional>

#include "platform/drives.h"
#include "screen/session.h"

namespace quill {

// Show "Saving file named  > " with data_file_name, pause two seconds,
// stamp the return with the date and time, and save the data file under
// data_file_name, replacing any file of that name, together with the
// answers of the interview as NAME.KEYS (shell/answers_file.h): the
// files are written as one save (Drives::save_files). The name line stands
// three rows above the cursor afterwards, four when a fault after the
// commit left the save's tidying and a row says so (SaveFiles). A failure goes to the error
// handler as a save: a drive not ready, a write-protected disk or an I/O
// fault is tried again after a key; any other failure, and Esc there,
// leaves by EscapeToMenu with the earlier files of the name as they were.
// Run between Console::begin_save and end_save, a closed window or SIGTERM
// lets the save finish, its pauses cut short.
void SaveReturn(Session& s);

// A file the flow that saves adds to the same save, made once the data
// file and its answers are and the saving line stands: the end menu's T
// adds its printout as NAME.TXT (SaveReturnAndTextFile, shell/print_runs.h).
using FileAlongside = std::function<FileToSave(Session&)>;

// SaveReturn with that file.
void SaveReturnWith(Session& s, const FileAlongside& alongside);

}  // namespace quill
