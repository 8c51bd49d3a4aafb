#pragma once
// The whole program run from its start-up on a key script, on devices in
// memory: how the tests, the benchmarks and the fuzz targets drive whole
// dialogues.

#include <memory>
#include <string_view>

#include "counting_shell.h"
#include "platform/clock.h"
#include "platform/memory_drives.h"
#include "platform/memory_printer.h"
#include "platform/scripted_terminal.h"
#include "shell/program.h"

namespace quill {

struct ScriptedRun {
  ScriptedRun(std::vector<ScriptStep> steps, bool keep_snapshots)
      : terminal(std::move(steps), keep_snapshots) {}

  ScriptedTerminal terminal;
  FixedClock clock;              // unless the run is given a clock of its own
  testing::CountingShell shell;  // J runs nothing, and is counted
  MemoryPrinter printer;         // unless the run is given a printer of its own
  MemoryDrives drives;           // unless the run is given drives of its own
  ProgramOutcome outcome;
};

// Run the program on `script` (key-script notation), saving to `drives`,
// printing on `printer` and stamping saves with `clock` (the run's own,
// in memory or fixed, when none are given); throws KeyScriptError for a
// script that cannot be read.
inline std::unique_ptr<ScriptedRun> RunScript(std::string_view script, bool keep_snapshots = true,
                                              Drives* drives = nullptr, Printer* printer = nullptr,
                                              Clock* clock = nullptr) {
  auto run = std::make_unique<ScriptedRun>(parse_key_script(script), keep_snapshots);
  Platform platform{run->terminal, clock != nullptr ? *clock : run->clock, run->shell,
                    printer != nullptr ? *printer : run->printer, drives != nullptr ? *drives : run->drives};
  run->outcome = RunProgram(platform);
  return run;
}

}  // namespace quill
