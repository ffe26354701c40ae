// Soft clay criteria: Matlock (1970) with the default J ("SoftClay") and with J read from the soil
// profile ("SoftClyJ"). The curve itself lives in soft_clay_curves.cpp; this file walks the layer,
// reads the soil, writes the moduli back and prints the curves.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/soil_blocks.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/soft_clay_curves.h"
#include "soil/soil_queries.h"
#include "soil/value_source.h"
#include "soil/soil_units.h"

namespace {

constexpr int kPrintPoints = 17;
constexpr double kHighCohesionPsf = 1250.0;  // warning level of a soft clay's cohesion
constexpr double kNoCohesion = 1.0e-10;

// What differs between the two criteria: their texts, error numbers and the J rule.
struct Soft_Clay_Variant {
    const char* code;
    bool j_from_profile;
    bool xg_below_transition;  // "SoftClay" takes the true depth below the transition depth
    int zero_cohesion_error;   // input error of a cohesion of 0 below the layer's first point
    int default_modulus_nan;   // runtime errors of a not-a-number modulus
    int computed_modulus_nan;
    int no_e50_class;  // code stored when no default e50 applies
    const char* static_title;
    const char* cyclic_title;
    const char* nan_name;  // "soft clay" / "API soft clay" in the runtime errors
};

constexpr Soft_Clay_Variant kMatlock = {"SoftClay",
                                        false,
                                        true,
                                        12,
                                        33,
                                        34,
                                        237,
                                        "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
                                        "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading",
                                        "soft clay"};
constexpr Soft_Clay_Variant kWithJ = {"SoftClyJ",
                                      true,
                                      false,
                                      71,
                                      35,
                                      36,
                                      238,
                                      "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading",
                                      "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading",
                                      "API soft clay"};

// The number of cycles truncated to a whole number for an I12 field; a value beyond any 12-digit
// count (or not a number) is held at one that overflows the field, which then shows asterisks.
long long Whole_Cycles(double n) {
    constexpr double kBeyondField = 1.0e15;
    if (!(std::fabs(n) < kBeyondField))
        return n < 0.0 ? -static_cast<long long>(kBeyondField) : static_cast<long long>(kBeyondField);
    return static_cast<long long>(n);
}

// The soil and the curve at one point, kept for the printed block.
struct Soft_Clay_Point {
    double c, g, e50, J;
    double Np_flat;  // on flat ground
    double factor;   // sloping-ground factor applied
    Soft_Clay_Curve curve;
};

bool No_Cohesion(double c) { return c < kNoCohesion; }

void Zero_Cohesion_Error(const Soft_Clay_Variant& v, int layer) {
    const std::string source = Layer_Value_Source_Line(layer, Soil_Column::Cohesion, "cohesion", No_Cohesion);
    if (!v.j_from_profile) {
        for (const bool to_report : {false, true}) {
            Write_Block(to_report ? To_Report : To_Message,
                        {"**** Input Data Error No. 12 ****", "",
                         "An error was detected that is related to an incompatibility between the input ",
                         "data defining soil layering and soil shear strength values when computing a ",
                         to_report ? "p-y curve using the soft clay criteria."
                                   : "p-y curve using the Matlock soft clay criteria.",
                         "", "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", source,
                         "", "Solution:  Please check the depth values for soil layering and soil shear ",
                         "strength values and revise the input data.", ""});
        }
        Set_Error_Code("INP00012", 112);
        return;
    }
    Write_Block(To_Message_Then_Report,
                {"**** Input Data Error No. 71 ****", "",
                 "An error was detected that is related to an incompatibility between the input ",
                 "data defining soil layering and soil shear strength values when computing a ",
                 "p-y curve using the API soft clay criteria.",
                 "Problem:  A negative or zero value of cohesion was input for a soft clay with J.", source,
                 "Solution: Please compare the depth values for soil layering and soil shear ",
                 "          strength values and revise the input data.", ""});
    Set_Error_Code("INP00071", 171);
}

// A not-a-number modulus: report only, the code stored directly.
void Modulus_NaN_Error(const Soft_Clay_Variant& v, bool default_modulus, int node) {
    const int n = default_modulus ? v.default_modulus_nan : v.computed_modulus_nan;
    const std::string title =
        n == 36 ? "**** Runtime Error No 36. ****" : "**** Runtime Error No. " + Fmt_I0(n) + " ****";
    const std::string what = std::string(default_modulus ? "The default value" : "The computed value") +
                             " of soil modulus computed in " + v.nan_name + " is not-a-number for node number " +
                             Fmt_I0(node);
    Write_Block(To_Report,
                {title, "", what, "",
                 "This problem is usually due to a required soil property or a y-multiplier equal to zero."});
    Error_Word = 200 + n;
}

// Reads the soil at the point and builds its curve. False when the layer must stop (Error_Word set).
bool Soft_Clay_At_Point(const Soft_Clay_Variant& v, const PY_Point& pt, Soft_Clay_Point& s) {
    Soil_Point_Scalars_Block& sc = Soil_Point_Scalars;
    const bool us = US_Run();
    s.c = fn_c(pt.z);
    if (Error_Word > 0) return false;
    const bool on_interface = sc.b_AtNode;
    s.g = Average_Effective_Unit_Weight_To_Depth(pt.z);
    if (Error_Word > 0) return false;

    const auto read_e50 = [&]() {
        s.e50 = Soil_Param_At_Depth(pt.z);
        if (Error_Word > 0) return false;
        if (s.e50 <= 0.0 && !Soft_Clay_Default_E50(s.c, Run_Options.IUNITS, s.e50)) {
            // No class for this cohesion (not a number) or unit system: the code alone ends the run.
            Error_Word = v.no_e50_class;
            return false;
        }
        return true;
    };
    if (v.j_from_profile) {
        sc.J_In_Use = Soil_Property_At_Depth(pt.z);
        if (Error_Word > 0) return false;
    } else {
        if (!read_e50()) return false;
    }
    s.J = sc.J_In_Use;

    // A high cohesion is suspicious inside a layer; on an interface it may be the stiffer neighbour's.
    if (!on_interface) {
        const bool high = Above_Bound(s.c, Soil_Stress_Of_Psf(kHighCohesionPsf, us));
        if (high && us) Add_Layer_Warning(-3041, pt.layer);
        if (high && SI_Run()) Add_Layer_Warning(-3042, pt.layer);
    }
    // A layer's first point may be an interface with c = 0; any later one needs cohesion.
    if (pt.index > pt.first && s.c < kNoCohesion) {
        Zero_Cohesion_Error(v, pt.layer);
        return false;
    }
    if (v.j_from_profile && !read_e50()) return false;

    Soft_Clay_Curve& k = s.curve;
    k.Xr = Soft_Clay_Transition_Depth(s.c, pt.b, s.g, s.J);
    k.x_eq = PY_Equivalent_Depth(pt);
    if (v.xg_below_transition && pt.z > k.Xr) k.x_eq = pt.xg;
    s.Np_flat = Soft_Clay_Np(s.c, pt.b, s.g, s.J, pt.xg, k.x_eq);
    const double theta = Batter_And_Slope.Effective_Slope_Angle;
    s.factor = Soft_Clay_Slope_Factor(theta, pt.y_dir);
    k.pu = Soft_Clay_Ultimate(std::fabs(theta) > 1.0e-20 ? s.Np_flat * s.factor : s.Np_flat, s.c, pt.b);
    k.y50 = 2.5 * s.e50 * pt.b;
    // pu / y50 is a modulus in either unit system: no unit factor.
    k.Es_lim = Soft_Clay_Limit_Modulus(k.pu, k.y50);
    k.cyclic = Run_Options.ib_Cyclic_Loading;
    return true;
}

void Print_Block(const Soft_Clay_Variant& v, const PY_Point& pt, const Soft_Clay_Point& s) {
    const bool us = US_Run();
    const bool cyclic = Run_Options.ib_Cyclic_Loading;
    const bool j = v.j_from_profile;
    const Soft_Clay_Curve& k = s.curve;
    const auto length = [us](double value) { return us ? value / kInchesPerFoot : value; };
    const char* ft = us ? "ft" : "m";
    const char* force = us ? "lb/in" : "kN/m";
    const Batter_And_Slope_Block& bs = Batter_And_Slope;
    // Np c b written out, so an interface point with c = 0 prints 0 rather than 0 x inf.
    const double flat_pu = 3.0 * s.c * pt.b + s.g * pt.xg * pt.b + s.J * s.c * k.x_eq;
    const double deep_pu = 9.0 * s.c * pt.b;

    Write_PY_Block_Title(cyclic ? v.cyclic_title : v.static_title);
    Write_PY_Layer_Lines(pt, 12);
    Write_PY_Parameter("Equiv. depth of p-y curve below ground surface", length(k.x_eq), 12, 3, ft);
    Write_PY_Slope_Lines();
    Write_PY_Width_Line(pt);
    if (!j) {
        Write_PY_Parameter("Average effective unit weight", s.g, 12, 5, us ? "pci" : "kN/m3");
        if (us) Write_PY_Parameter("Average effective unit weight", s.g * kCubicInchesPerCubicFoot, 12, 3, "pcf");
        Write_PY_Parameter("Undrained cohesion", s.c, 12, 3, us ? "psi" : "kPa");
        if (us) Write_PY_Parameter("Undrained cohesion", s.c * kSquareInchesPerSquareFoot, 12, 3, "psf");
        Write_PY_Parameter("Epsilon_50", s.e50, 12, 4);
        Write_PY_Parameter("J (default value)", s.J, 12, 4);
        Write_PY_Parameter("Transition depth Xr", length(k.Xr), 12, 3, ft);
        Write_PY_Parameter("Static pu_s for flat ground", flat_pu, 12, 3, force);
        Write_PY_Parameter("Static pu_d for flat ground", deep_pu, 12, 3, force);
    } else {
        Write_PY_Parameter("Average effective unit weight", us ? s.g * kCubicInchesPerCubicFoot : s.g, 12, 5,
                           us ? "pcf" : "kN/m3");
        Write_PY_Parameter("Undrained cohesion", us ? s.c * kSquareInchesPerSquareFoot : s.c, 12, 3,
                           us ? "psf" : "kPa");
        Write_PY_Parameter("Epsilon_50", s.e50, 12, 3);
        Write_PY_Parameter("J parameter", s.J, 12, 3);
        Write_PY_Parameter("pu_s", flat_pu, 12, 3, force);
        Write_PY_Parameter("pu_d", deep_pu, 12, 3, force);
    }
    Write_PY_Parameter("y_50", k.y50, 12, 5, us ? "in" : "m");
    Write_PY_Multiplier_Lines(pt, 3);
    if (cyclic) {
        const long long cycles = Whole_Cycles(Run_Options.Number_Of_Cycles);
        if (j)
            Write_PY_Parameter_Int("Number of cycles of loading", cycles, 12);
        else
            Write_PY_Parameter_Int("Number of cycles of loading", cycles, 12, "cycles");
    }
    const Soft_Clay_Slope_Factors f = Soft_Clay_Slope_Factors_For(bs.Effective_Slope_Angle);
    Write_PY_Parameter("Positive-y Sloping Ground Factor", f.positive_y, 12, 3);
    Write_PY_Parameter("Negative-y Sloping Ground Factor", f.negative_y, 12, 3);
    Write_PY_Parameter("Sloping Ground Factor", s.factor, 12, 3);
    Write_PY_Parameter(j ? "pu_static" : "Positive-y, static pu", k.pu, 12, 3, force);
    if (cyclic)
        Write_PY_Parameter(j ? "pu_cyclic" : "Positive-y, cyclic pu", kSoftClayCyclicRatio * k.pu, 12, 3, force);
}

void Print_Curve(const Soft_Clay_Variant& v, const PY_Point& pt, const Soft_Clay_Point& s) {
    Print_Block(v, pt, s);
    Begin_PY_Curve_Table(pt, v.code, kPrintPoints);
    const bool cyclic = s.curve.cyclic;
    const Soft_Clay_Print_List list = v.j_from_profile
                                          ? (cyclic ? Soft_Clay_Print_List::Cyclic_J : Soft_Clay_Print_List::Static_J)
                                          : (cyclic ? Soft_Clay_Print_List::Cyclic : Soft_Clay_Print_List::Static);
    double y_over_y50[kPrintPoints + 1];
    Soft_Clay_Print_Deflections(list, y_over_y50);
    for (int j = 1; j <= kPrintPoints; ++j) {
        const double y = y_over_y50[j] * s.curve.y50;
        Write_PY_Print_Row(pt, v.code, j, y, Soft_Clay_P(s.curve, y));
    }
}

void Compute_Soft_Clay(const Soft_Clay_Variant& v, const PY_Pass& pass, int layer) {
    if (!v.j_from_profile) Soil_Point_Scalars.J_In_Use = Soil_Point_Scalars.J_Default;
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        Soft_Clay_Point s;
        if (!Soft_Clay_At_Point(v, pt, s)) return false;
        if (pt.print_mode) {
            Print_Curve(v, pt, s);
            return true;
        }
        constexpr double kLinearBelow = 1.0e-5;  // in y50, as in the curve
        double es;
        if (std::fabs(pt.y_rel) < kLinearBelow * s.curve.y50) {
            es = s.curve.Es_lim;  // at rest: the limiting modulus, multipliers not applied
            if (std::isnan(es)) {
                Modulus_NaN_Error(v, true, pt.index);
                return false;
            }
        } else {
            es = PY_Secant(pt, Soft_Clay_P(s.curve, pt.y_rel));
            if (std::isnan(es)) {
                Modulus_NaN_Error(v, false, pt.index);
                return false;
            }
        }
        Store_PY_Modulus(pt, es);
        return true;
    });
}

}  // namespace

void Compute_PY_Soft_Clay(const PY_Pass& pass, int layer) { Compute_Soft_Clay(kMatlock, pass, layer); }

void Compute_PY_Soft_Clay_J(const PY_Pass& pass, int layer) { Compute_Soft_Clay(kWithJ, pass, layer); }

// ---- layering correction ---------------------------------------------------------------------------

namespace {

// The sample takes J = 0.5 for "SoftClay" and the search its default J; both take the profile's J
// for "SoftClyJ".
double Soft_Clay_Layering_Pu(const Layer_Sample& s, bool j_from_profile) {
    const double c = fn_c(s.x);
    const double g = Average_Effective_Unit_Weight_To_Depth(s.x);
    const double J = j_from_profile ? Soil_Property_At_Depth(s.x) : 0.5;
    double p = Clay_Layer_Resistance(c, s.b, g, s.xg, s.xe, J);
    if (s.cyclic) {
        // Xr and xe are both depths below the ground surface, so they are compared as they stand
        // (adding the ground depth to xe would make the factor jump under a lowered ground surface).
        const double Xr = Soft_Clay_Unlimited_Transition_Depth(c, s.b, g, J);
        p *= kSoftClayCyclicRatio * Soft_Clay_Cyclic_Depth_Factor(s.xe, Xr);
    }
    return p;
}

bool Soft_Clay_Equivalent_Depth(const Layer_Search& s, bool j_from_profile, double& depth) {
    const double c = s.c, b = s.b, g = s.g;
    double J = j_from_profile ? s.J : Soil_Point_Scalars.J_Default;
    if (J <= 0.0) J = 0.5;
    const double Xr = Soft_Clay_Unlimited_Transition_Depth(c, b, g, J);
    if (!(s.Tg <= Xr)) return false;  // deep flow already governs at the top
    return Search_Equivalent_Depth(
        s.target, s.dz, s.max_depth,
        [&](double x) {
            const double pu = Clay_Layer_Resistance(c, b, g, x, x, J);
            return s.cyclic ? kSoftClayCyclicRatio * pu * Soft_Clay_Cyclic_Depth_Factor(x, Xr) : pu;
        },
        depth);
}

}  // namespace

double Layering_Pu_Soft_Clay(const Layer_Sample& s, bool&) { return Soft_Clay_Layering_Pu(s, false); }

double Layering_Pu_Soft_Clay_J(const Layer_Sample& s, bool&) { return Soft_Clay_Layering_Pu(s, true); }

bool Equivalent_Depth_Soft_Clay(const Layer_Search& s, double& depth) {
    return Soft_Clay_Equivalent_Depth(s, false, depth);
}

bool Equivalent_Depth_Soft_Clay_J(const Layer_Search& s, double& depth) {
    return Soft_Clay_Equivalent_Depth(s, true, depth);
}
