#pragma once
// Printing a saved return: on the printer, with the prompt to turn it on
// and the progress lines, or as a text file beside the data file. The data
// file is written before either begins, so abandoning a printout (Esc at
// the printer prompt, or the restart of a fault that cannot be put right)
// loses only the printout.

#include <string>
#include <string_view>

#include "print/return_printout.h"
#include "screen/session.h"

namespace quill {

// The printer: "PLEASE TURN YOUR PRINTER ON", a key, the two notices, then
// the printout with its progress lines. Printer faults show their error
// screen; after a key the interrupted line is sent again.
void PrinterRun(Session& s, FormRule rule = FormRule::general_or_special);

// The end menu's T: the return saved (SaveReturn) with its printout as the
// text file in the same save. Once the data file and its answers are made,
// data_file_name becomes the .TXT name, the "Saving file named" line three
// rows up is rewritten with it, a three-second pause, and the printout.
void SaveReturnAndTextFile(Session& s);

// The text file of a retrieved return: "Saving file named" with `file` on
// the next row, a three-second pause, and the printout, headed with the
// .TXT name of the data file's own, written to `file` under the error
// handler. The data file is not touched.
void TextFileRun(Session& s, std::string_view file);

}  // namespace quill
