// The moment-curvature analysis: one drilled shaft's curve for one thrust, and the largest section
// stage an input can ask for (20 sections x 100 thrusts), report and plot records included.
#include <benchmark/benchmark.h>

#include "testkit/mc_sections.h"

namespace {

// 36 in drilled shaft, f'c 4 ksi, twelve 1.0 sq. in. bars on a 15 in radius.
void Shaft(int s) { mc_test::Drilled_Shaft(s, 36.0, 4.0, 12, 1.0, 15.0, 60.0, 29000.0); }

void BM_Shaft_One_Thrust(benchmark::State& state) {
    section_test::Section_Stage stage(1, 3);
    Shaft(1);
    mc_test::Thrust_Rows(1, {200.0});
    for (auto _ : state) {
        mc_test::Analyse(1);
        benchmark::DoNotOptimize(Moment_EI_Tables.MN[1][1]);
    }
    if (Error_Word > 0) state.SkipWithError("the analysis ended with an error");
}
BENCHMARK(BM_Shaft_One_Thrust)->Unit(benchmark::kMicrosecond);

// The largest thrust list of section s: thrust t is base + step t (kips).
void Hundred_Thrusts(int s, double base, double step) {
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    m.MC_Thrust_Count = kMaxThrusts;
    Moment_EI_Tables.Section_Thrust_Count[s] = kMaxThrusts;
    for (int t = 1; t <= kMaxThrusts; ++t) {
        m.MC_Thrust[t] = base + step * t;
        Moment_EI_Tables.Section_Thrust[s][t] = m.MC_Thrust[t];
    }
}

// Every section analysed for 100 thrusts from tension to well past half the compression capacity,
// with the step tables of the full report (argument 0) or the summaries only (argument 1).
void BM_Section_Stage_20_Sections_100_Thrusts(benchmark::State& state) {
    section_test::Section_Stage stage(1, 3);
    Run_Options.ib_PrintSummaryOnly = state.range(0) != 0;
    for (auto _ : state) {
        for (int s = 1; s <= kMaxSections; ++s) {
            Shaft(s);
            Hundred_Thrusts(s, -150.0, 30.0);
            mc_test::Analyse(s);
        }
        benchmark::DoNotOptimize(Moment_EI_Tables.MN[kMaxSections][kMaxThrusts]);
    }
    if (Error_Word > 0) state.SkipWithError("the analysis ended with an error");
}
BENCHMARK(BM_Section_Stage_20_Sections_100_Thrusts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same stage of prestressed piles, whose strand laws take another path: 18 in square piles of
// f'c 6 ksi with six PCI 270 strands at 0.75 fpu and 20 % loss, from -45 to 450 kips, summaries only.
void BM_Section_Stage_20_Prestressed_Piles_100_Thrusts(benchmark::State& state) {
    section_test::Section_Stage stage(1, 3);
    Run_Options.ib_PrintSummaryOnly = true;
    constexpr double kStrand = 0.153;
    for (auto _ : state) {
        for (int s = 1; s <= kMaxSections; ++s) {
            mc_test::Prestressed_Square(s, 18.0, 6.0,
                                        {{-6, 6, kStrand},
                                         {6, 6, kStrand},
                                         {-6, -6, kStrand},
                                         {6, -6, kStrand},
                                         {0, 6, kStrand},
                                         {0, -6, kStrand}},
                                        6 * kStrand * 0.75 * 270000.0, 0.2);
            Hundred_Thrusts(s, -50.0, 5.0);
            mc_test::Analyse(s);
        }
        benchmark::DoNotOptimize(Moment_EI_Tables.MN[kMaxSections][kMaxThrusts]);
    }
    if (Error_Word > 0) state.SkipWithError("the analysis ended with an error");
}
BENCHMARK(BM_Section_Stage_20_Prestressed_Piles_100_Thrusts)->Unit(benchmark::kMillisecond);

}  // namespace
