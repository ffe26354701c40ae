// Cemented silt (c-phi soil): the Reese sand resistance scaled by the factor A plus a clay-like
// cohesive resistance, on a curve of an initial line, a parabola, an upper straight line and a
// plateau. Pure functions: the criterion in py_cemented_silt.cpp reads the soil and writes back.
//
// Units follow the run: lengths in in or m, cohesion in psi or kPa, unit weights and k in pci or
// kN/m3, resistance in lb/in or kN/m.
#pragma once

// Default modulus parameter k = k_c + k_phi [pci; kN/m3] from the cohesion class of c and the
// friction angle in degrees, above or below the water table; `us` for US customary units, else SI.
double Cemented_Silt_Default_K(double c, double phi_degrees, double g, bool cyclic, bool us);

// Cohesive part: min((3 c b + g xg b + J c x) F1, 9 c b), the wedge written without dividing by c so
// that c = 0 gives 0.
//   c   cohesion at the point, b pile width, g average effective unit weight
//   xg  depth below the ground surface (overburden), x equivalent depth (wedge)
//   F1  sloping-ground factor, 1 on level ground
double Cemented_Silt_Cohesive_Resistance(double c, double b, double g, double xg, double x, double J, double F1);

// Sloping-ground factor of the cohesive part: 1 / (1 + tan|theta|) when the deflection pushes the
// pile along the slope's sign, cos|theta| cos(pi/4) / cos(pi/4 + |theta|) against it. A deflection
// counts as positive from 1e-20 up, a slope above 1e-20; meaningful on a slope (|theta| > 1e-20).
double Cemented_Silt_Slope_Factor_F1(double theta, double y_dir);

// Line_Intersection_Abscissa: where p = a y + q1 meets p = s y + q2.
double Line_Intersection_Abscissa(double a, double q1, double s, double q2);

// The curve at one point.
struct Cemented_Silt_Curve {
    double b, kx;         // pile width; initial modulus k x
    double Ym, Yu;        // b/60, 3b/80
    double Pm, Pu;        // 1.5 pu_phi + pu_c, A pu_phi + pu_c
    double m, q;          // upper straight line through (Ym, Pm): p = m y + q
    double n, C, Yk, Pk;  // parabola C y^(1/n), meeting the initial line at Yk
    double Ymu, Pmu;      // the initial line meets the upper straight line
    double Yur;           // the initial line reaches Pu
    int type;             // 1 with the parabola, 2 tri-linear, 3 bi-linear, 0 none applies
    bool flat;            // kx = 0: p = 0 at every deflection
};
// pu_phi, pu_c: frictional and cohesive parts; A: the Reese factor at x / b.
Cemented_Silt_Curve Cemented_Silt_Curve_For(double pu_phi, double pu_c, double A, double b, double kx);
// p at a deflection y >= 0.
double Cemented_Silt_P(const Cemented_Silt_Curve& c, double y);
// The 17 printed deflections of the curve's type (slots 1..17), all finite.
void Cemented_Silt_Print_Deflections(const Cemented_Silt_Curve& c, double (&y)[17 + 1]);
