#pragma once
// What both programs say about a command line they cannot take.

#include <string>
#include <string_view>

namespace quill {

// The line that names a wrong option, worded as getopt_long words it, for
// getopt_long's answer `answer` ('?' for an option it does not know, ':'
// for one whose argument is missing, the option string beginning with
// ':'), with optind and optopt as it left them. Whatever the option holds
// is shown with its control characters as "?".
std::string wrong_option_line(std::string_view program, int answer, char** argv);

}  // namespace quill
