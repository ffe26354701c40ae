// Matlock (1970) soft clay p-y curves, static and cyclic, with the J factor and the sloping-ground
// factor. Pure functions: no data block is read or written here.
//
// Units follow the run: in, lb/in, psi, pci (US customary) or m, kN/m, kPa, kN/m3 (SI); the same
// formulas serve both because every constant is dimensionless.
#pragma once

// Cyclic ultimate resistance in units of the static one: the static curve at 3 y50,
// 0.5 x 3^(1/3).
constexpr double kSoftClayCyclicRatio = 0.7211247851537042;

// Default strain at half the strength when the profile gives 0 or less, by consistency class
// (bounds 500, 1000, 2000, 4000 psf). `units` 1 US customary (c in psi), 2 SI (c in kPa). Returns
// false when no class applies (another unit system, or c not a number).
bool Soft_Clay_Default_E50(double c, int units, double& e50);

// Transition depth Xr = 6 c b / (g' b + J c), not less than 2.5 b.
//   c undrained cohesion, b pile width, g average effective unit weight, J factor.
double Soft_Clay_Transition_Depth(double c, double b, double g, double J);
// The same without the lower limit, as the layering correction takes it.
double Soft_Clay_Unlimited_Transition_Depth(double c, double b, double g, double J);

// Bearing factor Np = 3 + g' xg / c + J x_eq / b on flat ground: the unit-weight term uses the true
// depth below ground xg, the J term the equivalent depth x_eq.
double Soft_Clay_Np(double c, double b, double g, double J, double xg, double x_eq);

// The two sloping-ground factors for an effective slope theta (rad): the one for a deflection that
// pushes the pile with the slope and the one against it.
struct Soft_Clay_Slope_Factors {
    double positive_y;  // printed "Positive-y Sloping Ground Factor"
    double negative_y;
};
Soft_Clay_Slope_Factors Soft_Clay_Slope_Factors_For(double theta);

// The factor that multiplies Np for a deflection of sign y_dir (1 on flat ground and for a
// deflection within 1e-20 of zero).
double Soft_Clay_Slope_Factor(double theta, double y_dir);

// Ultimate resistance pu = Np c b, capped at the flow-around value 9 c b [force/length]. A cohesion
// of 0 or less gives 0 (a layer's interface point may carry c = 0).
double Soft_Clay_Ultimate(double Np, double c, double b);

// Modulus used for deflections below 1e-5 y50: the tangent of the cube-root curve there,
// 0.5 (1e-5)^(1/3) pu / (3e-5 y50) [force/length^2].
double Soft_Clay_Limit_Modulus(double pu, double y50);

// Everything the curve needs at one depth.
struct Soft_Clay_Curve {
    double pu;      // static ultimate resistance (sloping ground applied)
    double y50;     // 2.5 e50 b
    double Es_lim;  // modulus below 1e-5 y50
    double Xr;      // transition depth
    double x_eq;    // equivalent depth of the point
    bool cyclic;
};

// p at deflection y (>= 0; a negative print deflection keeps its sign through the cube root).
//   static: 0.5 pu (y/y50)^(1/3) up to 8 y50, then pu;
//   cyclic: the same up to 3 y50, then 0.72 pu below Xr, or a drop to 0.72 pu x_eq / Xr at 15 y50
//   above it.
double Soft_Clay_P(const Soft_Clay_Curve& k, double y);

// Printed deflections in units of y50 (17 points each).
enum class Soft_Clay_Print_List { Static, Cyclic, Static_J, Cyclic_J };
void Soft_Clay_Print_Deflections(Soft_Clay_Print_List list, double (&y_over_y50)[17 + 1]);
