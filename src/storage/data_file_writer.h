#pragma once
// The data file of a finished return, as bytes.

#include <string>
#include <string_view>

#include "model/tax_return.h"

namespace quill {

// Every field of `ret` in the file's order, with `version_text` in record
// 2. Numbers are in the plain format with up to 15 significant digits of
// their exact binary value (a single-precision 1234.56 is 1234.56005859375);
// texts are in code page 437 between double quotes, and since nothing in a
// text is escaped, a double quote inside one is written as an apostrophe.
std::string write_data_file(const TaxReturn& ret, std::string_view version_text);

}  // namespace quill
