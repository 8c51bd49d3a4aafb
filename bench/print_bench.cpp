// How long the whole T1 GENERAL printout takes, written into memory: every
// optional page, three children, the standard Ontario credits (15 pages).

#include <benchmark/benchmark.h>

#include "harness.h"
#include "print/general_print.h"
#include "printout.h"

namespace {

void fill_full_return(quill::TaxReturn& r) {
  r.return_form = "GENERAL";
  r.data_file_name = "C:HUSBAND.TAX";
  r.saved_date = "04-30-1993";
  r.saved_time = "12:00:00";
  for (float quill::CompletionFlags::*flag :
       {&quill::CompletionFlags::sched1_done, &quill::CompletionFlags::sched2_done,
        &quill::CompletionFlags::sched3_done, &quill::CompletionFlags::sched4_done,
        &quill::CompletionFlags::sched5_done, &quill::CompletionFlags::sched6_used,
        &quill::CompletionFlags::sched7_done, &quill::CompletionFlags::sched8_done,
        &quill::CompletionFlags::ontario_credits_done, &quill::CompletionFlags::csb_chart_needed,
        &quill::CompletionFlags::married_claimed})
    r.*flag = 1;
  r.line101 = 35210.37;
  r.line150 = 41210.37;
  r.line236 = 38000;
  r.line260 = 37500;
  r.children_count = 2;
  r.children = {{"ANNA", 0, 398}, {"LUC", 0, 398}};
  r.infirm_children_count = 1;
  r.infirm_children = {{"PAUL", 0, 1500}};
  r.line435 = 8000;
  r.line482 = 9000;
  r.refund_or_balance = 1000;
}

void BM_GeneralPrint(benchmark::State& state) {
  quill::testing::StepHarness h("");
  fill_full_return(h.ret());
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
