// Matlock (1970) soft clay p-y curves.
#include "soil/soft_clay_curves.h"

#include <cmath>

#include "soil/soil_units.h"

namespace {

// Consistency classes of the default e50: upper bound of c in psf and the e50 of each class; the
// last row holds beyond the last bound.
struct E50_Class {
    double c_below_psf;
    double e50;
};
constexpr E50_Class kE50Classes[] = {
    {500.0, 0.02},
    {1000.0, 0.01},
    {2000.0, 0.005},
    {4000.0, 0.005},
};
constexpr double kE50Stiffest = 0.004;

constexpr double kSlopeThreshold = 1.0e-20;  // slope angle and deflection taken as zero below this
constexpr double kCosQuarterPi = 0.70710678119;
constexpr double kQuarterPi = 0.7853981633974483;

}  // namespace

bool Soft_Clay_Default_E50(double c, int units, double& e50) {
    if ((units != 1 && units != 2) || std::isnan(c)) return false;
    for (const E50_Class& k : kE50Classes) {
        if (Below_Bound(c, Soil_Stress_Of_Psf(k.c_below_psf, units == 1))) {
            e50 = k.e50;
            return true;
        }
    }
    e50 = kE50Stiffest;
    return true;
}

double Soft_Clay_Unlimited_Transition_Depth(double c, double b, double g, double J) {
    return 6.0 * c * b / (g * b + J * c);
}

double Soft_Clay_Transition_Depth(double c, double b, double g, double J) {
    constexpr double kMinXrOverB = 2.5;
    const double xr = Soft_Clay_Unlimited_Transition_Depth(c, b, g, J);
    return xr < kMinXrOverB * b ? kMinXrOverB * b : xr;
}

double Soft_Clay_Np(double c, double b, double g, double J, double xg, double x_eq) {
    return 3.0 + g * xg / c + J * x_eq / b;
}

Soft_Clay_Slope_Factors Soft_Clay_Slope_Factors_For(double theta) {
    const double a = std::fabs(theta);
    const double f1 = 1.0 / (1.0 + std::tan(a));
    const double f2 = std::cos(a) * kCosQuarterPi / std::cos(kQuarterPi + a);  // = 1 / (1 - tan a)
    if (theta >= kSlopeThreshold) return {f1, f2};
    return {f2, f1};
}

double Soft_Clay_Slope_Factor(double theta, double y_dir) {
    if (std::fabs(theta) <= kSlopeThreshold) return 1.0;
    if (y_dir > kSlopeThreshold) return Soft_Clay_Slope_Factors_For(theta).positive_y;
    if (y_dir < -kSlopeThreshold) return Soft_Clay_Slope_Factors_For(theta).negative_y;
    return 1.0;
}

double Soft_Clay_Ultimate(double Np, double c, double b) {
    constexpr double kNpFlowAround = 9.0;
    if (!(c > 0.0)) return 0.0;  // an interface point with c = 0 has no resistance (avoids 0/0 in Np)
    return Np < kNpFlowAround ? Np * c * b : kNpFlowAround * c * b;
}

double Soft_Clay_Limit_Modulus(double pu, double y50) {
    constexpr double kPAtLimitOverPu = 0.010772173450159421;           // 0.5 x (1e-5)^(1/3)
    constexpr double kThreeLimitDeflections = 3.0000000000000004e-05;  // 3 x 1e-5
    return kPAtLimitOverPu * pu / (kThreeLimitDeflections * y50);
}

double Soft_Clay_P(const Soft_Clay_Curve& k, double y) {
    constexpr double kLinearBelow = 1.0e-5;   // in y50: straight line through the origin below this
    constexpr double kCyclicPeak = 3.0;       // in y50: end of the common cube-root part
    constexpr double kStaticPlateau = 8.0;    // in y50: static curve reaches pu
    constexpr double kCyclicResidual = 15.0;  // in y50: cyclic curve reaches its residual value
    const double y50 = k.y50;
    if (std::fabs(y) < kLinearBelow * y50) return y * k.Es_lim;
    const double cube_root_p = 0.5 * k.pu * std::cbrt(y / y50);
    if (y <= kCyclicPeak * y50) return cube_root_p;
    if (!k.cyclic) return y <= kStaticPlateau * y50 ? cube_root_p : k.pu;
    const double pu_c = kSoftClayCyclicRatio * k.pu;
    if (k.x_eq >= k.Xr) return pu_c;
    const double pr = pu_c * k.x_eq / k.Xr;
    if (y > kCyclicResidual * y50) return pr;
    return pu_c + (y - kCyclicPeak * y50) * (pr - pu_c) / ((kCyclicResidual - kCyclicPeak) * y50);
}

void Soft_Clay_Print_Deflections(Soft_Clay_Print_List list, double (&y)[17 + 1]) {
    y[1] = 0.0;
    switch (list) {
        case Soft_Clay_Print_List::Static:
        case Soft_Clay_Print_List::Static_J: {
            // Equal steps of the cube root up to 8 y50 (j = 15), then one point on the plateau.
            const int last_cubic = list == Soft_Clay_Print_List::Static ? 14 : 15;
            for (int j = 1; j <= last_cubic; ++j) y[j + 1] = std::pow(2.0 * j / 15.0, 3);
            if (list == Soft_Clay_Print_List::Static) y[16] = 8.0;
            y[17] = 8.5;
            break;
        }
        case Soft_Clay_Print_List::Cyclic:
            for (int j = 1; j <= 13; ++j) y[j + 1] = 3.0 * std::pow(j / 14.0, 3);
            y[15] = 3.0;
            y[16] = 15.0;
            y[17] = 16.0;
            break;
        case Soft_Clay_Print_List::Cyclic_J: {
            constexpr double kCyclicJ[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5,  0.6, 0.8,
                                             1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
            for (int j = 1; j <= 17; ++j) y[j] = kCyclicJ[j - 1];
            break;
        }
    }
}
