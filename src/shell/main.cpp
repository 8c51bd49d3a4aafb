// QUILL for a person at a terminal: the curses terminal, the machine's clock,
// shell and default print queue, and the program. Arguments are ignored;
// there is nothing to configure.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/curses_terminal.h"
#include "platform/folder_drives.h"
#include "platform/lp_printer.h"
#include "platform/platform.h"
#include "shell/program.h"

int main() {
  std::string why;
  std::unique_ptr<quill::CursesTerminal> terminal = quill::CursesTerminal::open(why);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 2;
  }

  // Every way out below hands the terminal back before anything is written
  // to stderr; the destructor does it for any way not foreseen here.
  try {
    quill::SystemClock clock;
    quill::SystemShell shell;
    quill::LpPrinter printer;
    quill::FolderDrives drives;  // C: is the folder QUILL was started in
    quill::Platform platform{*terminal, clock, shell, printer, drives};
    const quill::ProgramOutcome outcome = quill::RunProgram(platform);
    if (outcome.ending == quill::ProgramOutcome::Ending::quit) {
      terminal->close_leaving(outcome.final_screen);
      return 0;
    }
    // Stopped by Ctrl-C or a signal: the shell's convention, 128 plus the
    // signal number (130 for Ctrl-C), so that a calling script can tell.
    const int signal_number = terminal->stopped_by();
    terminal->close();
    return signal_number != 0 ? 128 + signal_number : 0;
  } catch (const std::exception& error) {
    terminal->close();
    std::fprintf(stderr, "quill: %s\n", error.what());
  } catch (...) {
    terminal->close();
    std::fprintf(stderr, "quill: the program stopped on an unexpected error\n");
  }
  return 1;
}
