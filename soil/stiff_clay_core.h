// Stiff clay p-y curves: below free water after Reese, Cox and Koop (1975), above the water table
// after Reese and Welch (1975), with the variant whose initial slope is the subgrade modulus k.
// Pure functions: no data block is read or written here.
//
// Units follow the run: in, lb/in, psi, pci (US customary) or m, kN/m, kPa, kN/m3 (SI); every
// constant below is dimensionless, so one formula serves both.
#pragma once

// ---- empirical factor A (below free water) ------------------------------------------------------

// Static A at the ratio r = depth / width: the fitted cubic, capped at 0.6 (0.6 beyond r = 3.3).
double Stiff_Clay_A_Static(double r);
// Cyclic A at r: the fitted cubic, capped at 0.3 (0.3 beyond r = 1.5).
double Stiff_Clay_A_Cyclic(double r);

// ---- cohesion classes of the default tables (Cohesion_Class, soil_units.h) -----------------------

// Default epsilon-50 of class 1..4 (both unit systems): 0.011, 0.007, 0.005, 0.004.
double Stiff_Clay_Default_E50(int cohesion_class);

// Sloping-ground factor of the wedge resistance for the effective slope theta (rad) and the
// deflection y_dir that gives the direction: 1 / (1 + tan|theta|) when the two push the same way,
// cos|theta| / (sqrt 2 cos(pi/4 + |theta|)) when they oppose. A deflection counts as positive from
// 1e-20 on, the slope above 1e-20. Applied only where |theta| > 1e-20 (Stiff_Clay_Slope_Applies).
// `cos_quarter_pi` is the value of cos(pi/4) the criterion uses: the clays above water carry it to
// 11 digits (kCosQuarterPi11), the clay below water to full precision.
constexpr double kCosQuarterPi11 = 0.70710678119;
double Stiff_Clay_Slope_Factor(double theta, double y_dir, double cos_quarter_pi = 0.7071067811865476);
bool Stiff_Clay_Slope_Applies(double theta);

// ---- below free water ("StfClyBW") --------------------------------------------------------------

// Wedge resistance before the slope factor:
//   pct = 2 ca b + g xg b + 2.83 ca x
//   ca  average cohesion, g average effective unit weight, b pile width,
//   xg  depth below the ground surface (overburden), x equivalent depth (wedge).
double Stiff_Clay_Free_Water_Pct(double ca, double g, double b, double xg, double x);

// Everything the curve needs at one depth.
struct Stiff_Clay_Free_Water_Curve {
    double pc;   // ultimate resistance min(pct, 11 c b)          [force/length]
    double As;   // static A at x / b
    double Ac;   // cyclic A at x / b
    double y50;  // e50 b                                         [length]
    double kx;   // initial slope k xg                             [force/length^2]
    bool cyclic;
};

// Final (residual) resistance printed as pu: static pc (0.5 sqrt(6 As) - 0.411 - 0.75 As),
// cyclic pc (0.936 Ac - 0.4182 As).
double Stiff_Clay_Free_Water_Pu(const Stiff_Clay_Free_Water_Curve& k);

// p at deflection y >= 0, capped by the initial line kx y.
//   static: 0.5 pc sqrt(y/y50) to As y50; minus 0.055 pc ((y - As y50)/(As y50))^1.25 to 6 As y50;
//           a straight drop of 0.0625 pc / y50 to 18 As y50; then the residual.
//   cyclic: Ac pc (1 - |(y - 0.45 yp)/(0.45 yp)|^2.5) to 0.6 yp, yp = 4.1 As y50; a drop of
//           0.085 pc / y50 to 1.8 yp; then 0.936 Ac pc - 0.102 pc yp / y50.
double Stiff_Clay_Free_Water_P(const Stiff_Clay_Free_Water_Curve& k, double y);

// The 17 printed deflections (before the y-multiplier), slots 1..17.
void Stiff_Clay_Free_Water_Print_Deflections(const Stiff_Clay_Free_Water_Curve& k, double (&y)[17 + 1]);

// ---- above the water table ("StfClyAW", "StfClyAK") --------------------------------------------

// Wedge resistance before the slope factor, J = 0.5:
//   pct = c (3 b + 0.5 x) + g xg b
double Stiff_Clay_No_Water_Pct(double c, double g, double b, double xg, double x);

struct Stiff_Clay_No_Water_Curve {
    double pu;      // min(pct, 9 c b)                            [force/length]
    double y50;     // 2.5 e50 b                                  [length]
    double cycles;  // N >= 1; stretches the cyclic curve by 1 + 0.6 log10 N
    double kx;      // initial slope k xg ("StfClyAK" only)       [force/length^2]
    bool cyclic;
    bool initial_line;  // cap the curve by kx y ("StfClyAK")
};

// p at deflection y >= 0:
//   static: 0.5 pu (y/y50)^0.25 up to 16 y50, then pu;
//   cyclic: min(pu, 0.5 pu (y / (y50 (1 + 0.6 log10 N)))^0.25);
//   with the initial line, both capped by kx y.
double Stiff_Clay_No_Water_P(const Stiff_Clay_No_Water_Curve& k, double y);

// "StfClyAW" modulus below the deflection 2e-5 b: the secant of the static curve there.
double Stiff_Clay_No_Water_Limit_Deflection(double b);
double Stiff_Clay_No_Water_Limit_Modulus(double pu, double y50, double b);

// The 17 printed deflections: 0, then the deflections where the cyclic curve reaches t pu,
// t = 1/15 .. 1, then 1.25 times the last. With N = 1 they are those of the static curve.
void Stiff_Clay_No_Water_Print_Deflections(double y50, double cycles, double (&y)[17 + 1]);
