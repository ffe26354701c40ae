// Axial force and bending moment of the working section.
#include "section/section_forces.h"

#include <algorithm>

#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/material_laws.h"

namespace {

// The materials each outline holds: they take part in the force and in the moment alike.
struct Shape_Materials {
    Section_Shape shape;
    bool concrete;   // outer concrete
    bool bars;       // bars or strands
    bool casing;     // casing or pipe wall
    bool core;       // steel core wall (a void carries nothing)
    bool core_fill;  // concrete fill of a steel core
};
const Shape_Materials kShapeMaterials[] = {
    {Shape_Rectangle, true, true, false, false, false},
    {Shape_Square_With_Void, true, true, false, true, false},
    {Shape_Circle, true, true, false, false, false},
    {Shape_Circle_With_Void, true, true, false, true, true},
    {Shape_Cased_Circle, true, true, true, false, false},
    {Shape_Casing_With_Core, true, true, true, true, true},
    {Shape_Steel_Pipe, false, false, true, false, false},
    {Shape_Polygon, true, true, false, false, false},
    {Shape_Polygon_With_Void, true, true, false, false, false},
};

const Shape_Materials* Materials_Of(int shape) {
    for (const Shape_Materials& row : kShapeMaterials)
        if (row.shape == shape) return &row;
    return nullptr;
}

int Slices() { return Section_Slice_Arrays.Slice_Count; }

bool Concrete_And_Bars_Only(const Shape_Materials* row) {
    return row && row->concrete && row->bars && !row->casing && !row->core && !row->core_fill;
}

bool Step_In_Range(int k, int t) { return k >= 1 && k <= kMaxCurvePoints && t >= 1 && t <= kMaxThrusts; }

// Curvature of the current step; 0 when the step indices lie outside the step tables.
double Current_Curvature() {
    const Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    return Step_In_Range(m.Step_Index, m.Thrust_Index) ? m.Phi[m.Step_Index][m.Thrust_Index] : 0.0;
}

// A steel core carries force only with a wall; a void carries none.
bool Core_Carries_Force() {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    return w.Void_Diameter > 0.0 && w.Core_Wall_Thickness > 0.0;
}

bool Core_Fill_Carries_Force() {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    return w.Core_Concrete_Model_Code != Concrete_None && w.b_Core_Filled;
}

int Core_First() { return std::max(Section_Slice_Arrays.Core_First_Slice, 1); }
int Core_Last() { return std::min(Section_Slice_Arrays.Core_Last_Slice, Slices()); }

// Lever arm of slice i about mid-depth: positive above it, so a compressed top gives a positive moment.
double Lever(int i) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    return w.Working_Depth / 2.0 - w.Slice_Centre_Depth[i];
}

void Compute_Concrete_Force() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // Sums kept in locals: the stores into the slice arrays would otherwise reload them every slice.
    const int n = Slices();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double f = w.Concrete_Slice_Stress[i] * w.Concrete_Slice_Area[i];
        w.Concrete_Slice_Force[i] = f;
        sum += f;
    }
    w.Concrete_Force = sum;
}

void Compute_Core_Force() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Core_Force = 0.0;
    if (!Core_Carries_Force()) return;
    const int first = Core_First(), last = Core_Last();
    double sum = 0.0;
    for (int i = first; i <= last; ++i) {
        const double f = w.Core_Slice_Area[i] * w.Core_Slice_Stress[i];
        w.Core_Slice_Force[i] = f;
        sum += f;
    }
    w.Core_Force = sum;
}

void Compute_Concrete_Core_Force() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Concrete_Core_Force = 0.0;
    if (!Core_Fill_Carries_Force()) return;
    const int n = Slices();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += w.Core_Concrete_Slice_Stress[i] * w.Core_Concrete_Slice_Area[i];
    w.Concrete_Core_Force = sum;
}

}  // namespace

void Compute_Rebar_Force() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = Slices();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double f = w.Steel_Slice_Area[i] * w.Steel_Slice_Stress[i];
        w.Steel_Slice_Force[i] = f;
        sum += f;
    }
    w.Rebar_Force = sum;
}

void Compute_Casing_Force() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const bool has_wall = w.Casing_Wall_Thickness > 0.0;
    const int n = Slices();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double f = has_wall ? w.Casing_Slice_Area[i] * w.Casing_Slice_Stress[i] : 0.0;
        w.Casing_Slice_Force[i] = f;
        sum += f;
    }
    w.Casing_Force = sum;
}

void Compute_Axial_Thrust_Force(double c) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double phi = Current_Curvature();
    const Shape_Materials* row = Materials_Of(w.Section_Shape_Code);
    // Plain concrete with mild bars, the common outline, in one walk down the slices: the same
    // arithmetic as the separate walks below, without passing over the slice arrays five times.
    if (Concrete_And_Bars_Only(row)) {
        double concrete = 0.0, bars = 0.0;
        if (Concrete_And_Mild_Bar_Walk(phi, c, Moment_Curvature_Work.NA_Estimate, concrete, bars)) {
            w.Concrete_Force = concrete;
            w.Rebar_Force = bars;
            w.Total_Axial_Force = 0.0 + concrete + bars;
            return;
        }
    }
    Slice_Strains_From_Curvature(phi, c);
    if (!row) return;

    // The outer concrete runs before the core fill: a crack found there silences the fill's tension.
    const double x = Moment_Curvature_Work.NA_Estimate;
    if (row->concrete) Concrete_Slice_Stresses(phi, x);
    if (row->core_fill) Concrete_Slice_Stresses_Second_Group(phi, x);
    if (row->casing) Steel_Slice_Stresses_All();
    if (row->bars) Reinforcement_Slice_Stresses();
    if (row->core) Steel_Slice_Stresses_Range();

    double total = 0.0;
    if (row->concrete) {
        Compute_Concrete_Force();
        total += w.Concrete_Force;
    }
    if (row->bars) {
        Compute_Rebar_Force();
        total += w.Rebar_Force;
    }
    if (row->casing) {
        Compute_Casing_Force();
        total += w.Casing_Force;
    }
    if (row->core) {
        Compute_Core_Force();
        total += w.Core_Force;
    }
    if (row->core_fill) {
        Compute_Concrete_Core_Force();
        total += w.Concrete_Core_Force;
    }
    w.Total_Axial_Force = total;
}

Step_Forces Current_Step_Forces() {
    return {Current_Curvature(), Concrete_And_Bars_Only(Materials_Of(Section_Slice_Arrays.Section_Shape_Code))};
}

double Axial_Force_At(const Step_Forces& step, double c, bool& slices_left) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (step.concrete_and_bars) {
        double concrete = 0.0, bars = 0.0;
        if (Concrete_And_Bar_Forces(step.phi, c, Moment_Curvature_Work.NA_Estimate, concrete, bars)) {
            w.Concrete_Force = concrete;
            w.Rebar_Force = bars;
            w.Total_Axial_Force = 0.0 + concrete + bars;
            slices_left = false;
            return w.Total_Axial_Force;
        }
    }
    Compute_Axial_Thrust_Force(c);
    slices_left = true;
    return w.Total_Axial_Force;
}

// The moment sums run in locals: a store into the block inside the loop would make the compiler
// reload the slice count and arrays at every slice.
void Calc_Concrete_Moment() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = Slices();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += w.Concrete_Slice_Stress[i] * w.Concrete_Slice_Area[i] * Lever(i);
    w.Concrete_Moment = sum;
}

void Calc_Concrete_Core_Moment() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Core_Concrete_Moment = 0.0;
    if (!Core_Fill_Carries_Force()) return;
    const int n = Slices();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += w.Core_Concrete_Slice_Stress[i] * w.Core_Concrete_Slice_Area[i] * Lever(i);
    w.Core_Concrete_Moment = sum;
}

void Calc_Rebar_Moment() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = Slices();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += w.Steel_Slice_Force[i] * Lever(i);
    w.Rebar_Moment = sum;
}

void Calc_Casing_Moment() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = Slices();
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += w.Casing_Slice_Force[i] * Lever(i);
    w.Casing_Moment = sum;
}

void Calc_Core_Moment() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Core_Moment = 0.0;
    if (!Core_Carries_Force()) return;
    const int first = Core_First(), last = Core_Last();
    double sum = 0.0;
    for (int i = first; i <= last; ++i) sum += w.Core_Slice_Force[i] * Lever(i);
    w.Core_Moment = sum;
}

void Compute_Section_Moment(int t) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    const int k = m.Step_Index;
    if (!Step_In_Range(k, t)) return;
    w.Concrete_Moment = w.Rebar_Moment = w.Casing_Moment = w.Core_Moment = w.Core_Concrete_Moment = 0.0;

    if (const Shape_Materials* row = Materials_Of(w.Section_Shape_Code)) {
        double s = 0.0;
        if (row->concrete) {
            Calc_Concrete_Moment();
            s += w.Concrete_Moment;
        }
        if (row->bars) {
            Calc_Rebar_Moment();
            s += w.Rebar_Moment;
        }
        if (row->casing) {
            Calc_Casing_Moment();
            s += w.Casing_Moment;
        }
        if (row->core) {
            Calc_Core_Moment();
            s += w.Core_Moment;
        }
        if (row->core_fill) {
            Calc_Concrete_Core_Moment();
            s += w.Core_Concrete_Moment;
        }
        // Past the peak a concrete section's curve stays flat at the largest moment reached; the
        // steel pipe keeps each step's own moment.
        m.M[k][t] = s;
        if (k > 1 && w.Section_Shape_Code != Shape_Steel_Pipe) m.M[k][t] = std::max(m.M[k - 1][t], s);
    }
    const double phi = m.Phi[k][t];
    const double na = m.NA[k][t];
    m.EI[k][t] = m.M[k][t] / phi;
    // The slice strains already hold the prestress compression (the neutral axis balances the strand
    // tension), so the edge strain the concrete law sees is phi NA for every outline.
    m.Eps_Comp[k][t] = phi * na;
    m.Eps_Tens[k][t] = phi * (na - w.Working_Depth);
}
