// The finite-difference pass against closed forms of beams on elastic foundations, the five
// pile-head conditions, the tip shear and the small-pivot error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "pile/mesh.h"
#include "pile/node_response.h"
#include "pile/solver.h"
#include "tests/solver/solver_fixture.h"

namespace {

using solver_test::Has_Line;
using solver_test::Reset_Run;
using solver_test::Run_Files;
using solver_test::Set_Up_Pile;

// A long pile on a Winkler foundation: EI = 1e10 lb-in2, k = 1000 lb/in2, so
// beta = (k / 4EI)^(1/4) = 0.0125743 /in; the pile is 16 / beta long, far beyond the 3 / beta
// within which a head load acts, so the semi-infinite closed forms hold to e^-16.
constexpr double kEI = 1e10;
constexpr double kK = 1000.0;
const double kBeta = std::pow(kK / (4.0 * kEI), 0.25);
const double kLength = 16.0 / kBeta;

struct Head_Response {
    double y1, slope1, moment1, max_moment, max_moment_depth;
};

Head_Response Solve_And_Respond() {
    Solve_Pile_Deflections(1);
    Head_Response r{};
    r.y1 = Pile_Node_Arrays.Node_Y[1];
    for (int i = 1; i <= Pile_Solution_State.Node_Count; ++i) {
        Compute_Node_Response(i);
        if (std::fabs(Pile_Node_Arrays.Node_M[i]) > std::fabs(r.max_moment)) {
            r.max_moment = Pile_Node_Arrays.Node_M[i];
            r.max_moment_depth = Pile_Node_Arrays.Node_X[i];
        }
    }
    r.slope1 = Pile_Node_Arrays.Node_Slope[1];
    r.moment1 = Pile_Node_Arrays.Node_M[1];
    return r;
}

// Semi-infinite beam, head shear V and moment M (EI y''' = V, EI y'' = M at the head):
//   y(0) = 2 V beta / k + 2 M beta^2 / k,   y'(0) = -2 V beta^2 / k - 4 M beta^3 / k;
// free head under V alone: M(x) = (V / beta) e^(-beta x) sin(beta x), largest at beta x = pi/4.
// Fixed head (y'(0) = 0) under V: y(0) = V beta / k, M(0) = -V / (2 beta).
struct Closed_Form_Case {
    const char* name;
    int type;
    double shear, moment;
    double y1, slope1, max_moment, max_moment_depth;
};

std::vector<Closed_Form_Case> Closed_Form_Cases() {
    const double v = 1000.0, m = 1.0e5, b = kBeta, k = kK;
    const double pi = 3.14159265358979323846;
    return {
        {"free head, shear", 1, v, 0.0, 2 * v * b / k, -2 * v * b * b / k, v / b * std::exp(-pi / 4) * std::sin(pi / 4),
         pi / (4 * b)},
        {"free head, moment", 1, 0.0, m, 2 * m * b * b / k, -4 * m * b * b * b / k, m, 0.0},
        {"fixed head, shear", 2, v, 0.0, v * b / k, 0.0, -v / (2 * b), 0.0},
    };
}

double Relative_Error(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

TEST(SolverPass, LongElasticPileMatchesClosedFormsAndConvergesQuadratically) {
    for (const Closed_Form_Case& c : Closed_Form_Cases()) {
        SCOPED_TRACE(c.name);
        double previous_error = 0.0;
        for (int n : {100, 200, 400}) {
            Set_Up_Pile(n, kLength, kEI, kK, c.type);
            Pile_Solution_State.Head_Shear = c.shear;
            Pile_Solution_State.Head_Moment = c.moment;
            Pile_Solution_State.Head_Slope = 0.0;
            const Head_Response r = Solve_And_Respond();
            ASSERT_EQ(Error_Word, 0);
            const double h = Pile_Solution_State.Node_Spacing;
            // beta h = 0.16 at n = 100: the second-order scheme is within a few per cent.
            EXPECT_LT(Relative_Error(r.y1, c.y1), 0.03);
            if (c.slope1 != 0.0) {
                EXPECT_LT(Relative_Error(r.slope1, c.slope1), 0.03);
            }
            EXPECT_LT(Relative_Error(r.max_moment, c.max_moment), 0.03);
            EXPECT_NEAR(r.max_moment_depth, c.max_moment_depth, h);
            const double error = std::fabs(r.y1 - c.y1);
            if (previous_error > 0.0) {
                // Halving h divides the error by four.
                EXPECT_GT(previous_error / error, 3.5);
                EXPECT_LT(previous_error / error, 4.5);
            }
            previous_error = error;
        }
    }
}

// Axial compression P: EI y'''' + P y'' + k y = 0 has the decaying solution
// y = e^(-a x)(C1 cos bx + C2 sin bx) with a^2 = beta^2 - P/(4EI), b^2 = beta^2 + P/(4EI).
// Free head under V: y''(0) = 0 gives C2 = C1 (a^2 - b^2) / (2ab), and EI y'''(0) + P y'(0) = V
// gives C1. Head deflection y(0) = C1.
TEST(SolverPass, AxialThrustLowersStiffnessAsTheClosedFormSays) {
    const double v = 1000.0;
    const double p = 0.3 * 4.0 * kEI * kBeta * kBeta;  // P / (4EI) = 0.3 beta^2
    const double a = std::sqrt(kBeta * kBeta - p / (4 * kEI)), b = std::sqrt(kBeta * kBeta + p / (4 * kEI));
    const double c2_per_c1 = (a * a - b * b) / (2 * a * b);
    const double u3 = -a * a * a + 3 * a * b * b, v3 = 3 * a * a * b - b * b * b;  // y''' of cos, sin terms at 0
    const double c1 = v / (kEI * (u3 + c2_per_c1 * v3) + p * (-a + b * c2_per_c1));

    Set_Up_Pile(400, kLength, kEI, kK, 1);
    Pile_Solution_State.Head_Shear = v;
    const double y_without = Solve_And_Respond().y1;
    Set_Up_Pile(400, kLength, kEI, kK, 1);
    Pile_Solution_State.Head_Shear = v;
    Pile_Solution_State.Axial_Thrust = p;
    const double y_with = Solve_And_Respond().y1;

    EXPECT_GT(y_with, y_without * 1.2);
    EXPECT_LT(Relative_Error(y_with, c1), 0.005);
}

// A short, nearly rigid pile on uniform springs (k L^4 / EI = 1e-3): y = y0 + theta x with
// k (y0 L + theta L^2 / 2) = V and y0 L^2 / 2 + theta L^3 / 3 = 0, so y0 = 4 V / (k L),
// theta = -6 V / (k L^2).
TEST(SolverPass, ShortRigidPileTranslatesAndRotatesAsARigidBody) {
    const double length = 100.0, k = 10.0, ei = 1e12, v = 500.0;
    Set_Up_Pile(100, length, ei, k, 1);
    Pile_Solution_State.Head_Shear = v;
    const Head_Response r = Solve_And_Respond();
    EXPECT_LT(Relative_Error(r.y1, 4 * v / (k * length)), 0.01);
    EXPECT_LT(Relative_Error(r.slope1, -6 * v / (k * length * length)), 0.01);
    EXPECT_LT(Relative_Error(Pile_Node_Arrays.Node_Y[101], -2 * v / (k * length)), 0.01);
}

// Every loading type meets its own head condition to rounding after one pass.
struct Head_Condition_Case {
    int type;
    double load_1, load_2;
    double soil_movement;
};

TEST(SolverPass, EachLoadingTypeMeetsItsHeadCondition) {
    const Head_Condition_Case cases[] = {
        {1, 2000.0, -3.0e5, 0.0},  // shear and moment
        {2, 2000.0, 0.001, 0.0},   // shear and slope
        {3, 2000.0, 4.0e8, 0.0},   // shear and rotational stiffness: M = K S
        {4, 0.25, 2.0e5, 0.05},    // deflection and moment, in moving soil
        {5, 0.25, -0.002, 0.05},   // deflection and slope, in moving soil
    };
    for (const Head_Condition_Case& c : cases) {
        SCOPED_TRACE(c.type);
        Set_Up_Pile(200, kLength, kEI, kK, c.type);
        Pile_Solution_State_Block& st = Pile_Solution_State;
        Pile_Node_Arrays.Node_Soil_Movement[1] = c.soil_movement;
        if (c.type <= 3) st.Head_Shear = c.load_1;
        if (c.type >= 4) st.Head_Deflection = c.load_1;
        if (c.type == 1 || c.type == 4) st.Head_Moment = c.load_2;
        if (c.type == 2 || c.type == 5) st.Head_Slope = c.load_2;
        if (c.type == 3) st.Head_Rotational_Stiffness = c.load_2;
        const Head_Response r = Solve_And_Respond();
        ASSERT_EQ(Error_Word, 0);
        const double v1 = Pile_Node_Arrays.Node_V[1];
        switch (c.type) {
            case 1:
                EXPECT_NEAR(v1, c.load_1, 1e-9 * c.load_1);
                EXPECT_NEAR(r.moment1, c.load_2, 1e-9 * std::fabs(c.load_2));
                break;
            case 2:
                EXPECT_NEAR(v1, c.load_1, 1e-9 * c.load_1);
                EXPECT_NEAR(r.slope1, c.load_2, 1e-12);
                EXPECT_DOUBLE_EQ(st.Head_Moment, r.moment1);  // the fixing moment is reported back
                break;
            case 3:
                EXPECT_NEAR(v1, c.load_1, 1e-9 * c.load_1);
                EXPECT_NEAR(r.moment1, c.load_2 * r.slope1, 1e-9 * std::fabs(r.moment1));
                break;
            case 4:
                EXPECT_EQ(r.y1, c.load_1);
                EXPECT_NEAR(r.moment1, c.load_2, 1e-9 * c.load_2);
                EXPECT_DOUBLE_EQ(st.Head_Shear, v1);
                break;
            case 5:
                EXPECT_EQ(r.y1, c.load_1);  // the deflection asked, not the soil's movement added
                EXPECT_EQ(r.slope1, c.load_2);
                EXPECT_NEAR((Pile_Node_Arrays.Node_Y[2] - st.Y_Imaginary_0) / (2 * Pile_Solution_State.Node_Spacing),
                            c.load_2, 1e-12);
                break;
        }
    }
}

TEST(SolverPass, RotationalStiffnessZeroIsAFreeHead) {
    Set_Up_Pile(100, kLength, kEI, kK, 3);
    Pile_Solution_State.Head_Shear = 1500.0;
    const double y_spring = Solve_And_Respond().y1;
    Set_Up_Pile(100, kLength, kEI, kK, 1);
    Pile_Solution_State.Head_Shear = 1500.0;
    EXPECT_DOUBLE_EQ(Solve_And_Respond().y1, y_spring);
}

// With fixed springs the second pass solves the same equations: the same deflections to the bit,
// no change, and a change of the change equal to the first pass's largest change.
TEST(SolverPass, LinearProblemRepeatsBitForBit) {
    Set_Up_Pile(150, kLength, kEI, kK, 1);
    Pile_Solution_State.Head_Shear = 1000.0;
    Solve_Pile_Deflections(1);
    const int n = Pile_Solution_State.Node_Count;
    EXPECT_EQ(Pile_Solution_State.dYmax_Change, Pile_Solution_State.dYmax);
    const double first_max = Pile_Solution_State.dYmax;
    double first[kNodeSlots + 1];
    std::memcpy(first, Pile_Node_Arrays.Node_Y, sizeof first);
    Solve_Pile_Deflections(2);
    EXPECT_EQ(std::memcmp(first, Pile_Node_Arrays.Node_Y, sizeof first), 0);
    EXPECT_EQ(Pile_Solution_State.dYmax, 0.0);
    EXPECT_EQ(Pile_Solution_State.dYmax_Change, first_max);
    // The extension below the tip keeps the tip moment zero.
    EXPECT_EQ(Pile_Node_Arrays.Node_Y[n + 1], 2 * Pile_Node_Arrays.Node_Y[n] - Pile_Node_Arrays.Node_Y[n - 1]);
}

// Node 2 of a section that is not elastic bends with the head's stiffness; the pass reads that, and
// leaves Node_EI as the stiffness update wrote it.
TEST(SolverPass, NodeTwoTakesTheHeadStiffnessWithoutRewritingIt) {
    constexpr int kUserCurves = 13;  // a section whose EI comes from its curves, not an elastic one
    Set_Up_Pile(100, kLength, kEI, kK, 1);
    Pile_Section_Table.Section[1].i_Section_Type = kUserCurves;
    Pile_Solution_State.Head_Shear = 1000.0;
    Solve_Pile_Deflections(1);
    double uniform[kNodeSlots + 1];
    std::memcpy(uniform, Pile_Node_Arrays.Node_Y, sizeof uniform);

    Set_Up_Pile(100, kLength, kEI, kK, 1);
    Pile_Section_Table.Section[1].i_Section_Type = kUserCurves;
    Pile_Solution_State.Head_Shear = 1000.0;
    Pile_Node_Arrays.Node_EI[2] = 3.0 * kEI;
    Solve_Pile_Deflections(1);
    EXPECT_EQ(std::memcmp(uniform, Pile_Node_Arrays.Node_Y, sizeof uniform), 0);
    EXPECT_EQ(Pile_Node_Arrays.Node_EI[2], 3.0 * kEI);

    // An elastic section keeps node 2's own stiffness: the deflections differ.
    Set_Up_Pile(100, kLength, kEI, kK, 1);
    Pile_Solution_State.Head_Shear = 1000.0;
    Pile_Node_Arrays.Node_EI[2] = 3.0 * kEI;
    Solve_Pile_Deflections(1);
    EXPECT_NE(std::memcmp(uniform, Pile_Node_Arrays.Node_Y, sizeof uniform), 0);
}

// A pass that only undoes a change of the head deflection books that change on node 2.
TEST(SolverPass, ChangeAtTheHeadIsBookedOnNodeTwo) {
    Set_Up_Pile(100, kLength, kEI, kK, 1);
    Pile_Solution_State.Head_Shear = 1000.0;
    Solve_Pile_Deflections(1);
    Pile_Node_Arrays.Node_Y[1] += 0.25;
    Solve_Pile_Deflections(2);
    EXPECT_EQ(Pile_Solution_State.dYmax_Node, 2);
    EXPECT_DOUBLE_EQ(Pile_Solution_State.dYmax, 0.25);
}

// A spring that is not a number halfway down makes every deflection below it not a number;
// the given head deflection stays, and the largest change reports the not-a-number.
TEST(SolverPass, NotANumberBelowTheHeadIsTheLargestChange) {
    Set_Up_Pile(100, kLength, kEI, kK, 5);
    Pile_Solution_State.Head_Deflection = 0.25;
    Pile_Node_Arrays.Node_Es[50] = std::nan("");
    Solve_Pile_Deflections(1);
    EXPECT_EQ(Pile_Node_Arrays.Node_Y[1], 0.25);
    EXPECT_TRUE(std::isnan(Pile_Node_Arrays.Node_Y[Pile_Solution_State.Node_Count]));
    EXPECT_TRUE(std::isnan(Pile_Solution_State.dYmax));
}

// Tip shear curve (0, 0), (0.1, 100), (0.3, 200): interpolated at |y tip|, signed like y tip, the
// last force beyond the curve; a curve of one point gives no shear.
TEST(SolverPass, TipShearFollowsTheCurve) {
    struct Row {
        int points;
        double y_tip, shear;
    } rows[] = {{3, 0.05, 50.0}, {3, -0.2, -150.0}, {3, 0.5, 200.0}, {3, -0.5, -200.0}, {1, 0.5, 0.0}};
    for (const Row& row : rows) {
        Set_Up_Pile(100, kLength, kEI, kK, 1);
        Run_Options.ib_UseTipShear = true;
        Tip_Shear_Curve.Tip_Shear_Count = row.points;
        const double u[] = {0, 0.0, 0.1, 0.3}, f[] = {0, 0.0, 100.0, 200.0};
        for (int k = 1; k <= 3; ++k) {
            Tip_Shear_Curve.Tip_Displacement[k] = u[k];
            Tip_Shear_Curve.Tip_Shear_Force[k] = f[k];
        }
        Pile_Node_Arrays.Node_Y[Pile_Solution_State.Node_Count] = row.y_tip;
        Solve_Pile_Deflections(1);
        EXPECT_DOUBLE_EQ(Pile_Solution_State.Tip_Shear, row.shear) << row.y_tip;
        // The tip node carries no moment and the tip shear.
        Compute_Node_Response(Pile_Solution_State.Node_Count);
        EXPECT_EQ(Pile_Solution_State.Current_Moment, 0.0);
        EXPECT_EQ(Pile_Solution_State.Current_Shear, Pile_Solution_State.Tip_Shear);
    }
}

// A pile without soil and a fixed head has no lateral stiffness: the head system's second pivot is
// exactly zero (all A = 1, E = 2), so the pass stops with runtime error 11 and keeps the old
// deflections. With P = 0 and h = 10 the head rows are, by hand:
//   shear  [1 -2 0 2 -1 | 2 V h^3 / EI = 2e-5],  node 3 [1 -2 1 0 0 | 0],  node 2 [0 1 -2 1 0 | 0],
//   slope  [0 1 0 -1 0 | 0],                      node 1 [0 0 1 -2 1 | 0];
// the first elimination step leaves row 2 as [1 0 1 -2 1 | -2e-5] (its first entry is not cleared)
// and meets the zero pivot in row 2. No solve has succeeded since the work was cleared: x = 0.
TEST(SolverPass, SingularHeadSystemIsRuntimeError11) {
    Run_Files files;
    Set_Up_Pile(100, 1000.0, 1.0e10, 0.0, 2);
    Clear_Solver_Work();
    Pile_Solution_State.Head_Shear = 100.0;
    for (int i = 1; i <= 101; ++i) Pile_Node_Arrays.Node_Y[i] = 0.5;
    Solve_Pile_Deflections(1);
    EXPECT_EQ(Error_Word, 211);
    EXPECT_EQ(Pile_Node_Arrays.Node_Y[1], 0.5);
    EXPECT_EQ(Pile_Node_Arrays.Node_Y[50], 0.5);
    const std::string z = "   0.0000E+00     ", one = "   1.0000E+00     ", two = "   2.0000E+00     ";
    const std::string minus_one = "  -1.0000E+00     ", minus_two = "  -2.0000E+00     ";
    auto row = [](int i, const std::vector<std::string>& cells) {
        std::string line;
        for (int j = 1; j <= 5; ++j) line += "A[" + std::to_string(i) + "," + std::to_string(j) + "] =" + cells[j - 1];
        return line;
    };
    const std::vector<std::string> head = {
        "",
        "",
        "**** Runtime Error No. 11 ****",
        "Problem:  Solution failed due to small pivot value in Gauss solver.",
        "          Node number = 2",
        "          Pivot value =  0.00000E+00",
        "",
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
        "          Reduce the load on the pile and repeat the analysis.",
        "          You may also consider increasing pile diameter or pile length.",
        "",
        "",
        "[A] matrix ",
        "",
        row(1, {one, minus_two, z, two, minus_one}),
        row(2, {one, z, one, minus_two, one}),
        row(3, {z, one, minus_two, one, z}),
        row(4, {z, one, z, minus_one, z}),
        row(5, {z, z, one, minus_two, one}),
        "",
        "",
        "{b} vector ",
        "",
        "b{1} =   2.0000E-05",
        "b{2} =  -2.0000E-05",
        "b{3} =   0.0000E+00",
        "b{4} =   0.0000E+00",
        "b{5} =   0.0000E+00",
        "",
        "",
        "{x} vector ",
        "",
        "x{1} =   0.0000E+00",
        "x{2} =   0.0000E+00",
        "x{3} =   0.0000E+00",
        "x{4} =   0.0000E+00",
        "x{5} =   0.0000E+00",
        "",
        "",
        "Varno ended prematurely due to runtime error number RUN00011",
    };
    solver_test::Expect_Block(files.Report(), head);
    // The run-message copy differs only in its problem line.
    std::vector<std::string> message_block(head.begin(), head.end() - 3);
    message_block[3] = "Problem:  Solution failed due to small pivot value.";
    solver_test::Expect_Block(varno_test::Read_Lines(files.dir.file("messages.txt")), message_block);
}

TEST(GaussSolve, SolvesWithoutRowExchange) {
    // 2x + y = 5, x + 3y = 10: x = 1, y = 3.
    Gauss_System g{};
    g.a[1][1] = 2;
    g.a[1][2] = 1;
    g.a[2][1] = 1;
    g.a[2][2] = 3;
    g.b[1] = 5;
    g.b[2] = 10;
    Gauss_Solve(g, 2);
    EXPECT_DOUBLE_EQ(g.x[1], 1.0);
    EXPECT_DOUBLE_EQ(g.x[2], 3.0);
}

}  // namespace
