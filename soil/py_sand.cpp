// Sand criteria: Reese, Cox and Koop (1974) ("Sand") and the API RP-2A (1987) sand ("API Sand").
// The resistances and curves live in sand_core.cpp; this file walks the layer, reads the soil,
// raises the sand's input errors and warnings, writes the moduli back and prints the curves.
#include <cmath>
#include <cstring>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/sand_core.h"
#include "soil/soil_queries.h"
#include "soil/value_source.h"

namespace {

constexpr int kPrintPoints = 17;
constexpr double kNoFriction = 1.0e-10;     // rad
constexpr double kLevelSlope = 1.0e-10;     // rad
constexpr double kUnstableSlope = 1.0e-10;  // least cos^2|theta| - cos^2 phi of a stable slope
constexpr double kAtRest = 1.0e-14;         // deflections below this use the initial modulus
constexpr double kPlausiblePhiLow = 20.0;   // degrees
constexpr double kPlausiblePhiHigh = 48.0;

// The soil at one point of a sand layer.
struct Sand_Point {
    double g;        // average effective unit weight
    double phi;      // rad
    double k;        // subgrade modulus
    bool default_k;  // the layer's k was given as 0
    double x;        // equivalent depth
    Sand_Angles a;
};

// k of the layer at depth z. A layer given k <= 0 at its top takes the default k at every point;
// the test is the same at every call, so the input keeps the values given.
double Layer_K_At(int layer, double z, bool& default_k) {
    const Soil_Property_Profile_Block& p = Soil_Property_Profile;
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    default_k = p.Layer_K_Top[layer] <= 0.0;
    if (default_k) return 0.0;
    const double top = p.Layer_K_Top[layer], bottom = p.Layer_K_Bottom[layer];
    const double thickness = t.XLayerBottom[layer] - t.XLayerTop[layer];
    if (bottom == top || !(thickness > 0.0)) return top;  // no gradient over a layer without thickness
    return top + (z - t.XLayerTop[layer]) * (bottom - top) / thickness;
}

// The angle functions of the friction angle last met in the layer: the points of a layer mostly
// share one phi, and the trigonometry is the dearest part of a point.
struct Angles_Of_Last_Phi {
    bool valid = false;
    double phi = 0.0;
    Sand_Angles a;
};

const Sand_Angles& Angles_For(Angles_Of_Last_Phi& last, double phi) {
    // Same bits only: -0 and +0 give differently signed tangents.
    if (!last.valid || !(last.phi == phi) || std::signbit(last.phi) != std::signbit(phi)) {
        last.a = Sand_Angles_For(phi);
        last.phi = phi;
        last.valid = true;
    }
    return last.a;
}

// Reads g and phi and keeps the point's working values. False when a query failed.
bool Read_Sand(const PY_Point& pt, Angles_Of_Last_Phi& last, Sand_Point& s) {
    s.g = Average_Effective_Unit_Weight_To_Depth(pt.z);
    if (Error_Word > 0) return false;
    const double phi_degrees = Friction_Angle_At_Depth(pt.z);
    if (Error_Word > 0) return false;
    s.phi = phi_degrees / kRadToDeg;
    s.a = Angles_For(last, s.phi);
    return true;
}

bool Implausible_Phi(double phi) {
    const double degrees = phi * kRadToDeg;
    return degrees < kPlausiblePhiLow || degrees > kPlausiblePhiHigh;
}

// cos_theta = cos|theta| of the effective slope, the same for every point.
bool Slope_Unstable(double cos_theta, const Sand_Angles& a) {
    return cos_theta * cos_theta - a.cos_phi_squared < kUnstableSlope;
}

bool Slope_Steeper_Than_Phi(double phi) { return Batter_And_Slope.Ground_Slope_Angle * kRadToDeg > phi * kRadToDeg; }

// A line of text with one number in it; the number takes the file's decimal comma.
void Number_Line(Text_Output& f, std::string_view before, const std::string& number, std::string_view after) {
    Out_Text(f, before);
    Out_Number_Text(f, number);
    Out_Text(f, after);
    Out_End_Line(f);
}

// The note that the ground slope exceeds the friction angle, in the order of the files given.
void Slope_Note(std::initializer_list<Text_Output*> files, int layer, double phi, bool sand_wording) {
    const std::string slope = Fmt_F_Trimmed(Batter_And_Slope.Ground_Slope_Angle * kRadToDeg, 20, 2);
    const std::string friction = Fmt_F_Trimmed(phi * kRadToDeg, 20, 2);
    for (Text_Output* f : files) {
        if (sand_wording) {
            Number_Line(*f, "In this case, the ground slope angle for layer " + Fmt_I0(layer) + " is ", slope,
                        " degrees ");
            Number_Line(*f, "and is greater than the sand's friction angle of ", friction, " degrees. ");
            Out_Line(*f, "");
            Out_Line(*f, "The friction angle of this sand must be higher than the ground slope angle.");
        } else {
            Number_Line(*f, "In this case, for layer " + Fmt_I0(layer) + " the ground slope angle is ", slope,
                        " degrees ");
            Number_Line(*f, "and is greater than the friction angle of ", friction, " degrees. ");
            Out_Line(*f, "");
            Out_Line(*f, "The friction angle of this soil must be higher than the ground slope angle in order to run.");
        }
    }
}

// After a blank line, the depth the curve used: below rock the true depth (no layering correction),
// in the criterion's own wording, else the equivalent depth.
void Write_Depth_Note(std::initializer_list<std::string_view> below_rock) {
    Write_Blank_Line();
    if (Rock_Layer_Marks.Rock_Counter != 0) {
        for (std::string_view line : below_rock) Write_Text_Line(line);
    } else {
        Write_Text_Line("This p-y curve is computed using the equivalent depth.");
    }
}

// What every point of a sand layer shares.
struct Sand_Layer {
    double theta;      // effective slope angle, rad
    double cos_theta;  // cos|theta|
    bool cyclic;
};

// The point loop of a sand layer: g and phi read at every point, then visit(pt, layer values, s).
template <class Visit>
void For_Each_Sand_Point(const PY_Pass& pass, int layer, Visit&& visit) {
    const double theta = Batter_And_Slope.Effective_Slope_Angle;
    const Sand_Layer sl = {theta, std::cos(std::fabs(theta)), Run_Options.ib_Cyclic_Loading};
    Angles_Of_Last_Phi last;
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        Sand_Point s;
        if (!Read_Sand(pt, last, s)) return false;
        return visit(pt, sl, s);
    });
}

// ---- Reese sand ---------------------------------------------------------------------------------

bool No_Friction(double degrees) { return degrees / kRadToDeg < kNoFriction; }

// The lines of the error blocks below that name where the file gave the friction angle refused.
std::string Zero_Friction_Source(int layer) {
    return Layer_Value_Source_Line(layer, Soil_Column::Friction, "friction angle", No_Friction);
}

// A friction angle (degrees) no steeper than the effective slope: the slope would slide.
std::string Slope_Friction_Source(int layer) {
    const double cos_theta = std::cos(std::fabs(Batter_And_Slope.Effective_Slope_Angle));
    return Layer_Value_Source_Line(layer, Soil_Column::Friction, "friction angle", [cos_theta](double degrees) {
        return Slope_Unstable(cos_theta, Sand_Angles_For(degrees / kRadToDeg));
    });
}

void Reese_Zero_Friction_Error(int layer) {
    Write_Block(To_Message,
                {"**** Input Data Error No. 8 ****", "", "An error was detected in the input data for friction angle.",
                 "Problem:  Zero was input for the friction angle for a sand when computing ",
                 "          a p-y curve using the Reese et al. criteria.", Zero_Friction_Source(layer), "",
                 "Solution: Check values of soil strength values and revise the input data.", ""});
    Set_Error_Code("INP00008", 108);
}

void Reese_Phi_Warning(int layer) {
    if (!Add_Layer_Warning(-302, layer)) return;
    Write_Block(
        To_Message,
        {"", "**** Warning ****", "", "An unreasonable value for friction angle was input for a Reese sand layer. ",
         "The input value is either smaller than 20 degrees or higher than 48 degrees.",
         "The input data should be checked for correctness.", "",
         "The input value for friction angle was used in computations.",
         "The warning concerns soil layer " + Fmt_I0(layer) + Layer_Given_On_Lines(layer) + ".", ""});
}

void Reese_Slope_Error(int layer, double phi) {
    const std::string which = "Reese sand criteria for layer " + Fmt_I0(layer) + ".";
    Write_Block(
        To_Message_Then_Report,
        {"**** Input Data Error No. 9 ****", "",
         "An error was found in the input data when computing a p-y curve using the ", which, "",
         "Problem:  The angle of the ground slope can not be greater than the ",
         "          friction angle of the sand because the slope would be unstable.", Slope_Friction_Source(layer), "",
         "Solution: Set the value for slope angle to be less than the angle of friction.", ""});
    if (Slope_Steeper_Than_Phi(phi)) Slope_Note({&Report_File, &Message_File}, layer, phi, true);
    Set_Error_Code("INP00009", 109);
}

// Runtime error 31 (secant modulus) or 32 (initial modulus): report only, the code stored directly.
void Reese_NaN_Error(bool initial_modulus, const PY_Point& pt, double phi) {
    const bool us = US_Run();
    Write_Block(To_Report, {initial_modulus ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****", "",
                            "The computed value of soil modulus computed in Reese Sand is not-a-number for "});
    Number_Line(Report_File,
                "node number " + Fmt_I0(pt.index) +
                    (initial_modulus ? ". Nodal depth below pile head = " : ". Depth of node below pile head = "),
                Fmt_F_Trimmed(us ? pt.z / kInchesPerFoot : pt.z, 20, 3), us ? " ft" : " m");
    Write_Block(To_Report, {"", "This problem is usually due to a required soil property being left equal to zero ",
                            "or the combined effect of pile batter and ground slope exceeding the friction ",
                            "angle of one of the sand layers.", ""});
    if (Slope_Steeper_Than_Phi(phi)) Slope_Note({&Report_File}, pt.layer, phi, false);
    Error_Word = initial_modulus ? 232 : 231;
}

const char* Shape_Line(int shape) {
    switch (shape) {
        case 1:
            return "This curve has the normal shape where Yk < Ym < Yu.";
        case 2:
            return "This curve has a tri-linear shape because Ym < Yk < Yu.";
        case 3:
            return "This curve has a bi-linear shape because Ym < Yu < Yk.";
        default:
            return nullptr;
    }
}

void Print_Reese(const PY_Point& pt, const Sand_Point& s, const Sand_Resistance& r, double A, double B,
                 const Reese_Sand_Curve& c) {
    const bool us = US_Run();
    const bool cyclic = Run_Options.ib_Cyclic_Loading;
    const char* len = us ? "in" : "m";
    const char* force = us ? "lb/in" : "kN/m";
    Write_PY_Block_Title(cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                                : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Write_PY_Layer_Lines(pt, 12);
    Write_PY_Parameter("Equiv. depth of p-y curve below ground surface", us ? s.x / kInchesPerFoot : s.x, 12, 3,
                       us ? "ft" : "m");
    Write_PY_Slope_Lines();
    Write_PY_Parameter("Pile Diameter", us ? pt.b : pt.b * kMillimetresPerMetre, 12, 3, us ? "in" : "mm");
    Write_PY_Parameter("Angle of Friction", s.phi * kRadToDeg, 12, 3, "degrees");
    Write_PY_Parameter("Average Effective Unit Weight", us ? s.g * kCubicInchesPerCubicFoot : s.g, 12, 3,
                       us ? "pcf" : "kN/m3");
    Write_PY_Parameter("k_py", s.k, 12, 3, us ? "pci" : "kN/m3");
    Write_PY_Parameter("K active", s.a.Ka, 12, 3);
    Write_PY_Parameter("K passive", s.a.Kp, 12, 3);
    Write_PY_Parameter("K0", s.a.K0, 12, 3);
    Write_PY_Parameter("Pst", r.Pst, 12, 3, force);
    Write_PY_Parameter("Psd", r.Psd, 12, 3, force);
    Write_PY_Parameter(r.Psd > r.Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", r.Ps, 12, 3, force);
    Write_PY_Parameter(cyclic ? "A (cyclic)" : "A (static)", A, 12, 4);
    Write_PY_Parameter(cyclic ? "B (cyclic)" : "B (static)", B, 12, 4);
    Write_PY_Parameter("C = Pm/(Ym^(1/n))", c.C, 12, 4);
    Write_PY_Parameter("n = Pm/(m Ym)", c.n, 12, 4);
    Write_PY_Parameter("m = (Pu-Pm)/(Yu-Ym)", c.m, 12, 4);
    Write_PY_Parameter("Yk = [c/(kx)]^(n/(n-1))", c.Yk, 12, 4, len);
    Write_PY_Parameter("Pk", c.Pk, 12, 3, force);
    Write_PY_Parameter("Ym = b/60", c.Ym, 12, 4, len);
    Write_PY_Parameter("Pm = B ps", c.Pm, 12, 3, force);
    Write_PY_Parameter("Yu = 3b/80", c.Yu, 12, 4, len);
    Write_PY_Parameter("Pu = A Ps", c.Pu, 12, 3, force);
    Write_PY_Parameter("Maximum Es value", c.kx, 12, 3, us ? "lb/in/in" : "kN/m/m");
    Write_PY_Multiplier_Lines(pt);
    Write_Depth_Note({"This layer is below one or more layers of rock. In this case, the layering ",
                      "correction is not used and the true depth below the ground surface is used ",
                      "when computing the p-y curve. "});
    Write_Blank_Line();
    if (const char* line = Shape_Line(c.shape)) Write_Text_Line(line);

    Begin_PY_Curve_Table(pt, "Sand", kPrintPoints);
    double y[kPrintPoints + 1], p[kPrintPoints + 1];
    Reese_Sand_Print_Points(c, y, p);
    for (int j = 1; j <= kPrintPoints; ++j) Write_PY_Print_Row(pt, "Sand", j, y[j], p[j]);
    Write_Blank_Line();
    if (s.default_k) {
        Write_Text_Line("The above p-y curve was computed using internal default values of k.");
        Write_Blank_Line();
    }
}

// ---- API sand -----------------------------------------------------------------------------------

void API_Zero_Friction_Error(int layer) {
    const std::string which = "curve using the API sand criteria for layer " + Fmt_I0(layer) + ".";
    Write_Block(
        To_Message_Then_Report,
        {"**** Input Data Error No. 1 ****", "", "An error was detected in the input data when computing a p-y.", which,
         "", "Problem:  A zero was input for the friction angle for sand.", Zero_Friction_Source(layer), "",
         "Solution:  Check the friction angle values and revise the ", "data to correct this problem.", ""});
    Set_Error_Code("INP00001", 101);
}

void API_Slope_Error(int layer, double phi) {
    const std::string which = "API criteria for sand for layer " + Fmt_I0(layer) + ".";
    Write_Block(To_Message_Then_Report,
                {"**** Input Data Error No. 2 ****", "",
                 "An error was detected in the input data when computing a p-y curve using the ", which, "",
                 "Problem:  The combined angles of pile batter and ground slope can not be ",
                 "          greater than the internal friction angle of the sand.", Slope_Friction_Source(layer), "",
                 "Solution: Set the combined values for pile batter and ground slope angle to ",
                 "          be less than the angle of friction.", ""});
    if (Slope_Steeper_Than_Phi(phi)) Slope_Note({&Report_File, &Message_File}, layer, phi, false);
    Set_Error_Code("INP00002", 102);
}

struct API_Resistance {
    Sand_API_Coefficients C;  // printed; on a slope with the sloped Ka
    double Pus, Pud, Pu;
};

API_Resistance API_Resistance_At(const PY_Point& pt, const Sand_Point& s) {
    const double theta = Batter_And_Slope.Effective_Slope_Angle;
    API_Resistance r;
    if (!(std::fabs(theta) > kLevelSlope)) {
        r.C = Sand_API_Coefficients_For(s.a, s.a.Ka);
        r.Pus = (r.C.C1 * s.x + r.C.C2 * pt.b) * s.g * pt.xg;
        r.Pud = r.C.C3 * pt.b * s.g * pt.xg;
        r.Pu = r.Pus < r.Pud ? r.Pus : r.Pud;
        return r;
    }
    const double F = Sand_Slope_Factor_API(s.a, theta, pt.y_dir);
    const Sand_Resistance w = Sand_Resistance_At(s.a, s.g, pt.xg, s.x, pt.b, theta, F);
    r.C = Sand_API_Coefficients_For(s.a, w.Ka_s);
    r.Pus = w.Pst;
    r.Pud = w.Psd;
    r.Pu = w.Ps;
    return r;
}

void Print_API(const PY_Point& pt, const Sand_Point& s, const API_Resistance& r, double A, double kx) {
    const bool us = US_Run();
    const char* force = us ? "lb/in" : "kN/m";
    Write_PY_Block_Title(Run_Options.ib_Cyclic_Loading
                             ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                             : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    Write_PY_Layer_Lines(pt, 12);
    Write_PY_Parameter(
        us ? "Equiv. depth of p-y curve below ground surface" : "Equivalent depth of p-y curve below ground surface",
        us ? s.x / kInchesPerFoot : s.x, 12, 3, us ? "ft" : "m");
    Write_PY_Width_Line(pt);
    if (us)
        Write_PY_Parameter("Average effective unit weight", s.g * kCubicInchesPerCubicFoot, 12, 3, "pcf");
    else
        Write_PY_Parameter("Average effective unit weight", s.g, 12, 5, "kN/m3");
    Write_PY_Slope_Lines();
    Write_PY_Parameter("Angle of friction", s.phi * kRadToDeg, 12, 3, "degrees");
    Write_PY_Parameter("A", A, 12, 5);
    Write_PY_Parameter("k_py", s.k, 12, 3, us ? "pci" : "kN/m3");
    Write_PY_Parameter("C1", r.C.C1, 12, 5);
    Write_PY_Parameter("C2", r.C.C2, 12, 5);
    Write_PY_Parameter("C3", r.C.C3, 12, 5);
    Write_PY_Parameter("Pus", r.Pus, 12, 3, force);
    Write_PY_Parameter("Pud", r.Pud, 12, 3, force);
    Write_PY_Parameter("Pu", r.Pu, 12, 3, force);
    Write_PY_Multiplier_Lines(pt);
    Write_Depth_Note({"This layer is below one or more layers of rock. In this case, the ",
                      "layering correction is not used and the true depth below the ground ",
                      "surface is used when computing the p-y curve. "});

    Begin_PY_Curve_Table(pt, "API Sand", kPrintPoints);
    const double dy = API_Sand_Print_Step(A, r.Pu, kx, Run_Options.IUNITS);
    for (int j = 1; j <= kPrintPoints; ++j) {
        const double y = (j - 1) * dy;
        Write_PY_Print_Row(pt, "API Sand", j, y, API_Sand_P(A, r.Pu, kx, pt.xg, y));
    }
    if (s.default_k) {
        Write_Blank_Line();
        Write_Text_Line("The above p-y curve was computed using the internal default value of k.");
        Write_Blank_Line();
    }
}

}  // namespace

void Compute_PY_Sand_Reese(const PY_Pass& pass, int layer) {
    For_Each_Sand_Point(pass, layer, [&](PY_Point& pt, const Sand_Layer& sl, Sand_Point& s) {
        s.k = Layer_K_At(layer, pt.z, s.default_k);
        if (s.default_k) {
            s.k = Default_K_API_Sand(s.phi, s.g, Run_Options.IUNITS);
            // The error (no default k in this unit system) ends the layer here rather than after
            // it; every modulus would be 0 anyway.
            if (Error_Word > 0) return false;
        }
        if (s.phi < kNoFriction) {
            Reese_Zero_Friction_Error(layer);
            return false;
        }
        if (Implausible_Phi(s.phi)) Reese_Phi_Warning(layer);
        if (Slope_Unstable(sl.cos_theta, s.a)) {
            Reese_Slope_Error(layer, s.phi);
            return false;
        }
        s.x = PY_Equivalent_Depth(pt);
        const double F = Sand_Slope_Factor_Reese(s.a, sl.theta, pt.y_dir);
        const Sand_Resistance r = Sand_Resistance_At(s.a, s.g, pt.xg, s.x, pt.b, sl.theta, F);
        double A = 0.0, B = 0.0;
        Reese_Sand_Table_Factors(s.x / pt.b, sl.cyclic, A, B);
        const Reese_Sand_Curve c = Reese_Sand_Curve_For(r.Ps, A, B, pt.b, s.k, pt.xg);
        if (pt.print_mode) {
            Print_Reese(pt, s, r, A, B, c);
            return true;
        }
        const bool at_rest = !(pt.y_rel >= kAtRest);
        // At rest the initial modulus, multipliers not applied.
        const double es = at_rest ? c.kx : PY_Secant(pt, Reese_Sand_P(c, pt.y_rel));
        if (std::isnan(es)) {
            Reese_NaN_Error(at_rest, pt, s.phi);
            return false;
        }
        Store_PY_Modulus(pt, es);
        return true;
    });
}

// Later passes of a case on level ground: the curve terms kept at the first pass, the deflection
// alone evaluated; the same moduli and warnings as the full evaluation. False (nothing done) when a
// node of the layer has no terms kept for this layer at its position.
bool Reuse_API_Sand_Terms(const PY_Pass& pass, int layer) {
    if (!pass.reuse_depth_values || pass.mode != PY_Mode::Solve) return false;
    if (std::fabs(Batter_And_Slope.Effective_Slope_Angle) > kLevelSlope) return false;
    const PY_Node_Cache_Block& c = PY_Node_Cache;
    Pile_Node_Arrays_Block& n = Pile_Node_Arrays;
    const int first = pass.first < 1 ? 1 : pass.first;
    const int last = pass.last > kNodeSlots ? kNodeSlots : pass.last;
    if (last < first) return true;
    for (int i = first; i <= last; ++i)
        if (!c.Curve_Valid[i] || c.Curve_Layer[i] != layer || !c.Valid[i]) return false;
    // The terms hold where the nodes stand, bit for bit, where they were kept.
    const std::size_t bytes = static_cast<std::size_t>(last - first + 1) * sizeof(double);
    if (std::memcmp(&c.X[first], &n.Node_X[first], bytes) != 0 ||
        std::memcmp(&c.Z[first], &n.Node_Z[first], bytes) != 0)
        return false;
    // Only the deflection is new at this pass: the point's values as the full evaluation forms them.
    const bool movement = Soil_Movement_On();
    const double ground = Soil_Layer_Table.Ground_Surface_Depth;
    for (int i = first; i <= last; ++i) {
        if (c.Curve_Warns[i]) Add_Layer_Warning(-303, layer);
        const double s = movement ? n.Node_Soil_Movement[i] : 0.0;
        const double pm = c.P_Multiplier[i], ym = c.Y_Multiplier[i];
        const double y_rel = std::fabs(n.Node_Y[i] - s) / ym;
        const double kx = c.Curve_Term[i][2];
        double es = kx;
        if (!(y_rel < kAtRest)) {
            // Few values live across the curve's tanh: every one of them is saved and reloaded.
            const double secant_scale = ym * y_rel;
            es =
                pm * API_Sand_P(c.Curve_Term[i][0], c.Curve_Term[i][1], kx, n.Node_Z[i] - ground, y_rel) / secant_scale;
        }
        if (!movement && !std::isinf(es)) {
            n.Node_Es[i] = es;
            continue;
        }
        PY_Point pt{};
        pt.layer = layer;
        pt.index = i;
        pt.first = pass.first;
        Set_Node_Depths(pt, i);
        pt.b = c.Width[i];
        pt.pm = pm;
        pt.ym = ym;
        Set_Node_Deflections(pt, i);
        Store_PY_Modulus(pt, es);
    }
    return true;
}

void Compute_PY_API_Sand(const PY_Pass& pass, int layer) {
    if (Reuse_API_Sand_Terms(pass, layer)) return;
    For_Each_Sand_Point(pass, layer, [&](PY_Point& pt, const Sand_Layer& sl, Sand_Point& s) {
        if (Implausible_Phi(s.phi)) Add_Layer_Warning(-303, layer);
        s.k = Layer_K_At(layer, pt.z, s.default_k);
        // The layer's first point may sit on an interface with no friction angle of its own.
        if (s.phi < kNoFriction && pt.index > pt.first) {
            API_Zero_Friction_Error(layer);
            return false;
        }
        s.x = PY_Equivalent_Depth(pt);
        if (std::fabs(sl.theta) > kLevelSlope && Slope_Unstable(sl.cos_theta, s.a)) {
            API_Slope_Error(layer, s.phi);
            return false;
        }
        const API_Resistance r = API_Resistance_At(pt, s);
        if (s.k == 0.0) {
            s.k = Default_K_API_Sand(s.phi, s.g, Run_Options.IUNITS);
            if (Error_Word > 0) return false;
        }
        const double A = API_Sand_A(sl.cyclic, pt.xg, pt.b);
        const double kx = s.k * pt.xg;
        if (pt.print_mode) {
            Print_API(pt, s, r, A, kx);
            return true;
        }
        // At rest the initial modulus, multipliers not applied.
        const double es = pt.y_rel < kAtRest ? kx : PY_Secant(pt, API_Sand_P(A, r.Pu, kx, pt.xg, pt.y_rel));
        Store_PY_Modulus(pt, es);
        // On level ground nothing but the deflection changes from pass to pass.
        PY_Node_Cache_Block& c = PY_Node_Cache;
        const int i = pt.index;
        c.Curve_Valid[i] = !(std::fabs(sl.theta) > kLevelSlope);
        c.Curve_Layer[i] = layer;
        c.Curve_Term[i][0] = A;
        c.Curve_Term[i][1] = r.Pu;
        c.Curve_Term[i][2] = kx;
        c.Curve_Warns[i] = Implausible_Phi(s.phi);
        return true;
    });
}

// ---- layering correction ---------------------------------------------------------------------------

namespace {

double Reese_Layering_Pu(const Sand_Angles& a, double g, double b, double xg, double xe, bool cyclic) {
    double A, B;
    Sand_A_B_Factors(xe, b, cyclic, A, B);
    const double wedge = Sand_Wedge_Resistance(a, g, xg, xe, b, a.Ka, 1.0, 0.0);
    const double flow = Sand_Flow_Resistance(a, g, xg, b);
    return A * (wedge < flow ? wedge : flow);
}

// The correction takes the static A of the API sand, max(3 - 0.8 x / b, 0.9), under cyclic loading
// too.
constexpr bool kCorrectionCyclicA = false;

}  // namespace

double Layering_Pu_Sand_Reese(const Layer_Sample& s, bool&) {
    const Sand_Angles a = Sand_Angles_For(Friction_Angle_At_Depth(s.x) * kDegToRad);
    const double g = Average_Effective_Unit_Weight_To_Depth(s.x);
    return Reese_Layering_Pu(a, g, s.b, s.xg, s.xe, s.cyclic);
}

bool Equivalent_Depth_Sand_Reese(const Layer_Search& s, double& depth) {
    const double g = s.g;
    const Sand_Angles a = Sand_Angles_For(s.phi);
    // Flow around already governs at the top.
    if (Sand_Flow_Resistance(a, g, s.Tg, s.b) < Sand_Wedge_Resistance(a, g, s.Tg, s.Tg, s.b, a.Ka, 1.0, 0.0))
        return false;
    return Search_Equivalent_Depth(
        s.target, s.dz, s.max_depth, [&](double x) { return Reese_Layering_Pu(a, g, s.b, x, x, s.cyclic); }, depth);
}

double Layering_Pu_API_Sand(const Layer_Sample& s, bool&) {
    const Sand_Angles a = Sand_Angles_For(Friction_Angle_At_Depth(s.x) * kDegToRad);
    const double g = Average_Effective_Unit_Weight_To_Depth(s.x);
    const Sand_API_Coefficients C = Sand_API_Coefficients_For(a, a.Ka);
    const double wedge = g * s.xg * (C.C1 * s.xe + C.C2 * s.b), flow = C.C3 * s.b * g * s.xg;
    return API_Sand_A(kCorrectionCyclicA, s.xe, s.b) * (wedge < flow ? wedge : flow);
}

bool Equivalent_Depth_API_Sand(const Layer_Search& s, double& depth) {
    const double g0 = s.g, b = s.b;
    const Sand_Angles a = Sand_Angles_For(s.phi);
    const Sand_API_Coefficients C = Sand_API_Coefficients_For(a, a.Ka);
    if (C.C3 * b * g0 * s.Tg < (C.C1 * s.Tg + C.C2 * b) * g0 * s.Tg) return false;  // flow governs at the top
    return Search_Equivalent_Depth(
        s.target, s.dz, s.max_depth,
        [&](double x) {
            const double wedge = (C.C1 * x + C.C2 * b) * g0 * x, flow = C.C3 * b * g0 * x;
            return API_Sand_A(kCorrectionCyclicA, x, b) * (wedge < flow ? wedge : flow);
        },
        depth);
}
