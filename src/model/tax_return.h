#pragma once
// The one record of the return being prepared, saved and retrieved.
//
// Amounts are signed double-precision dollars, stored as entered or
// computed and never rounded unless a step says so. Completion flags are
// single precision holding 0 or 1, and every test asks whether a flag
// equals 1. The record is made of groups so that each step's fields stand
// together, but is read flat: ret.line150, ret.sched3_done.
//
// Resetting the return is one assignment of a fresh record.

#include <string>
#include <vector>

namespace quill {

struct ReturnTexts {
  std::string return_form;     // "GENERAL" or "SPECIAL"
  std::string data_file_name;
  std::string saved_date;
  std::string saved_time;
};

struct TaxReturn : ReturnTexts {
  // (the field groups follow)
};

}  // namespace quill
