#pragma once
// Printing a saved return: on the printer, with the prompt to turn it on
// and the progress lines, or as a text file beside the data file. The data
// file is written before either begins, so abandoning a printout (Esc at
// the printer prompt, or the restart of a fault that cannot be put right)
// loses only the printout.

#include <string>
#include <string_view>

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

// Which printout a form text calls for. At the end of an interview every
// return is either form; a retrieved file's form text is taken at its
// word, and one that is neither prints no pages.
enum class FormRule { general_or_special, exactly };

// The printout of the return's form, on an open channel.
void PrintReturnForm(Session& s, LineBuilder& out, FormRule rule);

// The printer: "PLEASE TURN YOUR PRINTER ON", a key, the two notices, then
// the printout with its progress lines. Printer faults show their error
// screen; after a key the interrupted line is sent again.
void PrinterRun(Session& s, FormRule rule = FormRule::general_or_special);

// The printout as a text file: data_file_name becomes the .TXT name, the
// name the printout heads its pages with, and the printout is made, with
// no prompt and no progress lines, as the bytes of that file.
std::string TextPrintout(Session& s, FormRule rule);

// The text file of the end-of-calculation menu: the "Saving file named"
// line three rows up is rewritten with the .TXT name, a three-second
// pause, and the printout, which the save writes with the data file.
std::string TextFilePrintout(Session& s);

// The text file of a retrieved return: "Saving file named" with `file` on
// the next row, a three-second pause, and the printout written to `file`
// under the error handler. The data file is not touched.
void TextFileRun(Session& s, std::string_view file);

}  // namespace quill
