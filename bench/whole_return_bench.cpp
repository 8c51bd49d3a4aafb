// Whole returns on the scripted terminal, from start-up to the saved data
// file and the text printout in a temporary folder, beside the cost of
// starting and ending a trivial process on the same machine; and the peak
// memory of the replay tool on the fullest return of each form; and a
// correction of the fullest T1 GENERAL at its end-of-calculation menu.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "answers_notation/notation.h"
#include "platform/folder_drives.h"
#include "platform/scripted_terminal.h"
#include "scripted_run.h"

extern char** environ;

namespace {

std::string read_example(const char* name) {
  std::ifstream file(std::string(QUILL_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// A fresh folder for the data file and the printout, removed at the end.
struct TemporaryFolder {
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quill-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~TemporaryFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// `on_disk`: the files go to a temporary folder, each made durable (written,
// synced, renamed over, the folder synced) as QUILL saves them; otherwise
// they stay in memory, which leaves the program's own work.
// The example's answers, ending with T and a name at the end-of-calculation
// menu so that the printout is written too (an example that ends with M
// has that M replaced).
std::string with_text_printout(std::string script) {
  const std::size_t last = script.find_last_not_of("\r\n");
  if (last != std::string::npos && (script[last] == 'm' || script[last] == 'M'))
    script = script.substr(0, last) + "t\nBENCH\n";
  return script;
}

void whole_return(benchmark::State& state, const char* example, bool on_disk = true) {
  const std::string script = with_text_printout(read_example(example));
  if (script.empty()) {
    state.SkipWithError("example file missing");
    return;
  }
  const auto keys = quill::parse_key_script(script).size();
  TemporaryFolder folder;
  for (auto _ : state) {
    quill::FolderDrives drives(folder.path.string());
    auto run = quill::RunScript(script, /*keep_snapshots=*/false, on_disk ? &drives : nullptr);
    benchmark::DoNotOptimize(run->outcome.final_screen);
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["time_per_key"] = benchmark::Counter(
      static_cast<double>(state.iterations() * static_cast<std::int64_t>(keys)),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WholeGeneralReturn(benchmark::State& state) { whole_return(state, "general_full.keys"); }
BENCHMARK(BM_WholeGeneralReturn)->Unit(benchmark::kMicrosecond);

void BM_WholeGeneralReturnInMemory(benchmark::State& state) {
  whole_return(state, "general_full.keys", /*on_disk=*/false);
}
BENCHMARK(BM_WholeGeneralReturnInMemory)->Unit(benchmark::kMicrosecond);

void BM_WholeSpecialReturn(benchmark::State& state) { whole_return(state, "special_full.keys"); }
BENCHMARK(BM_WholeSpecialReturn)->Unit(benchmark::kMicrosecond);

void BM_WholeSpecialReturnInMemory(benchmark::State& state) {
  whole_return(state, "special_full.keys", /*on_disk=*/false);
}
BENCHMARK(BM_WholeSpecialReturnInMemory)->Unit(benchmark::kMicrosecond);

// A correction at the end-of-calculation menu of the fullest T1 GENERAL,
// in the same run as the whole return, in memory: from the Enter that
// chooses the answer in the list to the screen handed over at its
// question, and from the Enter of the new answer to the end menu again,
// the return run to its end on the kept answers.

using Clock = std::chrono::steady_clock;

// The scripted terminal with the moment each key left it and each read
// began, so that the time the program took between two keys is known.
class TimedTerminal final : public quill::Terminal {
 public:
  explicit TimedTerminal(std::vector<quill::ScriptStep> steps) : keys_(std::move(steps), false) {}

  void present(const quill::Screen& screen) override { keys_.present(screen); }
  quill::InputEvent read_key() override {
    began_.push_back(Clock::now());
    const quill::InputEvent event = keys_.read_key();
    given_.push_back(Clock::now());
    return event;
  }
  void tone(int hertz, int ticks) override { keys_.tone(hertz, ticks); }
  void pause(int seconds) override { keys_.pause(seconds); }
  void suspend(const quill::Screen& screen) override { keys_.suspend(screen); }
  void resume() override { keys_.resume(); }
  quill::TerminalSize size() const override { return keys_.size(); }
  bool interrupted() const override { return false; }
  Waited wait_for_child(std::span<pollfd> watched, int milliseconds) override {
    return keys_.wait_for_child(watched, milliseconds);
  }

  // From the key of read `n` (0 the first) to the read after it.
  double seconds_after(std::size_t n) const {
    return std::chrono::duration<double>(began_.at(n + 1) - given_.at(n)).count();
  }

 private:
  quill::ScriptedTerminal keys_;
  std::vector<Clock::time_point> began_, given_;
};

// general_full.keys up to the end-of-calculation menu (its M left off),
// F2, `choose` to an answer and Enter; then a new line 101 typed there,
// Enter at each later question that depends on it (Schedule 8's
// employment earnings and contributions, the key under the schedule,
// lines 308 and 312), and the run on to what the correction changed, shown
// before the end menu. The time is that of the program after the Enter in
// the list (`after_last_stop` false) or after the Enter at line 312, the
// last of those stops.
void correction_at_end_menu(benchmark::State& state, const char* choose, bool after_last_stop) {
  std::string script = read_example("general_full.keys");
  const std::size_t last = script.find_last_not_of("\r\n");
  if (last == std::string::npos || (script[last] != 'm' && script[last] != 'M')) {
    state.SkipWithError("general_full.keys does not end with M");
    return;
  }
  script.resize(last);
  script += std::string("<F2>") + choose;
  const std::size_t enter_in_list = quill::parse_key_script(script).size();
  script += "<Enter><S-Esc>60000\n" "\n\n" "x" "\n\n";
  const std::size_t last_stop = quill::parse_key_script(script).size() - 1;
  const auto steps = quill::parse_key_script(script);
  for (auto _ : state) {
    TimedTerminal terminal(steps);
    quill::FixedClock clock;
    quill::NoShell shell;
    quill::MemoryPrinter printer;
    quill::MemoryDrives drives;
    quill::Platform platform{terminal, clock, shell, printer, drives};
    const quill::ProgramOutcome outcome = quill::RunProgram(platform);
    benchmark::DoNotOptimize(outcome.final_screen);
    state.SetIterationTime(terminal.seconds_after(after_last_stop ? last_stop : enter_in_list));
  }
}

// The first answer of the return (line 101): handed over after the main
// menu's key; then the whole return run again on the kept answers.
void BM_CorrectFirstAnswerEnterToHandOver(benchmark::State& state) {
  correction_at_end_menu(state, "<Home>", false);
}
BENCHMARK(BM_CorrectFirstAnswerEnterToHandOver)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CorrectFirstAnswerLastStopToEndMenu(benchmark::State& state) {
  correction_at_end_menu(state, "<Home>", true);
}
BENCHMARK(BM_CorrectFirstAnswerLastStopToEndMenu)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The last answer: the whole return run again before the hand-over.
void BM_CorrectLastAnswerEnterToHandOver(benchmark::State& state) {
  correction_at_end_menu(state, "<End>", false);
}
BENCHMARK(BM_CorrectLastAnswerEnterToHandOver)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Runs `argv` to its end with its output thrown away. Returns the largest
// resident size the process reached, in KiB, or -1 when it could not be
// started or failed.
long run_process(char* const argv[]) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

// What any program costs before it does anything: start and end /bin/true.
void BM_TrivialProcess(benchmark::State& state) {
  char path[] = "/bin/true";
  char* const argv[] = {path, nullptr};
  for (auto _ : state)
    if (run_process(argv) < 0) state.SkipWithError("cannot run /bin/true");
}
BENCHMARK(BM_TrivialProcess)->Unit(benchmark::kMicrosecond);

// The replay tool on the fullest return of each form, as a process of its
// own, with the largest resident size a child of this process reached.
void replay_process(benchmark::State& state, const char* example) {
  TemporaryFolder folder;
  std::string tool = QUILL_REPLAY_PATH;
  std::string script = std::string(QUILL_EXAMPLES_DIR) + "/" + example;
  char* const argv[] = {tool.data(), script.data(), nullptr};
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(folder.path);
  long peak = 0;
  for (auto _ : state) {
    const long rss = run_process(argv);
    if (rss < 0) state.SkipWithError("quill-replay failed");
    peak = std::max(peak, rss);
  }
  std::filesystem::current_path(here);
  state.counters["peak_rss_kib"] = static_cast<double>(peak);
}
void BM_ReplayGeneralProcess(benchmark::State& state) { replay_process(state, "general_full.keys"); }
BENCHMARK(BM_ReplayGeneralProcess)->Unit(benchmark::kMicrosecond);

void BM_ReplaySpecialProcess(benchmark::State& state) { replay_process(state, "special_full.keys"); }
BENCHMARK(BM_ReplaySpecialProcess)->Unit(benchmark::kMicrosecond);

}  // namespace
