#pragma once
// The answers kept beside every saved return: NAME.KEYS beside NAME.TAX,
// a key script that quill-replay runs to compute the return again after
// one answer was corrected in an editor.

#include <string>
#include <string_view>

#include "screen/session.h"

namespace quill {

// "C:SMITH.TAX" gives "C:SMITH.KEYS", "LAST.TAX" gives "LAST.KEYS": the
// data file's name up to its first point, then ".KEYS".
std::string answers_file_name(std::string_view data_file_name);

// Where that file is found from the folder QUILL runs in, for the
// command line: C: is that folder, the other drives its folders A, B, D,
// E and F ("D:SMITH.KEYS" gives "D/SMITH.KEYS").
std::string answers_file_path(std::string_view answers_file_name);

// Stop recording (keys read from here on, on error screens or at the
// printer prompt, answer nothing of the return) and give this pass's
// answers as the key script to keep beside `data_file_name`.
std::string TakeAnswers(Session& s);

}  // namespace quill
