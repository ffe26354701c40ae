// Cost of the bar circle at its capacity: placing 300 bars and finding their smallest clear spacing
// over every pair, as the section report does for each section.

#include <benchmark/benchmark.h>

#include "model/blocks.h"
#include "section/bar_placement.h"

namespace {

// 100 bundles of 3 bars in a 72 in shaft, cover 3, bars of 1 in.
void BM_Place_300_Bars(benchmark::State& state) {
    Reset_All_Blocks();
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    for (auto _ : state) {
        double db = 1.0;
        bool placed = false;
        Compute_Rebar_Circle_Positions(w.Bar_X, w.Bar_Y, 72.0, 3.0, db, 100, 3, placed);
        benchmark::DoNotOptimize(w.Bar_X[kMaxBars]);
    }
}
BENCHMARK(BM_Place_300_Bars);

void BM_Clear_Spacing_300_Bars(benchmark::State& state) {
    Reset_All_Blocks();
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    double db = 1.0;
    bool placed = false;
    Compute_Rebar_Circle_Positions(w.Bar_X, w.Bar_Y, 72.0, 3.0, db, 100, 3, placed);
    w.Bar_Count = kMaxBars;
    for (int i = 1; i <= kMaxBars; ++i) w.Bar_Diameter[i] = 1.0;
    for (auto _ : state) {
        double smin = 0.0;
        int a = 0, b = 0;
        Compute_Rebar_Clear_Spacing(smin, a, b);
        benchmark::DoNotOptimize(smin);
    }
}
BENCHMARK(BM_Clear_Spacing_300_Bars);

}  // namespace
