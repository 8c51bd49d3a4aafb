#include "shell/main_loop.h"

#include <optional>
#include <utility>

#include "console/unwind.h"
#include "federal/general_interview.h"
#include "shell/help_screens.h"
#include "shell/intro_screens.h"
#include "shell/jump_to_dos.h"
#include "shell/main_menu.h"
#include "special/special_interview.h"
#include "storage/retrieve_return.h"

namespace quill {
namespace {

bool is_data_drive(const std::string& drive) {
  return drive.size() == 2 && drive[0] >= 'A' && drive[0] <= 'F' && drive[1] == ':';
}

void ClearEverything(Session& s) {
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

namespace {

void RunPasses(Session& s, std::optional<Correction> correction) {
  for (;;) {
    try {
      ResetForPass(s);
      // A correction runs the pass again from the main menu's key, on the
      // answers the pass before was given.
      if (correction) s.console.begin_correction(CorrectionPlan(*std::exchange(correction, std::nullopt)));
      s.console.arm_escape_trap();
      s.year = LoadYearParameters();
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
      } else if (choice == "S") {
        SpecialInterview(s);
      } else if (choice == "J") {
        JumpToDos(s);
      } else if (choice == "Q") {
        return;
      }
      // Any other key leads to the next pass, which draws the menu again.
    } catch (const EscapeToMenu&) {
      // Abandoned at any depth: the next pass clears what was left.
    } catch (Correction& asked) {
      correction = std::move(asked);
    }
  }
}

}  // namespace

void MainLoop(Session& s) { RunPasses(s, std::nullopt); }

void CorrectedMainLoop(Session& s, Correction correction) { RunPasses(s, std::move(correction)); }

}  // namespace quill
