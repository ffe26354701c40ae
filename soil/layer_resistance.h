// Ultimate lateral resistance per unit length of pile, one function per soil, as the method of
// equivalent depths integrates it; the Rollins et al. (2005) liquefied-sand resistance and the
// residual strength of the hybrid liquefied-sand model, shared with those criteria; and the
// equivalent-depth search itself.
//
// Units follow the run: lengths in in or m, cohesion and strength in psi or kPa, unit weights in
// pci or kN/m3, resistances in lb/in or kN/m, unless a name says otherwise.
#pragma once

#include <cmath>

// ---- clays ---------------------------------------------------------------------------------------

// Wedge resistance of a clay capped by flow around, written without dividing by the cohesion so a
// point with c = 0 gives 0 instead of 0/0:
//   min(3 c b + g xg b + J c xe, 9 c b)
//   c cohesion, b width, g effective unit weight, xg depth below ground (overburden),
//   xe equivalent depth (wedge), J the clay's J factor (0.5 for the stiff clays above water).
double Clay_Layer_Resistance(double c, double b, double g, double xg, double xe, double J);
// Its two terms: the wedge 3 c b + g xg b + J c xe and flow around 9 c b.
double Clay_Wedge_Resistance(double c, double b, double g, double xg, double xe, double J);
double Clay_Flow_Resistance(double c, double b);

// Stiff clay below free water before its A factors: min((2 b + 2.83 xe) ca + g b xg, 11 c b), ca the
// cohesion of the wedge (the average), c that of the flow-around term.
double Stiff_Clay_Free_Water_Layer_Pc(double ca, double c, double b, double g, double xg, double xe);
// The factor that turns pc into the final resistance at the ratio r = xe / b:
//   static 1.224744872 sqrt(As) - 0.411 - 0.75 As, cyclic 0.936 Ac - 0.4182 As.
double Stiff_Clay_Free_Water_Residual_Factor(double r, bool cyclic);

// Cyclic factor of the soft clay above the transition depth: min(1, xe / Xr); 1 when Xr <= 0.
double Soft_Clay_Cyclic_Depth_Factor(double xe, double Xr);

// ---- liquefied sand (Rollins et al., 2005) -------------------------------------------------------

// Coefficients of the dilative curve p = P_d A (B y_mm)^C [kN/m] at the normalized depth X [m].
struct Rollins_Curve {
    double A, B, C;
    double c0;    // min(A (150 B)^C, 15): the resistance at 150 mm, capped at 15 kN/m
    bool capped;  // A (150 B)^C reached 15
};
Rollins_Curve Rollins_Curve_At(double X);

// Pile-width factor of the liquefied-sand criterion, b_m in metres: 3.81 ln(b_m) + 5.6 above 0.3 m,
// b_m / 0.3 up to it.
double Liquefied_Sand_Width_Factor(double b_m);
// The same of the hybrid model, continuous at 0.3 m: (b_m / 0.3) x 1.0128636155181834 below 0.3 m.
double Hybrid_Liquefied_Sand_Width_Factor(double b_m);

// Residual shear strength [psi; kPa] of a liquefied sand from the SPT blow count N ((N1)60-cs),
// `units` 1 US customary, 2 SI: the psf fit 87.928907 N / 5 below 5, the cubic from 5 to 16, the
// value at 16 beyond.
double Residual_Strength_From_Blowcount(double N, int units);
// Residual shear strength of layer `layer` at depth z: from the layer's Residual_Strength profile,
// or from its SPT_Blowcount when the residual strength is 0 or less at both of its points; both
// linear in z between the layer's top and bottom.
double Hybrid_Residual_Strength_At(int layer, double z, int units);

// ---- what the layering correction asks of a criterion --------------------------------------------

// A sample point of a layer's integral: the layer's own soil at depth x below the pile head, the
// wedge at the equivalent depth xe below the ground surface.
struct Layer_Sample {
    int layer;
    double x;
    double xe;
    double xg;  // x below the ground surface: the overburden
    double b;   // pile width at x
    bool cyclic;
};
// The ultimate resistance of a criterion at a sample point; `ok` turns false when a query the
// criterion makes recorded an error (the integral then counts 0).
using Layer_Resistance_Routine = double (*)(const Layer_Sample& s, bool& ok);

// The equivalent-depth search of a layer: its own soil, taken once at its top point, as if it
// reached up to the ground surface (never averages over the layers above it); the target F0 and the
// search's step and reach.
struct Layer_Search {
    int layer;
    double T;    // top below the pile head
    double Tg;   // top below the ground surface: the tests at the top compare depths below ground
    double c;    // cohesion of the layer's top point
    double g;    // effective unit weight of the layer's top point
    double phi;  // friction angle of the layer's top point [rad]
    double J;    // J factor of the layer's top point
    double b;    // pile width at the top
    bool cyclic;
    double target;
    double dz;
    double max_depth;
};
// The depth below the ground surface at which the criterion's soil integrates to s.target; false
// when the layer needs no correction (its top already lies where flow governs) or the search
// cannot reach its target.
using Equivalent_Depth_Routine = bool (*)(const Layer_Search& s, double& depth);

// The pile width at depth x below the pile head.
double Pile_Width_At(double x);

// ---- the equivalent-depth search -----------------------------------------------------------------

// Finds the depth E below the ground surface at which the integral of q from the surface reaches
// `target`: trapezoids of width dz from x = 0, then the zero of the running sum interpolated
// linearly within the step that reaches it. A target of 0 or less gives 0. Returns false (no
// correction) when the target or an integrand value is not finite, or when the depth passes
// `max_depth` before the target is reached: an integrand that stays 0 would never get there.
template <class Integrand>
bool Search_Equivalent_Depth(double target, double dz, double max_depth, Integrand&& q, double& depth) {
    constexpr long long kMaxSteps = 100000000LL;  // hard stop for absurd depths (1000 km at 1 cm)
    if (!std::isfinite(target) || !(dz > 0.0) || std::isnan(max_depth)) return false;
    if (target <= 0.0) {
        depth = 0.0;
        return true;
    }
    double q_prev = q(0.0);
    double s_prev = -target;
    if (!std::isfinite(q_prev)) return false;
    for (long long k = 1; k <= kMaxSteps; ++k) {
        const double x = static_cast<double>(k) * dz;
        if (x > max_depth) return false;
        const double qx = q(x);
        if (!std::isfinite(qx)) return false;
        const double s = s_prev + (q_prev + qx) * dz / 2.0;
        if (s >= 0.0) {
            const double x_prev = static_cast<double>(k - 1) * dz;
            depth = x_prev - dz * s_prev / (s - s_prev);
            return true;
        }
        q_prev = qx;
        s_prev = s;
    }
    return false;
}
