/*
 * Runs the whole program on a key script, using the run's own devices wherever the caller passes
 * null.
 */
#include "shell/scripted_run.h"

namespace quill {

std::unique_ptr<ScriptedRun> RunScript(std::string_view script, bool keep_snapshots, Drives* drives,
                                       Printer* printer, Clock* clock) {
  // The script is parsed before the program starts, so an unreadable one runs nothing.
  auto run = std::make_unique<ScriptedRun>(parse_key_script(script), keep_snapshots);
  Platform platform{run->terminal, clock != nullptr ? *clock : run->clock, run->shell,
                    printer != nullptr ? *printer : run->printer, drives != nullptr ? *drives : run->drives};
  run->outcome = RunProgram(platform);
  return run;
}

}  // namespace quill
