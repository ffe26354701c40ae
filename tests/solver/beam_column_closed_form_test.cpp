// The finite-difference pass under axial thrust against the closed form of a uniform beam-column
// on a Winkler foundation, EI y'''' + P y'' + k y = 0 (P compression positive, below 2 sqrt(EI k)):
// a finite pile whose free tip moves, the shear V = EI y''' + P y' along the pile and at the head,
// and the head conditions of all five loading types.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "pile/mesh.h"
#include "pile/node_response.h"
#include "pile/solver.h"
#include "tests/solver/beam_column_reference.h"
#include "tests/solver/solver_fixture.h"

namespace {

using beam_column::Closed_Form;
using beam_column::Deflection;
using beam_column::Shear;
using beam_column::Slope;

// The same pile in the engine: uniform EI and springs on n increments, the head condition set, one
// pass and the nodal response from the head down.
void Solve_In_Engine(int n, double ei, double p, double k, double length, int type, double load_1, double load_2) {
    solver_test::Set_Up_Pile(n, length, ei, k, type);
    Pile_Solution_State_Block& st = Pile_Solution_State;
    st.Axial_Thrust = p;
    if (type <= 3) st.Head_Shear = load_1;
    if (type >= 4) st.Head_Deflection = load_1;
    if (type == 1 || type == 4) st.Head_Moment = load_2;
    if (type == 2 || type == 5) st.Head_Slope = load_2;
    if (type == 3) st.Head_Rotational_Stiffness = load_2;
    Solve_Pile_Deflections(1);
    ASSERT_EQ(Error_Word, 0);
    for (int i = 1; i <= st.Node_Count; ++i) Compute_Node_Response(i);
}

// The largest difference between the engine's nodal deflections and the closed form, relative to
// the largest closed-form deflection.
double Deflection_Error(const Closed_Form& b) {
    double worst = 0.0, scale = 0.0;
    for (int i = 1; i <= Pile_Solution_State.Node_Count; ++i) {
        const double want = b.At(Deflection, Pile_Node_Arrays.Node_X[i]);
        worst = std::max(worst, std::fabs(Pile_Node_Arrays.Node_Y[i] - want));
        scale = std::max(scale, std::fabs(want));
    }
    return worst / scale;
}

// EI = 1e10 lb-in2 and k = 1000 lb/in2: beta = (k / 4EI)^(1/4) = 0.0125743 /in.
constexpr double kEI = 1e10;
constexpr double kK = 1000.0;
const double kBeta = std::pow(kK / (4.0 * kEI), 0.25);
// The thrust in units of 4 EI beta^2 = 2 sqrt(EI k), the buckling load of the unbounded beam.
double Thrust(double fraction) { return fraction * 4.0 * kEI * kBeta * kBeta; }

// A pile-head condition of the tables below: loading type, its two values and the thrust as a
// fraction of 2 sqrt(EI k).
struct Head_Case {
    const char* name;
    int type;
    double load_1, load_2, thrust_fraction;
};

// A pile of beta L = 1.5 is short enough that its tip swings: the tip rows, the free tip's zero
// moment and zero shear with the thrust's part of that shear, shape the whole deflection line. In
// compression the thrust bends the pile further, in tension it stiffens it; with 400 increments
// (beta h = 0.004) the second-order scheme is well within 2 parts in 10^4 of the closed form.
TEST(BeamColumnClosedForm, ShortPileWithFreeTipUnderThrust) {
    const Head_Case cases[] = {
        {"free head, compression", 1, 1000.0, 0.0, 0.5},
        {"free head, tension", 1, 1000.0, 0.0, -0.5},
        {"head moment, compression", 1, 0.0, 2.0e5, 0.7},
        {"fixed head, compression", 2, 1000.0, 0.0, 0.5},
    };
    const double length = 1.5 / kBeta;
    for (const Head_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double p = Thrust(c.thrust_fraction);
        const Closed_Form b(kEI, p, kK, length, c.type, c.load_1, c.load_2);
        Solve_In_Engine(400, kEI, p, kK, length, c.type, c.load_1, c.load_2);
        const int n = Pile_Solution_State.Node_Count;
        // The tip moves by a real part of the head's deflection.
        ASSERT_GT(std::fabs(b.At(Deflection, length)), 0.1 * std::fabs(b.At(Deflection, 0.0)));
        EXPECT_LT(Deflection_Error(b), 2e-4);
        const double y_tip = b.At(Deflection, length);
        EXPECT_NEAR(Pile_Node_Arrays.Node_Y[n], y_tip, 2e-4 * std::fabs(y_tip));
        const double slope_tip = b.At(Slope, length);
        EXPECT_NEAR(Pile_Node_Arrays.Node_Slope[n], slope_tip, 5e-3 * std::fabs(slope_tip));
    }
}

// Along a pile of beta L = 6 the shear is V = EI y''' + P y', the thrust's share P y' counting
// wherever the pile leans. Checked under head conditions that leave the head leaning (the share is
// zero where y' = 0): the deflection line, the head's rotation, and the shear at the head and at
// depths where both shares count.
TEST(BeamColumnClosedForm, ShearIncludesTheThrustTimesTheSlope) {
    const Head_Case cases[] = {
        {"free head, compression", 1, 1000.0, 0.0, 0.4},
        {"free head, tension", 1, 1000.0, 0.0, -0.4},
        {"rotational restraint, compression", 3, 1000.0, 5.0e7, 0.4},
        {"deflection and moment, compression", 4, 0.05, 0.0, 0.4},
        {"deflection and slope, compression", 5, 0.05, -1.0e-3, 0.4},
    };
    const double length = 6.0 / kBeta;
    for (const Head_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double p = Thrust(c.thrust_fraction);
        const Closed_Form b(kEI, p, kK, length, c.type, c.load_1, c.load_2);
        Solve_In_Engine(400, kEI, p, kK, length, c.type, c.load_1, c.load_2);
        const double h = Pile_Solution_State.Node_Spacing;
        EXPECT_LT(Deflection_Error(b), 5e-4);
        const double slope0 = b.At(Slope, 0.0);
        EXPECT_NEAR(Pile_Node_Arrays.Node_Slope[1], slope0, 2e-3 * std::fabs(slope0));
        // The shear scale: the largest of |V| along the pile.
        double v_scale = 0.0;
        for (int i = 1; i <= Pile_Solution_State.Node_Count; ++i)
            v_scale = std::max(v_scale, std::fabs(b.At(Shear, Pile_Node_Arrays.Node_X[i])));
        // Head, and nodes at beta x = 0.5, 1, 2 (the shear changes sign near beta x = 1.5).
        for (double beta_x : {0.0, 0.5, 1.0, 2.0}) {
            const int i = 1 + static_cast<int>(std::lround(beta_x / kBeta / h));
            const double x = Pile_Node_Arrays.Node_X[i];
            const double want = b.At(Shear, x);
            // Just below the head the thrust share is a real part of the shear.
            if (beta_x == 0.5) {
                ASSERT_GT(std::fabs(p * b.At(Slope, x)), 0.1 * std::fabs(want));
            }
            EXPECT_NEAR(Pile_Node_Arrays.Node_V[i], want, 2e-3 * v_scale) << "beta x = " << beta_x;
        }
    }
}

}  // namespace
