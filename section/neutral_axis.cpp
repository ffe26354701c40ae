// Neutral-axis search of one curvature step.
#include "section/neutral_axis.h"

#include <cmath>

#include "base/errors.h"
#include "base/units.h"
#include "model/section_blocks.h"
#include "section/section_forces.h"
#include "section/section_units.h"

namespace {

constexpr int kMaxNewtonIterations = 1000;
// Depth offset of the central difference and the step that counts as converged.
constexpr double kSlopeOffsetInches = 1e-7;
constexpr double kToleranceInches = 1e-6;

// Bracketing: tension-side depths tried at -D, -2D, -4D, ...; compression-side depths sampled evenly
// from there down to where the tension edge carries a compressive strain beyond every material's
// peak, then further out by doubling (a steel pipe keeps gaining force until fully yielded).
constexpr int kMaxDoublings = 60;
constexpr int kCompressionSamples = 1000;
constexpr double kBeyondPeakStrain = 0.01;
constexpr int kMaxBisections = 200;
// A thrust equal to what the section carries at its limit balances it only on a plateau of the force
// function, to within the rounding of the slice sums.
constexpr double kRelativeBalance = 1e-9;

// The last force evaluation of the search: its trial depth and the estimate it ran with.
struct Evaluation {
    double c = 0.0;
    double estimate = 0.0;
    bool slices_left = true;
};

struct Search {
    int t;
    int k;
    double thrust;
    double depth;  // D
    double dx;
    double tol;
    Step_Forces forces;
    Evaluation last;
    bool yielded_before;  // the yield mark of the thrust's earlier steps
};

// Every evaluation marks yield on top of the earlier steps' mark only, so a step keeps the mark of its
// last evaluation, the one its moment and stresses come from. A trial depth far from the root (the
// estimate of the step before, a Newton step overshooting, a bracketing depth) can strain steel past
// yield where the step's own state leaves it elastic.
void Clear_Trial_Yield_Mark(const Search& s) { Section_Slice_Arrays.Steel_Yielded = s.yielded_before; }

double Section_Force(Search& s, double c) {
    Moment_Curvature_Work.NA_Trial_Depth = c;
    s.last.c = c;
    s.last.estimate = Moment_Curvature_Work.NA_Estimate;
    Clear_Trial_Yield_Mark(s);
    return Axial_Force_At(s.forces, c, s.last.slices_left);
}

// Residual at depth c with the estimate moved there too, so the cracked state of the concrete
// belongs to the depth being tried.
double Residual_At(Search& s, double c) {
    Moment_Curvature_Work.NA_Estimate = c;
    return Section_Force(s, c) - s.thrust;
}

// The moment and stresses of the step are taken from the slices of the search's last evaluation:
// the evaluations that left no slices, the last one is run again in full.
void Accept(const Search& s, double x) {
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    if (!s.last.slices_left) {
        m.NA_Estimate = s.last.estimate;
        m.NA_Trial_Depth = s.last.c;
        Compute_Axial_Thrust_Force(s.last.c);
    }
    m.NA_Estimate = x;
    m.NA[s.k][s.t] = x;
}

Neutral_Axis_Outcome Fail() {
    Write_Block(To_Report, {"**** Runtime Error No. 16 ****", "",
                            "Location of neutral axis was not found within 1,000 iterations.",
                            "Convergence for location of neutral axis is not possible."});
    Set_Error_Code("RUN00016", 216);
    return Neutral_Axis_Outcome::Failed;
}

// Fallback when Newton's method stalls: a depth on each side of the root, then bisection. The
// search leaves the slice stresses of the accepted depth for the moment of the step.
Neutral_Axis_Outcome Bracket_And_Bisect(Search& s) {
    const double phi = Moment_Curvature_Work.Phi[s.k][s.t];
    const double d = std::fabs(s.depth) > 0.0 ? std::fabs(s.depth) : 1.0;

    double lo = -d;
    double f_lo = Residual_At(s, lo);
    for (int j = 0; j < kMaxDoublings && !(f_lo < 0.0); ++j) {
        lo *= 2.0;
        f_lo = Residual_At(s, lo);
    }
    if (!(f_lo < 0.0)) {
        if (std::fabs(f_lo) <= kRelativeBalance * (1.0 + std::fabs(s.thrust))) {
            Accept(s, lo);
            return Neutral_Axis_Outcome::Found;
        }
        return Fail();  // tension beyond what the section can carry, or not a number
    }

    // The first depth past lo whose force reaches the thrust; the sample before it stays below.
    double hi = lo;
    bool found = false;
    const double reach = d + (phi > 0.0 ? kBeyondPeakStrain / phi : 0.0);
    const double spacing = (reach - lo) / kCompressionSamples;
    for (int j = 1; j <= kCompressionSamples && !found; ++j) {
        const double c = lo + j * spacing;
        const double f = Residual_At(s, c);
        if (f >= 0.0) {
            hi = c;
            found = true;
        } else if (f < 0.0) {
            lo = c;
        }
    }
    double far = reach;
    for (int j = 0; j < kMaxDoublings && !found; ++j) {
        far *= 2.0;
        const double f = Residual_At(s, far);
        if (f >= 0.0) {
            hi = far;
            found = true;
        } else if (f < 0.0) {
            lo = far;
        }
    }
    if (!found) return Neutral_Axis_Outcome::No_Equilibrium;

    for (int j = 0; j < kMaxBisections && hi - lo > s.tol; ++j) {
        const double mid = 0.5 * (lo + hi);
        if (Residual_At(s, mid) >= 0.0) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    if (!(hi - lo <= s.tol)) return Fail();
    const double x = 0.5 * (lo + hi);
    Residual_At(s, x);
    Accept(s, x);
    return Neutral_Axis_Outcome::Found;
}

}  // namespace

Neutral_Axis_Outcome Find_Neutral_Axis(int t) {
    Moment_Curvature_Work_Block& m = Moment_Curvature_Work;
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    const double scale = w.Unit_System == kUnitsSI ? kMetresPerInch : 1.0;
    Search s{};
    s.t = t;
    s.k = m.Step_Index;
    s.thrust = m.MC_Thrust[t];
    s.depth = w.Working_Depth;
    s.dx = kSlopeOffsetInches * scale;
    s.tol = kToleranceInches * scale;
    s.forces = Current_Step_Forces();
    s.yielded_before = w.Steel_Yielded;

    double x = m.NA_Estimate;
    if (!(std::fabs(x) <= std::fabs(s.depth))) x = s.depth / 2.0;
    double best_x = x;
    double best_f = 0.0;

    for (int i = 1;; ++i) {
        m.NA_Estimate = x;
        const double f = Section_Force(s, x) - s.thrust;
        const double n_minus = Section_Force(s, x - s.dx);
        const double n_plus = Section_Force(s, x + s.dx);
        if (i == 1 || std::fabs(best_f) > std::fabs(f)) {
            best_x = x;
            best_f = f;
        }
        const double slope = (n_plus - n_minus) * 0.5 / s.dx;
        // A flat force function gives Newton no direction: such a step never counts as converged.
        if (slope == 0.0 || !std::isfinite(slope) || !std::isfinite(f)) break;
        const double step = -f / slope;
        x += step;
        m.NA_Estimate = x;
        if (i >= kMaxNewtonIterations || !std::isfinite(x)) break;
        if (std::fabs(step) > s.tol) continue;
        if (std::fabs(f) <= std::fabs(best_f)) {
            Accept(s, x);
            return Neutral_Axis_Outcome::Found;
        }
        x = best_x;
    }
    return Bracket_And_Bisect(s);
}
