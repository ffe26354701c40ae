// Piedmont residual soil: an initial modulus from a field test and a curve that softens with the
// logarithm of the deflection up to a plateau.
#include <cmath>
#include <string>

#include "base/units.h"
#include "model/codes.h"
#include "model/soil_blocks.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/soil_queries.h"
#include "soil/value_source.h"

namespace {

constexpr const char* kCode = "Piedmont";
constexpr int kPrintPoints = 17;

// One row per field test: the US factor (psi/in per unit of v) and the SI formula, which is the US
// one carried through 6.894757293168 kPa/psi and 0.0254 m/in: k = (v / si_divisor) si_factor / 0.0254.
struct Field_Test {
    const char* name;
    const char* value_label;
    const char* unit_us;
    const char* unit_si;
    double us_factor;
    double si_divisor;
    double si_factor;
};

constexpr Field_Test kFieldTests[4] = {
    {"Standard Penetration Test", "SPT  N60-value", " blows/ft", " blows/0.3 m", 22.0, 1.0, 151.684660449696},
    {"Cone Penetration Test", "CPT qc", " psi", " kPa", 0.813581360593824, 1.0, 0.813581360593824},
    {"Dilatometer Test", "DMT Edmt", " psi", " kPa", 0.076, kKpaPerPsiPiedmont, 0.52400155404},
    {"Pressuremeter Test", "PMT Epmt", " psi", " kPa", 0.235, kKpaPerPsiPiedmont, 1.6202679631499999},
};

int Field_Test_Type(int layer) {
    const int top = 2 * layer - 1;
    if (top < 1 || top > kMaxProfilePoints) return 0;
    return Soil_Property_Profile.i_Field_Test_Type[top];
}

// The curve: straight to y1 = 0.001 b, logarithmic softening to yu = 0.0375 b, then flat at pu.
//   k  initial modulus from the field test [F/L^3]
//   b  pile width                           [L]
//   y  deflection, >= 0                     [L]
// Returns p [F/L].
struct Piedmont_Curve {
    double k, b;
    double K0() const { return k * b; }
    double y1() const { return 0.001 * b; }
    double yu() const { return 0.0375 * b; }
    // 0.0081120284 k b^2 lies 0.03 % above where the softening branch ends (0.0081092637 k b^2):
    // the plateau keeps its published coefficient.
    double pu() const { return 0.00811202840151955 * k * b * b; }
    double p(double y) const {
        constexpr double kSoftening = 0.21624703162973105;  // 1 / (1 + ln 37.5): meets the line at y1
        if (y < y1()) return K0() * y;
        if (y < yu()) return k * b * y * (1.0 - kSoftening * std::log(1000.0 * y / b));
        return pu();
    }
};

void Print_Block(const PY_Point& pt, int type, double v, double k) {
    const bool us = US_Run();
    Write_PY_Block_Title("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    Write_PY_Layer_Lines(pt, 10);
    Write_PY_Width_Line(pt);
    if (type >= 1 && type <= 4) {
        const Field_Test& t = kFieldTests[type - 1];
        Write_PY_Parameter_Text("Type of Field Test", t.name);
        Write_PY_Parameter(t.value_label, v, 12, 3, us ? t.unit_us : t.unit_si);
    }
    Write_PY_Parameter("Initial p-y Modulus from Field Tests", k, 12, 3, us ? "psi/in" : "kPa/m");
    Write_PY_Multiplier_Lines(pt);
}

}  // namespace

double Piedmont_Field_Test_Modulus(int layer, int unit_code, double x) {
    Soil_Point_Scalars_Block& s = Soil_Point_Scalars;
    const int type = Field_Test_Type(layer);
    s.Point_Field_Test_Type = type;
    s.Point_Index_1 = 2 * layer - 1;
    const double* column = Field_Test_Column(type);
    const double v = column ? Layer_Column_At_Depth(column, layer, x) : 0.0;
    s.Point_Field_Test_Value = v;
    if (!column || (unit_code != 1 && unit_code != 2)) return 0.0;
    const Field_Test& t = kFieldTests[type - 1];
    return unit_code == 1 ? t.us_factor * v : (v / t.si_divisor) * t.si_factor / kMetresPerInch;
}

void Compute_PY_Piedmont(const PY_Pass& pass, int layer) {
    const int type = Field_Test_Type(layer);
    if (type < 1 || type > 4) {
        // Without a known field test the layer would have no spring at all.
        const std::string problem = "Problem:  Soil layer " + std::to_string(layer) +
                                    " uses the Piedmont residual soil criteria with field test type " +
                                    std::to_string(type) + ".";
        Input_Error(92, {problem, "          The type of field test must be 1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT).",
                         Layer_Value_Source_Line(layer, Soil_Column::Field_Test, "type of field test",
                                                 [](double t) { return !(t >= 1.0 && t <= 4.0); }),
                         "", "Solution: Revise the input data to give the type of field test of the layer."});
        return;
    }
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        const double k = Piedmont_Field_Test_Modulus(layer, Run_Options.IUNITS, pt.z);
        const Piedmont_Curve curve{k, pt.b};
        if (pt.print_mode) {
            Print_Block(pt, type, Soil_Point_Scalars.Point_Field_Test_Value, k);
            Begin_PY_Curve_Table(pt, kCode, kPrintPoints);
            const double step = (curve.yu() - curve.y1()) / 14.0;
            for (int j = 1; j <= kPrintPoints; ++j) {
                double y = 0.0;
                if (j == 2)
                    y = curve.y1();
                else if (j >= 3 && j <= 15)
                    y = curve.y1() + (j - 2) * step;
                else if (j == 16)
                    y = curve.yu();
                else if (j == 17)
                    y = 1.05 * curve.yu();
                Write_PY_Print_Row(pt, kCode, j, y, curve.p(y));
            }
            return true;
        }
        // At rest the modulus is the initial slope (no p-multiplier, as the other criteria do).
        const double es = pt.y_rel < 1.0e-14 ? curve.K0() / pt.ym : PY_Secant(pt, curve.p(pt.y_rel));
        Store_PY_Modulus(pt, es);
        return true;
    });
}
