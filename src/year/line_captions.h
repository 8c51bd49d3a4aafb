#pragma once
// The captions of the T1 lines, printed exactly with their inner blanks:
// the runs of blanks align the line numbers in a column.

#include <string_view>

namespace quill {

struct LineCaptions {
  std::string_view caption_step1;  // "STEP 1 - IDENTIFICATION"
  std::string_view caption_step2;
  std::string_view caption_step3;
  std::string_view caption_employment_heading;
  std::string_view caption_line101;
  // (every other caption follows, named after its line)
};

}  // namespace quill
