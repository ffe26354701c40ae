// Cemented silt: default modulus, resistances and curve.
#include "soil/cemented_silt_core.h"

#include <cmath>

#include "base/units.h"
#include "soil/soil_units.h"

namespace {

constexpr double kFlowAround = 9.0;  // cohesive resistance is capped at 9 c b

// k_c [pci] of cohesion classes 1..4 (Cohesion_Class) for static and cyclic loading.
struct Cohesion_K {
    double static_pci, cyclic_pci;
};
constexpr Cohesion_K kCohesionK[] = {{250.0, 100.0}, {250.0, 100.0}, {500.0, 200.0}, {1000.0, 400.0}, {2000.0, 800.0}};

// One row per friction range (up to and including phi_to degrees): k_phi [pci] above and below water.
struct Friction_Range {
    double phi_to;
    double above_pci, submerged_pci;
};
constexpr Friction_Range kFrictionRanges[] = {
    {30.0, 25.0, 20.0},
    {36.0, 90.0, 60.0},
    {1.0e300, 225.0, 125.0},
};
constexpr double kSubmergedPci = 0.04507112268518519;  // effective unit weight at or below: submerged

}  // namespace

double Cemented_Silt_Default_K(double c, double phi_degrees, double g, bool cyclic, bool us) {
    // A cohesion that is not a number takes the first class, as it always has.
    const Cohesion_K& cls = kCohesionK[Cohesion_Class(c, us)];
    const double kc = cyclic ? cls.cyclic_pci : cls.static_pci;
    const bool submerged = At_Or_Below_Bound(g, Soil_Unit_Weight_Of_Pci(kSubmergedPci, us));
    const Friction_Range* range = &kFrictionRanges[2];
    for (const Friction_Range& row : kFrictionRanges) {
        if (phi_degrees <= row.phi_to) {
            range = &row;
            break;
        }
    }
    const double kphi = submerged ? range->submerged_pci : range->above_pci;
    return Soil_Unit_Weight_Of_Pci(kc + kphi, us);
}

double Cemented_Silt_Cohesive_Resistance(double c, double b, double g, double xg, double x, double J, double F1) {
    const double wedge = (3.0 * c * b + g * xg * b + J * c * x) * F1;
    const double flow = kFlowAround * c * b;
    return wedge < flow ? wedge : flow;
}

double Cemented_Silt_Slope_Factor_F1(double theta, double y_dir) {
    constexpr double kNoSign = 1.0e-20;
    const double t = std::fabs(theta);
    const bool y_positive = y_dir >= kNoSign;
    const bool theta_positive = theta > kNoSign;
    if (y_positive == theta_positive) return 1.0 / (1.0 + std::tan(t));
    return std::cos(t) * 0.7071067811865476 / std::cos(kPi / 4.0 + t);
}

double Line_Intersection_Abscissa(double a, double q1, double s, double q2) { return (q2 - q1) / (a - s); }

Cemented_Silt_Curve Cemented_Silt_Curve_For(double pu_phi, double pu_c, double A, double b, double kx) {
    Cemented_Silt_Curve c{};
    c.b = b;
    c.kx = kx;
    c.Yu = 3.0 * b / 80.0;
    c.Ym = b / 60.0;
    c.Pm = 1.5 * pu_phi + pu_c;
    c.Pu = A * pu_phi + pu_c;
    c.m = (c.Pu - c.Pm) / (c.Yu - c.Ym);
    c.q = c.Pm - c.m * c.Ym;
    c.n = c.Pm / (std::fabs(c.m) * c.Ym);
    c.C = c.n != 0.0 ? c.Pm / std::pow(c.Ym, 1.0 / c.n) : 0.0;
    c.Yk = kx != 0.0 ? std::pow(c.C / kx, c.n / (c.n - 1.0)) : 0.0;
    c.Pk = kx * c.Yk;
    c.Ymu = Line_Intersection_Abscissa(kx, 0.0, c.m, c.q);
    c.Pmu = kx * c.Ymu;
    c.Yur = Line_Intersection_Abscissa(kx, 0.0, 0.0, c.Pu);
    // Without an initial modulus (the ground surface of the top layer) the curve is p = 0; it is
    // shown as a bi-linear curve over the usual deflections.
    if (!(kx != 0.0)) {
        c.flat = true;
        c.Yur = c.Yu;
        c.type = 3;
        return c;
    }
    // A flat upper line (Pu = Pm) has no parabola: the initial line capped at Pu is the whole curve.
    if (c.Yur >= c.Yu || c.m == 0.0)
        c.type = 3;
    else if (c.Ym <= c.Ymu && c.Ymu < c.Yu)
        c.type = 2;
    else if (0.0 <= c.Yk && c.Yk < c.Ym)
        c.type = 1;
    else
        c.type = 0;
    return c;
}

double Cemented_Silt_P(const Cemented_Silt_Curve& c, double y) {
    if (c.flat) return 0.0;
    switch (c.type) {
        case 1:
            if (y < c.Yk) return c.kx * y;
            if (y <= c.Ym) return c.C * std::pow(y, 1.0 / c.n);
            if (y <= c.Yu) return c.Pm + c.m * (y - c.Ym);
            return c.Pu;
        case 2:
            if (y < c.Ymu) return c.kx * y;
            if (y < c.Yu) return c.Pmu + c.m * (y - c.Ymu);
            return c.Pu;
        case 3:
            return y < c.Yur ? c.kx * y : c.Pu;
        default:
            return 0.0;
    }
}

void Cemented_Silt_Print_Deflections(const Cemented_Silt_Curve& c, double (&y)[17 + 1]) {
    y[1] = 0.0;
    switch (c.type) {
        case 1:
            y[2] = c.Yk;
            for (int j = 3; j <= 14; ++j) y[j] = c.Yk + (j - 2) * (c.Ym - c.Yk) / 13.0;
            y[15] = c.Ym;
            y[16] = c.Yu;
            y[17] = 1.05 * c.Yu;
            break;
        case 2:
            for (int j = 2; j <= 14; ++j) y[j] = (j - 1) * c.Ymu / 14.0;
            y[15] = c.Ymu;
            y[16] = c.Yu;
            y[17] = 1.05 * c.Yu;
            break;
        default:
            for (int j = 2; j <= 15; ++j) y[j] = (j - 1) * c.Yur / 15.0;
            y[16] = c.Yur;
            y[17] = 1.05 * c.Yur;
            break;
    }
}
