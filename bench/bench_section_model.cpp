// The innermost cost of the section analysis: one axial-force evaluation of a sliced section (three
// per Newton iteration of the neutral-axis search), and the slicing that runs once per thrust.
#include <benchmark/benchmark.h>

#include <cmath>

#include "base/errors.h"
#include "model/blocks.h"
#include "model/section_codes.h"
#include "section/initialize_section.h"
#include "section/section_forces.h"

namespace {

// A cased drilled shaft 48 x 0.5 with a filled steel core and 24 bars on a circle, US units.
void Set_Up_Shaft() {
    Reset_All_Blocks();
    Error_Word = 0;
    Run_State.Current_Section = 1;
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Slice_Count = 100;
    w.Unit_System = 1;
    w.Section_Shape_Code = Shape_Casing_With_Core;
    w.Steel_Model_Code = Steel_Mild_Bars;
    w.Concrete_Model_Code = Concrete_Plain;
    w.Core_Concrete_Model_Code = Concrete_Plain;
    w.Section_Depth_D1 = 48.0;
    w.Concrete_Strength = 4.0;
    w.Steel_Modulus = w.Casing_Modulus = w.Core_Modulus = 29000.0;
    w.Steel_Yield_Stress = 60.0;
    w.Casing_Yield_Stress = w.Core_Yield_Stress = 36.0;
    w.Casing_Wall_Thickness = 0.5;
    w.Void_Count = 1;
    w.Void_Diameter = 12.0;
    w.Core_Wall_Thickness = 0.5;
    w.b_Core_Filled = true;
    w.Bar_Count = 24;
    for (int b = 1; b <= 24; ++b) {
        const double a = 2.0 * 3.141592653589793 * (b - 1) / 24.0;
        w.Bar_X[b] = 20.0 * std::cos(a);
        w.Bar_Y[b] = 20.0 * std::sin(a);
        w.Bar_Diameter[b] = 1.0;
        w.Bar_Area[b] = 0.79;
    }
    Initialize_EI_Vars(0.0, Concrete_Plain);
    Moment_Curvature_Work.Step_Index = 1;
    Moment_Curvature_Work.Thrust_Index = 1;
    Moment_Curvature_Work.Phi[1][1] = 1e-4;
    Moment_Curvature_Work.NA_Estimate = 20.0;
}

void BM_Axial_Force_Cased_Shaft(benchmark::State& state) {
    Set_Up_Shaft();
    double c = 20.0;
    for (auto _ : state) {
        Compute_Axial_Thrust_Force(c);
        benchmark::DoNotOptimize(Section_Slice_Arrays.Total_Axial_Force);
        c = c == 20.0 ? 20.000001 : 20.0;
    }
}
BENCHMARK(BM_Axial_Force_Cased_Shaft);

void BM_Initialize_Cased_Shaft(benchmark::State& state) {
    Set_Up_Shaft();
    for (auto _ : state) {
        Initialize_EI_Vars(0.0, Concrete_Plain);
        benchmark::DoNotOptimize(Section_Slice_Arrays.Concrete_Slice_Area[50]);
    }
}
BENCHMARK(BM_Initialize_Cased_Shaft);

}  // namespace
