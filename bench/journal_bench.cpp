// What the journal costs an answer: the fullest T1 GENERAL in memory with
// and without its journal in a temporary folder (the scripted terminal
// syncs it before every key, as after a pause), and one answer added to a
// journal, its write and its fdatasync, alone.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "answers_notation/notation.h"
#include "console/answers_journal.h"
#include "platform/clock.h"
#include "platform/command_shell.h"
#include "platform/memory_drives.h"
#include "platform/memory_printer.h"
#include "platform/scripted_terminal.h"
#include "shell/program.h"
#include "shell/read_back_answers.h"

namespace {

struct JournalFolder {
  JournalFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quill-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~JournalFolder() { std::filesystem::remove_all(path); }
  std::string path;
};

std::string general_full() {
  std::ifstream file(std::string(QUILL_EXAMPLES_DIR) + "/general_full.keys", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The return typed up to its end-of-calculation menu (the save, which
// removes the journal, left out), with or without a journal.
void typed_return(benchmark::State& state, bool journal) {
  std::string script = general_full();
  script = script.substr(0, script.find_last_not_of("\r\n"));  // the menu's last choice
  const std::vector<quill::ScriptStep> steps = quill::parse_key_script(script);
  const std::size_t answers = quill::RunAnswersInMemory(steps).answers.answers().size();
  JournalFolder folder;
  for (auto _ : state) {
    quill::ScriptedTerminal terminal(steps, false);
    quill::FixedClock clock;
    quill::NoShell shell;
    quill::MemoryPrinter printer;
    quill::MemoryDrives drives;
    quill::Platform platform{terminal, clock, shell, printer, drives};
    quill::AnswersJournal kept(folder.path);
    benchmark::DoNotOptimize(quill::RunProgram(platform, journal ? &kept : nullptr));
    state.PauseTiming();
    std::filesystem::remove_all(folder.path);  // the journal left, as by a closed window
    std::filesystem::create_directory(folder.path);
    state.ResumeTiming();
  }
  state.counters["answers"] = static_cast<double>(answers);
  state.counters["time_per_answer"] =
      benchmark::Counter(static_cast<double>(state.iterations() * static_cast<std::int64_t>(answers)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TypedReturnWithoutJournal(benchmark::State& state) { typed_return(state, false); }
BENCHMARK(BM_TypedReturnWithoutJournal)->Unit(benchmark::kMicrosecond);

void BM_TypedReturnWithJournal(benchmark::State& state) { typed_return(state, true); }
BENCHMARK(BM_TypedReturnWithJournal)->Unit(benchmark::kMicrosecond);

// One typed answer more kept: added at the end of the file and synced.
void BM_JournalKeepsOneAnswer(benchmark::State& state) {
  JournalFolder folder;
  quill::AnswersJournal journal(folder.path);
  quill::AnswerRecorder answers;
  answers.begin_pass();
  answers.record_line("G", false, "main menu");
  answers.begin_return();
  for (auto _ : state) {
    answers.record_line("35210.37", true, "from Box 14 on all T4 slips     (line 101)");
    journal.keep(answers, answers.take_changes());
    journal.sync();
  }
}
BENCHMARK(BM_JournalKeepsOneAnswer)->Unit(benchmark::kMicrosecond);

}  // namespace
