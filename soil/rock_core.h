// Rock p-y curves: weak rock (Reese, 1997), vuggy limestone, and massive rock (Liang et al., 2009)
// with its Hoek-Brown to Mohr-Coulomb conversion. Pure functions; the criteria in py_weak_rock.cpp
// and py_massive_rock.cpp read the rock and write back.
//
// Units follow the run: lengths in in or m, strengths and moduli in psi or kPa, unit weights in pci
// or kN/m3, resistance in lb/in or kN/m, EI in lb-in^2 or kN-m^2. Angles in radians.
#pragma once

// ---- weak rock -----------------------------------------------------------------------------------

struct Weak_Rock_Curve {
    double p_ur;  // ultimate resistance
    double K_ir;  // initial modulus
    double y_rm;  // k_rm b
    double y_A;   // end of the initial straight line
};
//   q_u      uniaxial compressive strength
//   alpha_r  strength reduction 1 - RQD/150
//   b        pile width
//   x_r      depth into the rock mass
//   E_ir     initial rock modulus (> 0)
//   k_rm     strain factor (> 0)
Weak_Rock_Curve Weak_Rock_Curve_For(double q_u, double alpha_r, double b, double x_r, double E_ir, double k_rm);
// p at a deflection y >= 0: K_ir y up to y_A, then 0.5 p_ur (y / y_rm)^(1/4) capped at p_ur.
double Weak_Rock_P(const Weak_Rock_Curve& c, double y);

// ---- vuggy limestone -----------------------------------------------------------------------------

struct Vuggy_Limestone_Curve {
    double y1, y2;      // 0.0004 b, 0.0024 b
    double K;           // initial modulus 2000 c
    double p1, slope;   // 0.8 b c at y1, then 100 c
    double p_residual;  // 0.5 g b xg after brittle failure
};
//   c   half the uniaxial strength, b pile width, g average effective unit weight,
//   xg  depth below the ground surface
Vuggy_Limestone_Curve Vuggy_Limestone_Curve_For(double c, double b, double g, double xg);
double Vuggy_Limestone_P(const Vuggy_Limestone_Curve& c, double y);

// ---- massive rock --------------------------------------------------------------------------------

// Generalized Hoek-Brown constants of the rock mass (no blast damage).
struct Hoek_Brown_Constants {
    double m_b, s, a;
};
Hoek_Brown_Constants Hoek_Brown_For(double m_i, double GSI);

// The Mohr-Coulomb line that touches the Hoek-Brown envelope at the minor principal stress
// sigma_3 (q_u the intact strength).
struct Equivalent_Mohr_Coulomb {
    double sigma_1;  // major principal stress on the envelope at sigma_3
    double phi;      // friction angle
    double c;        // cohesion
};
Equivalent_Mohr_Coulomb Equivalent_Mohr_Coulomb_At(double q_u, const Hoek_Brown_Constants& hb, double sigma_3);

// Shallow wedge (p_us) of a socket of length H in rock.
struct Massive_Rock_Wedge {
    double C1, C2, C3, C4, C5;
    double p_us;
};
//   phi_s, c_s  equivalent strength at sigma_v3
//   H           length of the pile in the rock layer above the point
//   gamma_z     average effective unit weight to the point
//   sigma_v3    vertical stress at a third of the socket
Massive_Rock_Wedge Massive_Rock_Shallow_Wedge(double phi_s, double c_s, double H, double gamma_z, double sigma_v3,
                                              double b);

// Deep flow-around resistance p_ud with its active pressure and the interface shear stress.
struct Massive_Rock_Deep {
    double P_a, tau_max, p_ud;
};
//   sigma_1d, phi_d, c_d  equivalent strength at sigma_vz, the vertical stress at the point
//   q_u                   intact strength; `us` in psi, else in kPa
Massive_Rock_Deep Massive_Rock_Deep_Resistance(double sigma_1d, double phi_d, double c_d, double sigma_vz, double q_u,
                                               double b, bool us);

// Initial modulus K_i = E_m (b / b_ref) exp(-2 nu) (EI / (E_m b^4))^0.284, b_ref one foot: 0.3048 m
// when `si`, else 12 in.
double Massive_Rock_K_i(double E_m, double b, double nu, double EI, bool si);
// The hyperbola y / (1/K_i + y/p_u); 0 at y <= 0.
double Massive_Rock_P(double K_i, double p_u, double y);
