// User-input p-y curves: the curves given at the top and the bottom of the layer, interpolated by
// depth between them.
#include "soil/py_criteria.h"
#include "soil/py_frame.h"

namespace {

constexpr const char* kCode = "User p-y";
constexpr int kPrintPoints = 17;
// Printed deflections as multiples of the pile width.
constexpr double kPrintFactors[kPrintPoints + 1] = {0,      0,       0.0002, 0.00125, 0.0025, 0.00375,
                                                    0.005,  0.00625, 0.0075, 0.00875, 0.01,   0.01125,
                                                    0.0125, 0.01375, 0.015,  0.04,    0.075,  0.1};

// p and the initial modulus of one input curve at deflection y >= 0.
struct Curve_Value {
    double p;
    double K;
};

Curve_Value Evaluate_Curve(int c, double y) {
    const User_PY_Curves_Block& u = User_PY_Curves;
    int n = u.User_PY_Count[c];
    if (n > kMaxUserPYPoints) n = kMaxUserPYPoints;
    if (n < 1) return {0.0, 0.0};  // no curve given: no resistance
    const double* ys = u.User_PY_y[c];
    const double* ps = u.User_PY_p[c];
    Curve_Value r{0.0, 0.0};
    // Initial modulus: slope of the chord to the second point (or the only point).
    const int k_point = n >= 2 ? 2 : 1;
    r.K = ys[k_point] > 0.0 ? ps[k_point] / ys[k_point] : 0.0;
    if (y == ys[1]) {
        r.p = ps[1];
    } else if (y < ys[1]) {
        // A curve that does not start at y = 0: straight from the origin to its first point.
        r.p = ys[1] > 0.0 ? ps[1] * y / ys[1] : ps[1];
    } else if (y > ys[n]) {
        r.p = ps[n];  // flat beyond the last point
    } else {
        int j = n;
        for (int k = 2; k <= n - 1; ++k)
            if (ys[k - 1] < y && y <= ys[k]) {
                j = k;
                break;
            }
        const double span = ys[j] - ys[j - 1];
        r.p = span > 0.0 ? ps[j - 1] + (y - ys[j - 1]) * (ps[j] - ps[j - 1]) / span : ps[j];
    }
    return r;
}

// The curve of the layer at vertical depth d: linear between the top and bottom curves; none
// outside their depths.
Curve_Value Layer_Curve(int layer, double d, double y) {
    const int top = 2 * layer - 1, bottom = 2 * layer;
    if (top < 1 || bottom > kMaxUserPYCurves) return {0.0, 0.0};
    const double dt = User_PY_Curves.User_PY_Depth[top], db = User_PY_Curves.User_PY_Depth[bottom];
    if (d < dt || d > db) return {0.0, 0.0};
    const double s = db > dt ? (d - dt) / (db - dt) : 0.0;
    const Curve_Value a = Evaluate_Curve(top, y), b = Evaluate_Curve(bottom, y);
    return {a.p + s * (b.p - a.p), a.K + s * (b.K - a.K)};
}

void Print_Block(const PY_Point& pt) {
    Write_PY_Block_Title("p-y Curve Computed by Interpolation Between User-input Curves");
    Write_PY_Layer_Lines(pt, 12);
    Write_PY_Width_Line(pt);
    Write_PY_Multiplier_Lines(pt, 3);
}

}  // namespace

void Compute_PY_User_Input(const PY_Pass& pass, int layer) {
    For_Each_PY_Point(pass, layer, [&](PY_Point& pt) {
        // The curves are given at vertical depths, as the layers are.
        const double d = pt.z;
        if (pt.print_mode) {
            Print_Block(pt);
            Begin_PY_Curve_Table(pt, kCode, kPrintPoints);
            for (int j = 1; j <= kPrintPoints; ++j) {
                const double y = kPrintFactors[j] * pt.b;
                Write_PY_Print_Row(pt, kCode, j, y, Layer_Curve(layer, d, y).p);
            }
            return true;
        }
        const Curve_Value v = Layer_Curve(layer, d, pt.y_rel);
        // At rest the modulus is the interpolated initial modulus (no multipliers, as given).
        Store_PY_Modulus(pt, pt.y_rel < 1.0e-14 ? v.K : PY_Secant(pt, v.p));
        return true;
    });
}

// ---- layering correction ---------------------------------------------------------------------------

// The last p of the layer's top and bottom input curves, linear in depth between them.
double Layering_Pu_User_Curves(const Layer_Sample& s, bool&) {
    const User_PY_Curves_Block& u = User_PY_Curves;
    const int top = 2 * s.layer - 1, bottom = 2 * s.layer;
    const auto last_p = [&](int curve) {
        const int n = u.User_PY_Count[curve];
        return n >= 1 && n <= kMaxUserPYPoints ? u.User_PY_p[curve][n] : 0.0;
    };
    const double p1 = last_p(top), p2 = last_p(bottom);
    const double span = u.User_PY_Depth[bottom] - u.User_PY_Depth[top];
    if (!(span != 0.0)) return p1;
    return p1 + (s.x - u.User_PY_Depth[top]) * (p2 - p1) / span;
}
