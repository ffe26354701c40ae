// Ultimate lateral resistance of sand and the curve shapes built on it: Reese, Cox and Koop (1974)
// and the API RP-2A (1987) sand. Shared by the two sand criteria, the layering correction and the
// cemented-silt criterion. Everything here is pure except Default_K_API_Sand, which reports its one
// runtime error.
//
// Units follow the run: lengths in in or m, unit weights and k in pci or kN/m3, resistance in lb/in
// or kN/m. Angles in radians.
#pragma once

#include <cmath>

// Friction angle and the earth-pressure coefficients derived from it, with the functions of the
// angles that the resistances use: formed once per friction angle, not at every point.
struct Sand_Angles {
    double phi;    // friction angle
    double alpha;  // phi / 2
    double beta;   // pi/4 + phi/2
    double K0;     // at rest, 0.4
    double Ka;     // active, tan^2(pi/4 - phi/2)
    double Kp;     // passive, tan^2(beta)
    double tan_phi, tan_alpha, tan_beta, tan_beta_minus_phi, sin_beta, cos_alpha;
    double tan_beta_4, tan_beta_8;  // tan^4 beta, tan^8 beta
    double cos_phi_squared;         // cos^2 phi, for the stability of a slope
};
Sand_Angles Sand_Angles_For(double phi);

// Active coefficient on ground sloping at theta: c (c - s) / (c + s) with c = cos|theta| and
// s = sqrt(c^2 - cos^2 phi); the level-ground Ka when |theta| <= 1e-10. The caller has checked that
// c^2 - cos^2 phi is positive.
double Sand_Sloped_Ka(const Sand_Angles& a, double theta);

// Wedge (shallow) resistance, with the sloping-ground factor F (1 on level ground):
//   g   average effective unit weight to the point
//   xg  depth below the ground surface (overburden g xg)
//   x   equivalent depth (wedge size)
//   b   pile width
//   Ka_s active coefficient of the slope
//   r0  tan|theta| tan(beta); 0 on level ground
double Sand_Wedge_Resistance(const Sand_Angles& a, double g, double xg, double x, double b, double Ka_s, double F,
                             double r0);

// Flow-around (deep) resistance g xg b [Ka (tan^8 beta - 1) + K0 tan phi tan^4 beta].
double Sand_Flow_Resistance(const Sand_Angles& a, double g, double xg, double b);

// Sloping-ground factor 1 + r0 when the deflection pushes the pile along the slope's sign, 1 - r0
// against it, r0 = tan|theta| tan(beta).
//   Reese: 1 when |theta| <= 1e-15; a deflection counts as positive above 1e-14, as negative
//   otherwise.
//   API: a deflection counts as negative below -1e-14 and as positive otherwise (a near-zero
//   deflection has no direction of its own; calling it positive keeps each point independent of
//   the one before). Meaningful for |theta| > 1e-10 only.
double Sand_Slope_Factor_Reese(const Sand_Angles& a, double theta, double y_dir);
double Sand_Slope_Factor_API(const Sand_Angles& a, double theta, double y_dir);

// The resistances of one point.
struct Sand_Resistance {
    double Ka_s;  // active coefficient used in the wedge
    double F;     // sloping-ground factor applied (1 on level ground)
    double Pst;   // wedge
    double Psd;   // flow around
    double Ps;    // the smaller
};
// Wedge and flow resistances on ground sloping at theta with factor F (pass theta = 0 and F = 1 for
// level ground). Where the wedge has vanished downslope (F <= 1e-10 on a slope) the flow resistance
// governs.
Sand_Resistance Sand_Resistance_At(const Sand_Angles& a, double g, double xg, double x, double b, double theta,
                                   double F);

// The API coefficients of the level-ground resistance: Pus = (C1 x + C2 b) g xg, Pud = C3 b g xg.
// `Ka` is the level-ground or the sloped active coefficient.
struct Sand_API_Coefficients {
    double C1, C2, C3;
};
Sand_API_Coefficients Sand_API_Coefficients_For(const Sand_Angles& a, double Ka);

// Reese factors A and B from the ten-point tables at the ratio x / b (the last value beyond x/b = 6).
void Reese_Sand_Table_Factors(double x_over_b, bool cyclic, double& A, double& B);

// Polynomial fits of the same factors used by the layering correction (constants beyond
// depth / diameter = 4.5).
void Sand_A_B_Factors(double depth, double diameter, bool cyclic, double& A, double& B);

// Reese sand curve at one depth: initial line k xg, parabola C y^(1/n) from Yk to Ym, straight line
// to (Yu, Pu), then Pu.
struct Reese_Sand_Curve {
    double b, kx;         // pile width, initial modulus k xg
    double Yu, Ym;        // 3b/80, b/60
    double Pu, Pm, m;     // A Ps, B Ps, slope between them
    double n, C, Yk, Pk;  // parabola; all 0 where the curve is flat at 0
    int shape;            // 1 normal, 2 tri-linear, 3 bi-linear, 0 undefined (Yk equal to Ym or Yu)
};
Reese_Sand_Curve Reese_Sand_Curve_For(double Ps, double A, double B, double b, double k, double xg);
// p at deflection y >= 0.
double Reese_Sand_P(const Reese_Sand_Curve& c, double y);
// The 17 printed points (y before the y-multiplier, p before the p-multiplier), slots 1..17.
void Reese_Sand_Print_Points(const Reese_Sand_Curve& c, double (&y)[17 + 1], double (&p)[17 + 1]);

// API sand: A = 0.9 cyclic, max(0.9, 3 - 0.8 xg / b) static.
double API_Sand_A(bool cyclic, double xg, double b);
// p = A Pu tanh(kx y / (A Pu)); 0 at the ground surface and where Pu is 0. Inline: the solution
// evaluates it at every node of every pass.
inline double API_Sand_P(double A, double Pu, double kx, double xg, double y) {
    if (xg < 1.0e-10) return 0.0;
    const double apu = A * Pu;
    if (!(apu > 0.0)) return 0.0;  // no resistance: p = 0, not 0 x tanh(0/0)
    return apu * std::tanh(kx * y / apu);
}
// Step of the 17 printed deflections: the last lands where the tanh argument reaches pi; a fixed
// step (0.05 in, 0.00127 m) where kx is 0.
double API_Sand_Print_Step(double A, double Pu, double kx, int units);

// Default k of sand [pci; kN/m3] from the friction angle in degrees, below (submerged) or above the
// water table; `units` 1 US customary, 2 SI.
double Default_K_Sand_Table(double phi_degrees, bool submerged, int units);
// Submerged when the average effective unit weight is at most 0.045 pci (its exact equivalent in kN/m3).
bool Sand_Submerged(double g, int units);
// The default k at a point: phi in radians, g the average effective unit weight. Any unit system
// other than US customary or SI raises Runtime Error 13 and returns 0.
double Default_K_API_Sand(double phi, double g, int units);
