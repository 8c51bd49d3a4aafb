// Whole returns on the scripted terminal, from start-up to the saved data
// file and the text printout in a temporary folder, beside the cost of
// starting and ending a trivial process on the same machine; and the peak
// memory of the replay tool on the fullest return.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/folder_drives.h"
#include "platform/key_script.h"
#include "shell/scripted_run.h"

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
void whole_return(benchmark::State& state, const char* example, bool on_disk = true) {
  const std::string script = read_example(example);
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

void BM_WholeGeneralReturn(benchmark::State& state) { whole_return(state, "general_return.keys"); }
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

// Runs `argv` to its end with its output thrown away; false when it could
// not be started or failed.
bool run_process(char* const argv[]) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What any program costs before it does anything: start and end /bin/true.
void BM_TrivialProcess(benchmark::State& state) {
  char path[] = "/bin/true";
  char* const argv[] = {path, nullptr};
  for (auto _ : state)
    if (!run_process(argv)) state.SkipWithError("cannot run /bin/true");
}
BENCHMARK(BM_TrivialProcess)->Unit(benchmark::kMicrosecond);

// The replay tool on the fullest Special return, as its own process, with
// the largest resident size a child of this process reached.
void BM_ReplayProcess(benchmark::State& state) {
  TemporaryFolder folder;
  std::string tool = QUILL_REPLAY_PATH;
  std::string script = std::string(QUILL_EXAMPLES_DIR) + "/special_full.keys";
  char* const argv[] = {tool.data(), script.data(), nullptr};
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(folder.path);
  for (auto _ : state) {
    if (!run_process(argv)) state.SkipWithError("quill-replay failed");
  }
  std::filesystem::current_path(here);
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}
BENCHMARK(BM_ReplayProcess)->Unit(benchmark::kMicrosecond);

}  // namespace
