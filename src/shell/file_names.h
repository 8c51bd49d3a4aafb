#pragma once
// The data drive and the file name of a data file: the questions, and the
// cleaning that turns whatever was typed into a short DOS name. A typed
// name never reaches outside the drive's folder: the drive letter only
// selects one of the six folders, and a cleaned name holds no ':', '\',
// '/', '*' or '.'.

#include <string>
#include <string_view>

#include "screen/session.h"

namespace quill {

// The typed name upper-cased; a drive in front of it (up to the first ':')
// dropped; cut before the first '.', '\', '/', '*' or ':' (an extension or
// a path goes); at most 8 characters. "husband.tax" gives "HUSBAND",
// "a:\taxes\john.tax" gives "".
std::string CleanFileName(std::string_view typed);

// The drive a non-empty answer to the drive question chooses: upper-cased,
// the letters G to Z, digits and ":.,?/\*" deleted, the first character
// left (or "C"), and ":". "b" gives "B:", "AB" gives "A:", "7" gives "C:",
// and a character outside those lists, such as "-", becomes the drive.
std::string drive_from_answer(std::string_view answer);

// Show the data drive (C: when none is chosen yet) and let the user choose
// another; Enter keeps it.
void AskDataDrive(Session& s);

// The drive, then the name; data_file_name becomes drive, name and ".TAX",
// the name being LAST when nothing usable was typed.
void AskFileName(Session& s);

}  // namespace quill
