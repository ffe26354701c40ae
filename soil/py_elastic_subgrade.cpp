// Elastic subgrade: a linear spring, p = k_s b y.
#include "model/codes.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/soil_queries.h"

namespace {

constexpr const char* kCode = "Elast SG";
constexpr int kPrintPoints = 17;
constexpr double kPrintStep = 0.0125;  // printed deflections 0 .. 0.2 b in steps of 0.0125 b

void Print_Block(const PY_Point& pt, double ks) {
    Write_PY_Block_Title("p-y Curve for Elastic Subgrade");
    Write_PY_Layer_Lines(pt, 10);
    Write_PY_Width_Line(pt, true);
    Write_PY_Parameter("Elastic subgrade modulus", ks, 12, 3, US_Run() ? "pci" : "kN/m3");
    Write_PY_Multiplier_Lines(pt);
}

}  // namespace

void Compute_PY_Elastic_Subgrade(const PY_Pass& pass, int layer) {
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        // k_s [F/L^3], linear in depth over the layer.
        const double ks = Layer_Column_At_Depth(Soil_Property_Profile.Elastic_Subgrade_Modulus, layer, pt.z);
        if (pt.print_mode) {
            Print_Block(pt, ks);
            Begin_PY_Curve_Table(pt, kCode, kPrintPoints);
            for (int j = 1; j <= kPrintPoints; ++j) {
                const double y = kPrintStep * (j - 1) * pt.b;
                Write_PY_Print_Row(pt, kCode, j, y, ks * pt.b * y);
            }
            return true;
        }
        // The secant of a straight line is its slope, at every deflection.
        Store_PY_Modulus(pt, pt.pm * ks * pt.b / pt.ym);
        return true;
    });
}
