#pragma once
// The main menu's R: a saved return read back for its one-page summary.

#include <string>
#include <vector>

#include "platform/drives.h"
#include "screen/session.h"

namespace quill {

// List the data files of the data drive with its free space, ask for one,
// read it back, refuse a file of another version, and show the summary
// until a key: P prints the return, T writes its printout as NAME.TXT
// beside the file retrieved. The data file is never written; the main loop
// clears the return after.
// F2 at the summary lists the answers kept beside the return, and one
// chosen there is corrected: the pass ends in a Correction that runs the
// return again up to the end-of-calculation menu.
void RetrieveReturn(Session& s);

// The cells of the listing, sorted: every "*.TAX" (any case) whose name the
// name question can reach, upper-cased, as the name padded to 8, ".", the
// extension padded to 3, and six blanks (or "<DIR> ").
std::vector<std::string> data_file_cells(const std::vector<FolderEntry>& entries);

}  // namespace quill
