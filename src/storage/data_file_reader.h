#pragma once
// Reading a data file back into a return.
//
// The reader goes field by field, the way the file has always been read, so
// a file written by hand from the format reads the same as one written by
// the program. Before a field, blanks are skipped. A field that starts with
// a double quote runs to the next double quote (commas and line ends
// included), and the comma or line end after it is skipped. Any other text
// runs to the next comma or line end, dropping line feeds and tabs and its
// trailing blanks. A number runs to the next comma, blank or line end and
// is read as a typed amount is. A line end (CR, CR LF or LF) separates
// fields like a comma, so the records themselves carry no information.
//
// Nothing is allocated from a count in the file: a list entry is made as
// its record is read, and a count that promises more records than the file
// holds is a file that ends too early.

#include <string>
#include <string_view>

#include "model/tax_return.h"

namespace quill {

enum class DataFileOutcome {
  read,            // the whole return is in place
  other_version,   // records 1 to 47 are read; the version text differs
  ends_too_early,  // the file ends before its last field
};

struct DataFileRead {
  DataFileOutcome outcome = DataFileOutcome::ends_too_early;
  std::string file_version_text;  // as record 2 holds it
};

// Fill `ret` from the bytes of a data file; a file whose version text is
// not `version_text` is read no further than record 47.
DataFileRead read_data_file(std::string_view bytes, std::string_view version_text, TaxReturn& ret);

}  // namespace quill
