// Weak rock (Reese, 1997) and vuggy limestone. The curves live in rock_core.cpp; this file walks
// the layer, reads the rock, raises the criteria's errors and warnings, writes the moduli back and
// prints the curves.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "soil/criteria.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/rock_core.h"
#include "soil/soil_queries.h"
#include "soil/value_source.h"
#include "soil/soil_units.h"

namespace {

constexpr const char* kWeakRockCode = "WeakRock";
constexpr const char* kVuggyCode = "Vuggy LS";
constexpr int kPrintPoints = 17;
constexpr double kAtRest = 1.0e-14;      // vuggy limestone: deflections below this take the initial modulus
constexpr double kNoStrength = 1.0e-10;  // psi; kPa

// Plausible strengths [psi]: weak rock q_u, vuggy limestone c = s/2.
constexpr double kWeakRockLowPsi = 100.0, kWeakRockHighPsi = 1000.0;
constexpr double kVuggyLowPsi = 500.0, kVuggyHighPsi = 2500.0;

// Whether a strength lies below or above the plausible range [low, high] psi, in the run's unit.
bool Below_Range(double v, double low_psi, bool us) { return Below_Bound(v, Soil_Stress_Of_Psi(low_psi, us)); }
bool Above_Range(double v, double high_psi, bool us) { return Above_Bound(v, Soil_Stress_Of_Psi(high_psi, us)); }
// Accepted and recommended range of the strain factor k_rm.
constexpr double kKrmMax = 0.01;
constexpr double kKrmLow = 5.0e-5, kKrmHigh = 5.0e-4;

bool Layer_Is(int layer, Soil_Type type) {
    const Soil_Criterion* row = Soil_Criterion_Of_Layer(layer);
    return row != nullptr && row->type == type;
}

// The line of an error block that names where the file gave the compressive strength refused.
std::string Strength_Source(int layer, const Refused_Value_Test& fails) {
    return Layer_Value_Source_Line(layer, Soil_Column::Cohesion, "compressive strength", fails);
}

// Shared by both criteria: a rock of no strength cannot carry a p-y curve.
void No_Strength_Error(int layer) {
    Write_Block(To_Message_Then_Report,
                {"**** Input Data Error No. 62 ****", "",
                 "Problem:   The input value for compressive strength is less than or equal to zero.",
                 Strength_Source(layer, [](double q_u) { return q_u <= 0.0; }), "",
                 "Solution:  Check the input values for layer " + Fmt_I0(layer)});
    Set_Error_Code("INP00062", 162);
}

void Weak_Rock_Zero_Strength_Error(int layer) {
    Write_Block(To_Message_Then_Report, {"**** Input Data Error No. 16 ****", "",
                                         "An error was detected when computing the p-y curve for weak rock.",
                                         "Problem:   The input value for the compressive strength of a weak rock was ",
                                         "           input as negative or zero (0).",
                                         Strength_Source(layer, [](double q_u) { return q_u < kNoStrength; }), "",
                                         "Solution:  Check the depth values for soil layering and soil shear strength ",
                                         "           values and correct the input data.", ""});
    Set_Error_Code("INP00016", 116);
}

bool Krm_Refused(double k_rm) { return k_rm <= 0.0 || k_rm > kKrmMax; }

void Krm_Error(int layer, double z) {
    const std::string source = Layer_Value_Source_Line(layer, Soil_Column::Krm, "strain factor k_rm", Krm_Refused);
    const std::string depth = Fmt_F_Trimmed(z, 40, 3);
    const std::string unit = std::string(" ") + std::string(Trimmed(Unit_Labels.Label_Length));
    for (Text_Output* f : {&Message_File, &Report_File}) {
        Out_Line(*f, "**** Input Data Error No. 63 ****");
        Out_Line(*f, "");
        Out_Line(*f, "Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
        Out_Text(*f, "          or greater than 0.01 at depth = ");
        Out_Number_Text(*f, depth);
        Out_Text(*f, unit);
        Out_End_Line(*f);
        if (!source.empty()) Out_Line(*f, source);
    }
    Write_Text_Line("Solution: Check the input values for layer " + Fmt_I0(layer));
    Write_Blank_Line();
    Write_Text_Line("The input data are:");
    Write_Blank_Line();
    Write_Text_Line("   Depth        k_rm   ");
    Write_Text_Line("   " + std::string(Trimmed(Unit_Labels.Label_Length)));
    Write_Text_Line("----------   ----------");
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const int n = p.Strength_Point_Count < kMaxProfilePoints ? p.Strength_Point_Count : kMaxProfilePoints;
    for (int k = 1; k <= n; ++k) {
        Write_Real_Adaptive(p.Strength_Depth[k], 10);
        Write_Indent(3);
        Write_Real_Adaptive(p.K_rm[k], 10);
        Write_Blank_Line();
    }
    Write_Blank_Line();
    Set_Error_Code("INP00163", 163);
}

void Zero_Yrm_Error(int layer) {
    const std::initializer_list<std::string_view> block = {
        "**** Runtime Error No. 22 ****", "", "An error was detected when computing the p-y curve for weak rock. ",
        "Problem:  The input value for k_rm is less than or equal to zero. "};
    const std::string solution =
        "Solution: Check the input values for weak rock properties in soil layer " + Fmt_I0(layer);
    Write_Block(To_Report, block);
    Write_Block(To_Report, {solution, ""});
    Write_Block(To_Message, block);
    Write_Block(To_Message, {solution, ""});
    Set_Error_Code("RUN00022", 222);
}

// An initial modulus of zero or less leaves the end of the initial line undefined.
void Modulus_Error(int layer) {
    Input_Error(92, {"Problem:  The initial rock modulus of weak rock layer " + Fmt_I0(layer) +
                         " is less than or equal to zero within the layer.",
                     Layer_Value_Source_Line(layer, Soil_Column::K, "initial rock modulus",
                                             [](double E) { return !(E > 0.0); }),
                     "", "Solution: Give the layer a positive initial rock modulus at its top and bottom."});
}

// Depth into the rock mass: a run of weak-rock and vuggy-limestone layers directly above counts as
// one rock mass with this layer. It starts 1e-8 in below the layer's top.
double Depth_Into_Rock(int layer, double z) {
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    double x_r = (z - t.XLayerTop[layer]) + Soil_Length_Of_Inches(1.0e-8, US_Run());
    for (int k = layer - 1; k >= 1 && (Layer_Is(k, Soil_Type::Weak_Rock) || Layer_Is(k, Soil_Type::Vuggy_Limestone));
         --k)
        x_r += t.XLayerBottom[k] - t.XLayerTop[k];
    return x_r;
}

double Initial_Rock_Modulus(int layer, double z) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const double top = p.Layer_K_Top[layer], bottom = p.Layer_K_Bottom[layer];
    if (top == bottom) return top;
    return top + (z - t.XLayerTop[layer]) * (bottom - top) / (t.XLayerBottom[layer] - t.XLayerTop[layer]);
}

// What the printed weak-rock block shows besides the curve.
struct Weak_Rock_Point {
    double g, q_u, E_ir_print, RQD, k_rm, alpha_r, x_r;
};

void Print_Weak_Rock(const PY_Point& pt, const Weak_Rock_Point& r, const Weak_Rock_Curve& c) {
    const bool us = US_Run();
    const char* len = us ? "in" : "m";
    const char* stress = us ? "psi" : "kPa";
    Write_PY_Block_Title("p-y Curve Computed Using Weak Rock Criteria");
    Write_PY_Layer_Lines(pt, 12);
    Write_PY_Width_Line(pt);
    if (us)
        Write_PY_Parameter("Average effective unit weight", r.g * kCubicInchesPerCubicFoot, 12, 3, "pcf");
    else
        Write_PY_Parameter("Average effective unit weight", r.g, 12, 5, "kN/m3");
    Write_PY_Parameter("Unconfined compressive strength", r.q_u, 12, 3, stress);
    Write_PY_Parameter("Eir", r.E_ir_print, 12, 0, stress);
    Write_PY_Parameter("RQD", r.RQD, 12, 3, "%");
    Write_PY_Parameter("k_rm", r.k_rm, 12, 5);
    Write_PY_Parameter("Alpha_r", r.alpha_r, 12, 3);
    Write_PY_Parameter("Xr", r.x_r, 12, 3, len);
    Write_PY_Parameter_ES("K_ir", c.K_ir, 12, 5, us ? "lb/in" : "kN/m");
    Write_PY_Parameter("Yu", 3.0 * pt.b / 80.0, 12, 5, len);
    Write_PY_Parameter("Yrm", c.y_rm, 12, 5, len);
    Write_PY_Parameter_ES("Y_A", c.y_A, 12, 5, len);
    Write_PY_Parameter("Pu", c.p_ur, 12, 3, us ? "lb/in" : "kN/m");
    Write_PY_Multiplier_Lines(pt);
}

// p of the weak-rock curve; a power-law branch that starts at no deflection is logged.
double Weak_Rock_Point_P(const Weak_Rock_Curve& c, double y) {
    if (!(c.y_A > y) && !(y / c.y_rm > 0.0)) {
        Out_Text(Message_File, "ERROR 3 ");
        Out_Number_Text(Message_File, Fmt_ES(y / c.y_rm, 15, 7));
        Out_End_Line(Message_File);
    }
    return Weak_Rock_P(c, y);
}

}  // namespace

void Compute_PY_Weak_Rock(const PY_Pass& pass, int layer) {
    const bool us = US_Run();
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        Weak_Rock_Point r{};
        r.q_u = fn_c(pt.z);
        if (Error_Word > 0) return false;
        // On a profile point the strength is the interface's blend: no range test there.
        const bool on_point = Soil_Point_Scalars.b_AtNode;
        if (us && !on_point) {
            if (Below_Range(r.q_u, kWeakRockLowPsi, us)) Add_Layer_Warning(-3071, layer);
            if (Above_Range(r.q_u, kWeakRockHighPsi, us)) Add_Layer_Warning(-3072, layer);
        }
        if (!on_point && r.q_u <= 0.0) {
            No_Strength_Error(layer);
            return false;
        }
        if (!us && !on_point) {
            if (Below_Range(r.q_u, kWeakRockLowPsi, us)) Add_Layer_Warning(-3073, layer);
            if (Above_Range(r.q_u, kWeakRockHighPsi, us)) Add_Layer_Warning(-3074, layer);
        }
        r.RQD = RQD_At_Depth(pt.z);
        if (Error_Word > 0) return false;
        r.E_ir_print = Rock_Layer_Value_At_Depth(layer, pt.z);
        if (Error_Word > 0) return false;
        r.alpha_r = 1.0 - 0.006666666667 * r.RQD;  // 2/3 per hundred percent, to ten digits
        if (pt.index != pt.first && r.q_u < kNoStrength) {
            Weak_Rock_Zero_Strength_Error(layer);
            return false;
        }
        r.g = Average_Effective_Unit_Weight_To_Depth(pt.z);
        if (Error_Word > 0) return false;
        r.k_rm = Layer_Value_At_Depth(pt.z, layer);
        if (Krm_Refused(r.k_rm)) {
            Krm_Error(layer, pt.z);
            return false;
        }
        if (r.k_rm < kKrmLow) Add_Layer_Warning(-316, layer);
        if (r.k_rm > kKrmHigh) Add_Layer_Warning(-317, layer);
        r.x_r = Depth_Into_Rock(layer, pt.z);
        const double E_ir = Initial_Rock_Modulus(layer, pt.z);
        if (!(E_ir > 0.0)) {
            Modulus_Error(layer);
            return false;
        }
        const Weak_Rock_Curve c = Weak_Rock_Curve_For(r.q_u, r.alpha_r, pt.b, r.x_r, E_ir, r.k_rm);
        if (!(c.y_rm > 0.0)) {
            Zero_Yrm_Error(layer);
            return false;
        }
        if (pt.print_mode) {
            Print_Weak_Rock(pt, r, c);
            Begin_PY_Curve_Table(pt, kWeakRockCode, kPrintPoints);
            constexpr double kShares[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
            const double y_plateau = 16.0 * c.y_rm;  // the power law reaches p_ur here
            double y[kPrintPoints + 1];
            y[1] = 0.0;
            y[2] = c.y_A;
            for (int k = 0; k < 13; ++k) y[k + 3] = c.y_A + kShares[k] * (y_plateau - c.y_A);
            y[16] = y_plateau;
            y[17] = 20.0 * c.y_rm;
            for (int k = 1; k <= kPrintPoints; ++k)
                Write_PY_Print_Row(pt, kWeakRockCode, k, y[k], Weak_Rock_Point_P(c, y[k]));
            Write_Blank_Line();
            return true;
        }
        // On the initial line the modulus is K_ir itself, without the multipliers. A curve without
        // strength (p = 0) gives 0 at rest rather than 0/0.
        double es = c.K_ir;
        if (!(pt.y_rel < c.y_A)) {
            const double p = Weak_Rock_Point_P(c, pt.y_rel);
            es = pt.y_rel > 0.0 ? PY_Secant(pt, p) : 0.0;
        }
        Store_PY_Modulus(pt, es);
        return true;
    });
}

void Compute_PY_Vuggy_Limestone(const PY_Pass& pass, int layer) {
    const bool us = US_Run();
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        const double s = fn_c(pt.z);
        if (Error_Word > 0) return false;
        const double c = 0.5 * s;
        const double g = Average_Effective_Unit_Weight_To_Depth(pt.z);
        if (Error_Word > 0) return false;
        if (pt.z > Soil_Layer_Table.XLayerTop[layer]) {
            if (s <= 0.0) {
                No_Strength_Error(layer);
                return false;
            }
            // The range is tested on c, the half strength.
            if (Below_Range(c, kVuggyLowPsi, us) || Above_Range(c, kVuggyHighPsi, us)) Add_Layer_Warning(-308, layer);
        }
        const Vuggy_Limestone_Curve v = Vuggy_Limestone_Curve_For(c, pt.b, g, pt.xg);
        if (pt.print_mode) {
            Write_PY_Block_Title("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
            Write_PY_Layer_Lines(pt, 12);
            Write_PY_Width_Line(pt);
            Write_PY_Parameter("Uniaxial compressive strength", c, 12, 3, us ? "psi" : "kPa");
            Write_PY_Multiplier_Lines(pt);
            Begin_PY_Curve_Table(pt, kVuggyCode, kPrintPoints);
            double y[kPrintPoints + 1];
            y[1] = 0.0;
            y[2] = v.y1;
            for (int k = 1; k <= 14; ++k) y[k + 2] = v.y1 + k * (v.y2 - v.y1) / 15.0;
            y[17] = v.y2;
            for (int k = 1; k <= kPrintPoints; ++k)
                Write_PY_Print_Row(pt, kVuggyCode, k, y[k], Vuggy_Limestone_P(v, y[k]));
            return true;
        }
        // The rock does not follow the soil: the deflection is absolute and the load term is left alone.
        const double y = std::fabs(Pile_Node_Arrays.Node_Y[pt.index]) / pt.ym;
        const double es = y < kAtRest ? v.K / pt.ym : pt.pm * Vuggy_Limestone_P(v, y) / (y * pt.ym);
        Store_PY_Modulus(pt, es, false);
        return true;
    });
}
