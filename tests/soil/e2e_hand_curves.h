// The published p-y curves written out by hand for the end-to-end checks, independent of the
// engine's own curve code. Units are those of the run (in, lb; m, kN); every formula is
// dimensionally consistent, so one function serves both unit systems.
#pragma once

#include <algorithm>
#include <cmath>

namespace e2e {

constexpr double kPi = 3.141592653589793;

// Matlock (1970) soft clay, static loading, J = 0.5:
//   Np = 3 + g' xg / c + J x / b (at most 9), pu = Np c b, y50 = 2.5 e50 b,
//   p = 0.5 pu (y / y50)^(1/3) up to 8 y50, pu beyond.
// x is the equivalent depth, xg the depth below the ground surface.
inline double Matlock_Static_P(double c, double g, double e50, double b, double x, double xg, double y) {
    const double J = 0.5;
    const double Np = std::min(3.0 + g * xg / c + J * x / b, 9.0);
    const double pu = Np * c * b;
    const double y50 = 2.5 * e50 * b;
    if (y >= 8.0 * y50) return pu;
    return 0.5 * pu * std::cbrt(y / y50);
}

// Wedge and flow-around resistance of sand on level ground after Reese, Cox and Koop (1974),
// K0 = 0.4, alpha = phi/2, beta = 45 + phi/2; the overburden uses xg, the wedge size x.
inline double Reese_Sand_Ps(double phi_deg, double g, double b, double x, double xg) {
    const double phi = phi_deg * kPi / 180.0;
    const double alpha = phi / 2.0, beta = kPi / 4.0 + phi / 2.0, K0 = 0.4;
    const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
    const double tb = std::tan(beta), tp = std::tan(phi), ta = std::tan(alpha), tbp = std::tan(beta - phi);
    const double pst = g * xg *
                       (K0 * x * tp * std::sin(beta) / (tbp * std::cos(alpha)) + tb / tbp * (b + x * tb * ta) +
                        K0 * x * tb * (tp * std::sin(beta) - ta) - Ka * b);
    const double psd = Ka * b * g * xg * (std::pow(tb, 8) - 1.0) + K0 * b * g * xg * tp * std::pow(tb, 4);
    return std::min(pst, psd);
}

// The empirical factors A and B of the Reese sand method, static loading, read linearly from the
// published chart values at x / b (constant beyond 5).
inline void Reese_Static_A_B(double x_over_b, double& A, double& B) {
    static const double r[] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    static const double a[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
    static const double bb[] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
    if (x_over_b >= 6.0) {
        A = 0.88;
        B = 0.50;
        return;
    }
    int k = 1;
    while (r[k] <= x_over_b) ++k;
    const double f = (x_over_b - r[k - 1]) / (r[k] - r[k - 1]);
    A = a[k - 1] + f * (a[k] - a[k - 1]);
    B = bb[k - 1] + f * (bb[k] - bb[k - 1]);
}

// Reese sand, static loading: initial line k xg y, parabola C y^(1/n) from yk to ym = b/60, straight
// line to (yu = 3b/80, pu = A ps), then pu; never above the initial line.
inline double Reese_Sand_Static_P(double phi_deg, double g, double k, double b, double x, double xg, double y) {
    const double ps = Reese_Sand_Ps(phi_deg, g, b, x, xg);
    double A, B;
    Reese_Static_A_B(x / b, A, B);
    const double yu = 3.0 * b / 80.0, ym = b / 60.0;
    const double pu = A * ps, pm = B * ps;
    const double m = (pu - pm) / (yu - ym);
    const double kx = k * xg;
    const double n = pm / (m * ym);
    const double C = pm / std::pow(ym, 1.0 / n);
    const double yk = std::pow(C / (kx), n / (n - 1.0));
    double p;
    if (y > yu)
        p = pu;
    else if (y > ym)
        p = pm + m * (y - ym);
    else if (y > yk)
        p = C * std::pow(y, 1.0 / n);
    else
        p = kx * y;
    return std::min(p, kx * y);
}

// API RP-2A (1987) sand, static loading: pu = min((C1 x + C2 b) g xg, C3 b g xg),
// A = max(3 - 0.8 xg / b, 0.9), p = A pu tanh(k xg y / (A pu)).
inline double API_Sand_Static_P(double phi_deg, double g, double k, double b, double x, double xg, double y) {
    const double phi = phi_deg * kPi / 180.0;
    const double alpha = phi / 2.0, beta = kPi / 4.0 + phi / 2.0, K0 = 0.4;
    const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
    const double Kp = std::pow(std::tan(beta), 2);
    const double tb = std::tan(beta), tp = std::tan(phi), ta = std::tan(alpha);
    const double C1 = tb * (Kp * ta + K0 * (tp * std::sin(beta) * (1.0 / std::cos(alpha) + 1.0) - ta));
    const double C2 = Kp - Ka;
    const double C3 = Kp * Kp * (Kp + K0 * tp) - Ka;
    const double pu = std::min((C1 * x + C2 * b) * g * xg, C3 * b * g * xg);
    const double A = std::max(3.0 - 0.8 * xg / b, 0.9);
    return A * pu * std::tanh(k * xg * y / (A * pu));
}

// Stiff clay below free water after Reese, Cox and Koop (1975). Factors A of the published charts,
// static and cyclic, as cubic fits in r = x / b (capped at 0.6 and 0.3).
inline double Stiff_Clay_As(double r) {
    if (r > 3.3) return 0.6;
    return std::min(0.6, 0.0068981 * r * r * r - 0.0786111 * r * r + 0.2958796 * r + 0.2345);
}
inline double Stiff_Clay_Ac(double r) {
    if (r > 1.5) return 0.3;
    return std::min(0.3, 0.011667 * r * r * r - 0.075 * r * r + 0.153333 * r + 0.2);
}

// Ultimate resistance pc = min(2 ca b + g' b xg + 2.83 ca x, 11 c b), y50 = e50 b, and the static
// curve: square root to As y50, softening to 6 As y50, a straight drop to 18 As y50, then the
// residual; or the cyclic curve: a peak of Ac pc at 0.45 yp (yp = 4.1 As y50), a drop from 0.6 yp to
// 1.8 yp, then the residual. Both never above the initial line k xg y.
inline double Stiff_Clay_Water_P(bool cyclic, double c, double ca, double g, double e50, double k, double b, double x,
                                 double xg, double y) {
    const double pc = std::min(2.0 * ca * b + g * b * xg + 2.83 * ca * x, 11.0 * c * b);
    const double y50 = e50 * b;
    const double As = Stiff_Clay_As(x / b), Ac = Stiff_Clay_Ac(x / b);
    double p;
    if (!cyclic) {
        const double ya = As * y50;
        if (y <= ya)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * ya)
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow((y - ya) / ya, 1.25);
        else if (y <= 18.0 * ya)
            p = 0.5 * pc * std::sqrt(6.0 * As) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * ya) / y50;
        else
            p = pc * (0.5 * std::sqrt(6.0 * As) - 0.75 * As - 0.411);
    } else {
        const double yp = 4.1 * As * y50;
        if (y <= 0.6 * yp)
            p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        else if (y <= 1.8 * yp)
            p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        else
            p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
    return std::min(p, k * xg * y);
}

}  // namespace e2e
