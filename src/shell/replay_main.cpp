// quill-replay SCRIPT [--screens]: run QUILL from its start-up on a key
// script, in the current folder (where a saved return is written) and on
// the default printer (where a P at the end menu prints it), and print the
// final screen; with --screens, the screen at every key read, with the
// tones and pauses. The status is 1 when the keys ran out at an error
// screen (a save or a printout that failed), 2 for a script that cannot be
// read.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/folder_drives.h"
#include "platform/lp_printer.h"
#include "shell/scripted_run.h"

namespace {

constexpr const char* kUsage =
    "usage: quill-replay SCRIPT [--screens]\n"
    "Runs QUILL on the keys of SCRIPT (one character a key, a line end is Enter,\n"
    "named keys such as <Esc> in angle brackets; see the README) and prints the\n"
    "final screen, or with --screens the screen at every key read.\n";

void print_screen(const quill::Screen& screen) {
  std::cout << screen.text();
  std::cout << "cursor: row " << screen.row() << ", column " << screen.column() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string path;
  bool every_screen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--screens") {
      every_screen = true;
    } else if (arg == "-h" || arg == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (path.empty()) {
      path = arg;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  if (path.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "quill-replay: cannot read " << path << "\n";
    return 2;
  }
  std::ostringstream script;
  script << file.rdbuf();

  std::unique_ptr<quill::ScriptedRun> run;
  try {
    // A return saved by the script is written here, in the current folder,
    // and printed, as QUILL itself would save and print it: a file of
    // answers that chose P prints the corrected return again.
    quill::FolderDrives drives;
    quill::LpPrinter printer;
    run = quill::RunScript(script.str(), every_screen, &drives, &printer);
  } catch (const quill::KeyScriptError& error) {
    std::cerr << "quill-replay: " << error.what() << "\n";
    return 2;
  }

  const quill::ScriptedTerminal& terminal = run->terminal;
  if (every_screen) {
    std::size_t tone = 0, pause = 0;
    const auto& snapshots = terminal.snapshots();
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
      for (; tone < terminal.tones().size() && terminal.tones()[tone].at_snapshot <= i; ++tone)
        std::cout << "[tone " << terminal.tones()[tone].hertz << " Hz for " << terminal.tones()[tone].ticks
                  << " ticks]\n";
      for (; pause < terminal.pauses().size() && terminal.pauses()[pause].at_snapshot <= i; ++pause)
        std::cout << "[pause " << terminal.pauses()[pause].seconds << " s]\n";
      std::cout << "=== screen " << i + 1 << ", answered by "
                << (snapshots[i].answer.empty() ? "(end of script)" : snapshots[i].answer) << " ===\n";
      print_screen(snapshots[i].screen);
    }
  } else {
    print_screen(run->outcome.final_screen);
  }
  // A file of answers holds no keys for an error screen, so a save or a
  // printout that failed leaves the run waiting there when the keys run
  // out. Say so in the status, so that a calling script sees the failure.
  const quill::Screen& last = run->outcome.final_screen;
  for (int row = 1; row <= quill::Screen::kRows; ++row) {
    if (last.row_text(row).find("SYSTEM ERROR") != std::string::npos) {
      std::cerr << "quill-replay: the keys ran out at a SYSTEM ERROR screen; what it reports was not done\n";
      return 1;
    }
  }
  return 0;
}
