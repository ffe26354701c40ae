// The example of the four optional analyses as a whole run: one load case with its length study
// (up to 20 solutions), 3 + 3 stiffness steps, 8 push-over steps and 11 buckling trials, on a
// 401-node elastic pile.
#include <benchmark/benchmark.h>

#include <string>

#include "run/lgo.h"
#include "testkit/run_support.h"

using namespace varno_test;

namespace {

void BM_Run_Optional_Analyses_Example(benchmark::State& state) {
    std::string input;
    if (!Read_File(Source_Path("examples/optional_analyses_si.dat"), input)) {
        state.SkipWithError("the example cannot be read");
        return;
    }
    Temp_Dir dir;
    Write_Run_Folder(dir.path, input, kOneMcName);
    Cwd_Guard cwd(dir.path);
    int result = 0;
    for (auto _ : state) {
        result = Run_LGO(8004, 1);
        benchmark::DoNotOptimize(result);
    }
    if (result != 0) state.SkipWithError("the run did not end normally");
}
BENCHMARK(BM_Run_Optional_Analyses_Example)->Unit(benchmark::kMillisecond);

}  // namespace
