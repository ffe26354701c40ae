// A bare finite-difference p-y solver, the yardstick of the engine's speed: the steel pipe pile of
// bench/inputs/api_sand_*.dat (60 ft, 24 in x 0.5 in, E = 29e6 psi, I = 2843.2 in4) in one layer
// of API sand (57.6 pcf, 35 degrees, k = 60 pci), free head, shear k/cases x 20 kips for case k.
// Same mesh, same sand curve, same tip-up recursion and secant iteration, same tolerance as the
// engine; no input file, no output but the head deflection of the last case.
//
//   varno_fd_kernel INCREMENTS CASES
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr double kLength = 720.0;         // in
constexpr double kWidth = 24.0;           // in
constexpr double kEI = 29.0e6 * 2843.2;   // lb-in2
constexpr double kGamma = 57.6 / 1728.0;  // pci
constexpr double kPhiDegrees = 35.0;
constexpr double kK = 60.0;             // pci
constexpr double kShear = 20000.0;      // lb, the last case
constexpr double kTolerance = 1.0e-10;  // in
constexpr int kIterationsLimit = 1000;
constexpr int kMinConvergedPass = 5;
constexpr double kAtRest = 1.0e-14;  // in: below it the initial modulus
constexpr double kPi = 3.14159265358979323846;

// Ultimate resistance per unit length at depth x of level API sand: the smaller of the wedge and
// the flow-around resistance.
struct API_Sand {
    double C1, C2, C3;
    API_Sand() {
        const double phi = kPhiDegrees * kPi / 180.0;
        const double alpha = phi / 2.0, beta = kPi / 4.0 + phi / 2.0;
        const double K0 = 0.4, Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2), Kp = std::pow(std::tan(beta), 2);
        C1 = std::tan(beta) * (Kp * std::tan(alpha) +
                               K0 * (std::tan(phi) * std::sin(beta) * (1.0 / std::cos(alpha) + 1.0) - std::tan(alpha)));
        C2 = Kp - Ka;
        C3 = Kp * Kp * (Kp + K0 * std::tan(phi)) - Ka;
    }
    // Secant modulus p / y at depth x and deflection y.
    double Es(double x, double y) const {
        const double kx = kK * x;
        y = std::fabs(y);
        if (y < kAtRest) return kx;
        if (x < 1.0e-10) return 0.0;
        const double pus = (C1 * x + C2 * kWidth) * kGamma * x;
        const double pud = C3 * kWidth * kGamma * x;
        const double A = std::fmax(0.9, 3.0 - 0.8 * x / kWidth);
        const double apu = A * std::fmin(pus, pud);
        return apu * std::tanh(kx * y / apu) / y;
    }
};

// One pass of the tip-up recursion for a free head under shear V (zero moment, no thrust, constant
// EI): y holds nodes 1..n, returns the largest change of deflection.
double Solve(int n, double h, double V, const std::vector<double>& es, std::vector<double>& y, std::vector<double>& a,
             std::vector<double>& e, std::vector<double>& c) {
    const double r = kEI, h3 = h * h * h, h4 = h3 * h;
    // Tip: zero moment and zero shear.
    double b = es[n] * h4 + 2.0 * r;
    a[n] = 2.0 * r / b;
    e[n] = 4.0 * r / b;
    c[n] = 0.0;
    {
        const int m = n - 1;
        const double g = 2.0 * r;
        b = 4.0 * r + r + es[m] * h4 - e[n] * g;
        a[m] = r / b;
        e[m] = (2.0 * (r * (1.0 - a[n]) + r)) / b;
        c[m] = c[n] * g / b;
    }
    for (int m = n - 2; m >= 1; --m) {
        const double g = 2.0 * r + (2.0 - e[m + 2]) * r;
        b = 2.0 * r * (2.0 - e[m + 1]) + es[m] * h4 + r + (1.0 - a[m + 2] - e[m + 1] * (2.0 - e[m + 2])) * r;
        a[m] = r / b;
        e[m] = (4.0 * r - (2.0 * r + (2.0 - e[m + 2]) * r) * a[m + 1]) / b;
        c[m] = (c[m + 1] * g - c[m + 2] * r) / b;
    }
    // Head: unknowns y3, y2, y1, y0, y-1 from the shear, moment and the rows of nodes 3, 2, 1.
    double M[6][6] = {}, rhs[6] = {}, x[6] = {};
    M[1][1] = 1.0;
    M[1][2] = -2.0;
    M[1][4] = 2.0;
    M[1][5] = -1.0;
    rhs[1] = 2.0 * V * h3 / r;
    M[2][1] = 1.0;
    M[2][2] = -e[3];
    M[2][3] = a[3];
    rhs[2] = c[3];
    M[3][2] = 1.0;
    M[3][3] = -e[2];
    M[3][4] = a[2];
    rhs[3] = c[2];
    M[4][2] = 1.0;
    M[4][3] = -2.0;
    M[4][4] = 1.0;
    rhs[4] = 0.0;
    M[5][3] = 1.0;
    M[5][4] = -e[1];
    M[5][5] = a[1];
    rhs[5] = c[1];
    for (int d = 1; d <= 4; ++d)
        for (int k = d + 1; k <= 5; ++k) {
            if (M[k][d] == 0.0) continue;
            const double f = M[k][d] / M[d][d];
            for (int j = d + 1; j <= 5; ++j) M[k][j] -= f * M[d][j];
            rhs[k] -= f * rhs[d];
        }
    for (int k = 5; k >= 1; --k) {
        double sum = 0.0;
        for (int j = 5; j >= k + 1; --j) sum += M[k][j] * x[j];
        x[k] = (rhs[k] - sum) / M[k][k];
    }
    double change = std::fmax(std::fabs(y[1] - x[3]), std::fabs(y[2] - x[2]));
    y[2] = x[2];
    y[1] = x[3];
    for (int m = 3; m <= n; ++m) {
        const double next = c[m] + e[m] * y[m - 1] - a[m] * y[m - 2];
        change = std::fmax(change, std::fabs(y[m] - next));
        y[m] = next;
    }
    return change;
}

}  // namespace

int main(int argc, char** argv) {
    const int increments = argc > 1 ? std::atoi(argv[1]) : 500;
    const int cases = argc > 2 ? std::atoi(argv[2]) : 100;
    if (increments < 3 || cases < 1) {
        std::fprintf(stderr, "usage: varno_fd_kernel INCREMENTS CASES\n");
        return 2;
    }
    const int n = increments + 1;
    const double h = kLength / increments;
    const API_Sand sand;
    std::vector<double> x(n + 1), es(n + 1), y(n + 1), a(n + 1), e(n + 1), c(n + 1);
    for (int i = 1; i <= n; ++i) x[i] = (i - 1) * h;
    x[n] = kLength;
    int total_passes = 0;
    for (int k = 1; k <= cases; ++k) {
        const double V = kShear * k / cases;
        for (int i = 1; i <= n; ++i) {
            y[i] = 0.0;
            es[i] = sand.Es(x[i], 0.0);
        }
        bool converged = false;
        for (int pass = 1; pass <= kIterationsLimit && !converged; ++pass) {
            ++total_passes;
            const double change = Solve(n, h, V, es, y, a, e, c);
            if (kTolerance >= change && pass > kMinConvergedPass) {
                converged = true;
                break;
            }
            for (int i = 1; i <= n; ++i) es[i] = sand.Es(x[i], y[i]);
        }
        if (!converged) {
            std::fprintf(stderr, "case %d did not converge\n", k);
            return 1;
        }
    }
    std::printf("head deflection %.17g in after %d passes\n", y[1], total_passes);
    return 0;
}
