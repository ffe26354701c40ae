// Stiff clay below free water ("StfClyBW"), after Reese, Cox and Koop (1975): the curve functions,
// the A factors that the layering correction shares, and the criterion in the frame of py_frame.h.
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/plot_records.h"
#include "base/report_io.h"
#include "base/units.h"
#include "model/codes.h"
#include "model/input_blocks.h"
#include "model/run_blocks.h"
#include "model/soil_blocks.h"
#include "soil/criteria.h"
#include "soil/py_criteria.h"
#include "soil/py_frame.h"
#include "soil/py_output.h"
#include "soil/soil_queries.h"
#include "soil/stiff_clay_core.h"
#include "soil/stiff_clay_soil.h"

namespace {

constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kSlopeThreshold = 1.0e-20;  // slope and deflection taken as zero below this

}  // namespace

// ---- pure curve functions ------------------------------------------------------------------------

double Stiff_Clay_A_Static(double r) {
    constexpr double kMax = 0.6, kConstantBeyond = 3.3;
    if (r > kConstantBeyond) return kMax;
    const double a = ((0.0068981 * r - 0.0786111) * r + 0.2958796) * r + 0.2345;
    return a < kMax ? a : kMax;
}

double Stiff_Clay_A_Cyclic(double r) {
    constexpr double kMax = 0.3, kConstantBeyond = 1.5;
    if (r > kConstantBeyond) return kMax;
    const double a = ((0.011667 * r - 0.075) * r + 0.153333) * r + 0.2;
    return a < kMax ? a : kMax;
}

double Stiff_Clay_Default_E50(int cohesion_class) {
    constexpr double kE50[] = {0.0, 0.011, 0.007, 0.005, 0.004};
    return cohesion_class >= 1 && cohesion_class <= 4 ? kE50[cohesion_class] : 0.0;
}

bool Stiff_Clay_Slope_Applies(double theta) { return std::fabs(theta) > kSlopeThreshold; }

double Stiff_Clay_Slope_Factor(double theta, double y_dir, double cos_quarter_pi) {
    const double a = std::fabs(theta);
    // A deflection of exactly 1e-20 counts as positive: no factor carried over from the point before.
    const bool y_positive = y_dir >= kSlopeThreshold;
    const bool theta_positive = theta > kSlopeThreshold;
    if (y_positive == theta_positive) return 1.0 / (1.0 + std::tan(a));
    return std::cos(a) * cos_quarter_pi / std::cos(kQuarterPi + a);  // = 1 / (1 - tan a)
}

double Stiff_Clay_Free_Water_Pct(double ca, double g, double b, double xg, double x) {
    return 2.0 * ca * b + g * xg * b + 2.83 * ca * x;
}

double Stiff_Clay_Free_Water_Pu(const Stiff_Clay_Free_Water_Curve& k) {
    if (k.cyclic) return k.pc * (0.936 * k.Ac - 0.4182 * k.As);  // 0.4182 = 0.102 x 4.1
    return k.pc * (0.5 * std::sqrt(6.0 * k.As) - 0.411 - 0.75 * k.As);
}

double Stiff_Clay_Free_Water_P(const Stiff_Clay_Free_Water_Curve& k, double y) {
    const double pc = k.pc, As = k.As, y50 = k.y50;
    double p;
    if (!k.cyclic) {
        const double ya = As * y50;  // end of the square-root rise
        if (y <= ya) {
            p = 0.5 * pc * std::sqrt(y / y50);
        } else if (y <= 6.0 * ya) {
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow((y - ya) / ya, 1.25);
        } else if (y <= 18.0 * ya) {
            p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ya) / y50;
        } else {
            p = pc * (0.5 * std::sqrt(6.0 * As) - 0.75 * As - 0.411);
        }
    } else {
        const double yp = 4.1 * As * y50;  // peak deflection, with the static A
        const double Ac = k.Ac;
        if (y <= 0.6 * yp) {
            p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        } else if (y <= 1.8 * yp) {
            p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        } else {
            p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
        }
    }
    const double line = k.kx * y;
    return line < p ? line : p;
}

void Stiff_Clay_Free_Water_Print_Deflections(const Stiff_Clay_Free_Water_Curve& k, double (&y)[17 + 1]) {
    // Thirteen even steps over the rise, then three points on the softening branch and one beyond.
    const double unit = k.cyclic ? 4.1 * k.As * k.y50 : k.As * k.y50;  // yp or As y50
    const double step = k.cyclic ? 0.05 : 0.5;
    const double tail_cyclic[] = {1.0, 1.4, 1.8, 1.9};
    const double tail_static[] = {10.0, 14.0, 18.0, 19.0};
    for (int i = 1; i <= 13; ++i) y[i] = (i - 1) * step * unit;
    for (int i = 0; i < 4; ++i) y[14 + i] = (k.cyclic ? tail_cyclic[i] : tail_static[i]) * unit;
}

// ---- the criterion -------------------------------------------------------------------------------

namespace {

constexpr const char* kCode = "StfClyBW";

// Cohesion warnings: below 500 psf and above 8000 psf.
constexpr Stiff_Clay_Cohesion_Warnings kWarn = {500.0, 8000.0, {-3051, -3052}, {-3053, -3054}};

void Zero_Cohesion_Error(int layer) {
    const std::string source = Stiff_Clay_Zero_Cohesion_Source(layer);
    const std::initializer_list<std::string_view> lines = {
        "**** Input Data Error No. 14 ****",
        "",
        "An error was detected in the input data used to compute p-y curves in ",
        "stiff clay with free water.",
        "",
        "Problem:  A zero was input for the cohesion of a stiff clay. ",
        source,
        "",
        "Solution:  Check and compare the values of shear strength and revise the ",
        "input so that the strength values are correct for the soil type specified.",
        ""};
    Write_Block(To_Report, lines);
    Write_Block(To_Message, lines);
    Set_Error_Code("INP00014", 114);
}

// Average cohesion of a point: from the ground surface in layer 1; below it, the mean of the
// layer's own linear profile from its top to z, so the value depends on the depth alone and not
// on the node spacing or on which other depths were printed.
bool Average_Cohesion_Of_Point(int layer, double z, double& ca) {
    if (layer == 1) {
        ca = Average_Cohesion_To_Depth(z);
        return Error_Word <= 0;
    }
    const double* c = Soil_Property_Profile.Cohesion;
    ca = 0.5 * (c[2 * layer - 1] + Layer_Column_At_Depth(c, layer, z));
    return true;
}

struct Point_Values {
    double c, ca, g, k, e50, x, pct, pcd, pu;
    Stiff_Clay_Free_Water_Curve curve;
};

void Write_Cyclic_Row(const PY_Point& pt, int k, double y_prime, double p) {
    const double y = pt.ym * y_prime, pp = pt.pm * p;
    Write_Indent(3);
    Write_Real_Adaptive(y, 12);
    Write_Indent(5);
    Write_Real_Adaptive(pp, 12);
    Write_Blank_Line();
    Plot_PY_Point(PY_Plot_Labels_Of(kCode), y, pp, k);
}

void Print_Curve(const PY_Point& pt, const Point_Values& v) {
    const bool us = US_Run(), cyclic = v.curve.cyclic;
    const double to_ft = us ? 1.0 / kInchesPerFoot : 1.0;
    const char* len = us ? "ft" : "m";
    const char* stress = us ? "psf" : "kPa";
    const double to_stress = us ? kSquareInchesPerSquareFoot : 1.0;
    const char* force = us ? "lb/in" : "kN/m";

    Write_PY_Block_Title(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                                : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    Write_PY_Layer_Lines(pt, 12);
    Write_PY_Parameter(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", v.x * to_ft, 12, 3,
                       len);
    Write_PY_Width_Line(pt);
    Write_PY_Parameter(cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth", v.c * to_stress, 12, 3,
                       stress);
    Write_PY_Parameter("Average cohesion between ground surface and depth", v.ca * to_stress, 12, cyclic && !us ? 3 : 5,
                       stress);
    Write_PY_Parameter("Average Eff. Unit Weight", us ? v.g * kCubicInchesPerCubicFoot : v.g, 12, us ? 3 : 5,
                       us ? "pcf" : "kN/m3");
    Write_PY_Parameter("k", v.k, 12, 3, us ? "pci" : "kN/m3");
    Write_PY_Parameter("Epsilon50", v.e50, 12, 5);
    Write_PY_Parameter("y50", v.curve.y50, 12, 3, us ? "in" : "m");
    Write_PY_Parameter("As", v.curve.As, 12, cyclic ? 3 : 5);
    Write_PY_Parameter(cyclic ? "Ac" : "Ac (not used)", v.curve.Ac, 12, 5);
    Write_PY_Parameter("pct", v.pct, 12, 3, force);
    Write_PY_Parameter("pcd", v.pcd, 12, 3, force);
    Write_PY_Parameter("pc", v.curve.pc, 12, 3, force);
    Write_PY_Parameter("pu", v.pu, 12, 3, force);
    Write_PY_Multiplier_Lines(pt);
    if (cyclic)
        Write_PY_Parameter("Number of Cycles of Loading", std::trunc(Run_Options.Number_Of_Cycles), 12, 0, "cycles");

    constexpr int kPoints = 17;
    Begin_PY_Curve_Table(pt, kCode, kPoints);
    double y[kPoints + 1];
    Stiff_Clay_Free_Water_Print_Deflections(v.curve, y);
    for (int k = 1; k <= kPoints; ++k) {
        const double p = Stiff_Clay_Free_Water_P(v.curve, y[k]);
        if (cyclic) {
            Write_Cyclic_Row(pt, k, y[k], p);
        } else {
            Write_PY_Print_Row(pt, kCode, k, y[k], p);
        }
    }
}

// The point's properties and curve; false when a query recorded an error.
bool Set_Up_Point(const PY_Point& pt, Point_Values& v) {
    const int layer = pt.layer;
    Soil_Point_Scalars_Block& sp = Soil_Point_Scalars;

    v.c = fn_c(pt.z);
    if (Error_Word > 0) return false;
    if (Stiff_Clay_Zero_Cohesion(pt, v.c)) {
        Zero_Cohesion_Error(layer);
        return false;
    }
    Warn_Stiff_Clay_Cohesion(v.c, pt.layer, kWarn);
    v.g = Average_Effective_Unit_Weight_To_Depth(pt.z);
    if (Error_Word > 0) return false;
    if (!Average_Cohesion_Of_Point(layer, pt.z, v.ca)) return false;
    sp.Point_Avg_Cohesion = v.ca;

    const int cohesion_class = Stiff_Clay_Cohesion_Class_Of_Run(v.c);
    v.k = Stiff_Clay_Layer_K_At(layer, pt.z, cohesion_class);
    if (!Stiff_Clay_E50_At(pt.z, cohesion_class, v.e50)) return false;

    Stiff_Clay_Free_Water_Curve& k = v.curve;
    k.y50 = v.e50 * pt.b;  // not 2.5 e50 b: the method's own y50
    v.x = PY_Equivalent_Depth(pt);
    const double r = v.x / pt.b;
    k.As = Stiff_Clay_A_Static(r);
    k.Ac = Stiff_Clay_A_Cyclic(r);
    k.kx = v.k * pt.xg;  // initial slope grows with the true depth
    k.cyclic = Run_Options.ib_Cyclic_Loading;

    v.pct = Stiff_Clay_Free_Water_Pct(v.ca, v.g, pt.b, pt.xg, v.x);
    const double theta = Batter_And_Slope.Effective_Slope_Angle;
    if (Stiff_Clay_Slope_Applies(theta)) v.pct *= Stiff_Clay_Slope_Factor(theta, pt.y_dir);
    v.pcd = 11.0 * v.c * pt.b;  // flow around, with the cohesion at the point
    k.pc = v.pct < v.pcd ? v.pct : v.pcd;
    v.pu = Stiff_Clay_Free_Water_Pu(k);
    return true;
}

}  // namespace

void Compute_PY_Stiff_Clay_Free_Water(const PY_Pass& pass, int layer) {
    For_Each_PY_Point(pass, layer, [](PY_Point& pt) {
        Point_Values v;
        if (!Set_Up_Point(pt, v)) return false;
        if (pt.print_mode) {
            Print_Curve(pt, v);
            return true;
        }
        constexpr double kZeroDeflection = 1.0e-14;  // below this the initial slope is the modulus
        double es;
        if (pt.y_rel < kZeroDeflection) {
            es = v.curve.kx;
        } else {
            es = PY_Secant(pt, Stiff_Clay_Free_Water_P(v.curve, pt.y_rel));
            if (std::isnan(es) && !v.curve.cyclic)
                Write_Block(To_Message, {"Not-a-Number error in stiff clay with water at line 502"});
        }
        Store_PY_Modulus(pt, es);
        return true;
    });
}

// ---- layering correction ---------------------------------------------------------------------------

namespace {

// ca is the cohesion of the wedge: a sample point and the search take the cohesion of the layer's
// own soil at the depth they stand for.
double Free_Water_Layering_Pu(double ca, double c, double b, double g, double xg, double xe, bool cyclic) {
    return Stiff_Clay_Free_Water_Layer_Pc(ca, c, b, g, xg, xe) * Stiff_Clay_Free_Water_Residual_Factor(xe / b, cyclic);
}

}  // namespace

double Layering_Pu_Stiff_Clay_Free_Water(const Layer_Sample& s, bool&) {
    const double c = fn_c(s.x);
    const double g = Average_Effective_Unit_Weight_To_Depth(s.x);
    return Free_Water_Layering_Pu(c, c, s.b, g, s.xg, s.xe, s.cyclic);
}

bool Equivalent_Depth_Stiff_Clay_Free_Water(const Layer_Search& s, double& depth) {
    // The layer's own soil from the surface: its wedge cohesion is its own, not the average over the
    // layers above, which a cohesionless cover would bring to 0.
    const double c = s.c, b = s.b, g = s.g, ca = s.c;
    if (!((g * s.Tg + 2.0 * ca) * b + 2.83 * ca * s.Tg <= 11.0 * c * b)) return false;  // flow governs at the top
    return Search_Equivalent_Depth(
        s.target, s.dz, s.max_depth, [&](double x) { return Free_Water_Layering_Pu(ca, c, b, g, x, x, s.cyclic); },
        depth);
}
