// Massive rock (Liang et al., 2009): the Hoek-Brown strength of the rock mass turned into
// equivalent Mohr-Coulomb parameters for a shallow wedge and a deep flow-around mechanism, and a
// hyperbolic curve whose initial modulus comes from the rock mass modulus and the pile's stiffness.
// The formulas live in rock_core.cpp; this file walks the layer, reads the rock, raises the
// criterion's errors and warnings, writes the moduli back and prints the curves.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/pile_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "model/solution_blocks.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/rock_core.h"
#include "soil/soil_queries.h"
#include "soil/value_source.h"

namespace {

constexpr const char* kCode = "MassRock";
constexpr int kPrintPoints = 17;
constexpr double kAtRest = 1.0e-14;  // deflections below this take the initial modulus
constexpr double kPoissonLimit = 0.5;
// Usual ranges of the modulus ratios E_m / q_u (option 2) and E_i / q_u (option 1).
constexpr double kMassRatioLow = 10.0, kIntactRatioLow = 75.0, kRatioHigh = 350.0;

// Lengths in the error blocks: the value, a blank and the three-character unit as it stands.
std::string Depth_Text(double v) { return Fmt_F_Trimmed(v, 40, 3); }

// An input error of this criterion: two empty lines, the header, the problem line with the layer,
// the detail lines (each a text and an optional number between its two parts), the closing line.
struct Detail {
    std::string before;
    std::string number;  // empty: a line of text only
    std::string after;
};
// `source`: the line naming where the file gave the value refused; empty for an error of depths.
void Rock_Input_Error(int n, const std::string& problem, int layer, std::initializer_list<Detail> details,
                      const std::string& source = std::string()) {
    for (Text_Output* f : {&Report_File, &Message_File}) {
        Out_Line(*f, "");
        Out_Line(*f, "");
        Out_Line(*f, "***** Input Error No. " + Fmt_I0(n) + " *****");
        Out_Line(*f, "");
        Out_Line(*f, problem + Fmt_I0(layer) + ".");
        Out_Line(*f, "");
        for (const Detail& d : details) {
            Out_Text(*f, d.before);
            if (!d.number.empty()) Out_Number_Text(*f, d.number);
            Out_Text(*f, d.after);
            Out_End_Line(*f);
        }
        if (!source.empty()) Out_Line(*f, source);
        Out_Line(*f, "Please revise the input data for this layer.");
        Out_Line(*f, "");
    }
    Error_Word = 100 + n;
}

// The three depth lines of errors 83 and 87 (the node line only when `node` is set).
void Depth_Range_Error(int n, const char* what, int layer, double t, double d, double z) {
    const std::string unit = std::string(" ") + Unit_Labels.Label_Length;
    Rock_Input_Error(n, std::string("The nodal point depth is out-of-range for ") + what + " for layer ", layer,
                     {{"Top depth of layer         = ,", Depth_Text(t), unit},
                      {"Bottom depth of layer      = ,", Depth_Text(d), unit},
                      {"Nodal point depth of layer = ,", Depth_Text(z), unit}});
}

void Depth_Span_Error(int n, const char* what, int layer, double t, double d) {
    const std::string unit = std::string(" ") + Unit_Labels.Label_Length;
    Rock_Input_Error(n, std::string("The depth range for ") + what + " is less than or equal to zero for layer ", layer,
                     {{"Top depth of layer         = ,", Depth_Text(t), unit},
                      {"Bottom depth of layer      = ,", Depth_Text(d), unit},
                      {"", "", ""}});
}

// A value of the layer refused: the interpolated value `v`, and the end of the layer and the input
// line whose value of `column` (`name`) fails.
void Value_Error(int n, const std::string& problem, const char* value_label, int layer, double v, Soil_Column column,
                 const char* name, const Refused_Value_Test& fails) {
    Rock_Input_Error(n, problem, layer, {{value_label, Fmt_ES(v, 10, 3), ""}},
                     Layer_Value_Source_Line(layer, column, name, fails));
}

bool Not_Positive(double v) { return !(v > 0.0); }

// Linear in depth between the layer's top and bottom profile points, after the checks of errors
// n (depth outside the layer) and n + 1 (no thickness). False when one of them stopped the run.
bool Layer_Point_Value(const double* column, int layer, double z, int n, const char* what, double& v) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const double t = p.Strength_Depth[2 * layer - 1], d = p.Strength_Depth[2 * layer];
    if (z < t || z > d) {
        Depth_Range_Error(n, what, layer, t, d, z);
        return false;
    }
    if (d - t <= 0.0) {
        Depth_Span_Error(n + 1, what, layer, t, d);
        return false;
    }
    v = column[2 * layer - 1] + (column[2 * layer] - column[2 * layer - 1]) * (z - t) / (d - t);
    return true;
}

// Initial bending stiffness for the print mode: the first node of the first section whose bottom lies
// at or below the depth; the last section for a depth below the pile.
double Print_Mode_EI(double z) {
    int sections = Pile_Section_Table.i_Number_of_Sections;
    if (sections > kMaxSections) sections = kMaxSections;
    if (sections < 1) return 0.0;
    int s = sections;
    for (int k = 1; k <= sections; ++k) {
        if (2 * k <= kMaxPropertyPoints && Pile_Property_Profile.Profile_Depth[2 * k] >= z) {
            s = k;
            break;
        }
    }
    const int node = Section_Node_Ranges.Section_First_Node[s];
    if (node < 1 || node > kNodeSlots) return 0.0;
    return Pile_Node_Arrays.Node_EI_Initial[node];
}

// Everything the printed block shows of one point.
struct Rock_Point {
    double EI, q_u, gamma_z, nu, m_i, GSI, H, E_i, E_m, sigma_v3, sigma_vz;
    bool option_2;
    Hoek_Brown_Constants hb;
    Equivalent_Mohr_Coulomb shallow, deep;
    Massive_Rock_Wedge wedge;
    Massive_Rock_Deep flow;
    double p_u, K_i;
};

void Print_Massive_Rock(const PY_Point& pt, const Rock_Point& r) {
    const bool us = US_Run();
    const char* len = us ? "in" : "m";
    const char* stress = us ? "psi" : "kPa";
    const char* force = us ? "lb/in" : "kN/m";
    Write_PY_Block_Title("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    Write_PY_Layer_Lines(pt, 10);
    Write_PY_Width_Line(pt);
    Write_PY_Parameter_Adaptive("Bending Stiffness of pile", r.EI, 12, us ? "lb-in^2" : "kN-m^2");
    Write_PY_Parameter("Uniaxial compressive strength", r.q_u, 12, 3, stress);
    Write_PY_Parameter("Average Effective Unit Weight", us ? r.gamma_z * kCubicInchesPerCubicFoot : r.gamma_z, 12, 3,
                       us ? "pcf" : "kN/m3");
    Write_PY_Parameter("Poisson's Ratio", r.nu, 12, 4);
    // The constant is a whole number of the rock type table; a value beyond an integer prints as 0.
    const long long mi = std::fabs(r.m_i) < 1.0e9 ? static_cast<long long>(r.m_i) : 0;
    Write_PY_Parameter_Int("Hoek-Brown Material Index, mi", mi, 10);
    Write_PY_Parameter("Geological Strength Index, GSI", r.GSI, 12, 3);
    Write_PY_Parameter("H_socket", r.H, 12, 3, len);
    Write_PY_Parameter("Blast damage factor", 0.0, 12, 3);
    Write_PY_Parameter("m_b", r.hb.m_b, 12, 3);
    Write_PY_Parameter_Adaptive("a", r.hb.a, 12);
    Write_PY_Parameter_Adaptive("s", r.hb.s, 12);
    Write_PY_Parameter_Adaptive("Intact Rock Modulus", r.E_i, 12, stress);
    Write_PY_Parameter_Adaptive(r.option_2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", r.E_m,
                                12, stress);
    Write_PY_Parameter("Sigma_1 for p_us", r.shallow.sigma_1, 12, 3, stress);
    Write_PY_Parameter("Sigma at H_socket/3 for p_us", r.sigma_v3, 12, 3, stress);
    Write_PY_Parameter("Sigma_1 for p_ud", r.deep.sigma_1, 12, 3, stress);
    Write_PY_Parameter("Sigma_3 used for p_ud", r.sigma_vz, 12, 3, stress);
    Write_PY_Parameter("Maximum interface shear stress, Tau_max", r.flow.tau_max, 12, 3, stress);
    Write_PY_Parameter("P_active", r.flow.P_a, 12, 3, stress);
    Write_PY_Parameter("Effective cohesion for p_us", r.shallow.c, 12, 3, stress);
    Write_PY_Parameter("Effective friction in radians for p_us", r.shallow.phi, 12, 3, "rad");
    Write_PY_Parameter("Effective friction in degrees for p_us", r.shallow.phi * kRadToDeg, 12, 3, "deg");
    Write_PY_Parameter_Adaptive("C1", r.wedge.C1, 12, force);
    Write_PY_Parameter_Adaptive("C2", r.wedge.C2, 12, force);
    Write_PY_Parameter_Adaptive("C3", r.wedge.C3, 12, force);
    Write_PY_Parameter_Adaptive("C4", r.wedge.C4, 12, force);
    Write_PY_Parameter_Adaptive("C5", r.wedge.C5, 12, force);
    Write_PY_Parameter("Effective cohesion for p_ud", r.deep.c, 12, 3, stress);
    Write_PY_Parameter("Effective friction angle in radians for p_ud", r.deep.phi, 12, 3, "rad");
    Write_PY_Parameter("Effective friction angle in degrees for p_ud", r.deep.phi * kRadToDeg, 12, 3, "deg");
    Write_PY_Parameter("p_us", r.wedge.p_us, 12, 3, force);
    Write_PY_Parameter("p_ud", r.flow.p_ud, 12, 3, force);
    Write_PY_Parameter(
        r.flow.p_ud > r.wedge.p_us ? "p_u (shallow conditions control)" : "p_u (deep conditions control)", r.p_u, 12, 3,
        force);
    Write_PY_Parameter("K_i", r.K_i, 12, 3, stress);
    Write_PY_Multiplier_Lines(pt);
    Write_Blank_Line();
    Write_Text_Line(r.option_2 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                               : "Computation Option 1: Rock mass modulus value computed internally.");
}

}  // namespace

void Compute_PY_Massive_Rock(const PY_Pass& pass, int layer) {
    const Soil_Property_Profile_Block& prof = Soil_Property_Profile;
    const int top = 2 * layer - 1;
    double previous_EI = 0.0;
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        Rock_Point r{};
        if (pt.print_mode) {
            r.EI = Print_Mode_EI(pt.z);
        } else {
            // A stiffness that is not a number keeps the previous node's.
            const double ei = Pile_Node_Arrays.Node_EI_Initial[pt.index];
            if (!std::isnan(ei)) previous_EI = ei;
            r.EI = previous_EI;
        }
        r.gamma_z = Average_Effective_Unit_Weight_To_Depth(pt.z);
        if (Error_Word > 0) return false;
        r.q_u = fn_HB_qu_at_Depth_X(pt.z);
        if (Error_Word > 0) return false;
        // Without strength the Hoek-Brown envelope and the Mohr-Coulomb conversion have no meaning.
        if (!(r.q_u > 0.0)) {
            Value_Error(92,
                        "The uniaxial compressive strength of massive rock is less than or equal to zero for layer ",
                        "Interpolated value of uniaxial compressive strength = ", layer, r.q_u,
                        Soil_Column::Rock_Strength, "uniaxial compressive strength", Not_Positive);
            return false;
        }
        if (!Layer_Point_Value(prof.Poisson_Ratio, layer, pt.z, 83, "Poisson's ratio", r.nu)) return false;
        if (r.nu <= 0.0) {
            Value_Error(85, "The interpolated value for Poisson's ratio is less than or equal to zero for layer ",
                        "Interpolated value of Poisson's ratio = ", layer, r.nu, Soil_Column::Poisson,
                        "Poisson's ratio", [](double nu) { return nu <= 0.0; });
            return false;
        }
        if (r.nu >= kPoissonLimit) {
            Value_Error(86, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
                        "Interpolated value of Poisson's ratio = ", layer, r.nu, Soil_Column::Poisson,
                        "Poisson's ratio", [](double nu) { return nu >= kPoissonLimit; });
            return false;
        }
        bool found = false;
        r.E_i = Interpolate_Layer_Value_Checked(layer, pt.z, found);
        if (!found) {
            const Soil_Property_Profile_Block& p = Soil_Property_Profile;
            Depth_Range_Error(92, "intact rock modulus", layer, p.Strength_Depth[top], p.Strength_Depth[top + 1], pt.z);
            return false;
        }
        r.option_2 = prof.Rock_Mass_Modulus[top] > 0.0;
        if (r.option_2) {
            double E_m_in = 0.0;
            if (!Layer_Point_Value(prof.Rock_Mass_Modulus, layer, pt.z, 87, "rock mass modulus", E_m_in)) return false;
            if (E_m_in <= 0.0) {
                Value_Error(89, "The interpolated value for rock mass modulus is less than or equal to zero for layer ",
                            "Interpolated value of rock mass modulus = ", layer, E_m_in, Soil_Column::Mass_Modulus,
                            "rock mass modulus", [](double E) { return E <= 0.0; });
                return false;
            }
            r.E_m = E_m_in;
            const double ratio = E_m_in / r.q_u;
            if (ratio < kMassRatioLow || ratio > kRatioHigh) Add_Layer_Warning(-330, layer);
        } else {
            // Option 1 derives the rock mass modulus from the intact modulus.
            if (!(r.E_i > 0.0)) {
                Value_Error(92,
                            "The interpolated value for intact rock modulus is less than or equal to zero for layer ",
                            "Interpolated value of intact rock modulus = ", layer, r.E_i, Soil_Column::Intact_Modulus,
                            "intact rock modulus", Not_Positive);
                return false;
            }
            const double ratio = r.E_i / r.q_u;
            if (ratio < kIntactRatioLow || ratio > kRatioHigh) Add_Layer_Warning(-331, layer);
        }

        r.m_i = prof.Hoek_Brown_mi[top];
        r.GSI = prof.Geologic_Strength_Index[top];
        r.hb = Hoek_Brown_For(r.m_i, r.GSI);

        // Socket: the pile length in this rock layer above the point; stresses at a third of it.
        r.H = pt.x - Soil_Layer_Table.XLayerTop[layer];
        const double h3 = r.H / 3.0;
        const double gamma_3 = Average_Effective_Unit_Weight_To_Depth(Soil_Layer_Table.XLayerTop[layer] + h3);
        if (Error_Word > 0) return false;
        r.sigma_v3 = gamma_3 * h3 > 0.0 ? gamma_3 * h3 : 0.0;
        r.sigma_vz = pt.xg * r.gamma_z > 0.0 ? pt.xg * r.gamma_z : 0.0;

        r.shallow = Equivalent_Mohr_Coulomb_At(r.q_u, r.hb, r.sigma_v3);
        r.deep = Equivalent_Mohr_Coulomb_At(r.q_u, r.hb, r.sigma_vz);
        r.wedge = Massive_Rock_Shallow_Wedge(r.shallow.phi, r.shallow.c, r.H, r.gamma_z, r.sigma_v3, pt.b);
        r.flow = Massive_Rock_Deep_Resistance(r.deep.sigma_1, r.deep.phi, r.deep.c, r.sigma_vz, r.q_u, pt.b, US_Run());
        r.p_u = r.flow.p_ud < r.wedge.p_us ? r.flow.p_ud : r.wedge.p_us;
        if (!r.option_2) r.E_m = r.E_i / 100.0 * std::exp(r.GSI / 21.7);
        r.K_i = Massive_Rock_K_i(r.E_m, pt.b, r.nu, r.EI, SI_Run());

        if (pt.print_mode) {
            Print_Massive_Rock(pt, r);
            Begin_PY_Curve_Table(pt, kCode, kPrintPoints);
            constexpr double kShares[16] = {0.0, 0.1,  0.2, 0.3,   0.4,  0.5,  0.6,  0.7,
                                            0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
            const double y_ref = r.p_u / r.K_i;
            double y[kPrintPoints + 1];
            for (int k = 1; k <= 16; ++k) y[k] = y_ref * kShares[k - 1] / (1.0 - kShares[k - 1]);
            y[17] = 1.2 * y[16];
            for (int k = 1; k <= kPrintPoints; ++k)
                Write_PY_Print_Row(pt, kCode, k, y[k], Massive_Rock_P(r.K_i, r.p_u, y[k]));
            return true;
        }
        // The rock does not follow the soil: the absolute deflection enters the curve, and the load
        // term is left alone.
        const double y = std::fabs(Pile_Node_Arrays.Node_Y[pt.index]) / pt.ym;
        const double es = y < kAtRest ? r.K_i / pt.ym : pt.pm / pt.ym * Massive_Rock_P(r.K_i, r.p_u, y) / y;
        Store_PY_Modulus(pt, es, false);
        return true;
    });
}
