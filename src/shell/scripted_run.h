#pragma once
// The whole program run from its start-up on a key script: how the tests
// drive whole dialogues, how a reported fault is reproduced, and how a
// return is re-run from a file of answers.

#include <memory>
#include <string_view>

#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/memory_drives.h"
#include "platform/memory_printer.h"
#include "platform/scripted_terminal.h"
#include "shell/program.h"

namespace quill {

struct ScriptedRun {
  ScriptedRun(std::vector<ScriptStep> steps, bool keep_snapshots)
      : terminal(std::move(steps), keep_snapshots) {}

  ScriptedTerminal terminal;
  FixedClock clock;     // unless the run is given a clock of its own
  FakeShell shell;
  MemoryPrinter printer;  // unless the run is given a printer of its own
  MemoryDrives drives;    // unless the run is given drives of its own
  ProgramOutcome outcome;
};

// Run the program on `script` (key-script notation), saving to `drives`,
// printing on `printer` and stamping saves with `clock` (the run's own,
// in memory or fixed, when none are given); throws KeyScriptError for a
// script that cannot be read.
std::unique_ptr<ScriptedRun> RunScript(std::string_view script, bool keep_snapshots = true,
                                       Drives* drives = nullptr, Printer* printer = nullptr,
                                       Clock* clock = nullptr);

}  // namespace quill
