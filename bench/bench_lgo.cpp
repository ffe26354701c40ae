// Per-call overhead of the run entry outside the analysis: the reset of every block, NAMES.DAT,
// the four run files, the name list and the end block.
#include <benchmark/benchmark.h>

#include <string>

#include "run/lgo.h"
#include "testkit/run_support.h"

using namespace varno_test;

namespace {

void BM_Lgo_Call_Overhead(benchmark::State& state) {
    Temp_Dir dir;
    std::string names;
    for (int i = 1; i <= 2000; ++i) names += "case_mc_" + std::to_string(i) + ".txt\n";
    // An input without the tag ends right after the files are open: the cost measured is the
    // call's fixed overhead.
    Write_Run_Folder(dir.path, "NOTAG\n", {"case", names});
    Cwd_Guard cwd(dir.path);
    for (auto _ : state) benchmark::DoNotOptimize(Run_LGO(8004, 1));
}
BENCHMARK(BM_Lgo_Call_Overhead)->Unit(benchmark::kMicrosecond);

}  // namespace
