#pragma once
// A shell for the tests of J: it runs nothing and counts the times it was
// started.

#include "platform/command_shell.h"

namespace quill::testing {

class CountingShell final : public CommandShell {
 public:
  void run_interactive() override { ++runs; }
  int runs = 0;
};

}  // namespace quill::testing
