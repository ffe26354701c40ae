// Whole runs through the run entry: a US elastic pipe pile in soft clay with one load case at 100,
// 200 and 500 increments, 100 load cases at 500 increments with the report written, and one soil
// update pass of each soft clay and sand criterion over the converged 501-node pile of such a run.
#include <benchmark/benchmark.h>

#include <string>

#include "base/errors.h"
#include "model/blocks.h"
#include "run/lgo.h"
#include "soil/py_dispatch.h"
#include "testkit/e2e_piles.h"
#include "testkit/run_support.h"

using namespace varno_test;

namespace {

// 60 ft, 24 in steel pipe pile, 20 kips at the free head, in one 70 ft layer of the given soil.
e2e::Pile_Problem Pile_In(int soil_type, int increments, int load_cases) {
    e2e::Pile_Problem p;
    switch (soil_type) {
        case e2e::kSand:
        case e2e::kAPISand:
            p.layers = {{soil_type, 0.0, 70.0, {57.6, 35.0, 60.0}, {57.6, 35.0, 60.0}}};
            break;
        default:
            p.layers = {{e2e::kSoftClay, 0.0, 70.0, {50.0, 400.0, 0.02}, {50.0, 800.0, 0.02}}};
            break;
    }
    p.increments = increments;
    p.load_cases = load_cases;
    p.tolerance_in = 1.0e-5;
    return p;
}

// A run folder holding the input; every iteration is one call of the engine.
struct Run_Folder {
    explicit Run_Folder(const std::string& input) { Write_Run_Folder(dir.path, input, kOneMcName); }
    Temp_Dir dir;
};

void Run_Loop(benchmark::State& state, const e2e::Pile_Problem& p) {
    Run_Folder folder(e2e::Input_Text(p, false));
    Cwd_Guard cwd(folder.dir.path);
    int result = 0;
    for (auto _ : state) {
        result = Run_LGO(8004, 1);
        benchmark::DoNotOptimize(result);
    }
    if (result != 0) state.SkipWithError("the run did not end normally");
}

void BM_Run_Soft_Clay_One_Case(benchmark::State& state) {
    const int increments = static_cast<int>(state.range(0));
    Run_Loop(state, Pile_In(e2e::kSoftClay, increments, 1));
    state.SetComplexityN(increments);
}
BENCHMARK(BM_Run_Soft_Clay_One_Case)
    ->ArgName("increments")
    ->Arg(100)
    ->Arg(200)
    ->Arg(500)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_Run_Soft_Clay_100_Cases(benchmark::State& state) { Run_Loop(state, Pile_In(e2e::kSoftClay, 500, 100)); }
BENCHMARK(BM_Run_Soft_Clay_100_Cases)->Unit(benchmark::kMillisecond);

// One solver-mode soil update over the 501 nodes left by a converged run.
void BM_Soil_Pass_After_Run(benchmark::State& state) {
    const int soil_type = static_cast<int>(state.range(0));
    {
        Run_Folder folder(e2e::Input_Text(Pile_In(soil_type, 500, 1), false));
        Cwd_Guard cwd(folder.dir.path);
        if (Run_LGO(8004, 1) != 0) {
            state.SkipWithError("the run did not end normally");
            return;
        }
    }
    for (auto _ : state) {
        Compute_PY_Curves_All_Layers(2);
        benchmark::DoNotOptimize(Pile_Node_Arrays.Node_Es[250]);
    }
    if (Error_Word != 0) state.SkipWithError("the soil update recorded an error");
    state.SetItemsProcessed(state.iterations() * Pile_Solution_State.Node_Count);
}
// Soil type numbers: 1 soft clay, 5 Reese sand, 6 API sand.
BENCHMARK(BM_Soil_Pass_After_Run)->ArgName("soil_type")->Arg(1)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

}  // namespace
