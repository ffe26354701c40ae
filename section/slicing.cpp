// Cross-section slicing.
#include "section/slicing.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/section_blocks.h"
#include "model/section_codes.h"
#include "section/capacities.h"
#include "section/geometry.h"

namespace {

using Slice_Array = double[kMaxSlices + 1];

// Slice of a circle end. A bar or void that reaches past the outline's edges is taken into the first
// or last slice, so its whole area stays in the section.
int Slice_Of_Circle_End(double y) {
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    if (y > w.Slice_Boundary[0]) return 1;
    return fn_FindSliceY(y);
}

// Adds (sign +1) or subtracts (sign -1) the slices of a circle of diameter d whose top lies at yt to
// `target`: the part of slice k is the circle above the lower edge of slice k less the part above
// the lower edge of slice k - 1. The slices crossed run from the one holding yt to the one holding
// y_bottom. Returns the first and last slice.
void Slice_Circle(double d, double yt, double y_bottom, double sign, Slice_Array& target, int* first = nullptr,
                  int* last = nullptr) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int j1 = Slice_Of_Circle_End(yt);
    const int j2 = Slice_Of_Circle_End(y_bottom);
    if (first) *first = j1;
    if (last) *last = j2;
    if (j1 >= j2) {
        target[j1] += sign * Circle_Area(d);
        return;
    }
    double* cumulative = w.Circle_Work_Area;
    for (int k = j1; k < j2; ++k) cumulative[k] = Circle_Segment_Area(d, yt - w.Slice_Boundary[k]);
    cumulative[j2] = Circle_Area(d);
    target[j1] += sign * cumulative[j1];
    for (int k = j1 + 1; k <= j2; ++k) target[k] += sign * (cumulative[k] - cumulative[k - 1]);
}

void Clear(Slice_Array& a) {
    for (int i = 1; i <= kMaxSlices; ++i) a[i] = 0.0;
}

// Concrete of a solid circle of diameter D, sliced from its top.
void Slice_Concrete_Circle() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double d = w.Working_Depth;
    const double t = w.Slice_Thickness;
    for (int i = 1; i <= w.Slice_Count; ++i)
        w.Concrete_Slice_Area[i] = Circle_Segment_Area(d, i * t) - Circle_Segment_Area(d, (i - 1) * t);
}

void Slice_Concrete_Rectangle() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double area = w.Working_Depth * w.Working_Width / w.Slice_Count;
    for (int i = 1; i <= w.Slice_Count; ++i) w.Concrete_Slice_Area[i] = area;
}

void Slice_Concrete_Polygon() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    for (int i = 1; i <= w.Slice_Count; ++i)
        w.Concrete_Slice_Area[i] =
            Polygon_Area_Between_Y(w.Polygon_X_Transformed, w.Polygon_Y_Transformed, w.Polygon_Count,
                                   w.Slice_Boundary[i], w.Slice_Boundary[i - 1]);
}

// A section holds one void or core at most.
void Slice_Voids() {
    if (Section_Slice_Arrays.Void_Count >= 1) Compute_Core_Slice_Areas(1);
}

}  // namespace

void Compute_Rebar_Slice_Areas() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Clear(w.Steel_Slice_Area);
    if (w.Bar_Count > kMaxBars) {
        Write_Text_Line("  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " + Fmt_I0(w.Bar_Count) +
                        " (more than " + Fmt_I0(kMaxBars) + " bars)");
        // The bar arrays end at their capacity: stop the run rather than slice a partial cage.
        Set_Error_Code("RUN00999", 999);
        return;
    }
    for (int b = 1; b <= w.Bar_Count; ++b) {
        const double area = w.Bar_Area[b];
        // A circle of the bar's area about the bar's own centre. Hung from the top of the nominal
        // circle instead, a strand whose area falls short of its nominal circle would move towards
        // the compression edge, and a symmetric pattern would carry a false eccentricity.
        const double equivalent_d = area > 0.0 ? std::sqrt(4.0 * area / kPi) : 0.0;
        const double centre = w.Bar_Y_Transformed[b];
        Slice_Circle(equivalent_d, centre + equivalent_d / 2.0, centre - equivalent_d / 2.0, 1.0, w.Steel_Slice_Area);
    }
    for (int i = 1; i <= w.Slice_Count; ++i) w.Concrete_Slice_Area[i] -= w.Steel_Slice_Area[i];
}

void Compute_Casing_Slice_Areas() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double d = w.Working_Depth;
    const double tw = w.Casing_Wall_Thickness;
    Clear(w.Casing_Slice_Area);
    if (!(tw > 0.0)) return;
    Slice_Circle(d, d / 2.0, -d / 2.0, 1.0, w.Casing_Slice_Area);
    const double inner = d - 2.0 * tw;
    if (inner > 0.0) Slice_Circle(inner, d / 2.0 - tw, -d / 2.0 + tw, -1.0, w.Casing_Slice_Area);
    if (w.Section_Shape_Code == Shape_Steel_Pipe) return;
    for (int i = 1; i <= w.Slice_Count; ++i) w.Concrete_Slice_Area[i] -= w.Casing_Slice_Area[i];
}

void Compute_Core_Slice_Areas(int /*k*/) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double dv = w.Void_Diameter;
    const double tc = w.Core_Wall_Thickness;
    const double yc = w.Void_Y_Transformed;
    Clear(w.Core_Slice_Area);
    Clear(w.Core_Concrete_Slice_Area);

    Slice_Circle(dv, yc + dv / 2.0, yc - dv / 2.0, 1.0, w.Core_Slice_Area, &w.Core_First_Slice, &w.Core_Last_Slice);
    for (int i = 1; i <= w.Slice_Count; ++i) w.Concrete_Slice_Area[i] -= w.Core_Slice_Area[i];
    if (!(tc > 0.0) && !w.b_Core_Filled) return;  // a plain void keeps the void's slices

    Slice_Array inner = {};
    const double di = dv - 2.0 * tc;
    if (di > 0.0) Slice_Circle(di, yc + dv / 2.0 - tc, yc - dv / 2.0 + tc, 1.0, inner);
    for (int i = 1; i <= w.Slice_Count; ++i) w.Core_Slice_Area[i] -= inner[i];
    if (w.Core_Concrete_Model_Code != Concrete_None && w.b_Core_Filled)
        for (int i = 1; i <= w.Slice_Count; ++i) w.Core_Concrete_Slice_Area[i] = inner[i];
}

void Index_Steel_Slices() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const int n = w.Slice_Count < kMaxSlices ? w.Slice_Count : kMaxSlices;
    int count = 0;
    for (int i = 1; i <= n; ++i) {
        if (w.Steel_Slice_Area[i] == 0.0) continue;
        ++count;
        w.Steel_Slice_Index[count] = i;
        w.Steel_Slice_Depth_Packed[count] = w.Slice_Centre_Depth[i];
        w.Steel_Slice_Area_Packed[count] = w.Steel_Slice_Area[i];
    }
    w.Steel_Slice_Count = count;
}

void Set_Slice_Positions() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double step = w.Working_Depth / w.Slice_Count;
    for (int i = 1; i <= w.Slice_Count; ++i) w.Slice_Centre_Depth[i] = (i - 0.5) * step;
}

void Compute_Slice_Areas() {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Clear(w.Concrete_Slice_Area);
    Clear(w.Steel_Slice_Area);
    Clear(w.Casing_Slice_Area);
    Clear(w.Core_Slice_Area);
    Clear(w.Core_Concrete_Slice_Area);
    switch (w.Section_Shape_Code) {
        case Shape_Rectangle:
            Slice_Concrete_Rectangle();
            Compute_Rebar_Slice_Areas();
            break;
        case Shape_Square_With_Void:
            Slice_Concrete_Rectangle();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(1);
            break;
        case Shape_Circle:
            Slice_Concrete_Circle();
            Compute_Rebar_Slice_Areas();
            break;
        case Shape_Circle_With_Void:
            Slice_Concrete_Circle();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(1);
            break;
        case Shape_Cased_Circle:
            Slice_Concrete_Circle();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            break;
        case Shape_Casing_With_Core:
            Slice_Concrete_Circle();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(1);
            break;
        case Shape_Steel_Pipe:
            Compute_Casing_Slice_Areas();
            break;
        case Shape_Polygon:
            Slice_Concrete_Polygon();
            Compute_Rebar_Slice_Areas();
            break;
        case Shape_Polygon_With_Void:
            Slice_Concrete_Polygon();
            Compute_Rebar_Slice_Areas();
            Slice_Voids();
            break;
        default:
            break;
    }
}
