// Rock p-y curves.
#include "soil/rock_core.h"

#include <cmath>

#include "base/units.h"

// ---- weak rock -----------------------------------------------------------------------------------

Weak_Rock_Curve Weak_Rock_Curve_For(double q_u, double alpha_r, double b, double x_r, double E_ir, double k_rm) {
    Weak_Rock_Curve c;
    // Below three widths the wedge of the near-surface rock no longer governs.
    if (x_r > 3.0 * b) {
        c.p_ur = 5.2 * alpha_r * q_u * b;
        c.K_ir = 500.0 * E_ir;
    } else {
        // Both expressions meet the deep ones at x_r = 3 b, where 1 + 1.4 * 3 = 5.2 and 100 + 400
        // = 500, so resistance and modulus do not jump with depth. A change to one branch has to
        // be matched in the other.
        c.p_ur = alpha_r * q_u * b * (1.0 + 1.4 * x_r / b);
        c.K_ir = E_ir * (100.0 + 400.0 * x_r / (3.0 * b));
    }
    // y_rm has to be above zero: its fourth root divides in y_A below, and Weak_Rock_P divides by
    // it again. y_A is the deflection where K_ir y equals 0.5 p_ur (y / y_rm)^(1/4); solving for y
    // gives the power of about 4/3.
    c.y_rm = k_rm * b;
    // The published exponent is 1.333, kept as written rather than 4/3.
    c.y_A = std::pow(c.p_ur / (2.0 * std::pow(c.y_rm, 0.25) * c.K_ir), 1.333);
    return c;
}

double Weak_Rock_P(const Weak_Rock_Curve& c, double y) {
    if (c.y_A > y) return c.K_ir * y;
    // The fourth root reaches the cap at y = 16 y_rm, since 16^(1/4) = 2 and 0.5 * 2 = 1.
    const double p = 0.5 * c.p_ur * std::pow(y / c.y_rm, 0.25);
    return p < c.p_ur ? p : c.p_ur;
}

// ---- vuggy limestone -----------------------------------------------------------------------------

Vuggy_Limestone_Curve Vuggy_Limestone_Curve_For(double c, double b, double g, double xg) {
    Vuggy_Limestone_Curve v;
    v.y1 = 0.0004 * b;
    // y1 + (b c - 0.8 b c) / (100 c) reduces to 0.0024 b, which also holds when c is 0.
    v.y2 = 0.0024 * b;
    // K meets p1 at y1: 2000 c * 0.0004 b = 0.8 b c. The second slope then adds 100 c * 0.002 b =
    // 0.2 b c, so the peak at y2 is b c.
    v.K = 2000.0 * c;
    v.p1 = 0.8 * b * c;
    v.slope = 100.0 * c;
    v.p_residual = 0.5 * g * b * xg;
    return v;
}

double Vuggy_Limestone_P(const Vuggy_Limestone_Curve& v, double y) {
    if (y < v.y1) return v.K * y;
    // y2 itself still belongs to the rising branch, so the last printed point shows the peak and
    // not the residual.
    if (y <= v.y2) return v.p1 + v.slope * (y - v.y1);
    return v.p_residual;  // brittle failure: only a residual resistance remains
}

// ---- massive rock --------------------------------------------------------------------------------

Hoek_Brown_Constants Hoek_Brown_For(double m_i, double GSI) {
    Hoek_Brown_Constants hb;
    hb.m_b = m_i * std::exp((GSI - 100.0) / 28.0);
    hb.s = std::exp((GSI - 100.0) / 9.0);
    const double a = 0.65 - GSI / 200.0;
    // The exponent comes down to its floor of 0.5 at GSI = 30 and stays there for better rock; GSI
    // = 10 gives 0.6.
    hb.a = a > 0.5 ? a : 0.5;
    return hb;
}

Equivalent_Mohr_Coulomb Equivalent_Mohr_Coulomb_At(double q_u, const Hoek_Brown_Constants& hb, double sigma_3) {
    Equivalent_Mohr_Coulomb mc;
    mc.sigma_1 = q_u * std::pow(hb.m_b * sigma_3 / q_u + hb.s, hb.a) + sigma_3;
    const double D = mc.sigma_1 - sigma_3;
    // With N = 1 + q_u m_b / (2 D), this is sigma_3 + D / (1 + N), and tau is (sigma_n - sigma_3)
    // sqrt(N). Then 2 tau / D = 2 sqrt(N) / (1 + N) is the cosine of phi: N = 3 gives 0.866 and
    // phi = 30 degrees. D must not be zero.
    const double sigma_n = D * D / (0.5 * q_u * hb.m_b + 2.0 * D) + sigma_3;
    const double tau = (sigma_n - sigma_3) * std::sqrt(1.0 + q_u * hb.m_b / (2.0 * D));
    mc.phi = kPi / 2.0 - std::asin(2.0 * tau / D);
    mc.c = tau - sigma_n * std::tan(mc.phi);
    return mc;
}

Massive_Rock_Wedge Massive_Rock_Shallow_Wedge(double phi_s, double c_s, double H, double gamma_z, double sigma_v3,
                                              double b) {
    Massive_Rock_Wedge w;
    const double beta = kPi / 4.0 + phi_s / 2.0, alpha = phi_s / 2.0;
    const double K0 = 1.0 - std::sin(phi_s);
    const double tan_beta = std::tan(beta), tan_alpha = std::tan(alpha), tan_phi = std::tan(phi_s);
    const double Q1 = 0.5 * H * gamma_z + sigma_v3;
    const double S = H * tan_beta / std::cos(alpha);
    const double F = (2.0 * H * tan_beta * tan_alpha + b) * c_s;
    w.C1 = (K0 * Q1 * tan_phi + c_s) * S;
    w.C2 = (((sigma_v3 + gamma_z * H) * b + (2.0 * sigma_v3 + gamma_z * H) * H * tan_beta * tan_alpha) * tan_beta +
            2.0 * w.C1 * std::cos(alpha) * std::cos(beta) + F) /
           (std::sin(beta) - tan_phi * std::cos(beta));
    w.C3 = F / std::cos(beta) + tan_phi * w.C2;
    w.C4 = K0 * Q1 * S;
    const double c5 = K0 * b * gamma_z *
                      (H - 2.0 * c_s / (std::fabs(std::tan(kPi / 4.0 - phi_s / 2.0)) * gamma_z) + sigma_v3 / gamma_z);
    // Cohesion can outweigh the active pressure; the term is then dropped rather than turned into
    // a pull on the pile.
    w.C5 = c5 > 0.0 ? c5 : 0.0;
    w.p_us = (2.0 * w.C1 * std::cos(alpha) + w.C3) * std::sin(beta) + w.C2 * std::cos(beta) -
             2.0 * w.C4 * std::sin(alpha) - w.C5;
    return w;
}

Massive_Rock_Deep Massive_Rock_Deep_Resistance(double sigma_1d, double phi_d, double c_d, double sigma_vz, double q_u,
                                               double b, bool us) {
    Massive_Rock_Deep d;
    const double t = std::tan(kPi / 4.0 - phi_d / 2.0);
    const double pa = sigma_vz * t * t - 2.0 * c_d * std::fabs(t);
    d.P_a = pa > 0.0 ? pa : 0.0;
    // Interface shear strength of the socket: 5.4194 sqrt(q_u) psi with q_u in psi; in kPa the same
    // carried through the exact psi (5.4194 sqrt(6.894757 kPa/psi) = 14.23019 with q_u in kPa).
    constexpr double kTauPerRootPsi = 5.4194;
    const double tau_psi = kTauPerRootPsi * std::sqrt(us ? q_u : q_u / kKpaPerPsiExact);
    d.tau_max = us ? tau_psi : tau_psi * kKpaPerPsiExact;
    d.p_ud = b * (kPi / 4.0 * sigma_1d - d.P_a + 2.0 * d.tau_max / 3.0);
    return d;
}

double Massive_Rock_K_i(double E_m, double b, double nu, double EI, bool si) {
    const double b_ref = si ? kMetresPerFoot : kInchesPerFoot;  // one foot
    return E_m * (b / b_ref) * std::exp(-2.0 * nu) * std::pow(EI / (E_m * b * b * b * b), 0.284);
}

double Massive_Rock_P(double K_i, double p_u, double y) {
    if (!(y > 0.0)) return 0.0;
    // Starts with slope K_i and tends to p_u; at y = p_u / K_i it has reached half of p_u. Neither
    // may be zero.
    return y / (1.0 / K_i + y / p_u);
}
