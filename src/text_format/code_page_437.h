#pragma once
// The DOS character set (code page 437), in which the data file holds its
// texts. The console holds characters as Unicode; a text is converted on
// its way into a file and back on its way out.

#include <string>
#include <string_view>

namespace quill {

// UTF-8 text as code-page-437 bytes. Printable ASCII stays itself; the
// other characters of the set (accented letters, box characters, and the
// symbols the set shows for its control codes) become their byte; a
// character the set lacks, and any control character, becomes "?".
std::string to_code_page_437(std::string_view utf8);

// Code-page-437 bytes as UTF-8 text: each byte becomes the character the
// set shows for it (byte 0 a blank, 1 a smiling face, 128 a C cedilla).
std::string from_code_page_437(std::string_view bytes);

}  // namespace quill
