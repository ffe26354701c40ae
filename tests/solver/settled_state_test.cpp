// What the iteration test accepts as converged: a pass whose change is within the tolerance and
// whose deflections meet the pile-head condition to within it too. A
// pile overloaded far beyond what its soil can resist diverges until its springs vanish in the
// rounding of its bending terms; the pass then returns the same deflections twice, so its change
// is exactly 0, but the head no longer holds what it was given.
#include <gtest/gtest.h>

#include <cmath>

#include "base/errors.h"
#include "pile/solver.h"
#include "run/solution_step.h"
#include "tests/solver/solver_fixture.h"

namespace {

// A 60 ft steel pipe, EI = 29e6 psi x 2549 in4, 100 increments, under a head shear of 2.0E9 lb.
// The soil has given all it can: its secant modulus p / y at deflections of some 1E14 in is
// about 1E-8 psi, whose springs Es h^4 (2.7E-5 lb-in) lie 15.4 orders of magnitude below the
// bending terms EI (7.4E10 lb-in2), at the last digit of the pass's sums. Each pile-head condition
// below asks for a head slope or moment; the deflections of a sound pass meet it to within a
// millionth of the tolerance.
constexpr double kLength = 720.0;
constexpr double kEI = 29.0e6 * 2549.0;
constexpr double kVanishedEs = 1e-8;
constexpr double kShear = 2.0e9;

struct Head_Case {
    const char* name;
    int type;
    double load_2;  // slope (rad) or rotational stiffness (in-lb/rad)
};

TEST(SettledState, DeflectionsPastTheirLastDigitAreNotConverged) {
    const Head_Case cases[] = {{"fixed head", 2, 0.0}, {"rotational restraint", 3, 1.0e10}};
    for (const Head_Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver_test::Set_Up_Pile(100, kLength, kEI, kVanishedEs, c.type);
        Run_Options.Max_Deflection_Limit = 1.0e30;  // not the limit's business here
        Pile_Solution_State_Block& st = Pile_Solution_State;
        st.Head_Shear = kShear;
        if (c.type == 2) st.Head_Slope = c.load_2;
        if (c.type == 3) st.Head_Rotational_Stiffness = c.load_2;
        for (int k = 1; k <= 6; ++k) Solve_Pile_Deflections(k);
        ASSERT_EQ(Error_Word, 0);
        // The pass repeats itself: no change at all, on deflections of some 1E14 in.
        ASSERT_EQ(st.dYmax, 0.0);
        ASSERT_GT(std::fabs(Pile_Node_Arrays.Node_Y[1]), 1.0e14);
        // The head is far from the condition it was given (its slope or moment misses by whole
        // units of the deflections' last digit, far beyond the tolerance of 1E-6 in).
        EXPECT_GT(st.Head_Condition_Misfit, 1.0e3 * Run_Options.Convergence_Tolerance);
        EXPECT_EQ(Iteration_Test(6), Iteration_Verdict::Next_Pass);
        // With the deflection limit of the run in force, the pass after the tenth ends it as excessive.
        Run_Options.Max_Deflection_Limit = 100.0;
        EXPECT_EQ(Iteration_Test(10), Iteration_Verdict::Next_Pass);
        EXPECT_EQ(Iteration_Test(11), Iteration_Verdict::Excessive_Deflection);
    }
}

// The same pile on a subgrade it can stand on (Es = 1000 psi): the pass meets its head condition
// to round-off and converges from pass 6, even where the tolerance asks for less than the
// deflections' last digits (a tolerance of 0: a linear pile repeats its pass exactly).
TEST(SettledState, SoundPassConverges) {
    solver_test::Set_Up_Pile(100, kLength, kEI, 1000.0, 2);
    Pile_Solution_State.Head_Shear = 20000.0;
    for (int k = 1; k <= 6; ++k) Solve_Pile_Deflections(k);
    ASSERT_EQ(Error_Word, 0);
    EXPECT_LT(Pile_Solution_State.Head_Condition_Misfit, 1e-6 * Run_Options.Convergence_Tolerance);
    EXPECT_EQ(Iteration_Test(5), Iteration_Verdict::Next_Pass);
    EXPECT_EQ(Iteration_Test(6), Iteration_Verdict::Converged);
    Run_Options.Convergence_Tolerance = 0.0;
    EXPECT_EQ(Iteration_Test(6), Iteration_Verdict::Converged);
}

}  // namespace

namespace {

// The verdict at pass 6 on a settled pass (dYmax = 0) whose deflections are all `deflection` (in),
// 41 nodes 12 in apart, with the head's misfits as given.
struct Misfit_Case {
    const char* name;
    double deflection;       // in
    double length_misfit;    // in
    double rotation_misfit;  // rad
    double tolerance;        // in
    double limit;            // in
    Iteration_Verdict verdict;
};

// Each head condition is met in its own unit, to the tolerance or the rounding of a state no result
// may pass: the deflections up to the limit, a rotation of one radian. The runaway rows are the
// issue's fixed head at 1.0E+11 lb: deflections of 7.7E+17 in, a head slope of 916 rad for the 0
// asked (a row misfit of 2 h x 916 = 22,000 in), and a runaway whose length rows miss by 1E+5 in.
// Against 1024 units of the last digit of the runaway deflections themselves (1.75E+5 in) both used
// to pass as converged.
TEST(SettledState, HeadConditionsInTheirOwnUnitAtASizeNoResultPasses) {
    const double e = 1024.0 * 2.220446049250313e-16;  // the rounding allowance at one unit
    const Misfit_Case cases[] = {
        {"runaway slope, whatever the limit", 7.7e17, 0.0, 916.0, 1e-5, 1e30, Iteration_Verdict::Next_Pass},
        {"runaway length rows, limit 100 in", 7.7e17, 1.0e5, 0.0, 1e-5, 100.0, Iteration_Verdict::Next_Pass},
        {"sound pass at the tolerance", 1.0, 1e-5, 1e-5 / 24.0, 1e-5, 100.0, Iteration_Verdict::Converged},
        {"sound pass past the tolerance", 1.0, 2e-5, 0.0, 1e-5, 100.0, Iteration_Verdict::Next_Pass},
        {"sound rotation past the tolerance", 1.0, 0.0, 2e-5 / 24.0, 1e-5, 100.0, Iteration_Verdict::Next_Pass},
        // A tolerance finer than the last digits: the rounding of the deflections (1 in) and of a
        // radian settles a sound pass, one unit more does not.
        {"rounding of a sound pass", 1.0, 0.9 * e, 0.9 * e, 1e-20, 100.0, Iteration_Verdict::Converged},
        {"rotation past its rounding", 1.0, 0.0, 1.1 * e, 1e-20, 100.0, Iteration_Verdict::Next_Pass},
        {"length past its rounding", 1.0, 1.1 * e, 0.0, 1e-20, 100.0, Iteration_Verdict::Next_Pass},
    };
    for (const Misfit_Case& c : cases) {
        SCOPED_TRACE(c.name);
        solver_test::Set_Up_Pile(40, 480.0, kEI, 1000.0, 2);
        Pile_Solution_State_Block& st = Pile_Solution_State;
        ASSERT_EQ(st.Node_Spacing, 12.0);
        for (int i = 1; i <= st.Node_Count; ++i) Pile_Node_Arrays.Node_Y[i] = c.deflection;
        st.dYmax = 0.0;
        st.Head_Condition_Misfit = c.length_misfit;
        st.Head_Rotation_Misfit = c.rotation_misfit;
        Run_Options.Convergence_Tolerance = c.tolerance;
        Run_Options.Max_Deflection_Limit = c.limit;
        EXPECT_EQ(Iteration_Test(6), c.verdict);
    }
}

}  // namespace
