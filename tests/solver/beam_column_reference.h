// Reference solutions of a pile as a beam-column on a Winkler foundation, (EI y'')'' + P y'' + k y = 0
// with P compression positive, found without the finite-difference pass: the closed form of a
// uniform pile, and a fine Runge-Kutta integration for a stiffness that varies along the pile. The
// head takes the condition of a pile-head loading type, the tip is free (no moment, no shear).
// Sign conventions of the engine: M = EI y'', V = (EI y'')' + P y'.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <utility>
#include <vector>

namespace beam_column {

// What a boundary condition constrains.
enum Quantity { Deflection, Slope, Moment, Shear };

// weight . (y, y', M, V) = value at the head.
struct Head_Condition {
    double weight[4];
    double value;
};

// The two head conditions of a pile-head loading type (1 shear and moment, 2 shear and slope,
// 3 shear and rotational stiffness M = K y', 4 deflection and moment, 5 deflection and slope).
inline void Head_Conditions(int type, double load_1, double load_2, Head_Condition out[2]) {
    const Head_Condition shear = {{0, 0, 0, 1}, load_1};
    const Head_Condition deflection = {{1, 0, 0, 0}, load_1};
    const Head_Condition moment = {{0, 0, 1, 0}, load_2};
    const Head_Condition slope = {{0, 1, 0, 0}, load_2};
    const Head_Condition spring = {{0, -load_2, 1, 0}, 0.0};
    out[0] = type <= 3 ? shear : deflection;
    out[1] = type == 1 || type == 4 ? moment : type == 3 ? spring : slope;
}

// Solves the n x n system m (rows of n + 1 with the right-hand side last) by Gaussian elimination
// with partial pivoting; returns the determinant of the matrix.
template <int n>
double Solve_Dense(double (&m)[n][n + 1], double (&x)[n]) {
    double determinant = 1.0;
    for (int d = 0; d < n; ++d) {
        int best = d;
        for (int r = d + 1; r < n; ++r)
            if (std::fabs(m[r][d]) > std::fabs(m[best][d])) best = r;
        if (best != d) determinant = -determinant;
        for (int j = 0; j <= n; ++j) std::swap(m[d][j], m[best][j]);
        determinant *= m[d][d];
        for (int r = d + 1; r < n; ++r) {
            const double f = m[r][d] / m[d][d];
            for (int j = d; j <= n; ++j) m[r][j] -= f * m[d][j];
        }
    }
    for (int d = n - 1; d >= 0; --d) {
        double s = m[d][n];
        for (int j = d + 1; j < n; ++j) s -= m[d][j] * x[j];
        x[d] = s / m[d][d];
    }
    return determinant;
}

// A quantity of a beam-column from the derivatives basis(n) of its deflection: y, y', EI y'' and
// EI y''' + P y'.
template <typename Basis>
double Quantity_Of(double ei, double p, Basis basis, Quantity q) {
    switch (q) {
        case Deflection:
            return basis(0);
        case Slope:
            return basis(1);
        case Moment:
            return ei * basis(2);
        case Shear:
            return ei * basis(3) + p * basis(1);
    }
    return 0.0;
}

// The four solutions of EI y'''' + P y'' + k y = 0 on a uniform pile of length L, P below
// 2 sqrt(EI k). With beta^4 = k / (4 EI), the roots of EI r^4 + P r^2 + k = 0 are r = +-a +- i b,
// a^2 = beta^2 - P / (4 EI), b^2 = beta^2 + P / (4 EI). The basis is the real and imaginary part
// of e^(z x) for z = -a + i b (decaying from the top) and of e^(z x - a L) for z = a + i b
// (decaying from the bottom), so no term overflows on a long pile.
class Foundation_Basis {
  public:
    Foundation_Basis(double ei, double p, double k, double length) : ei_(ei), p_(p) {
        const double beta2 = std::sqrt(k / (4.0 * ei));
        const double a = std::sqrt(beta2 - p / (4.0 * ei));
        const double b = std::sqrt(beta2 + p / (4.0 * ei));
        z_[0] = std::complex<double>(-a, b);
        z_[1] = std::complex<double>(a, b);
        shift_[0] = 0.0;
        shift_[1] = -a * length;
    }
    // Quantity q of basis function j at x below the top.
    double At(int j, Quantity q, double x) const {
        return Quantity_Of(ei_, p_, [&](int n) { return Derivative(j, n, x); }, q);
    }

  private:
    // The n-th derivative of basis function j at x.
    double Derivative(int j, int n, double x) const {
        const int root = j / 2;
        const std::complex<double> v = std::pow(z_[root], n) * std::exp(z_[root] * x + shift_[root]);
        return j % 2 == 0 ? v.real() : v.imag();
    }

    double ei_, p_;
    std::complex<double> z_[2];
    double shift_[2];
};

// Uniform pile on the subgrade over its whole length, free tip.
class Closed_Form {
  public:
    Closed_Form(double ei, double p, double k, double length, int type, double load_1, double load_2)
        : basis_(ei, p, k, length) {
        Head_Condition head[2];
        Head_Conditions(type, load_1, load_2, head);
        double m[4][5];
        for (int j = 0; j < 4; ++j) {
            for (int r = 0; r < 2; ++r) {
                m[r][j] = 0.0;
                for (int q = 0; q < 4; ++q) m[r][j] += head[r].weight[q] * basis_.At(j, Quantity(q), 0.0);
            }
            m[2][j] = basis_.At(j, Moment, length);  // free tip
            m[3][j] = basis_.At(j, Shear, length);
        }
        m[0][4] = head[0].value;
        m[1][4] = head[1].value;
        m[2][4] = m[3][4] = 0.0;
        Solve_Dense<4>(m, c_);
    }

    double At(Quantity q, double x) const {
        double v = 0.0;
        for (int j = 0; j < 4; ++j) v += c_[j] * basis_.At(j, q, x);
        return v;
    }

  private:
    Foundation_Basis basis_;
    double c_[4] = {0.0, 0.0, 0.0, 0.0};
};

// Any stiffness EI(x): the first-order system y' = t, t' = M / EI, M' = V - P t, V' = -k y is
// integrated by fourth-order Runge-Kutta from the free tip (M = V = 0) up to the head, once from
// (y, t) = (1, 0) and once from (0, 1); the head conditions then combine the two. Going up the
// pile the wanted solution grows, so the integration is stable. Values are kept at the `intervals`
// + 1 points x_j = j L / intervals; `substeps` steps span each interval.
class Shooting {
  public:
    Shooting(std::function<double(double)> ei, double p, double k, double length, int intervals, int substeps,
             int type, double load_1, double load_2)
        : states_{std::vector<State>(intervals + 1), std::vector<State>(intervals + 1)} {
        const double dx = length / intervals / substeps;
        auto slope_of = [&](double x, const State& u) {
            return State{{u.v[1], u.v[2] / ei(x), u.v[3] - p * u.v[1], -k * u.v[0]}};
        };
        for (int s = 0; s < 2; ++s) {
            State u{{s == 0 ? 1.0 : 0.0, s == 1 ? 1.0 : 0.0, 0.0, 0.0}};
            states_[s][intervals] = u;
            for (int j = intervals; j > 0; --j) {
                for (int q = 0; q < substeps; ++q) {
                    const double x = length * j / intervals - q * dx;
                    const State k1 = slope_of(x, u);
                    const State k2 = slope_of(x - dx / 2, Step(u, k1, -dx / 2));
                    const State k3 = slope_of(x - dx / 2, Step(u, k2, -dx / 2));
                    const State k4 = slope_of(x - dx, Step(u, k3, -dx));
                    for (int c = 0; c < 4; ++c) u.v[c] -= dx / 6 * (k1.v[c] + 2 * k2.v[c] + 2 * k3.v[c] + k4.v[c]);
                }
                states_[s][j - 1] = u;
            }
        }
        Head_Condition head[2];
        Head_Conditions(type, load_1, load_2, head);
        double m[2][3];
        for (int r = 0; r < 2; ++r) {
            for (int s = 0; s < 2; ++s) {
                m[r][s] = 0.0;
                for (int c = 0; c < 4; ++c) m[r][s] += head[r].weight[c] * states_[s][0].v[c];
            }
            m[r][2] = head[r].value;
        }
        Solve_Dense<2>(m, mix_);
    }

    // The value at point j (0 = head).
    double At(Quantity q, int j) const { return mix_[0] * states_[0][j].v[q] + mix_[1] * states_[1][j].v[q]; }

  private:
    struct State {
        double v[4];  // y, y', M, V
    };
    static State Step(const State& u, const State& du, double dx) {
        State w;
        for (int c = 0; c < 4; ++c) w.v[c] = u.v[c] + dx * du.v[c];
        return w;
    }
    std::vector<State> states_[2];
    double mix_[2] = {0.0, 0.0};
};

// A uniform pile that stands free over its top `free_length` (no soil: y = c0 + c1 x + c2 cos ax
// + c3 sin ax, a^2 = P / EI) and is held by a subgrade k over the `embedded_length` below (the
// basis of Foundation_Basis, measured from the ground), P compression between 0 and 2 sqrt(EI k). Eight
// conditions fix the eight coefficients: two at the head, continuity of y, y', M and V at the
// ground, a free tip. Where the thrust passes a critical load of the pile, the determinant of the
// eight conditions changes sign and the head deflection grows without bound.
class Partly_Embedded {
  public:
    Partly_Embedded(double ei, double p, double k, double free_length, double embedded_length, int type,
                    double load_1, double load_2)
        : ei_(ei), p_(p), alpha_(std::sqrt(p / ei)), embedded_(ei, p, k, embedded_length) {
        Head_Condition head[2];
        Head_Conditions(type, load_1, load_2, head);
        double m[8][9] = {};
        for (int r = 0; r < 2; ++r) {
            for (int j = 0; j < 4; ++j)
                for (int q = 0; q < 4; ++q) m[r][j] += head[r].weight[q] * Free_Quantity(j, Quantity(q), 0.0);
            m[r][8] = head[r].value;
        }
        for (int q = 0; q < 4; ++q)
            for (int j = 0; j < 4; ++j) {
                m[2 + q][j] = Free_Quantity(j, Quantity(q), free_length);
                m[2 + q][4 + j] = -embedded_.At(j, Quantity(q), 0.0);
            }
        for (int j = 0; j < 4; ++j) {
            m[6][4 + j] = embedded_.At(j, Moment, embedded_length);  // free tip
            m[7][4 + j] = embedded_.At(j, Shear, embedded_length);
        }
        determinant_ = Solve_Dense<8>(m, c_);
    }

    // A quantity at the pile head.
    double At_Head(Quantity q) const {
        double v = 0.0;
        for (int j = 0; j < 4; ++j) v += c_[j] * Free_Quantity(j, q, 0.0);
        return v;
    }
    double Determinant() const { return determinant_; }

    // The lowest critical thrust of the pile under the head condition of loading `type` (its
    // second value `load_2` matters for the rotational restraint): the first thrust above
    // `p_step` at which the determinant changes sign, scanned in steps of p_step and bisected.
    static double First_Critical_Thrust(double ei, double k, double free_length, double embedded_length, int type,
                                        double load_2, double p_step) {
        auto sign_at = [&](double p) {
            return Partly_Embedded(ei, p, k, free_length, embedded_length, type, 1.0, load_2).Determinant() > 0.0;
        };
        const bool start = sign_at(p_step);
        double lo = p_step, hi = p_step;
        do {
            lo = hi;
            hi += p_step;
        } while (sign_at(hi) == start && hi < 1.0e3 * p_step);
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            (sign_at(mid) == start ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }

  private:
    // The n-th derivative of free-length basis function j (1, x, cos ax, sin ax) at x.
    double Free_Basis(int j, int n, double x) const {
        if (j == 0) return n == 0 ? 1.0 : 0.0;
        if (j == 1) return n == 0 ? x : n == 1 ? 1.0 : 0.0;
        const double phase = alpha_ * x + n * std::acos(0.0);
        return std::pow(alpha_, n) * (j == 2 ? std::cos(phase) : std::sin(phase));
    }
    double Free_Quantity(int j, Quantity q, double x) const {
        return Quantity_Of(ei_, p_, [&](int n) { return Free_Basis(j, n, x); }, q);
    }

    double ei_, p_, alpha_;
    Foundation_Basis embedded_;  // depths measured from the ground
    double c_[8] = {};
    double determinant_ = 0.0;
};

}  // namespace beam_column
