#include "shell/program.h"

#include "console/unwind.h"
#include "shell/main_loop.h"

namespace quill {

ProgramOutcome RunProgram(Platform& platform, AnswersJournal* journal, const GivenAnswers* given) {
  Console console(platform.terminal);
  console.keep_answers_in(journal);
  Session session{console, platform};
  ProgramOutcome outcome;
  try {
    StartUp(session);
    MainLoop(session, given);
    outcome.ending = ProgramOutcome::Ending::quit;
  } catch (const ProgramEnd& end) {
    outcome.ending = end.why == ProgramEnd::Why::input_ended ? ProgramOutcome::Ending::input_ended
                                                             : ProgramOutcome::Ending::ctrl_break;
    // A return whose save has not begun: the drive and the name are still
    // answers, and a save that failed took its answers back.
    const AnswerRecorder& answers = console.answers();
    if (outcome.ending == ProgramOutcome::Ending::input_ended && answers.return_from() && answers.recording())
      outcome.unsaved_return_at = console.question_waiting();
    if (outcome.ending == ProgramOutcome::Ending::input_ended) outcome.ended_at_fault = session.ended_at_fault;
  }
  outcome.final_screen = console.screen();
  outcome.worked_out = session.ret.workings.empty() ? std::move(session.last_worked_out) : std::move(session.ret);
  return outcome;
}

}  // namespace quill
