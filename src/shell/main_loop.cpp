#include "shell/main_loop.h"

#include <optional>
#include <utility>

#include "console/correction_plan.h"
#include "console/unwind.h"
#include "federal/general_interview.h"
#include "screen/figure_workings.h"
#include "shell/end_menu.h"
#include "shell/help_screens.h"
#include "shell/intro_screens.h"
#include "shell/jump_to_dos.h"
#include "shell/main_menu.h"
#include "shell/retrieve_return.h"
#include "shell/unsaved_returns.h"
#include "shell/what_changed.h"
#include "special/special_interview.h"

namespace quill {
namespace {

bool is_data_drive(const std::string& drive) {
  return drive.size() == 2 && drive[0] >= 'A' && drive[0] <= 'F' && drive[1] == ':';
}

void ClearEverything(Session& s) {
  if (!s.ret.workings.empty()) s.last_worked_out = std::move(s.ret);
  s.ret = TaxReturn{};
  s.console.set_last_key({});
  s.console.set_colour(colour::grey);
}

}  // namespace

void StartUp(Session& s) {
  ClearEverything(s);
  s.console.answers().begin_start_up();
  s.data_drive.clear();
  s.year = LoadYearParameters();
  IntroScreens(s);
}

void ResetForPass(Session& s) {
  ClearEverything(s);
  s.console.end_correction();
  s.console.answers().begin_pass();
  s.console.end_interview();
  if (!is_data_drive(s.data_drive)) s.data_drive.clear();
}

bool RunPass(Session& s) {
  MainMenu(s);
  const std::string choice = s.console.last_key();
  if (choice == "H") {
    HelpScreens(s);
  } else if (choice == "I") {
    StartUp(s);
  } else if (choice == "R") {
    RetrieveReturn(s);
  } else if (choice == "G") {
    GeneralInterview(s);
    EndMenu(s);
  } else if (choice == "S") {
    SpecialInterview(s);
    EndMenu(s);
  } else if (choice == "J") {
    JumpToDos(s);
  } else if (choice == "Q") {
    return false;
  }
  // Any other key leads to the next pass, which draws the menu again.
  return true;
}

void MainLoop(Session& s, const GivenAnswers* given) {
  std::optional<Correction> correction;
  // The return as it stood when the correction was asked for: what the
  // correction changed is shown against it once the run is back there.
  TaxReturn before;
  bool first_pass = true;
  s.console.set_corrections_taken(true);
  OfferWorkingsAtF3(s);
  for (;;) {
    try {
      ResetForPass(s);
      // A correction runs the pass again from the main menu's key, on the
      // answers the pass before was given.
      if (correction)
        s.console.begin_correction(CorrectionPlan(*std::exchange(correction, std::nullopt)),
                                   [&s, &before] { ShowWhatChanged(s, before); });
      s.console.arm_escape_trap();
      s.year = LoadYearParameters();
      // Before the first menu, the answers file the command line named, or
      // else the returns a closed QUILL did not save; the one taken up
      // runs to the question after its last answer.
      if (std::exchange(first_pass, false)) {
        if (std::optional<CorrectionPlan> resumed = given ? TakeUpGivenAnswers(s, *given) : OfferUnsavedReturns(s)) {
          ResetForPass(s);
          s.console.begin_correction(std::move(*resumed));
        }
      }
      if (!RunPass(s)) return;
    } catch (const EscapeToMenu&) {
      // Abandoned at any depth: the next pass clears what was left.
    } catch (const CorrectionRequested& asked) {
      // Enter in the answers list of this pass's interview. Asked on the
      // way of a correction run, both are shown at its end against the
      // return as it stood before the first.
      if (!s.console.correcting()) before = s.ret;
      correction = s.console.correction_asked(asked);
    } catch (Correction& asked) {
      correction = std::move(asked);  // a saved return's, from its summary
      before = s.ret;                 // as it was read from its data file
    }
  }
}

}  // namespace quill
