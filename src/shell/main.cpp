// QUILL for a person at a terminal: the curses terminal, the machine's clock,
// shell and default print queue, and the program. There is nothing to
// configure: the command line asks for help or the version, or names an
// answers file to take up, and is read before the terminal is touched, so
// that help and the version work without one.

#include <getopt.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/curses_terminal.h"
#include "platform/folder_drives.h"
#include "platform/lp_printer.h"
#include "platform/platform.h"
#include "shell/answers_taken_up.h"
#include "shell/build_id.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "text_mode/visible_text.h"

namespace {

constexpr const char* kUsage =
    "usage: quill [--help] [--version] [FILE.KEYS]\n"
    "Leads you through your 1992 Canadian income-tax return (T1 GENERAL or\n"
    "T1 SPECIAL, Ontario resident) on a full-screen 80x25 colour terminal.\n"
    "The folder it is started in is drive C:, where returns are saved as\n"
    "NAME.TAX with their answers in NAME.KEYS; its folders A, B, D, E and F\n"
    "are the other drives. Printouts go to lp: the queue LPDEST or PRINTER\n"
    "names, else the default destination.\n"
    "\n"
    "With FILE.KEYS, a file of answers (an UNSAVED1.KEYS, a NAME.KEYS, any\n"
    "file quill-replay runs), QUILL gives its answers by itself after the\n"
    "introduction pages and hands you the return at the question after the\n"
    "last of them; a saved return's NAME.KEYS opens it at its\n"
    "end-of-calculation menu. Nothing is saved until you save it. A file that\n"
    "cannot be read, holds no answers or gives no return is said in one line,\n"
    "and a key goes on to the main menu.\n"
    "\n"
    "  -h, --help     print this help and end\n"
    "  -V, --version  print the version and the build, and end\n"
    "\n"
    "Exit status: 0 after Q at the main menu; 128 plus the signal number when\n"
    "stopped by Ctrl-C (130) or a signal; 1 after an unexpected error; 2 for a\n"
    "wrong option, more than one file, or no terminal to run on. See quill(1).\n";

// Reads the options, and the answers file to take up into `answers_file`;
// the exit status when they already settle the run (help, version, a wrong
// option), -1 when QUILL is to run.
int read_options(int argc, char** argv, std::optional<std::string>& answers_file) {
  static const option kOptions[] = {
      {"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'V'}, {nullptr, 0, nullptr, 0}};
  opterr = 0;  // a wrong option is named here, its control characters shown as "?"
  for (int option; (option = getopt_long(argc, argv, ":hV", kOptions, nullptr)) != -1;) {
    switch (option) {
      case 'h':
        std::fputs(kUsage, stdout);
        return quill::build::status_after_printing("quill");
      case 'V':
        quill::build::print_version(std::cout);
        return quill::build::status_after_printing("quill");
      default:
        std::fprintf(stderr, "%s\n", quill::wrong_option_line("quill", option, argv).c_str());
        std::fputs(kUsage, stderr);
        return 2;
    }
  }
  if (optind < argc) answers_file = argv[optind++];
  if (optind < argc) {
    std::fprintf(stderr, "quill: takes one answers file, not also %s\n", quill::visible_text(argv[optind]).c_str());
    std::fputs(kUsage, stderr);
    return 2;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> answers_file;
  if (const int status = read_options(argc, argv, answers_file); status >= 0) return status;
  // Read before the terminal is taken: what it holds, or why it could not
  // be read, which the program says after the introduction pages.
  std::optional<quill::GivenAnswers> given;
  if (answers_file) given = quill::ReadGivenAnswers(*answers_file);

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
    quill::LpPrinter printer(*terminal);
    quill::FolderDrives drives;  // C: is the folder QUILL was started in
    quill::Platform platform{*terminal, clock, shell, printer, drives};
    // The answers of a return on disk as they are given, in drive C:. A
    // signal or Ctrl-C leaves it as it stands; so does a crash.
    quill::AnswersJournal journal(".");
    const quill::ProgramOutcome outcome = quill::RunProgram(platform, &journal, given ? &*given : nullptr);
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
