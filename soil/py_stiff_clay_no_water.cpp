// Stiff clay above the water table, after Reese and Welch (1975): "StfClyAW" with the limiting
// modulus at small deflections, and "StfClyAK" whose curve is capped by the initial line k xg y.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/soil_queries.h"
#include "soil/stiff_clay_core.h"
#include "soil/stiff_clay_soil.h"

// ---- pure curve functions ------------------------------------------------------------------------

double Stiff_Clay_No_Water_Pct(double c, double g, double b, double xg, double x) {
    // The weight term takes the true depth xg, while only the cohesion term takes the equivalent
    // depth x, so a layering correction changes nothing but the 0.5 c x part. With c = 10, b = 20,
    // x = 40, g = 0.05 and xg = 50 the result is 10 (60 + 20) + 50 = 850.
    return c * (3.0 * b + 0.5 * x) + g * xg * b;
}

// Expects y as a magnitude and y50 above zero: a negative y makes the quarter power NaN, and that
// NaN passes through both comparisons to the caller.
double Stiff_Clay_No_Water_P(const Stiff_Clay_No_Water_Curve& k, double y) {
    constexpr double kPlateau = 16.0;  // in y50: the static curve reaches pu here
    double p;
    if (k.cyclic) {
        // Cycling stretches the deflection at a given p by 1 + 0.6 log10 N.
        const double stretch = 1.0 + 0.6 * std::log10(k.cycles);
        // N = 1 gives a stretch of 1 and so the static curve; N = 10 gives 1.6, so half of pu is
        // reached at 1.6 y50 and the cap below takes over at 25.6 y50.
        p = 0.5 * k.pu * std::pow(y / (k.y50 * stretch), 0.25);
        if (k.pu < p) p = k.pu;
    } else {
        // The two pieces meet without a step, because 16 to the power 0.25 is 2 and 0.5 x 2 gives
        // exactly pu.
        p = y <= kPlateau * k.y50 ? 0.5 * k.pu * std::pow(y / k.y50, 0.25) : k.pu;
    }
    if (k.initial_line) {
        // Beyond 16 y50 too: the curve never rises above its initial line (no jump from kx y up to pu).
        const double line = k.kx * y;
        if (line < p) p = line;
    }
    return p;
}

// Run_Criterion branches on this same value, so the held modulus joins the secant of the static
// curve without a step; change it here and not in one of the callers.
double Stiff_Clay_No_Water_Limit_Deflection(double b) { return 2.0e-5 * b; }

// Secant p / y of the bare static curve at the limit deflection; the caller applies the
// multipliers pm and ym. With b = 20 and y50 = 0.25, y_lim is 0.0004, the ratio 0.0016 has the
// fourth root 0.2, p is 0.1 pu and the modulus 250 pu.
double Stiff_Clay_No_Water_Limit_Modulus(double pu, double y50, double b) {
    const double y_lim = Stiff_Clay_No_Water_Limit_Deflection(b);
    return 0.5 * pu * std::pow(y_lim / y50, 0.25) / y_lim;
}

void Stiff_Clay_No_Water_Print_Deflections(double y50, double cycles, double (&y)[17 + 1]) {
    // The cyclic curve reaches t pu at y50 t^4 (16 + 9.6 log10 N).
    const double reach = y50 * (16.0 + 9.6 * std::log10(cycles));
    // Points run from 1 to 17 to match the table rows; element 0 is left unset and must not be
    // read.
    y[1] = 0.0;
    for (int k = 2; k <= 16; ++k) {
        const double t = (k - 1) / 15.0;
        // The fourth power undoes the quarter power of the curve, so the cyclic p rises in even
        // steps of pu / 15 where no initial line caps it. Point 4 has t = 0.2, hence y = 0.0016
        // reach and p = 0.2 pu.
        y[k] = t * t * t * t * reach;
    }
    // One point past the reach, so that the table also shows the flat part of the curve.
    y[17] = 1.25 * reach;
}

// ---- the two criteria ----------------------------------------------------------------------------

namespace {

// Which of the two criteria is running: its code, its use of k and its cohesion warnings (below
// 500 psf and above 8000 psf).
struct Variant {
    const char* code;
    // Selects the error layout, the lookup of k, the cap by the initial line, the printed block
    // and the rule for small deflections, so these stay consistent within a variant.
    bool with_k;
    Stiff_Clay_Cohesion_Warnings warn;
};
constexpr Variant kNoWater = {"StfClyAW", false, {500.0, 8000.0, {-3061, -3062}, {-3063, -3064}}};
constexpr Variant kNoWaterK = {"StfClyAK", true, {500.0, 8000.0, {-3261, -3262}, {-3263, -3264}}};

void Zero_Cohesion_Error(const Variant& v, int layer) {
    // The text lists below hold views into this string, so it has to stay alive until the blocks
    // are written.
    const std::string source = Stiff_Clay_Zero_Cohesion_Source(layer);
    if (!v.with_k) {
        const std::initializer_list<std::string_view> lines = {
            "**** Input Data Error No. 13 ****",
            "",
            "An error was detected in the input data.",
            "Problem:  Zero was input for cohesion of stiff clay without free water.",
            source,
            "",
            "Solution: Please check the values of soil shear strength and revise the input data.",
            ""};
        Write_Block(To_Report, lines);
        Write_Block(To_Message, lines);
    } else {
        Write_Block(To_Message_Then_Report,
                    {"**** Input Data Error No. 13 ****", "", "", "An error was detected in the input data.",
                     "Problem:  Zero was input for cohesion of stiff clay without free water.", source, "", "",
                     "Solution:  Please check the values of soil shear strength and revise ", "the input data.", ""});
    }
    Set_Error_Code("INP00013", 113);
}

// Filled step by step by Set_Up_Point; after a false return the members behind the failed step are
// not set and must not be read.
struct Point_Values {
    double c, g, e50, x, k, pct, pcd;
    Stiff_Clay_No_Water_Curve curve;
};

// Returns false on a recorded error or a zero cohesion, and the point is then neither printed nor
// stored. Besides filling v it updates c_previous for the next point and the shared
// Point_Avg_Cohesion.
bool Set_Up_Point(const Variant& var, const PY_Point& pt, double& c_previous, Point_Values& v) {
    Soil_Point_Scalars_Block& sp = Soil_Point_Scalars;

    v.c = fn_c(pt.z);
    if (Error_Word > 0) return false;
    // Tested before the warning, so a point rejected here gets the error alone. With c = 0 the
    // flow-around resistance is zero, and pu could not rise above it.
    if (Stiff_Clay_Zero_Cohesion(pt, v.c)) {
        Zero_Cohesion_Error(var, pt.layer);
        return false;
    }
    Warn_Stiff_Clay_Cohesion(v.c, pt.layer, var.warn);
    // The average is not used by the curve, but its check of the profile depth is.
    if (pt.layer == 1) {
        Average_Cohesion_To_Depth(pt.z);
        if (Error_Word > 0) return false;
    }
    // The first point has no predecessor and takes its own cohesion; averaging it with the
    // starting 0 would halve it. Later points take the mean, 10 and 14 giving 12. The curve itself
    // uses v.c.
    sp.Point_Avg_Cohesion = pt.index > pt.first ? 0.5 * (c_previous + v.c) : v.c;
    // Has to follow the average above, which still needs the cohesion of the point before.
    c_previous = v.c;

    v.g = Average_Effective_Unit_Weight_To_Depth(pt.z);
    if (Error_Word > 0) return false;
    // One class, from the cohesion at this point, serves both the e50 query and the lookup of k.
    const int cohesion_class = Stiff_Clay_Cohesion_Class_Of_Run(v.c);
    if (!Stiff_Clay_E50_At(pt.z, cohesion_class, v.e50)) return false;
    v.x = PY_Equivalent_Depth(pt);

    v.pct = Stiff_Clay_No_Water_Pct(v.c, v.g, pt.b, pt.xg, v.x);
    const double theta = Batter_And_Slope.Effective_Slope_Angle;
    // The slope changes the wedge only, so it must be applied before the comparison with pcd. For
    // tan a = 0.5 the factor is 1 / 1.5 when deflection and slope have the same sign and 2
    // otherwise; the cosine passed here enters only the second case.
    if (Stiff_Clay_Slope_Applies(theta)) v.pct *= Stiff_Clay_Slope_Factor(theta, pt.y_dir, kCosQuarterPi11);
    // Independent of depth. Without the weight term the wedge reaches this value at x = 12 b,
    // since 3 b + 0.5 x = 9 b; the weight brings the change to flow around nearer the surface.
    v.pcd = 9.0 * v.c * pt.b;

    Stiff_Clay_No_Water_Curve& k = v.curve;
    // Must remain an unscaled copy of one of the two: Print_Block_No_Water tests pu == pcd exactly
    // to learn which governs.
    k.pu = v.pct < v.pcd ? v.pct : v.pcd;
    // The factor 2.5 belongs to this method; the free-water criterion uses e50 b alone. With e50 =
    // 0.005 and b = 20, y50 is 0.25 here against 0.1 there.
    k.y50 = 2.5 * v.e50 * pt.b;
    k.cycles = Run_Options.Number_Of_Cycles;
    k.cyclic = Run_Options.ib_Cyclic_Loading;
    // Must stay false when k is set to 0 below, or the line kx y = 0 would cap the whole curve at
    // zero.
    k.initial_line = var.with_k;
    v.k = var.with_k ? Stiff_Clay_Layer_K_At(pt.layer, pt.z, cohesion_class) : 0.0;
    // Uses the true depth, not the equivalent one. At xg = 0 the line is flat, so the variant with
    // k has no resistance at the ground surface.
    k.kx = v.k * pt.xg;
    return true;
}

// The wedge, flow-around and ultimate resistances, y50 with the block's digits, the multipliers.
void Write_Resistance_Lines(const PY_Point& pt, const Point_Values& v, int y50_digits) {
    const bool us = US_Run();
    const char* force = us ? "lb/in" : "kN/m";
    Write_PY_Parameter("Pct", v.pct, 12, 3, force);
    Write_PY_Parameter("Pcd", v.pcd, 12, 3, force);
    Write_PY_Parameter("Pu", v.curve.pu, 12, 3, force);
    Write_PY_Parameter("y50", v.curve.y50, 12, y50_digits, us ? "in" : "m");
    Write_PY_Multiplier_Lines(pt);
}

void Print_Block_No_Water(const PY_Point& pt, const Point_Values& v) {
    const bool us = US_Run(), cyclic = v.curve.cyclic;
    // Lengths are held in inches in a US run, so 120 prints as 10 ft; otherwise they are already
    // in metres.
    const double to_ft = us ? 1.0 / kInchesPerFoot : 1.0;
    const char* len = us ? "ft" : "m";

    Write_PY_Block_Title(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Write_PY_Parameter_Int("Soil Layer Number", pt.layer, 12);
    Write_PY_Parameter("Depth of p-y curve below pile head", pt.z * to_ft, 12, 3, len);
    Write_PY_Parameter("Depth of p-y curve below ground surface", pt.xg * to_ft, 12, 3, len);
    Write_PY_Parameter("Depth of top of layer " + Fmt_I0(pt.layer) + " below pile head",
                       Soil_Layer_Table.XLayerTop[pt.layer] * to_ft, 12, 3, len);
    // Where the flow-around resistance governs, the wedge depth plays no part: the true depth is shown.
    const double shown_depth = v.curve.pu == v.pcd ? pt.xg : v.x;
    Write_PY_Parameter("Equiv. depth of p-y curve below ground surface", shown_depth * to_ft, 12, 3, len);
    Write_PY_Width_Line(pt);
    Write_PY_Slope_Lines();
    Write_PY_Parameter("Undrained cohesion", us ? v.c * kSquareInchesPerSquareFoot : v.c, 12, 3, us ? "psf" : "kPa");
    Write_PY_Parameter("Average effective unit weight", us ? v.g * kCubicInchesPerCubicFoot : v.g, 12, us ? 3 : 5,
                       us ? "pcf" : "kN/m3");
    Write_PY_Parameter("Epsilon-50", v.e50, 12, 5);
    Write_Resistance_Lines(pt, v, 5);
    // N itself through F12.0 (the variant with k prints it truncated).
    if (cyclic) Write_PY_Parameter("Number of cycles of loading ", v.curve.cycles, 12, 0, "cycles");
}

void Print_Block_No_Water_K(const PY_Point& pt, const Point_Values& v) {
    const bool us = US_Run(), cyclic = v.curve.cyclic;
    const double to_ft = us ? 1.0 / kInchesPerFoot : 1.0;

    Write_Blank_Line();
    Write_Blank_Line();
    Write_Text_Line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                           : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Write_Text_Line("with Option of Defining Initial k");
    Write_Blank_Line();
    Write_PY_Layer_Lines(pt, 12);
    // Shows the equivalent depth even where flow around governs, unlike the block without k.
    Write_PY_Parameter(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", v.x * to_ft, 12, 3,
                       us ? "ft" : "m");
    Write_PY_Width_Line(pt);
    Write_PY_Parameter("Undrained cohesion", us ? v.c * kSquareInchesPerSquareFoot : v.c, 12, 3, us ? "psf" : "kPa");
    Write_PY_Parameter(cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight",
                       us ? v.g * kCubicInchesPerCubicFoot : v.g, 12, us ? 3 : 5, us ? "pcf" : "kN/m3");
    Write_PY_Parameter(cyclic ? "kpy" : "k_py", v.k, 12, 0, us ? "pci" : "kN/m3");
    Write_PY_Parameter(cyclic ? "Epsilon-50" : "Epsilon_50", v.e50, 12, 5);
    Write_Resistance_Lines(pt, v, 3);
    // Only the printed figure is truncated: 99.7 cycles print as 99, while the curve keeps 99.7.
    if (cyclic) Write_PY_Parameter("Number of Cycles of Loading", std::trunc(v.curve.cycles), 12, 0, "cycles");
}

void Run_Criterion(const Variant& var, const PY_Pass& pass, int layer) {
    // Lives outside the lambda so that it carries the cohesion from one point to the next, and
    // starts afresh with each layer and pass.
    double c_previous = 0.0;
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        Point_Values v;
        if (!Set_Up_Point(var, pt, c_previous, v)) return false;
        // A print point writes its block and table and returns before Store_PY_Modulus, so
        // printing stores no modulus.
        if (pt.print_mode) {
            if (var.with_k) {
                Print_Block_No_Water_K(pt, v);
            } else {
                Print_Block_No_Water(pt, v);
            }
            constexpr int kPoints = 17;
            Begin_PY_Curve_Table(pt, var.code, kPoints);
            // The size is part of the parameter type of the deflection function, so a different
            // kPoints fails to compile instead of overrunning the array.
            double y[kPoints + 1];
            Stiff_Clay_No_Water_Print_Deflections(v.curve.y50, v.curve.cycles, y);
            for (int k = 1; k <= kPoints; ++k)
                Write_PY_Print_Row(pt, var.code, k, y[k], Stiff_Clay_No_Water_P(v.curve, y[k]));
            return true;
        }
        double es;
        if (var.with_k) {
            constexpr double kZeroDeflection = 1.0e-14;  // below this the initial slope is the modulus
            // At y = 0 the secant p / y is undefined. Close to zero the quarter-power curve lies
            // above the initial line, so the line governs and its slope kx is the limit of the
            // secant.
            es = pt.y_rel < kZeroDeflection ? v.curve.kx : PY_Secant(pt, Stiff_Clay_No_Water_P(v.curve, pt.y_rel));
        } else if (pt.y_rel < Stiff_Clay_No_Water_Limit_Deflection(pt.b)) {
            // The quarter-power curve is infinitely steep at 0: hold the secant at 2e-5 b, static and
            // cyclic alike.
            es = pt.pm / pt.ym * Stiff_Clay_No_Water_Limit_Modulus(v.curve.pu, v.curve.y50, pt.b);
        } else {
            es = PY_Secant(pt, Stiff_Clay_No_Water_P(v.curve, pt.y_rel));
        }
        Store_PY_Modulus(pt, es);
        return true;
    });
}

}  // namespace

void Compute_PY_Stiff_Clay_No_Water(const PY_Pass& pass, int layer) { Run_Criterion(kNoWater, pass, layer); }

void Compute_PY_Stiff_Clay_No_Water_K(const PY_Pass& pass, int layer) { Run_Criterion(kNoWaterK, pass, layer); }

// ---- layering correction ---------------------------------------------------------------------------

namespace {
// The sample, the check at the top and the search must share this value to compare the same wedge;
// it equals the 0.5 on c x in Stiff_Clay_No_Water_Pct.
constexpr double kLayeringJ = 0.5;  // the clay wedge of a stiff clay above water
}  // namespace

// Ignores s.cyclic, because cycling in this criterion stretches the deflections and leaves pu
// unchanged.
double Layering_Pu_Stiff_Clay_No_Water(const Layer_Sample& s, bool&) {
    const double c = fn_c(s.x);
    const double g = Average_Effective_Unit_Weight_To_Depth(s.x);
    return Clay_Layer_Resistance(c, s.b, g, s.xg, s.xe, kLayeringJ);
}

// Returns false without touching depth when the wedge at the layer top exceeds the flow-around
// resistance. The negated comparison also returns false when either resistance is NaN, so the
// search never starts from one.
bool Equivalent_Depth_Stiff_Clay_No_Water(const Layer_Search& s, double& depth) {
    const double c = s.c, b = s.b, g = s.g;
    // Flow around already governs at the top.
    if (!(Clay_Wedge_Resistance(c, b, g, s.Tg, s.Tg, kLayeringJ) <= Clay_Flow_Resistance(c, b))) return false;
    // The trial depth x stands for both the true and the equivalent depth, as if the layer's own
    // soil reached up to the surface.
    return Search_Equivalent_Depth(
        s.target, s.dz, s.max_depth, [&](double x) { return Clay_Layer_Resistance(c, b, g, x, x, kLayeringJ); }, depth);
}
