// A solution pass under a thrust beyond a critical load of the pile in its soil: the system it
// solves is no longer positive definite, and the pass says so. Checked against the closed form of a
// uniform beam-column that stands free above an elastic subgrade (or stands in it), under the
// five pile-head conditions: just below the critical thrust the pass is sound and its head
// deflection follows the closed form as it grows; just above, the pass is marked.
#include <gtest/gtest.h>

#include <cmath>

#include "base/errors.h"
#include "model/section_codes.h"
#include "pile/solver.h"
#include "tests/solver/beam_column_reference.h"
#include "tests/solver/solver_fixture.h"

namespace {

using beam_column::Deflection;
using beam_column::Partly_Embedded;

// The pile of the report: D = 0.9 m, EI = 25e6 kPa x 0.0322062 m4 = 805,156 kN-m2, 30 m long, its
// top 15 m free above an elastic subgrade of 20,000 kN/m3, Es = 0.9 m x 20,000 = 18,000 kN/m2.
constexpr double kEI = 805156.0;
constexpr double kEs = 18000.0;
constexpr double kLength = 30.0;
constexpr int kIncrements = 300;

// The pile of the closed form on the engine's mesh: no springs above the ground.
void Set_Up(double free_length, double es, int type, double load_1, double load_2, double thrust) {
    solver_test::Set_Up_Pile(kIncrements, kLength, kEI, es, type);
    Pile_Solution_State_Block& st = Pile_Solution_State;
    // No springs above the ground; the node at the ground carries the springs of its lower half
    // spacing only.
    for (int i = 1; i <= st.Node_Count; ++i) {
        const double x = Pile_Node_Arrays.Node_X[i];
        if (x < free_length - 1e-9) Pile_Node_Arrays.Node_Es[i] = 0.0;
        if (free_length > 0.0 && std::fabs(x - free_length) < 1e-9) Pile_Node_Arrays.Node_Es[i] = 0.5 * es;
    }
    st.Axial_Thrust = thrust;
    if (type <= 3) st.Head_Shear = load_1;
    if (type >= 4) st.Head_Deflection = load_1;
    if (type == 1 || type == 4) st.Head_Moment = load_2;
    if (type == 2 || type == 5) st.Head_Slope = load_2;
    if (type == 3) st.Head_Rotational_Stiffness = load_2;
}

struct Pile_Case {
    const char* name;
    double free_length;  // m above the ground
    double es;           // kN/m2
    int type;            // pile-head loading type with its two values (kN, kN-m, m, rad)
    double load_1, load_2;
};

// The free head under 10 kN is the report's case (critical thrust about 5,693 kN). The other head
// conditions hold the head against sway or rotation and raise the critical thrust; the last row
// stands wholly in a subgrade weakened a thousandfold (p-multiplier 0.001), where the pile tips
// over as a nearly rigid body near Es L^2 / 12 = 1,350 kN.
const Pile_Case kCases[] = {
    {"free head, 15 m free", 15.0, kEs, 1, 10.0, 0.0},
    {"fixed head, 15 m free", 15.0, kEs, 2, 10.0, 0.0},
    {"rotational restraint, 15 m free", 15.0, kEs, 3, 10.0, 2.0e5},
    {"head held, free to rotate, 15 m free", 15.0, kEs, 4, 0.01, 0.0},
    {"head held and fixed, 15 m free", 15.0, kEs, 5, 0.01, 0.0},
    {"free head, weak subgrade throughout", 0.0, kEs * 0.001, 1, 10.0, 0.0},
};

// The closed form's critical thrust of each row, found where the determinant of its conditions
// changes sign. Below it the pass is sound, and where the head may sway its deflection follows the
// closed form within 1 % as the thrust multiplies it some 25-fold (0.5 to 0.98 of the critical
// thrust); above it every pass is marked, whatever it returns.
TEST(CriticalThrust, PassIsMarkedOnlyBeyondTheClosedFormCriticalThrust) {
    for (const Pile_Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const double embedded = kLength - c.free_length;
        const double p_cr =
            Partly_Embedded::First_Critical_Thrust(kEI, c.es, c.free_length, embedded, c.type, c.load_2, 100.0);
        for (const double fraction : {0.5, 0.9, 0.98, 1.02, 1.5, 3.0}) {
            SCOPED_TRACE(fraction);
            const double p = fraction * p_cr;
            Set_Up(c.free_length, c.es, c.type, c.load_1, c.load_2, p);
            Solve_Pile_Deflections(1);
            ASSERT_EQ(Error_Word, 0);
            EXPECT_EQ(Pile_Solution_State.ib_Beyond_Critical_Thrust, fraction > 1.0);
            if (fraction > 1.0 || c.type >= 4) continue;
            const double want =
                Partly_Embedded(kEI, p, c.es, c.free_length, embedded, c.type, c.load_1, c.load_2).At_Head(Deflection);
            EXPECT_NEAR(Pile_Node_Arrays.Node_Y[1], want, 0.01 * std::fabs(want));
        }
    }
}

// A fixed head that hinges is a free head under its plastic moment, and its critical thrust is the
// free head's: between the two (10,000 kN, above the free head's 5,694 kN and below the fixed
// head's 22,655 kN, by the closed form) the pass that hinges is marked, though the fixed head it
// first solved is sound. The mark must come from the system solved last, the hinge's.
TEST(CriticalThrust, HingedHeadIsJudgedOnTheSystemOfTheHinge) {
    const double thrust = 10000.0;
    const double embedded = kLength - 15.0;
    ASSERT_LT(Partly_Embedded::First_Critical_Thrust(kEI, kEs, 15.0, embedded, 1, 0.0, 100.0), thrust);
    ASSERT_GT(Partly_Embedded::First_Critical_Thrust(kEI, kEs, 15.0, embedded, 2, 0.0, 100.0), thrust);
    for (const bool hinges : {false, true}) {
        SCOPED_TRACE(hinges ? "plastic moment 1 kN-m: hinges" : "no plastic moment: holds");
        Set_Up(15.0, kEs, 2, 10.0, 0.0, thrust);
        if (hinges) {
            Pile_Section_Table.Section[Section_Node_Ranges.Node_Section[1]].i_Section_Type = Type_Elastic_Plastic;
            Pile_Node_Arrays.Node_Plastic_Moment[1] = 1.0;
        }
        Solve_Pile_Deflections(1);
        ASSERT_EQ(Error_Word, 0);
        EXPECT_EQ(Pile_Solution_State.ib_Head_Hinge, hinges);
        EXPECT_EQ(Pile_Solution_State.ib_Beyond_Critical_Thrust, hinges);
    }
}

// Neither tension nor a thrust of 0 is ever marked, even on a pile without springs, whose
// system is only semi-definite: such deflections are left to the other tests of the iteration.
TEST(CriticalThrust, NoThrustNoMark) {
    for (const double p : {0.0, -5000.0}) {
        Set_Up(kLength, kEs, 1, 10.0, 0.0, p);
        Pile_Node_Arrays.Node_Es[Pile_Solution_State.Node_Count] = 1.0;  // a trace of support at the tip
        Solve_Pile_Deflections(1);
        EXPECT_FALSE(Pile_Solution_State.ib_Beyond_Critical_Thrust) << p;
    }
}

}  // namespace
