// Ultimate lateral resistances of the layered-soil correction, and the liquefied-sand resistance
// shared with its criteria.
#include "soil/layer_resistance.h"

#include <cmath>

#include "base/pile_profile.h"
#include "base/units.h"
#include "model/soil_blocks.h"
#include "model/solution_blocks.h"
#include "soil/soil_units.h"
#include "soil/stiff_clay_core.h"

// The query leaves its answer in the shared Pile_Solution_State, so each call replaces the width
// of an earlier query.
double Pile_Width_At(double x) {
    Get_Section_Properties_At_Depth(x);
    return Pile_Solution_State.Query_Width;
}

double Clay_Wedge_Resistance(double c, double b, double g, double xg, double xe, double J) {
    return 3.0 * c * b + g * xg * b + J * c * xe;
}

double Clay_Flow_Resistance(double c, double b) {
    constexpr double kNpFlowAround = 9.0;
    return kNpFlowAround * c * b;
}

// The smaller mechanism governs. With g = 0 and J = 0.5 the two meet where 3 + 0.5 xe / b = 9, at
// xe = 12 b. For c = 0 the flow term is 0 and caps the result at 0.
double Clay_Layer_Resistance(double c, double b, double g, double xg, double xe, double J) {
    const double wedge = Clay_Wedge_Resistance(c, b, g, xg, xe, J);
    const double flow = Clay_Flow_Resistance(c, b);
    return wedge < flow ? wedge : flow;
}

// The wedge takes ca but the flow limit takes c. With ca = c and g = 0 they meet at xe = 9 b /
// 2.83, about 3.18 b.
double Stiff_Clay_Free_Water_Layer_Pc(double ca, double c, double b, double g, double xg, double xe) {
    const double wedge = (2.0 * b + 2.83 * xe) * ca + g * b * xg;
    const double flow = 11.0 * c * b;
    return wedge < flow ? wedge : flow;
}

double Stiff_Clay_Free_Water_Residual_Factor(double r, bool cyclic) {
    const double As = Stiff_Clay_A_Static(r);
    if (cyclic) return 0.936 * Stiff_Clay_A_Cyclic(r) - 0.4182 * As;  // 0.4182 = 0.085 x 1.2 x 4.1
    // For As = 0.6: 0.9487 - 0.411 - 0.45 = 0.0877.
    return 1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As;           // 1.2247... = 0.5 sqrt 6
}

double Soft_Clay_Cyclic_Depth_Factor(double xe, double Xr) {
    // Above the transition depth the cyclic resistance shrinks linearly towards the surface.
    return Xr > xe ? xe / Xr : 1.0;
}

Rollins_Curve Rollins_Curve_At(double X) {
    constexpr double kCapKNPerM = 15.0;       // kN/m, the curve's upper limit
    constexpr double kCapDeflection = 150.0;  // mm
    Rollins_Curve r;
    // The added 1 keeps the negative power in C finite at X = 0, where A = 3.0e-7, B = 2.8 and C =
    // 2.85 give about 9 kN/m, below the cap.
    const double x1 = X + 1.0;
    r.A = 3.0e-7 * std::pow(x1, 6.05);
    r.B = 2.8 * std::pow(x1, 0.11);
    r.C = 2.85 * std::pow(x1, -0.41);
    const double at_cap_deflection = r.A * std::pow(kCapDeflection * r.B, r.C);
    r.capped = !(at_cap_deflection < kCapKNPerM);
    r.c0 = r.capped ? kCapKNPerM : at_cap_deflection;
    return r;
}

double Liquefied_Sand_Width_Factor(double b_m) {
    constexpr double kReferenceWidth = 0.3;  // m
    return b_m > kReferenceWidth ? 3.81 * std::log(b_m) + 5.6 : b_m / kReferenceWidth;
}

double Hybrid_Liquefied_Sand_Width_Factor(double b_m) {
    constexpr double kReferenceWidth = 0.3;                     // m
    constexpr double kLogFormAtReference = 1.0128636155181834;  // 3.81 ln 0.3 + 5.6
    // Scaling by the log form's value at 0.3 m makes the two branches meet there;
    // Liquefied_Sand_Width_Factor steps from 1 to 1.0129 instead.
    return b_m >= kReferenceWidth ? 3.81 * std::log(b_m) + 5.6 : b_m / kReferenceWidth * kLogFormAtReference;
}

double Residual_Strength_From_Blowcount(double N, int units) {
    constexpr double kFitEnd = 16.0;  // the fit holds its value at 16 beyond
    if (N > kFitEnd) N = kFitEnd;
    // Both pieces give 87.928907 psf at N = 5, so the fit has no jump; at 16 it reaches about
    // 742.5 psf.
    const double psf = N < 5.0 ? 87.928907 * N / 5.0 : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
    return Soil_Stress_Of_Psf(psf, units == 1);
}

double Hybrid_Residual_Strength_At(int layer, double z, int units) {
    if (layer < 1 || layer > kMaxLayers) return 0.0;
    const Soil_Property_Profile_Block& s = Soil_Property_Profile;
    const Soil_Layer_Table_Block& t = Soil_Layer_Table;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double span = t.XLayerBottom[layer] - t.XLayerTop[layer];
    // Linear over the layer's own depths; a layer of no thickness has its top value.
    const auto along_layer = [&](const double* v) {
        // Avoids dividing by zero. Depths outside the layer aren't clamped but extrapolated.
        if (!(span > 0.0)) return v[top];
        return v[top] + (z - t.XLayerTop[layer]) * (v[bottom] - v[top]) / span;
    };
    // One positive end is enough to use the entered strengths. Otherwise the blowcount is
    // interpolated first and then converted, which differs from interpolating strengths because
    // the fit is curved.
    if (s.Residual_Strength[top] <= 0.0 && s.Residual_Strength[bottom] <= 0.0)
        return Residual_Strength_From_Blowcount(along_layer(s.SPT_Blowcount), units);
    return along_layer(s.Residual_Strength);
}
