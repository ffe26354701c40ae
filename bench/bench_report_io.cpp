// Cost of the report notation: one results table of adaptive cells, as a load-case report writes it.

#include <string>

#include <benchmark/benchmark.h>

#include "base/report_io.h"

namespace {

// A 500-node table of six columns with values across every magnitude band of a width-12 cell.
void BM_Adaptive_Cell_Table(benchmark::State& state) {
    constexpr int kRows = 500;
    constexpr int kColumns = 6;
    std::string table;
    for (auto _ : state) {
        table.clear();
        for (int row = 1; row <= kRows; ++row) {
            double depth = 0.25 * row;
            double values[kColumns] = {depth, 1.0e-7 * row, -3.75 * row, 1.5e9 + row, 0.0, 1.0 / row};
            for (double v : values) table += Fmt_Real_Adaptive(v, 12);
            table += '\n';
        }
        benchmark::DoNotOptimize(table.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_Adaptive_Cell_Table);

void BM_Fixed_And_Exponent_Fields(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) {
        std::string f = Fmt_F(v, 15, 3);
        std::string e = Fmt_ES(v, 15, 7);
        benchmark::DoNotOptimize(f.data());
        benchmark::DoNotOptimize(e.data());
    }
}
BENCHMARK(BM_Fixed_And_Exponent_Fields);

}  // namespace
