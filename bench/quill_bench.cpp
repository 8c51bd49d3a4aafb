// How fast the program's own work is: formatting and reading amounts, and a
// whole scripted page 1 of the T1 GENERAL through the scripted terminal.

#include <benchmark/benchmark.h>

#include <array>

#include "answers_notation/notation.h"
#include "scripted_run.h"
#include "text_format/amount_mask.h"
#include "text_format/typed_entry.h"

namespace {

constexpr quill::AmountMask kAmount = quill::AmountMask::parse("$$###,###.##");

void BM_FormatAmount(benchmark::State& state) {
  constexpr std::array kValues{0.0, 1234.5, -1234.5, 999999.996, 0.125, 2.675, 1107.5999755859375, 35210.37};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quill::format_amount(kAmount, kValues[i++ % kValues.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatAmount);

void BM_ParseAmount(benchmark::State& state) {
  constexpr std::array<std::string_view, 6> kLines{"1500", "  35210.37", "1,234", "12.50abc", "-5000", "1e3"};
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quill::parse_amount(kLines[i++ % kLines.size()]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseAmount);

// Intro, G, every line of page 1 with the income of a salaried filer with
// some rental and self-employment income, Schedule 8, then Q.
constexpr std::string_view kPage1Script =
    "abc"
    "g"
    "35210.37\n0\n1200\n0\n0\n0\n0\n0\n0\n"  // 101 102 104 113 114 152 115 118 119
    "n"                                       // Schedule 5
    "-1500\n"                                 // 126
    "n"                                       // Schedule 3
    "0\n0\n250\n4000\n0\n0\n0\n0\n0\n0\n0\n"  // 128 .. 146
    "x"                                       // after line 150
    "x"                                       // the Schedule 8 notice
    "30000\n1100\n"                           // Schedule 8
    "x"
    "q";

void BM_Page1Run(benchmark::State& state) {
  const auto keys = quill::parse_key_script(kPage1Script).size();
  for (auto _ : state) {
    auto run = quill::RunScript(kPage1Script, /*keep_snapshots=*/false);
    benchmark::DoNotOptimize(run->outcome.final_screen);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys));
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["time_per_key"] = benchmark::Counter(
      static_cast<double>(state.iterations() * static_cast<std::int64_t>(keys)),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Page1Run)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
