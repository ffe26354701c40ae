// Cemented silt (c-phi soil): the frictional resistance of the Reese sand with its factor A, plus a
// cohesive resistance of clay form. The curve lives in cemented_silt_core.cpp; this file walks the
// layer, reads the soil, raises the criterion's errors, writes the moduli back and prints the curves.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "soil/cemented_silt_core.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/sand_core.h"
#include "soil/soil_queries.h"
#include "soil/value_source.h"

namespace {

constexpr const char* kCode = "Cem Silt";
constexpr int kPrintPoints = 17;
constexpr double kNoStrength = 1.0e-10;     // cohesion (psi; kPa) and friction (rad) below this are missing
constexpr double kUnstableSlope = 1.0e-10;  // least cos^2|theta| - cos^2 phi of a stable slope
constexpr double kLevelGround = 1.0e-20;    // rad
constexpr double kAtRest = 1.0e-14;         // deflections below this take the initial modulus

// Everything the printed block and the error 46 block show of one point.
struct Silt_Point {
    double g, c, phi_d, k, x, A, B;
    double pu_phi, pu_c;
    Cemented_Silt_Curve curve;
};

// A text line with numbers in it: the numbers take the file's decimal comma, the texts never.
void Mixed_Line(Text_Output& f, std::initializer_list<std::pair<std::string_view, bool>> parts) {
    for (const auto& [text, number] : parts) number ? Out_Number_Text(f, text) : Out_Text(f, text);
    Out_End_Line(f);
}

// The lines of the error blocks that name where the file gave the cohesion or friction angle refused.
std::string Cohesion_Source(int layer) {
    return Layer_Value_Source_Line(layer, Soil_Column::Cohesion, "cohesion", [](double c) { return c < kNoStrength; });
}
std::string Friction_Source(int layer, const Refused_Value_Test& fails) {
    return Layer_Value_Source_Line(layer, Soil_Column::Friction, "friction angle", fails);
}
bool No_Friction(double degrees) { return degrees / kRadToDeg < kNoStrength; }
// Steeper than the friction angle (degrees): runtime error 23.
bool Below_Slope(double degrees) { return degrees / kRadToDeg < std::fabs(Batter_And_Slope.Effective_Slope_Angle); }
// Within kUnstableSlope of the slope: input error 11.
bool Unstable_Under_Slope(double degrees) {
    const double ct = std::cos(std::fabs(Batter_And_Slope.Effective_Slope_Angle));
    return ct * ct - Sand_Angles_For(degrees / kRadToDeg).cos_phi_squared < kUnstableSlope;
}

void Cohesion_Error(int layer, double z, double c) {
    const std::string L = Fmt_I0(layer);
    const std::string source = Cohesion_Source(layer);
    const std::string depth = Fmt_F_Trimmed(z, 40, 3), cohesion = Fmt_F_Trimmed(c, 40, 4);
    for (Text_Output* f : {&Message_File, &Report_File}) {
        Out_Line(*f, "**** Input Data Error No. 48 ****");
        Out_Line(*f, "");
        Out_Line(*f, "Problem:  A negative or zero value of cohesion was input for Layer " + L + ",");
        Out_Line(*f, "          a soil defined as cemented silt.");
        if (!source.empty()) Out_Line(*f, source);
        Out_Line(*f, "");
        Mixed_Line(*f, {{"          Layer = " + L + ", Depth = ", false},
                        {depth, true},
                        {std::string(" ") + Unit_Labels.Label_Length + ", c = ", false},
                        {cohesion, true},
                        {std::string(" ") + Unit_Labels.Label_Stress, false}});
        Out_Line(*f, "");
        Out_Line(*f, "Solution: Please revise and correct the input data. ");
        Out_Line(*f, "          Both cohesion and friction angle should be non-zero for cemented silt.");
    }
    Set_Error_Code("INP00048", 148);
}

void Friction_Error(int layer) {
    Write_Block(To_Message_Then_Report,
                {"**** Input Data Error No. 10 ****", "",
                 "Problem:  A negative or zero value was input for the friction angle for a silt.",
                 Friction_Source(layer, No_Friction), "", "Solution:  Please revise and correct the input data. ",
                 "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    Set_Error_Code("INP00010", 110);
}

void Slope_Steeper_Than_Friction_Error(int layer) {
    const std::string which = "than the angle of friction for cemented silt for layer " + Fmt_I0(layer) + ".";
    Write_Block(To_Message_Then_Report,
                {"**** Runtime Error No. 23 ****", "",
                 "A runtime error occurred due to the input ground slope angle being greater ", which, "",
                 "Problem:  The angle of the ground slope can not be greater than the angle of ",
                 "          friction for cemented silt.", Friction_Source(layer, Below_Slope), "",
                 "Solution: Set the value for slope angle to be less than the angle of friction ",
                 "          or convert the layer into an equivalent strength clay layer.", ""});
    Set_Error_Code("RUN00023", 223);
}

void Unstable_Slope_Error(int layer) {
    const std::string which = "curve using the criteria for silt for layer " + Fmt_I0(layer) + ".";
    Write_Block(
        To_Message_Then_Report,
        {"**** Input Data Error No. 11 ****", "", "An error was detected in the input data when computing a p-y.",
         which, "", "Problem:  The angle of the ground slope can not be greater ",
         "than the internal friction angle of cohesionless silt.", Friction_Source(layer, Unstable_Under_Slope), "",
         "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
    Set_Error_Code("INP00011", 111);
}

// The lines of the printed block from "Soil Layer Number" to "Pu = A Pu,phi + Pu,c"; the two lines
// of the equivalent top of the layer only when `equivalent_top`.
void Write_Silt_Parameters(const PY_Point& pt, const Silt_Point& s, bool equivalent_top) {
    const bool us = US_Run();
    const auto depth = [us](double v) { return us ? v / kInchesPerFoot : v; };
    const char* dunit = us ? "ft" : "m";
    const char* len = us ? "in" : "m";
    const char* force = us ? "lb/in" : "kN/m";
    const std::string L = Fmt_I0(pt.layer);
    const double E = Layering_Correction_Depths.Equivalent_Top_Depth[pt.layer];
    Write_PY_Layer_Lines(pt, 12);
    if (equivalent_top) {
        Write_PY_Parameter("Equiv. depth of top of Layer " + L + " below pile head",
                           depth(Soil_Layer_Table.Ground_Surface_Depth + E), 12, 3, dunit);
        Write_PY_Parameter("Equiv. depth of top of Layer " + L + " below ground surface", depth(E), 12, 3, dunit);
    }
    Write_PY_Parameter("Equiv. depth of p-y curve below ground surface", depth(s.x), 12, 3, dunit);
    Write_PY_Width_Line(pt);
    if (us)
        Write_PY_Parameter("Average Effective Unit Weight", s.g * kCubicInchesPerCubicFoot, 12, 3, "pcf");
    else
        Write_PY_Parameter("Avg. eff. unit weight to depth ", s.g, 12, 5, "kN/m3");
    Write_PY_Parameter("Undrained cohesion", us ? s.c * kSquareInchesPerSquareFoot : s.c, 12, 3, us ? "psf" : "kPa");
    Write_PY_Parameter("Angle of friction, phi", s.phi_d, 12, 3, "deg.");
    Write_PY_Parameter("k (interp. from input)", s.k, 12, 3, us ? "pci" : "kN/m3");
    Write_PY_Parameter("x/B ratio", s.x / pt.b, 12, 3);
    Write_PY_Parameter("A parameter = fn(x/B)", s.A, 12, 5);
    Write_PY_Parameter("B parameter = fn(x/B)", s.B, 12, 5);
    Write_PY_Parameter("ym = b/60", s.curve.Ym, 12, 5, len);
    Write_PY_Parameter("yu = 3b/80", s.curve.Yu, 12, 5, len);
    Write_PY_Parameter("Pu,phi", s.pu_phi, 12, 3, force);
    Write_PY_Parameter("Pu,c", s.pu_c, 12, 3, force);
    Write_PY_Parameter("Pm = 1.5 Pu,phi + 1.0 Pu,c", s.curve.Pm, 12, 3, force);
    Write_PY_Parameter("Pu = A Pu,phi + Pu,c", s.curve.Pu, 12, 3, force);
}

void Print_Silt(const PY_Point& pt, const Silt_Point& s) {
    const bool us = US_Run();
    const char* len = us ? "in" : "m";
    const char* force = us ? "lb/in" : "kN/m";
    const Cemented_Silt_Curve& c = s.curve;
    Write_PY_Block_Title(Run_Options.ib_Cyclic_Loading
                             ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                             : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    Write_Silt_Parameters(pt, s, true);
    if (c.type == 2) {
        Write_Text_Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
        Write_PY_Parameter("Ymu", c.Ymu, 12, 5, len);
        Write_PY_Parameter("Pmu", c.Pmu, 12, 5, force);
    } else if (c.type == 3) {
        Write_Text_Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
        Write_PY_Parameter("Yur", c.Yur, 12, 5, len);
        Write_PY_Parameter("Pur", c.Pu, 12, 5, force);
    } else {
        Write_Text_Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
        Write_PY_Parameter("Slope m from point m to point u", c.m, 12, 5);
        Write_PY_Parameter("Parabola exponent n", c.n, 12, 5);
        Write_PY_Parameter("S", c.C, 12, 5);
        Write_PY_Parameter("yk", c.Yk, 12, 5, len);
        Write_PY_Parameter("Pk", c.Pk, 12, 3, force);
    }
    Write_PY_Multiplier_Lines(pt);
}

void Curve_Shape_Error(const PY_Point& pt, const Silt_Point& s) {
    const std::initializer_list<std::string_view> block = {
        "",
        "",
        "**** Runtime Error No. 46 ****",
        "",
        "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
        "Solution: Check the input data for the cemented c-phi soil layers.",
        ""};
    Write_Block(To_Report, block);
    Write_Silt_Parameters(pt, s, false);
    Write_Block(To_Message, block);
    Set_Error_Code("RUN00046", 246);
}

// A negative modulus would pull the pile towards the soil: the run cannot go on with it.
void Negative_Modulus_Error(const PY_Point& pt, double es) {
    Write_Block(To_Message, {"An error ocurred"});
    const std::string depth = Fmt_F_Trimmed(pt.z, 40, 3), modulus = Fmt_ES(es, 12, 4);
    const std::string problem = "Problem:  The soil modulus of the cemented c-phi soil p-y curve of layer " +
                                Fmt_I0(pt.layer) + " is negative.";
    for (Text_Output* f : {&Message_File, &Report_File}) {
        Out_Line(*f, "");
        Out_Line(*f, "**** Runtime Error No. 46 ****");
        Out_Line(*f, "");
        Out_Line(*f, problem);
        Mixed_Line(*f, {{"          Depth = ", false},
                        {depth, true},
                        {std::string(" ") + Unit_Labels.Label_Length + ", soil modulus = ", false},
                        {modulus, true}});
        Out_Line(*f, "");
        Out_Line(*f,
                 "Solution: Check the values of k and of the p- and y-multipliers of the cemented c-phi soil layers.");
        Out_Line(*f, "");
    }
    Set_Error_Code("RUN00046", 246);
}

// k of the layer at depth z; a layer given only a top value (bottom exactly 0) keeps it over its
// whole thickness. Decided from the given values at every call: the profile is not rewritten.
double Layer_K(int layer, double z, const Silt_Point& s) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    if (p.Layer_K_Top[layer] <= 0.0)
        return Cemented_Silt_Default_K(s.c, s.phi_d, s.g, Run_Options.ib_Cyclic_Loading, US_Run());
    const double top = p.Layer_K_Top[layer];
    const double bottom = p.Layer_K_Bottom[layer] == 0.0 ? top : p.Layer_K_Bottom[layer];
    const double thickness = t.XLayerBottom[layer] - t.XLayerTop[layer];
    if (bottom == top || !(thickness > 0.0)) return top;
    return top + (z - t.XLayerTop[layer]) * (bottom - top) / thickness;
}

}  // namespace

void Compute_PY_Cemented_Silt(const PY_Pass& pass, int layer) {
    const double theta = Batter_And_Slope.Effective_Slope_Angle;
    const bool sloping = std::fabs(theta) > kLevelGround;
    const bool cyclic = Run_Options.ib_Cyclic_Loading;
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        Silt_Point s{};
        s.g = Average_Effective_Unit_Weight_To_Depth(pt.z);
        if (Error_Word > 0) return false;
        s.c = fn_c(pt.z);
        if (Error_Word > 0) return false;
        // A zero cohesion is accepted at the layer's top, where the layer above may end.
        if (s.c < kNoStrength && pt.z > Soil_Layer_Table.XLayerTop[layer]) {
            Cohesion_Error(layer, pt.z, s.c);
            return false;
        }
        s.phi_d = Friction_Angle_At_Depth(pt.z);
        if (Error_Word > 0) return false;
        const Sand_Angles a = Sand_Angles_For(s.phi_d / kRadToDeg);
        if (a.phi < kNoStrength) {
            Friction_Error(layer);
            return false;
        }
        s.k = Layer_K(layer, pt.z, s);

        if (std::fabs(theta) > a.phi) {
            Slope_Steeper_Than_Friction_Error(layer);
            return false;
        }
        const double ct = std::cos(std::fabs(theta));
        if (ct * ct - a.cos_phi_squared < kUnstableSlope && s.c <= 0.0) {
            Unstable_Slope_Error(layer);
            return false;
        }

        s.x = PY_Equivalent_Depth(pt);
        const double kx = s.k * s.x;  // the equivalent depth, unlike the sands' k xg
        Reese_Sand_Table_Factors(s.x / pt.b, cyclic, s.A, s.B);
        if (kx < 0.0) {
            Negative_Modulus_Error(pt, kx);
            return false;
        }

        // Frictional part: the Reese sand wedge and flow resistances.
        double F = 1.0, r0 = 0.0;
        if (sloping) {
            r0 = std::tan(std::fabs(theta)) * a.tan_beta;
            constexpr double kNoSign = 1.0e-14;
            if (pt.y_dir == kNoSign || theta == kNoSign)
                F = 1.0;
            else
                F = (pt.y_dir > kNoSign) == (theta > kNoSign) ? 1.0 + r0 : 1.0 - r0;
        }
        const double Ka_s = Sand_Sloped_Ka(a, theta);
        const double Psd = Sand_Flow_Resistance(a, s.g, pt.xg, pt.b);
        double Pst = Psd;  // where the wedge has vanished downslope the flow resistance governs
        if (!sloping)
            Pst = Sand_Wedge_Resistance(a, s.g, pt.xg, s.x, pt.b, Ka_s, 1.0, 0.0);
        else if (F > 1.0e-20)
            Pst = Sand_Wedge_Resistance(a, s.g, pt.xg, s.x, pt.b, Ka_s, F, r0);
        s.pu_phi = Pst < Psd ? Pst : Psd;

        const double F1 = sloping ? Cemented_Silt_Slope_Factor_F1(theta, pt.y_dir) : 1.0;
        s.pu_c = Cemented_Silt_Cohesive_Resistance(s.c, pt.b, s.g, pt.xg, s.x, Soil_Point_Scalars.J_Default, F1);
        s.curve = Cemented_Silt_Curve_For(s.pu_phi, s.pu_c, s.A, pt.b, kx);
        if (s.curve.type == 0) {
            Curve_Shape_Error(pt, s);
            return false;
        }

        if (pt.print_mode) {
            Print_Silt(pt, s);
            Begin_PY_Curve_Table(pt, kCode, kPrintPoints);
            double y[kPrintPoints + 1];
            Cemented_Silt_Print_Deflections(s.curve, y);
            for (int j = 1; j <= kPrintPoints; ++j)
                Write_PY_Print_Row(pt, kCode, j, y[j], Cemented_Silt_P(s.curve, y[j]));
            return true;
        }
        // At rest the modulus is the initial slope, without the multipliers.
        const double es = pt.y_rel < kAtRest ? kx : PY_Secant(pt, Cemented_Silt_P(s.curve, pt.y_rel));
        if (es < 0.0) {
            Negative_Modulus_Error(pt, es);
            return false;
        }
        Store_PY_Modulus(pt, es);
        return true;
    });
}

// ---- layering correction ---------------------------------------------------------------------------

namespace {

// The correction takes the frictional part alone, the API sand wedge (its overburden too at the
// equivalent depth) and flow under the Reese sand A at xe / b.
double Cemented_Silt_Layering_Pu(const Sand_API_Coefficients& C, double g, double b, double xg, double xe,
                                 bool cyclic) {
    const double wedge = g * xe * (C.C1 * xe + C.C2 * b), flow = C.C3 * b * g * xg;
    double A, B;
    Reese_Sand_Table_Factors(xe / b, cyclic, A, B);
    return A * (wedge < flow ? wedge : flow);
}

}  // namespace

double Layering_Pu_Cemented_Silt(const Layer_Sample& s, bool&) {
    const Sand_Angles a = Sand_Angles_For(Friction_Angle_At_Depth(s.x) * kDegToRad);
    const double g = Average_Effective_Unit_Weight_To_Depth(s.x);
    return Cemented_Silt_Layering_Pu(Sand_API_Coefficients_For(a, a.Ka), g, s.b, s.xg, s.xe, s.cyclic);
}

bool Equivalent_Depth_Cemented_Silt(const Layer_Search& s, double& depth) {
    const double g = s.g;
    const Sand_Angles a = Sand_Angles_For(s.phi);
    const Sand_API_Coefficients C = Sand_API_Coefficients_For(a, a.Ka);
    if ((C.C1 * s.Tg + C.C2 * s.b) * g * s.Tg > C.C3 * s.b * g * s.Tg) return false;  // flow governs at the top
    return Search_Equivalent_Depth(
        s.target, s.dz, s.max_depth, [&](double x) { return Cemented_Silt_Layering_Pu(C, g, s.b, x, x, s.cyclic); },
        depth);
}
