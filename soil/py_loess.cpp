// Loess: a hyperbolic curve from the cone tip resistance, reduced for the number of load cycles.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/codes.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/soil_queries.h"

namespace {

constexpr const char* kCode = "KS Loess";
constexpr int kPrintPoints = 17;
constexpr double kMaxCycles = 10.1;             // the curve is calibrated for 1 to 10 cycles
constexpr double kRefDeflectionUS = 0.117;      // y_r [in]
constexpr double kRefDeflectionSI = 0.0029718;  // y_r [m]

// Printed deflections as multiples of y_r.
constexpr double kPrintFactors[kPrintPoints + 1] = {0, 0, 0.25, 0.5, 0.75, 1,  1.5, 2,  3,
                                                    4, 6, 8,    12,  16,   23, 30,  40, 50};

// The loess curve.
//   qc  cone tip resistance after the near-head reduction [F/L^2]
//   b   pile width                                         [L]
//   N   number of load cycles, within 1..10.1
//   yr  reference deflection                               [L]
struct Loess_Curve {
    double pu0;  // 0.409 qc                      [F/L^2]
    double pu;   // b pu0 / (1 + 0.24 ln N)       [F/L]
    double Ei;   // pu / yr, the initial slope    [F/L^2]
    double yr;
    Loess_Curve(double qc, double b, double N, double y_ref)
        : pu0(0.409 * qc), pu(b * pu0 / (1.0 + 0.24 * std::log(N))), Ei(pu / y_ref), yr(y_ref) {}
    // p [F/L] at deflection y >= 0 [L]; slope Ei at the origin, tends to pu.
    double p(double y) const { return Ei * y / (1.0 + (y / yr) * (1.0 + 0.1 * std::exp(-y / yr))); }
};

// Near the pile head the cone resistance is reduced: 0.5 at the head, 1 at one width, unchanged
// from two widths down.
double Depth_Adjusted_Cone_Resistance(double qc, double x, double b) {
    return 2.0 * b > x ? qc * (0.5 + x / (2.0 * b)) : qc;
}

void Cycles_Error(int layer, double cycles) {
    const std::string value = Fmt_F(cycles, 12, 1);
    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line("**** Input Data Error No. 70 ****");
    Write_Blank_Line();
    Out_Text(Report_File, "Problem: Soil layer " + Fmt_I0(layer) +
                              " is a loess and the input value for the number of cycles of loading = ");
    Out_Number_Text(Report_File, value);
    Out_Text(Report_File, Given_On_Line(Run_Options.Line_Cycles));
    Out_End_Line(Report_File);
    Write_Text_Line(
        "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
    Write_Text_Line(
        "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
    Write_Blank_Line();
    Set_Error_Code("INP00170", 170);
}

void Print_Block(const PY_Point& pt, double qc, const Loess_Curve& c, double cycles) {
    const bool us = US_Run();
    Write_PY_Block_Title("p-y Curve for Loess");
    Write_PY_Layer_Lines(pt, 10);
    Write_PY_Width_Line(pt);
    Write_PY_Parameter(2.0 * pt.b > pt.x ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", qc, 12, 3,
                       us ? "psi" : "kPa");
    Write_PY_Parameter("Initial Modulus, Ei", c.Ei, 12, 3, us ? "psi" : "kPa");
    Write_PY_Parameter("p_u0", c.pu0, 12, 3, us ? "psi" : "kPa");
    Write_PY_Parameter("p_u", c.pu, 12, 3, us ? "lb/in" : "kN/m");
    Write_PY_Parameter("Number of Cycles of Loading", std::trunc(cycles), 12, 0, "cycles");
    Write_PY_Multiplier_Lines(pt);
}

}  // namespace

void Compute_PY_Loess(const PY_Pass& pass, int layer) {
    const double cycles = Run_Options.Number_Of_Cycles;
    if (std::fabs(cycles) > kMaxCycles) {
        Cycles_Error(layer, cycles);
        return;
    }
    // The run holds 1 cycle for static loading and 2 to 10 for cyclic; the formula is kept within
    // its range 1..10.1 for whatever else a caller sets.
    const double n_eff = std::fmin(std::fmax(std::fabs(cycles), 1.0), kMaxCycles);
    const double y_ref = US_Run() ? kRefDeflectionUS : kRefDeflectionSI;

    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        const double qc = Depth_Adjusted_Cone_Resistance(Interpolate_Layer_Value(layer, 0, pt.z), pt.x, pt.b);
        const Loess_Curve curve(qc, pt.b, n_eff, y_ref);
        if (pt.print_mode) {
            Print_Block(pt, qc, curve, cycles);
            Begin_PY_Curve_Table(pt, kCode, kPrintPoints);
            for (int j = 1; j <= kPrintPoints; ++j) {
                const double y = kPrintFactors[j] * y_ref;
                Write_PY_Print_Row(pt, kCode, j, y, curve.p(y));
            }
            return true;
        }
        // At rest the modulus is the curve's initial slope, not 0/0.
        const double es = pt.y_rel > 0.0 ? PY_Secant(pt, curve.p(pt.y_rel)) : pt.pm * curve.Ei / pt.ym;
        Store_PY_Modulus(pt, es);
        return true;
    });
}

// ---- layering correction ---------------------------------------------------------------------------

double Layering_Pu_Loess(const Layer_Sample& s, bool&) {
    const double qc = Depth_Adjusted_Cone_Resistance(Interpolate_Layer_Value(s.layer, 0, s.x), s.x, s.b);
    // ln N of fewer than one cycle would turn the resistance negative or infinite; unlike the curve,
    // the correction does not hold the count at 10.1.
    const double n = std::fabs(Run_Options.Number_Of_Cycles);
    const double cycles = n >= 1.0 ? n : 1.0;
    return Loess_Curve(qc, s.b, cycles, kRefDeflectionUS).pu;
}
