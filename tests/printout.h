#pragma once
// Printouts made in memory for the tests: a print step run on a session
// into a text-file channel, and the printed text cut into its lines.

#include <string>
#include <string_view>
#include <vector>

#include "harness.h"
#include "print/line_builder.h"
#include "print/output_channel.h"
#include "screen/session.h"

namespace quill::testing {

// What `print(session, line builder)` writes, as the bytes of the file.
template <class Print>
std::string printout_of(Session& s, Print&& print) {
  std::string file;
  OutputChannel out([&](std::string_view text) { file = text; });
  LineBuilder line(out);
  print(s, line);
  out.close();
  return file;
}

// The printed lines without their CR LF; a form-feed line is "\f".
inline std::vector<std::string> lines_of(std::string_view printed) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < printed.size();) {
    const std::size_t end = printed.find("\r\n", at);
    if (end == std::string_view::npos) {
      lines.emplace_back(printed.substr(at));
      break;
    }
    lines.emplace_back(printed.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// What `print` writes on the harness's session, line by line.
template <class Print>
std::vector<std::string> printed_lines(StepHarness& h, Print&& print) {
  return lines_of(printout_of(h.session(), print));
}

// A printed line: `left` from column 1, then each (column, text) pair, the
// columns counted in characters; a text whose column is already passed
// follows directly.
inline std::string line_with(std::string left, std::initializer_list<std::pair<int, std::string_view>> rest) {
  const auto width = [](std::string_view text) {
    int characters = 0;
    for (unsigned char byte : text)
      if ((byte & 0xC0) != 0x80) ++characters;
    return characters;
  };
  for (const auto& [column, text] : rest) {
    const int at = width(left);
    if (at < column - 1) left.append(static_cast<std::size_t>(column - 1 - at), ' ');
    left += text;
  }
  return left;
}

}  // namespace quill::testing
