// How fast a return becomes its data file and comes back from it.

#include <benchmark/benchmark.h>

#include "storage/data_file_reader.h"
#include "storage/data_file_writer.h"

namespace {

constexpr std::string_view kVersion = "VERSION 92.2";

// A return with a figure in every line of pages 1 to 4 and three children.
quill::TaxReturn filled_return() {
  quill::TaxReturn r;
  r.saved_date = "04-30-1993";
  r.saved_time = "12:00:00";
  r.data_file_name = "C:HUSBAND.TAX";
  r.return_form = "GENERAL";
  r.line101 = 45210.37;
  r.line150 = 46410.37;
  r.line236 = 1097.5200115442276;
  r.line312 = 1107.6f;
  r.line448 = 92.4;
  r.children_count = 3;
  r.children = {{"ANNE", 1234.56f, 0}, {"BOB", 0, 1500}, {"CLAIRE", 300, 1200}};
  return r;
}

void BM_WriteDataFile(benchmark::State& state) {
  const quill::TaxReturn r = filled_return();
  for (auto _ : state) benchmark::DoNotOptimize(quill::write_data_file(r, kVersion));
}
BENCHMARK(BM_WriteDataFile);

void BM_ReadDataFile(benchmark::State& state) {
  const std::string bytes = quill::write_data_file(filled_return(), kVersion);
  for (auto _ : state) {
    quill::TaxReturn r;
    benchmark::DoNotOptimize(quill::read_data_file(bytes, kVersion, r));
  }
}
BENCHMARK(BM_ReadDataFile);

}  // namespace
