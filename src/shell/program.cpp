#include "shell/program.h"

#include "console/unwind.h"
#include "shell/main_loop.h"

namespace quill {

ProgramOutcome RunProgram(Platform& platform, AnswersJournal* journal) {
  Console console(platform.terminal);
  console.keep_answers_in(journal);
  Session session{console, platform};
  ProgramOutcome outcome;
  try {
    StartUp(session);
    MainLoop(session);
    outcome.ending = ProgramOutcome::Ending::quit;
  } catch (const ProgramEnd& end) {
    outcome.ending = end.why == ProgramEnd::Why::input_ended ? ProgramOutcome::Ending::input_ended
                                                             : ProgramOutcome::Ending::ctrl_break;
  }
  outcome.final_screen = console.screen();
  outcome.worked_out = session.ret.workings.empty() ? std::move(session.last_worked_out) : std::move(session.ret);
  return outcome;
}

}  // namespace quill
