// quill-replay [--screens] [--workings] [--clock WHEN] SCRIPT: run QUILL
// from its start-up on a key script, in the current folder (where a saved
// return is written) and on the default printer (where a P at the end menu
// prints it), and print the final screen; with --screens, the screen at
// every key read, with the tones and pauses; then a line for each return
// saved or printed, with its result. With --workings, instead of the final
// screen and those lines, one JSON object a line for each figure of the
// last return worked out, with how it was worked out. Saves are stamped with the time of day,
// or with WHEN for files that must come out the same every time. The
// status is 1 when a save or a printout the keys asked for was not done
// (it failed, or the keys ran out at an error screen), 2 for a wrong
// option or a script that cannot be read (a folder among them), 3 for
// answers that belong to another save of their data file than the one in
// the folder (nothing is replayed over it), 4 for keys that ran out in a
// return before it was saved or abandoned. What the command line, the
// script's path and the programs it runs bring into a message is shown
// with its control characters as "?".

#include <getopt.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "answers_notation/notation.h"
#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/folder_drives.h"
#include "platform/interrupted_saves.h"
#include "platform/lp_printer.h"
#include "platform/platform.h"
#include "platform/scripted_terminal.h"
#include "shell/answers_file.h"
#include "shell/build_id.h"
#include "shell/command_line.h"
#include "shell/program.h"
#include "shell/replay_report.h"
#include "text_mode/visible_text.h"
#include "workings/workings_json.h"
#include "year/year_parameters.h"

namespace {

constexpr const char* kUsage =
    "usage: quill-replay [--screens] [--workings] [--clock \"MM-DD-YYYY HH:MM:SS\"] SCRIPT\n"
    "Runs QUILL from its start-up on the keys of SCRIPT (one character a key, a\n"
    "line end is Enter, named keys such as <Esc> in angle brackets), such as the\n"
    "answers file NAME.KEYS saved beside a return. It works in the current\n"
    "folder, which is drive C:, saves and prints what the keys save and print,\n"
    "prints the final screen, then a line for each return it saved or printed.\n"
    "\n"
    "  --screens      print the screen at every key read, with the tones and pauses\n"
    "  --workings     print instead of the final screen one JSON object a line for\n"
    "                 each figure of the last return worked out: how it was worked out\n"
    "  --clock WHEN   stamp saved returns with WHEN, e.g. \"04-30-1993 12:00:00\",\n"
    "                 instead of the date and time of day\n"
    "  -h, --help     print this help and end\n"
    "  -V, --version  print the version and the build, and end\n"
    "\n"
    "Exit status: 0; 1 when a save or a printout the keys asked for was not done\n"
    "(it failed, or the keys ran out at a SYSTEM ERROR screen); 2 for a wrong\n"
    "option or a script that cannot be read, a folder among them; 3 for answers\n"
    "that belong to another save of their data file than the one here, which is\n"
    "left as it is; 4 when the keys ran out in a return before it was saved or\n"
    "abandoned (the question they stopped at is named): nothing of it was saved.\n"
    "See quill-replay(1).\n";

struct Options {
  std::string path;
  bool every_screen = false;
  bool workings = false;
  std::optional<quill::FixedClock> clock;  // the time of day when not given
};

// Reads the options into `options`; the exit status when they settle the
// run (help, version, a wrong option), -1 when the script is to run.
int read_options(int argc, char** argv, Options& options) {
  enum { kScreens = 256, kWorkings, kClock };
  static const option kOptions[] = {{"screens", no_argument, nullptr, kScreens},
                                    {"workings", no_argument, nullptr, kWorkings},
                                    {"clock", required_argument, nullptr, kClock},
                                    {"help", no_argument, nullptr, 'h'},
                                    {"version", no_argument, nullptr, 'V'},
                                    {nullptr, 0, nullptr, 0}};
  opterr = 0;  // a wrong option is named here, its control characters shown as "?"
  for (int option; (option = getopt_long(argc, argv, ":hV", kOptions, nullptr)) != -1;) {
    switch (option) {
      case kScreens:
        options.every_screen = true;
        break;
      case kWorkings:
        options.workings = true;
        break;
      case kClock:
        options.clock = quill::clock_at(optarg);
        if (!options.clock) {
          std::cerr << "quill-replay: --clock takes a date and time such as \"04-30-1993 12:00:00\", not \""
                    << quill::visible_text(optarg) << "\"\n";
          return 2;
        }
        break;
      case 'h':
        std::cout << kUsage;
        return quill::build::status_after_printing("quill-replay");
      case 'V':
        quill::build::print_version(std::cout);
        return quill::build::status_after_printing("quill-replay");
      default:
        std::cerr << quill::wrong_option_line("quill-replay", option, argv) << "\n" << kUsage;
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
// the save it belongs to, read a character at a time no further than such
// a header reaches: at most 40 lines of at most 1 KiB, each beginning
// "<#". Returns all that was read, which may end in the start of the first
// line that is no part of it; `header` is set to the whole lines before.
std::string read_header(std::istream& in, std::string& header) {
  constexpr int kLines = 40;
  constexpr std::size_t kLongestLine = 1024;
  constexpr std::string_view kComment = "<#";
  std::string read;
  std::size_t line_start = 0;
  for (int lines = 0; lines < kLines;) {
    const int ch = in.get();
    if (ch == std::char_traits<char>::eof()) break;
    read.push_back(static_cast<char>(ch));
    const std::string_view line = std::string_view(read).substr(line_start);
    if (line.size() <= kComment.size() && !kComment.starts_with(line)) break;
    if (ch == '\n') {
      ++lines;
      line_start = read.size();
    } else if (line.size() > kLongestLine) {
      break;
    }
  }
  header = read.substr(0, line_start);
  return read;
}

// What a script is, as found by its path: a folder cannot be one.
enum class ScriptKind { file, stream, folder };
ScriptKind kind_of(const std::string& path) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) != 0) return ScriptKind::stream;  // opened all the same: it says why not
  if (S_ISDIR(facts.st_mode)) return ScriptKind::folder;
  return S_ISREG(facts.st_mode) ? ScriptKind::file : ScriptKind::stream;
}

// The answers' stamp against the data file here: the notice and status 3
// when they belong to another save of it, else -1.
int check_stamp(const std::string& header, const std::string& path) {
  quill::FolderDrives here;
  const std::string notice = quill::another_save_notice(header, here);
  if (notice.empty()) return -1;
  std::cerr << "quill-replay: " << quill::visible_text(path) << ": " << notice
            << " Nothing was replayed; to replay them over it, delete their line \"<# Saved ...>\".\n";
  return 3;
}

// A script opened for the run: its header of comment lines (where an
// answers file states the save it belongs to) and, for a pipe, what was
// read of it for that, which the run reads first.
struct Script {
  std::ifstream file;
  std::string header;
  std::string already_read;
};

// Opens the script at `path` into `script`: the exit status when it
// cannot be run (a folder, a file that cannot be opened, a key it cannot
// read), -1 when it can.
int open_script(const std::string& path, Script& script) {
  const std::string shown_path = quill::visible_text(path);
  const ScriptKind kind = kind_of(path);
  if (kind == ScriptKind::folder) {
    std::cerr << "quill-replay: " << shown_path << " is a folder, not a script\n";
    return 2;
  }
  // Answers whose save was killed half-way are read once that save has
  // been finished or undone, so that they and their data file are of one
  // save.
  {
    const std::filesystem::path file(path);
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    quill::finish_interrupted_save_before_reading(folder, file.filename().string(), std::chrono::seconds(3));
  }
  std::ifstream& file = script.file;
  file.open(path, std::ios::binary);
  if (!file) {
    std::cerr << "quill-replay: cannot read " << shown_path << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  // A script in a file is read through once first, so that one that
  // cannot be read does nothing at all; a pipe is read once, and stops at
  // a key it cannot read. Either is checked against its stamp first: what
  // a pipe gave for that is handed back to the run.
  if (kind == ScriptKind::file) {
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
    read_header(file, script.header);
    file.clear();
    file.seekg(0);
  } else {
    script.already_read = read_header(file, script.header);
  }
  return -1;
}

// A termination signal taken while the printer's `lp` ran ended `lp`
// first; now it ends the replay as it would have. The status, should the
// replay outlive it; 0 when no signal was taken.
int end_by_the_signal_taken(const quill::ScriptedTerminal& terminal) {
  const int signal_number = terminal.stopped_by();
  if (signal_number == 0) return 0;
  std::cout.flush();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
  return 128 + signal_number;
}

// The final screen (unless every screen was printed) and a line for each
// return saved or printed; with --workings, a JSON line for each figure
// of the last return worked out instead.
void print_what_it_did(const Options& options, const quill::ProgramOutcome& outcome,
                       const quill::ReplayReport& report) {
  if (options.workings) {
    for (const std::string& line : quill::workings_json_lines(outcome.worked_out, quill::LoadYearParameters()))
      std::cout << line << "\n";
    return;
  }
  if (!options.every_screen) print_screen(outcome.final_screen);
  for (const std::string& line : report.lines()) std::cout << line << "\n";
}

// The run's status from what it did, with a line on standard error for
// each thing it did not do.
int status_of_run(const quill::ProgramOutcome& outcome, const quill::ReplayReport& report) {
  // A save or a printout that the keys asked for and that did not happen
  // is a failure of the run, so that a calling script sees it: one that
  // failed (a lock another save holds, a full disk, lp refusing the job),
  // or one whose error screen the keys ran out at.
  const std::vector<std::string> not_done = report.not_done();
  for (const std::string& line : not_done) std::cerr << "quill-replay: " << line << "\n";
  if (!not_done.empty()) return 1;
  if (outcome.ended_at_fault) {
    std::cerr << "quill-replay: the keys ran out at a SYSTEM ERROR screen; what it reports was not done\n";
    return 1;
  }
  // Answers that stop before their return is saved or abandoned (an
  // UNSAVED1.KEYS not finished yet, a file cut short) leave it unsaved: a
  // status of its own, and the question to go on from.
  if (outcome.unsaved_return_at) {
    const std::string& question = *outcome.unsaved_return_at;
    std::cerr << "quill-replay: the keys ran out"
              << (question.empty() ? std::string() : " at \"" + quill::visible_text(question) + "\"")
              << " before the return was saved; nothing of it was saved\n";
    return 4;
  }
  return 0;
}

// QUILL run on the script's keys, read as they are needed, with each
// screen printed as it is shown, so that nothing grows with the script.
// A return the script saves is written here, in the current folder, and
// printed, as QUILL itself would save and print it: a file of answers that
// chose P prints the corrected return again. Returns the run's status.
int replay(Options& options, Script& script) {
  quill::KeyScriptReader keys(script.file, std::move(script.already_read));
  ScreenPrinter screens;
  quill::ScriptedTerminal terminal([&keys] { return keys.next(); }, options.every_screen ? &screens : nullptr);
  quill::FolderDrives drives;
  quill::LpPrinter printer(terminal);
  quill::ReplayReport report(drives, printer);
  quill::SystemClock time_of_day;
  quill::Clock& clock = options.clock ? static_cast<quill::Clock&>(*options.clock) : time_of_day;
  quill::NoShell shell;
  quill::Platform platform{terminal, clock, shell, report.printer(), report.drives()};
  const quill::ProgramOutcome outcome = quill::RunProgram(platform);

  if (const int status = end_by_the_signal_taken(terminal); status != 0) return status;
  if (!terminal.script_error().empty()) {
    std::cerr << "quill-replay: " << terminal.script_error() << "\n";
    return 2;
  }
  print_what_it_did(options, outcome, report);
  return status_of_run(outcome, report);
}

}  // namespace

// The phases of a replay: the options, the script, its stamp against the
// data file here, the run.
int main(int argc, char** argv) {
  Options options;
  if (const int status = read_options(argc, argv, options); status >= 0) return status;
  Script script;
  if (const int status = open_script(options.path, script); status >= 0) return status;
  // Answers that belong to another save of their data file than the one
  // here would be saved over it: say so, and leave it.
  if (const int status = check_stamp(script.header, options.path); status >= 0) return status;
  return replay(options, script);
}
