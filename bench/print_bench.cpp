// How long the whole T1 GENERAL printout takes, written into memory: the
// return of the golden answers with every optional page and the standard
// Ontario credits (15 pages), typed once and read back from its data file.

#include <benchmark/benchmark.h>

#include "golden.h"
#include "harness.h"
#include "print/general_print.h"
#include "printout.h"
#include "storage/data_file_reader.h"

namespace {

void BM_GeneralPrint(benchmark::State& state) {
  auto typed = quill::RunScript(quill::testing::golden("general_full.keys"), /*keep_snapshots=*/false);
  quill::testing::StepHarness h("");
  quill::read_data_file(typed->drives.files('C')->at("FULL.TAX"), "VERSION 92.2", h.ret());
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string printed = quill::testing::printout_of(h.session(), quill::GeneralPrint);
    bytes = printed.size();
    benchmark::DoNotOptimize(printed.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GeneralPrint)->Unit(benchmark::kMicrosecond);

}  // namespace
