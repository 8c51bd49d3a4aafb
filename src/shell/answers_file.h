#pragma once
// The answers kept beside every saved return: NAME.KEYS beside NAME.TAX,
// a key script that quill-replay runs to compute the return again after
// one answer was corrected in an editor.

#include <string>
#include <string_view>

#include "platform/drives.h"
#include "screen/session.h"

namespace quill {

// "C:SMITH.TAX" gives "C:SMITH.KEYS", "LAST.TAX" gives "LAST.KEYS": the
// data file's name up to its first point, then ".KEYS".
std::string answers_file_name(std::string_view data_file_name);

// Where that file is found from the folder QUILL runs in, for the
// command line: C: is that folder, the other drives its folders A, B, D,
// E and F ("D:SMITH.KEYS" gives "D/SMITH.KEYS").
std::string answers_file_path(std::string_view answers_file_name);

// This pass's answers as the key script to keep beside `data_file_name`,
// stamped with the return's moment of saving and the checksum of
// `data_file`, the bytes it is saved with. Recording stopped first.
std::string TakeAnswers(Session& s, std::string_view data_file);

// Whether an answers file (its text) belongs to the save of a data file
// (its bytes): its stamp names the data file's checksum. `unstamped` is an
// answers file written before answers were stamped, taken at its word.
enum class AnswersBelong { to_this_save, to_another_save, unstamped };
AnswersBelong answers_belong(std::string_view answers, std::string_view data_file);

// The one line saying so when they belong to another save:
// "These answers belong to another save of C:SMITH.TAX, made 04-30-1993 12:00:00."
std::string another_save_line(std::string_view answers);

// That line when `answers` belong to another save than the data file the
// drives hold under the name they were saved as; empty when they belong
// to it, state no save, or no such file is there.
std::string another_save_notice(std::string_view answers, Drives& drives);

}  // namespace quill
