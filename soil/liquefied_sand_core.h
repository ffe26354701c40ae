// Liquefied sand curves built on the Rollins et al. (2005) power law (Rollins_Curve_At, in
// layer_resistance.h): the capped dilative curve of the liquefied-sand criterion, and the hybrid
// model, the lower of the dilative curve and a residual-strength curve of soft-clay form. Pure
// functions; the criteria in py_liquefied_sand.cpp read the soil and write back.
//
// The curves work in millimetres or metres and kilonewtons per metre as their names say.
#pragma once

#include "soil/layer_resistance.h"

constexpr int kLiquefiedPrintPoints = 17;

// The dilative curve p = P_d A (B y_mm)^C [kN/m], capped at P_ud = P_d c0, which it reaches at y_ud.
struct Dilative_Curve {
    Rollins_Curve r;
    double Pd;    // pile-width factor
    double P_ud;  // cap [kN/m]
    double y_ud;  // deflection of the cap [mm]: 150 mm unless the curve reached 15 kN/m earlier
};
// X normalized depth [m], Pd the width factor of the criterion.
Dilative_Curve Dilative_Curve_For(double X, double Pd);
// p [kN/m] at a deflection y_mm >= 0 [mm].
double Dilative_P(const Dilative_Curve& d, double y_mm);

// The 17 printed deflections of the liquefied-sand criterion in the run's length unit: fifteenths
// of y_ud for a capped curve, else a fixed list of millimetres up to 157.5 mm (the same points in
// either unit system); `us` inches, else metres.
void Liquefied_Sand_Print_Deflections(const Dilative_Curve& d, bool us, double (&y)[kLiquefiedPrintPoints + 1]);

// The hybrid model in metres and kN/m.
struct Hybrid_Curve {
    Dilative_Curve d;
    double P_ur;  // residual plateau [kN/m]
    double y50;   // 2.5 b_m epsilon-50 [m]
    double Y_ur;  // 8 y50 [m]
    double y_i;   // where the rising parts of the two curves meet [m]
    double p_i;   // [kN/m]
};
//   X      normalized depth [m]
//   b_m    pile width [m]
//   P_ur   residual plateau [kN/m]
//   e50    epsilon-50 of the residual curve
Hybrid_Curve Hybrid_Curve_For(double X, double b_m, double P_ur, double e50);
// The residual curve 0.5 P_ur (y / y50)^(1/3), P_ur beyond Y_ur [kN/m], y [m].
double Hybrid_Residual_P(const Hybrid_Curve& h, double y);
// The hybrid curve min(dilative, residual) [kN/m] at y >= 0 [m].
double Hybrid_P(const Hybrid_Curve& h, double y);

// Epsilon-50 from the blow count, 0.1537 exp(-0.229 N) kept within 0.0005 .. 0.05.
double Hybrid_Epsilon_50_From_Blowcount(double N);

// Curve-shape state of the hybrid model (0 unchanged, 1 dilative only, 2 one crossing, 3 dilative
// meets the residual plateau, 4 two crossings, 5 residual above a capped dilative curve) with the
// second point (y2 [m], p2 [kN/m]). A state left unchanged keeps `state`, `y2` and `p2` as passed.
void Hybrid_Curve_State(const Hybrid_Curve& h, int& state, double& y2, double& p2);

// The printed deflections [m] of a state (slots 1..17); state 0 leaves the list as it is.
void Hybrid_Print_Deflections(const Hybrid_Curve& h, int state, double y2, double (&y)[kLiquefiedPrintPoints + 1]);
