// Cost of one pass of the soft clay and sand curves over a 501-node pile: the resistance and curve
// built at every node, as each iteration rebuilds them.
#include <benchmark/benchmark.h>

#include "soil/sand_core.h"
#include "soil/soft_clay_curves.h"

namespace {

// The loops count nodes from 1, so z and y start at 1.2 and 0.002. A node 0 would have y = 0 and
// make the p / y below a division of zero by zero.
constexpr int kNodes = 501;

void BM_Soft_Clay_Pass(benchmark::State& state) {
    const bool cyclic = state.range(0) != 0;
    double sum = 0.0;
    for (auto _ : state) {
        for (int i = 1; i <= kNodes; ++i) {
            const double z = 1.2 * i, y = 0.002 * i;
            Soft_Clay_Curve k;
            // Takes no node value, yet stays inside the loop: moving it out would take its cost
            // out of the measured pass.
            k.Xr = Soft_Clay_Transition_Depth(5.0, 24.0, 0.03, 0.5);
            k.x_eq = z;
            k.pu = Soft_Clay_Ultimate(Soft_Clay_Np(5.0, 24.0, 0.03, 0.5, z, z), 5.0, 24.0);
            k.y50 = 0.6;
            // Needs pu and y50, so both are set before it.
            k.Es_lim = Soft_Clay_Limit_Modulus(k.pu, k.y50);
            k.cyclic = cyclic;
            // Adds up secant moduli p / y. The sum runs on across iterations and has no meaning as
            // a result; it keeps the curve work from being optimized away.
            sum += Soft_Clay_P(k, y) / y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_Soft_Clay_Pass)->Arg(0)->Arg(1);

void BM_Reese_Sand_Pass(benchmark::State& state) {
    // The angle is 35 degrees in radians. It is the same at every node, so this is worked out
    // once, outside the timing.
    const Sand_Angles a = Sand_Angles_For(0.6108652381980153);
    double sum = 0.0;
    for (auto _ : state) {
        for (int i = 1; i <= kNodes; ++i) {
            const double z = 1.2 * i, y = 0.002 * i;
            const Sand_Resistance r = Sand_Resistance_At(a, 0.036, z, z, 24.0, 0.0, 1.0);
            double A = 0.0, B = 0.0;
            Reese_Sand_Table_Factors(z / 24.0, false, A, B);
            const Reese_Sand_Curve c = Reese_Sand_Curve_For(r.Ps, A, B, 24.0, 90.0, z);
            sum += Reese_Sand_P(c, y) / y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_Reese_Sand_Pass);

void BM_API_Sand_Pass(benchmark::State& state) {
    const Sand_Angles a = Sand_Angles_For(0.6108652381980153);
    const Sand_API_Coefficients c = Sand_API_Coefficients_For(a, a.Ka);
    double sum = 0.0;
    for (auto _ : state) {
        for (int i = 1; i <= kNodes; ++i) {
            const double z = 1.2 * i, y = 0.002 * i;
            // The first resistance has a term in z squared and the second is linear in z, so which
            // one is smaller can change with depth; the smaller is passed on below.
            const double pus = (c.C1 * z + c.C2 * 24.0) * 0.036 * z, pud = c.C3 * 24.0 * 0.036 * z;
            const double A = API_Sand_A(false, z, 24.0);
            sum += API_Sand_P(A, pus < pud ? pus : pud, 90.0 * z, z, y) / y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kNodes);
}
BENCHMARK(BM_API_Sand_Pass);

}  // namespace
