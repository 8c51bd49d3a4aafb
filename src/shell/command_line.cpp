#include "shell/command_line.h"

#include <getopt.h>

#include "text_mode/visible_text.h"

namespace quill {

std::string wrong_option_line(std::string_view program, int answer, char** argv) {
  const std::string given = visible_text(optind > 0 ? argv[optind - 1] : "");
  const std::string start = std::string(program) + ": ";
  if (answer == ':') return start + "option '" + given + "' requires an argument";
  // An unknown long option leaves optopt 0; a known one given an argument
  // it does not take leaves its value there, the argument after its '='.
  if (optopt == 0) return start + "unrecognized option '" + given + "'";
  if (given.starts_with("--") && given.find('=') != std::string::npos)
    return start + "option '" + given.substr(0, given.find('=')) + "' doesn't allow an argument";
  return start + "invalid option -- '" + visible_text(std::string(1, static_cast<char>(optopt))) + "'";
}

}  // namespace quill
