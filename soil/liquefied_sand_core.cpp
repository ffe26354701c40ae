// Liquefied sand curves.
#include "soil/liquefied_sand_core.h"

#include <cmath>

#include "base/units.h"

namespace {

constexpr double kCapDeflectionMM = 150.0;  // the dilative curve is capped at 150 mm at the latest

}  // namespace

Dilative_Curve Dilative_Curve_For(double X, double Pd) {
    Dilative_Curve d;
    d.r = Rollins_Curve_At(X);
    d.Pd = Pd;
    d.P_ud = Pd * d.r.c0;
    // Capped: the root of A (B y)^C = 15.
    d.y_ud = d.r.capped ? std::exp(std::log(d.r.c0 / d.r.A) / d.r.C - std::log(d.r.B)) : kCapDeflectionMM;
    return d;
}

double Dilative_P(const Dilative_Curve& d, double y_mm) {
    const double p = d.Pd * d.r.A * std::pow(d.r.B * y_mm, d.r.C);
    return p < d.P_ud ? p : d.P_ud;
}

void Liquefied_Sand_Print_Deflections(const Dilative_Curve& d, bool us, double (&y)[kLiquefiedPrintPoints + 1]) {
    // An uncapped curve prints at fixed deflections of the curve's own unit, millimetres, shown in
    // the run's length unit: the same points in either unit system.
    constexpr double kFixedMM[kLiquefiedPrintPoints] = {0.0,  3.0,  6.5,   10.0,  12.5,  15.0,  30.0,  45.0, 60.0,
                                                        75.0, 90.0, 100.0, 115.0, 125.0, 140.0, 150.0, 157.5};
    if (d.r.capped) {
        const double Yu = us ? d.y_ud / kMillimetresPerInch : d.y_ud / kMillimetresPerMetre;
        for (int k = 1; k <= 15; ++k) y[k] = (k - 1) * Yu / 15.0;
        y[16] = Yu;
        y[17] = 1.05 * Yu;
        return;
    }
    const double mm_per_unit = us ? kMillimetresPerInch : kMillimetresPerMetre;
    for (int k = 1; k <= kLiquefiedPrintPoints; ++k) y[k] = kFixedMM[k - 1] / mm_per_unit;
}

Hybrid_Curve Hybrid_Curve_For(double X, double b_m, double P_ur, double e50) {
    Hybrid_Curve h;
    h.d = Dilative_Curve_For(X, Hybrid_Liquefied_Sand_Width_Factor(b_m));
    h.P_ur = P_ur;
    h.y50 = 2.5 * b_m * e50;
    h.Y_ur = 8.0 * h.y50;
    const double A = h.d.r.A, B = h.d.r.B, C = h.d.r.C;
    h.y_i = std::pow(
        P_ur * std::pow(h.y50, -1.0 / 3.0) / (2.0 * h.d.Pd * A * std::pow(kMillimetresPerMetre, C) * std::pow(B, C)),
        1.0 / (C - 1.0 / 3.0));
    h.p_i = h.d.Pd * A * std::pow(kMillimetresPerMetre * B * h.y_i, C);
    return h;
}

double Hybrid_Residual_P(const Hybrid_Curve& h, double y) {
    if (y >= h.Y_ur) return h.P_ur;
    return 0.5 * h.P_ur * std::cbrt(y / h.y50);
}

double Hybrid_P(const Hybrid_Curve& h, double y) {
    const double pd = Dilative_P(h.d, kMillimetresPerMetre * y);
    const double pr = Hybrid_Residual_P(h, y);
    return pd < pr ? pd : pr;
}

double Hybrid_Epsilon_50_From_Blowcount(double N) {
    const double e = 0.1537 * std::exp(-0.229 * N);
    return e < 0.0005 ? 0.0005 : (e > 0.05 ? 0.05 : e);
}

void Hybrid_Curve_State(const Hybrid_Curve& h, int& state, double& y2, double& p2) {
    const double y_ud = h.d.y_ud / kMillimetresPerMetre;  // m
    const bool R1 = h.Y_ur > y_ud;
    const bool R2 = h.d.P_ud > h.P_ur;
    const bool R3 = h.y_i > y_ud;
    if (R1 && R2) {
        if (!R3) state = 2;
    } else if (R1) {
        if (R3) {
            state = 1;
        } else {
            // The residual curve reaches the dilative plateau.
            state = 4;
            y2 = h.y50 * std::pow(2.0 * h.d.P_ud / h.P_ur, 3);
            p2 = h.d.P_ud;
        }
    } else if (R2) {
        if (R3) {
            // The dilative curve reaches the residual plateau.
            state = 3;
            y2 = std::exp(std::log(h.P_ur / (h.d.Pd * h.d.r.A * std::pow(h.d.r.B, h.d.r.C))) / h.d.r.C) /
                 kMillimetresPerMetre;
            p2 = h.P_ur;
        }
    } else if (R3) {
        state = 5;
    }
}

void Hybrid_Print_Deflections(const Hybrid_Curve& h, int state, double y2, double (&y)[kLiquefiedPrintPoints + 1]) {
    const double y_ud = h.d.y_ud / kMillimetresPerMetre;  // m
    switch (state) {
        case 1:
        case 5:
            for (int k = 1; k <= 16; ++k) y[k] = (k - 1) * y_ud / 15.0;
            y[17] = 1.5 * y_ud;
            break;
        case 3:
            for (int k = 1; k <= 16; ++k) y[k] = (k - 1) * y2 / 15.0;
            y[17] = 1.5 * y2;
            break;
        case 4:
            y[1] = 0.0;
            for (int k = 1; k <= 7; ++k) y[k + 1] = k * h.y_i / 8.0;
            y[9] = h.y_i;
            for (int j = 1; j <= 6; ++j) y[9 + j] = h.y_i + j * (y2 - h.y_i) / 7.0;
            y[16] = y2;
            y[17] = 1.5 * y2;
            break;
        case 2: {
            // Points up to the crossing in proportion to its share of the residual plateau. The
            // count is kept within 1 .. 15 so that every point lands in the list's 17 entries.
            const double share = 17.0 * h.p_i / h.P_ur;
            int n = std::isfinite(share) ? static_cast<int>(share < 100.0 ? share : 100.0) - 1 : 1;
            if (n < 1) n = 1;
            if (n > 15) n = 15;
            y[1] = 0.0;
            if (n >= 2)
                for (int k = 1; k <= n - 1; ++k) y[k + 1] = k * h.y_i / (n - 1);
            if (n < 15)
                for (int j = 1; j <= 15 - n; ++j) y[n + j] = h.y_i + j * (h.Y_ur - h.y_i) / (16 - n);
            const double y_end = y_ud > h.Y_ur ? y_ud : h.Y_ur;
            y[16] = y_end;
            y[17] = 1.5 * y_end;
            break;
        }
        default:
            break;  // state 0: the list of the previous depth stands
    }
}
