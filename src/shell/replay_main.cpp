// quill-replay [--screens] [--clock WHEN] SCRIPT: run QUILL from its
// start-up on a key script, in the current folder (where a saved return is
// written) and on the default printer (where a P at the end menu prints
// it), and print the final screen; with --screens, the screen at every key
// read, with the tones and pauses; then a line for each return saved or
// printed, with its result. Saves are stamped with the time of day,
// or with WHEN for files that must come out the same every time. The
// status is 1 when the keys ran out at an error screen (a save or a
// printout that failed), 2 for a wrong option or a script that cannot be
// read, 3 for answers that belong to another save of their data file than
// the one in the folder (nothing is replayed over it).

#include <getopt.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/folder_drives.h"
#include "platform/interrupted_saves.h"
#include "platform/lp_printer.h"
#include "shell/build_id.h"
#include "shell/replay_report.h"
#include "platform/command_shell.h"
#include "platform/key_script.h"
#include "platform/platform.h"
#include "platform/scripted_terminal.h"
#include "shell/program.h"
#include "storage/answers_file.h"

namespace {

constexpr const char* kUsage =
    "usage: quill-replay [--screens] [--clock \"MM-DD-YYYY HH:MM:SS\"] SCRIPT\n"
    "Runs QUILL from its start-up on the keys of SCRIPT (one character a key, a\n"
    "line end is Enter, named keys such as <Esc> in angle brackets), such as the\n"
    "answers file NAME.KEYS saved beside a return. It works in the current\n"
    "folder, which is drive C:, saves and prints what the keys save and print,\n"
    "prints the final screen, then a line for each return it saved or printed.\n"
    "\n"
    "  --screens      print the screen at every key read, with the tones and pauses\n"
    "  --clock WHEN   stamp saved returns with WHEN, e.g. \"04-30-1993 12:00:00\",\n"
    "                 instead of the date and time of day\n"
    "  -h, --help     print this help and end\n"
    "  -V, --version  print the version and the build, and end\n"
    "\n"
    "Exit status: 0; 1 when the keys ran out at a SYSTEM ERROR screen (a save or\n"
    "a printout that failed); 2 for a wrong option or a script that cannot be\n"
    "read; 3 for answers that belong to another save of their data file than\n"
    "the one here, which is left as it is. See quill-replay(1).\n";

struct Options {
  std::string path;
  bool every_screen = false;
  std::optional<quill::FixedClock> clock;  // the time of day when not given
};

// Reads the options into `options`; the exit status when they settle the
// run (help, version, a wrong option), -1 when the script is to run.
int read_options(int argc, char** argv, Options& options) {
  enum { kScreens = 256, kClock };
  static const option kOptions[] = {{"screens", no_argument, nullptr, kScreens},
                                    {"clock", required_argument, nullptr, kClock},
                                    {"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, 'V'},
                                    {nullptr, 0, nullptr, 0}};
  for (int option; (option = getopt_long(argc, argv, "hV", kOptions, nullptr)) != -1;) {
    switch (option) {
      case kScreens:
        options.every_screen = true;
        break;
      case kClock:
        options.clock = quill::clock_at(optarg);
        if (!options.clock) {
          std::cerr << "quill-replay: --clock takes a date and time such as \"04-30-1993 12:00:00\", not \""
                    << optarg << "\"\n";
          return 2;
        }
        break;
      case 'h':
        std::cout << kUsage;
        return quill::build::status_after_printing("quill-replay");
      case 'V':
        quill::build::print_version(std::cout);
        return quill::build::status_after_printing("quill-replay");
      default:  // getopt_long has named the option
        std::cerr << kUsage;
        return 2;
    }
  }
  if (argc - optind != 1) {
    std::cerr << kUsage;
    return 2;
  }
  options.path = argv[optind];
  return -1;
}

void print_screen(const quill::Screen& screen) {
  std::cout << screen.text();
  std::cout << "cursor: row " << screen.row() << ", column " << screen.column() << "\n";
}

// With --screens: each screen printed as a key read finds it, with the
// tones and pauses before it.
class ScreenPrinter final : public quill::ScriptedTerminal::Watcher {
 public:
  void key_read(const quill::Screen& screen, std::string_view answer) override {
    std::cout << "=== screen " << ++shown_ << ", answered by " << (answer.empty() ? "(end of script)" : answer)
              << " ===\n";
    print_screen(screen);
  }
  void tone(int hertz, int ticks) override { std::cout << "[tone " << hertz << " Hz for " << ticks << " ticks]\n"; }
  void pause(int seconds) override { std::cout << "[pause " << seconds << " s]\n"; }

 private:
  std::size_t shown_ = 0;
};

// The comment lines a script begins with, where an answers file states
// the save it belongs to.
std::string header_of(std::istream& in) {
  std::string header, line;
  for (int lines = 0; lines < 40 && std::getline(in, line) && line.starts_with("<#"); ++lines) header += line + "\n";
  return header;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const int status = read_options(argc, argv, options); status >= 0) return status;
  const std::string& path = options.path;
  const bool every_screen = options.every_screen;
  // Answers whose save was killed half-way are read once that save has
  // been finished or undone, so that they and their data file are of one
  // save.
  {
    const std::filesystem::path script(path);
    const std::string folder = script.has_parent_path() ? script.parent_path().string() : ".";
    quill::finish_interrupted_save_before_reading(folder, script.filename().string(), std::chrono::seconds(3));
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "quill-replay: cannot read " << path << "\n";
    return 2;
  }
  // A script in a file is read through once first, so that one that
  // cannot be read does nothing at all; a pipe is read once, and stops at
  // a key it cannot read.
  std::error_code no_error;
  if (std::filesystem::is_regular_file(path, no_error)) {
    try {
      quill::KeyScriptReader check(file);
      while (check.next()) {
      }
    } catch (const quill::KeyScriptError& error) {
      std::cerr << "quill-replay: " << error.what() << "\n";
      return 2;
    }
    file.clear();
    file.seekg(0);
    // Answers that belong to another save of their data file than the one
    // here would be saved over it: say so, and leave it.
    quill::FolderDrives here;
    if (const std::string notice = quill::another_save_notice(header_of(file), here); !notice.empty()) {
      std::cerr << "quill-replay: " << path << ": " << notice
                << " Nothing was replayed; to replay them over it, delete their line \"<# Saved ...>\".\n";
      return 3;
    }
    file.clear();
    file.seekg(0);
  }

  // The keys are read as they are needed and each screen is printed as it
  // is shown, so that nothing grows with the script.
  quill::KeyScriptReader keys(file);
  ScreenPrinter screens;
  quill::ScriptedTerminal terminal([&keys] { return keys.next(); }, every_screen ? &screens : nullptr);
  // A return saved by the script is written here, in the current folder,
  // and printed, as QUILL itself would save and print it: a file of answers
  // that chose P prints the corrected return again.
  quill::FolderDrives drives;
  quill::LpPrinter printer(terminal);
  quill::ReplayReport report(drives, printer);
  quill::SystemClock time_of_day;
  quill::Clock& clock = options.clock ? static_cast<quill::Clock&>(*options.clock) : time_of_day;
  quill::FakeShell shell;
  quill::Platform platform{terminal, clock, shell, report.printer(), report.drives()};
  const quill::ProgramOutcome outcome = quill::RunProgram(platform);

  // A termination signal taken while the printer's `lp` ran ended `lp`
  // first; now it ends the replay as it would have.
  if (const int signal_number = terminal.stopped_by(); signal_number != 0) {
    std::cout.flush();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
    return 128 + signal_number;
  }
  if (!terminal.script_error().empty()) {
    std::cerr << "quill-replay: " << terminal.script_error() << "\n";
    return 2;
  }
  if (!every_screen) print_screen(outcome.final_screen);
  for (const std::string& line : report.lines()) std::cout << line << "\n";
  // A file of answers holds no keys for an error screen, so a save or a
  // printout that failed leaves the run waiting there when the keys run
  // out. Say so in the status, so that a calling script sees the failure.
  const quill::Screen& last = outcome.final_screen;
  for (int row = 1; row <= quill::Screen::kRows; ++row) {
    if (last.row_text(row).find("SYSTEM ERROR") != std::string::npos) {
      std::cerr << "quill-replay: the keys ran out at a SYSTEM ERROR screen; what it reports was not done\n";
      return 1;
    }
  }
  return 0;
}
