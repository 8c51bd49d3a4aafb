#pragma once
// The printout of a return's form: on an open channel, or whole as the
// text of a file. Where it goes, what the screen says meanwhile and the
// name the file is saved under are for the run that asks for it.

#include <string>

#include "print/line_builder.h"
#include "screen/session.h"

namespace quill {

// Which printout a form text calls for. At the end of an interview every
// return is either form; a retrieved file's form text is taken at its
// word, and one that is neither prints no pages.
enum class FormRule { general_or_special, exactly };

// The printout of the return's form, on an open channel.
void PrintReturnForm(Session& s, LineBuilder& out, FormRule rule);

// The printout as the bytes of a text file, with no prompt and no progress
// lines; its pages are headed with data_file_name, which the caller has
// made the text file's name.
std::string TextPrintout(Session& s, FormRule rule);

}  // namespace quill
