#pragma once
// The screen that shows what a correction changed, before the person sees
// the question they asked for it at: every line of the return whose figure
// changed, with the figure before and after, then the refund or balance
// due, grouped under the forms they stand on. Built by the shell, which
// knows the return (what_changed.h); drawn by Console::show_what_changed.

#include <string>

namespace quill {

// One row: a line's caption with its two figures as the form shows them,
// a caption alone (a note, or an empty row between groups), or the heading
// of the form the rows under it stand on.
struct ChangedFigure {
  std::string caption;
  std::string before;
  std::string after;
  bool heading = false;
};

}  // namespace quill
