// Sections for the moment-curvature tests, set up in the working section as the section driver's
// type switch leaves them (US customary units: kips, inches, ksi), and a run of the analysis.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/section_codes.h"
#include "section/moment_curvature.h"
#include "section/section_driver.h"
#include "testkit/section_setup.h"

namespace mc_test {

using section_test::kPi;

inline double Circle_Area(double d) { return kPi * d * d / 4.0; }

// Working constants of section s of the given type (also sets the record's type).
inline Section_Slice_Arrays_Block& Working_Section(int s, int type) {
    section_test::Section(s).i_Section_Type = type;
    Set_Section_Working_Constants(s);
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Bar_Count = 0;
    w.Void_Count = 0;
    w.Void_Diameter = 0.0;
    w.Core_Wall_Thickness = 0.0;
    w.Casing_Wall_Thickness = 0.0;
    w.Core_Concrete_Model_Code = Concrete_None;
    w.b_Core_Filled = false;
    w.Concrete_Prestrain = 0.0;
    w.Strand_Prestrain = 0.0;
    w.Cracking_Tension_Load = 0.0;
    return w;
}

// Steel pipe (type 4): outside diameter od, wall t, yield stress and modulus in ksi.
inline void Steel_Pipe(int s, double od, double t, double fy, double e) {
    Section_Slice_Arrays_Block& w = Working_Section(s, 4);
    w.Section_Shape_Code = Shape_Steel_Pipe;
    w.Steel_Model_Code = Steel_Structural_Pipe;
    w.Concrete_Model_Code = Concrete_None;
    w.Section_Depth_D1 = w.Section_Width_W1 = od;
    w.Casing_Wall_Thickness = t;
    w.Casing_Yield_Stress = fy;
    w.Casing_Modulus = e;
    w.Pipe_Area = Circle_Area(od) - Circle_Area(od - 2.0 * t);
    w.Pipe_Radius = od / 2.0;
    w.Pipe_Modulus = e * 1000.0;
    w.Pipe_Yield_Stress = fy * 1000.0;
    w.Nominal_Compression_Capacity = fy * w.Pipe_Area;
    w.Nominal_Tension_Capacity = -fy * w.Pipe_Area;
}

struct Bar {
    double x, y, area;
};

// Mild bars of the given positions, all of one area and diameter, fy and Es in ksi; sets As.
inline void Place_Mild_Bars(const std::vector<Bar>& bars, double fy, double es) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Steel_Model_Code = Steel_Mild_Bars;
    w.Steel_Yield_Stress = fy;
    w.Steel_Modulus = es;
    w.Bar_Count = 0;
    w.Total_Steel_Area = 0.0;
    for (const Bar& b : bars) {
        const int j = ++w.Bar_Count;
        w.Bar_X[j] = b.x;
        w.Bar_Y[j] = b.y;
        w.Bar_Area[j] = b.area;
        w.Bar_Diameter[j] = std::sqrt(4.0 * b.area / kPi);
        w.Total_Steel_Area += b.area;
    }
}

// The axial capacities the driver computes for a section of concrete area ac (net of bars).
inline void Concrete_Capacities(double ac, double fc) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double as = w.Total_Steel_Area;
    w.Nominal_Compression_Capacity = 0.85 * fc * ac + w.Steel_Yield_Stress * as;
    w.Nominal_Tension_Capacity = -w.Steel_Yield_Stress * as;
    // Cracking load by the concrete law's parameters (ft = 7.5 sqrt(f'c psi)).
    const double s_psi = std::sqrt(1000.0 * fc);
    const double ec = 57.0 * s_psi, ft = -0.0075 * s_psi, e0 = 1.7 * fc / ec;
    const double ecr = -(1.0 - std::sqrt(1.0 + ft / fc)) * e0;
    w.Cracking_Tension_Load = ecr * (w.Steel_Modulus * as + ec * ac);
}

// Rectangular reinforced concrete pile (type 0), depth d in the loading direction, width b.
inline void Rectangular_RC(int s, double d, double b, double fc, std::initializer_list<Bar> bars, double fy,
                           double es) {
    Section_Slice_Arrays_Block& w = Working_Section(s, 0);
    w.Section_Shape_Code = Shape_Rectangle;
    w.Concrete_Model_Code = Concrete_Plain;
    w.Section_Depth_D1 = d;
    w.Section_Width_W1 = b;
    w.Concrete_Strength = fc;
    w.Max_Aggregate_Size = 0.75;
    Place_Mild_Bars(bars, fy, es);
    Concrete_Capacities(d * b - w.Total_Steel_Area, fc);
}

// Drilled shaft (type 1) of diameter d with n bars of one area on a circle of radius rc.
inline void Drilled_Shaft(int s, double d, double fc, int n, double area, double rc, double fy, double es) {
    Section_Slice_Arrays_Block& w = Working_Section(s, 1);
    w.Section_Shape_Code = Shape_Circle;
    w.Concrete_Model_Code = Concrete_Plain;
    w.Section_Depth_D1 = w.Section_Width_W1 = d;
    w.Concrete_Strength = fc;
    w.Max_Aggregate_Size = 0.75;
    Place_Mild_Bars({}, fy, es);
    for (int j = 1; j <= n; ++j) {
        const double a = 2.0 * kPi * (j - 1) / n;
        w.Bar_X[j] = rc * std::sin(a);
        w.Bar_Y[j] = rc * std::cos(a);
        w.Bar_Area[j] = area;
        w.Bar_Diameter[j] = std::sqrt(4.0 * area / kPi);
    }
    w.Bar_Count = n;
    w.Total_Steel_Area = n * area;
    Concrete_Capacities(Circle_Area(d) - w.Total_Steel_Area, fc);
}

// Square prestressed pile (type 7, no chamfer) of width b, f'c in ksi, PCI 270 strands of one area at
// the given positions, initial prestressing force p0 in pounds and the fraction of loss.
inline void Prestressed_Square(int s, double b, double fc, std::initializer_list<Bar> strands, double p0, double loss) {
    Section_Slice_Arrays_Block& w = Working_Section(s, 7);
    w.Section_Shape_Code = Shape_Rectangle;
    w.Concrete_Model_Code = Concrete_Plain;
    w.Section_Depth_D1 = w.Section_Width_W1 = b;
    w.Concrete_Strength = fc;
    w.Max_Aggregate_Size = 0.75;
    Place_Mild_Bars(strands, 270.0, 28500.0);
    w.Steel_Model_Code = Steel_PCI_270_Strand;
    w.Prestress_Force = p0;
    w.Prestress_Loss_Fraction = loss;
}

// The argument block as the driver fills it: the thrusts of the section's rows.
inline void Thrust_Rows(int s, std::initializer_list<double> thrusts) {
    Moment_EI_Tables_Block& tables = Moment_EI_Tables;
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    int n = 0;
    for (double t : thrusts) {
        ++n;
        tables.Section_Thrust[s][n] = t;
        m.MC_Thrust[n] = t;
    }
    tables.Section_Thrust_Count[s] = n;
    m.MC_Thrust_Count = n;
}

// Runs the analysis of section s in an open section stage.
inline void Analyse(int s) {
    Run_State.Current_Section = s;
    Section_Moment_Curvature(s);
}

}  // namespace mc_test
