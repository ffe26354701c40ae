// Piles whose bending stiffness varies along the top or down to the tip: the head conditions, the
// shears near the head and the tip and the statics of the solution, against a solution found
// without the finite-difference pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "model/section_codes.h"
#include "pile/mesh.h"
#include "pile/node_response.h"
#include "pile/solver.h"
#include "tests/solver/beam_column_reference.h"
#include "tests/solver/solver_fixture.h"

namespace {

using beam_column::Deflection;
using beam_column::Moment;
using beam_column::Shear;
using beam_column::Shooting;
using beam_column::Slope;

constexpr double kPi = 3.14159265358979323846;

// A steel pipe (E = 29e6 psi, wall 0.5 in) tapering from 30 in at the head to 24 in at 67.2 in
// (5.6 ft), then 24 in down to 480 in (40 ft), on springs of 1000 lb/in2: beta L = 3.7 for the
// 24-in pipe, and its EI halves over the taper (1.46e11 to 7.39e10 lb-in2).
constexpr double kModulus = 29.0e6;
constexpr double kWall = 0.5;
constexpr double kTaperLength = 67.2;
constexpr double kLength = 480.0;
constexpr double kTopDiameter = 30.0;
constexpr double kDiameter = 24.0;
constexpr double kSpring = 1000.0;
constexpr int kIncrements = 100;  // h = 4.8 in: the taper ends on node 15

double Pipe_Inertia(double d) {
    const double di = d - 2.0 * kWall;
    return kPi / 64.0 * (d * d * d * d - di * di * di * di);
}
double Pipe_Area(double d) {
    const double di = d - 2.0 * kWall;
    return kPi / 4.0 * (d * d - di * di);
}
double Diameter_At(double x) {
    return x < kTaperLength ? kTopDiameter + (kDiameter - kTopDiameter) * x / kTaperLength : kDiameter;
}
double EI_At(double x) { return kModulus * Pipe_Inertia(Diameter_At(x)); }

// The same pipe tapering over its whole length, 30 in at the head to 18 in at the tip, so that the
// stiffness changes at the tip as well (EI 1.46e11 to 3.05e10 lb-in2, about 2 per cent from node to
// node at the tip).
constexpr double kTipDiameter = 18.0;
double EI_To_Tip_At(double x) {
    return kModulus * Pipe_Inertia(kTopDiameter + (kTipDiameter - kTopDiameter) * x / kLength);
}

// Section s of type 11, pipe shape, from depth `top` to `bottom` with diameters d_top and d_bottom.
void Set_Pipe_Section(int s, double top, double bottom, double d_top, double d_bottom) {
    Pile_Section_Record& r = Pile_Section_Table.Section[s];
    r.i_Section_Type = Type_Elastic;
    r.i_Shape = Elastic_Pipe;
    r.Section_Length = bottom - top;
    r.Elastic_Modulus = kModulus;
    r.Width_Top = d_top;
    r.Width_Bottom = d_bottom;
    r.Depth_Or_Wall_Top = r.Depth_Or_Wall_Bottom = kWall;
    r.Inertia_Top = Pipe_Inertia(d_top);
    r.Inertia_Bottom = Pipe_Inertia(d_bottom);
    r.Area_Top = Pipe_Area(d_top);
    r.Area_Bottom = Pipe_Area(d_bottom);
    Pile_Property_Profile_Block& p = Pile_Property_Profile;
    const int k = 2 * s - 1;
    p.Profile_Depth[k] = top;
    p.Profile_Depth[k + 1] = bottom;
    p.Profile_Width[k] = d_top;
    p.Profile_Width[k + 1] = d_bottom;
    p.Profile_Inertia[k] = r.Inertia_Top;
    p.Profile_Inertia[k + 1] = r.Inertia_Bottom;
    p.Profile_Area[k] = r.Area_Top;
    p.Profile_Area[k + 1] = r.Area_Bottom;
    p.Profile_Modulus[k] = p.Profile_Modulus[k + 1] = kModulus;
}

struct Head_Case {
    const char* name;
    int type;
    double load_1, load_2, thrust;
};

enum class Taper { Top, Whole_Length };

// The tapered pile in the engine: the nodes take the EI of the pile at their depth, as a load case
// sets them, then one pass and the nodal response from the head down.
void Solve_Tapered_Pile(const Head_Case& c, Taper taper = Taper::Top) {
    solver_test::Reset_Run();
    Pile_Section_Table.Total_Pile_Length = kLength;
    if (taper == Taper::Top) {
        Pile_Section_Table.i_Number_of_Sections = 2;
        Pile_Property_Profile.Profile_Point_Count = 4;
        Set_Pipe_Section(1, 0.0, kTaperLength, kTopDiameter, kDiameter);
        Set_Pipe_Section(2, kTaperLength, kLength, kDiameter, kDiameter);
    } else {
        Pile_Section_Table.i_Number_of_Sections = 1;
        Pile_Property_Profile.Profile_Point_Count = 2;
        Set_Pipe_Section(1, 0.0, kLength, kTopDiameter, kTipDiameter);
    }
    ASSERT_TRUE(Build_Node_Mesh_For(kIncrements, kLength));
    Pile_Solution_State_Block& st = Pile_Solution_State;
    Assign_Nodes_To_Sections(st.Node_Count);
    for (int i = 1; i <= st.Node_Count; ++i) {
        Get_Section_Properties_At_Depth(Pile_Node_Arrays.Node_X[i]);
        Pile_Node_Arrays.Node_EI[i] = st.Query_EI;
        Pile_Node_Arrays.Node_Es[i] = kSpring;
    }
    st.Axial_Thrust = c.thrust;
    st.Head_Loading_Type = c.type;
    if (c.type <= 3) st.Head_Shear = c.load_1;
    if (c.type >= 4) st.Head_Deflection = c.load_1;
    if (c.type == 1 || c.type == 4) st.Head_Moment = c.load_2;
    if (c.type == 2 || c.type == 5) st.Head_Slope = c.load_2;
    if (c.type == 3) st.Head_Rotational_Stiffness = c.load_2;
    Solve_Pile_Deflections(1);
    ASSERT_EQ(Error_Word, 0);
    for (int i = 1; i <= st.Node_Count; ++i) Compute_Node_Response(i);
}

const Head_Case kHeadCases[] = {
    {"free head", 1, 40000.0, 0.0, 0.0},
    {"free head, head moment and thrust", 1, 40000.0, -2.0e6, 3.0e6},
    {"fixed head", 2, 40000.0, 0.0, 0.0},
    {"fixed head and thrust", 2, 40000.0, 0.0, 3.0e6},
    {"rotational restraint", 3, 40000.0, 2.0e10, 0.0},
    {"rotational restraint and thrust", 3, 40000.0, 2.0e10, 3.0e6},
    {"deflection and moment", 4, 0.5, 0.0, 0.0},
    {"deflection and moment, thrust", 4, 0.5, 1.0e6, 3.0e6},
    {"deflection and slope", 5, 0.5, 0.0, 0.0},
    {"deflection and slope, thrust", 5, 0.5, -0.002, 3.0e6},
};

// The deflection line, the head's rotation, moment and shear and the shear one node below the head
// agree with a fine Runge-Kutta solution of (EI y'')'' + P y'' + k y = 0 with the same EI(x): the
// finite-difference error at h = 4.8 in is a few parts in 10^4. A head shear that left out the
// stiffness gradient (EI' y'' at the head) loads the tapered pile with tens of per cent more shear
// than asked.
TEST(TaperedPile, HeadConditionsAndShearMatchAnIndependentSolution) {
    for (const Head_Case& c : kHeadCases) {
        SCOPED_TRACE(c.name);
        Solve_Tapered_Pile(c);
        const Shooting ref(EI_At, c.thrust, kSpring, kLength, kIncrements, 40, c.type, c.load_1, c.load_2);
        const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
        double y_scale = 0.0, y_error = 0.0, m_scale = 0.0, v_scale = 0.0;
        for (int i = 1; i <= Pile_Solution_State.Node_Count; ++i) {
            y_scale = std::max(y_scale, std::fabs(ref.At(Deflection, i - 1)));
            y_error = std::max(y_error, std::fabs(nd.Node_Y[i] - ref.At(Deflection, i - 1)));
            m_scale = std::max(m_scale, std::fabs(ref.At(Moment, i - 1)));
            v_scale = std::max(v_scale, std::fabs(ref.At(Shear, i - 1)));
        }
        EXPECT_LT(y_error, 2e-3 * y_scale);
        EXPECT_NEAR(nd.Node_Slope[1], ref.At(Slope, 0), 2e-3 * std::fabs(ref.At(Slope, 0)) + 1e-12);
        EXPECT_NEAR(nd.Node_M[1], ref.At(Moment, 0), 2e-3 * m_scale);
        EXPECT_NEAR(nd.Node_V[1], ref.At(Shear, 0), 2e-3 * v_scale);
        EXPECT_NEAR(nd.Node_V[2], ref.At(Shear, 1), 5e-3 * v_scale);
    }
}

// Statics of the finite-difference solution: the soil reaction p = -Es y over the nodes' tributary
// lengths (h/2 at the head and the tip) balances the head shear, the tip carrying none. The
// difference equations summed over the nodes telescope to this balance, so for the head conditions
// whose shear comes from the head's difference formula it holds to rounding; loading type 5 takes
// its shear from a one-sided moment gradient, within the scheme's error. The moment about the head,
// M(0) = integral of p x dx + P (y(L) - y(0)), telescopes the same way and holds to rounding.
TEST(TaperedPile, SoilReactionBalancesTheHeadShearAndMoment) {
    for (const Head_Case& c : kHeadCases) {
        SCOPED_TRACE(c.name);
        Solve_Tapered_Pile(c);
        const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
        const int n = Pile_Solution_State.Node_Count;
        const double h = Pile_Solution_State.Node_Spacing;
        double force = 0.0, moment = 0.0, moment_scale = 0.0;
        for (int i = 1; i <= n; ++i) {
            const double p = -nd.Node_Es[i] * nd.Node_Y[i] * (i == 1 || i == n ? h / 2 : h);
            force += p;
            moment += p * nd.Node_X[i];
            moment_scale += std::fabs(p * nd.Node_X[i]);
        }
        const double v_head = nd.Node_V[1];
        const double tolerance = c.type == 5 ? 2e-3 : 1e-9;
        EXPECT_NEAR(v_head + force, 0.0, tolerance * std::fabs(v_head));
        moment += c.thrust * (nd.Node_Y[n] - nd.Node_Y[1]);
        EXPECT_NEAR(nd.Node_M[1], moment, 1e-9 * moment_scale);
    }
}

// A pile tapering down to its tip: the tip's condition (no moment, the tip shear) is where the
// stiffness changes too. The solution agrees with the Runge-Kutta solution as closely as the top
// taper's does.
TEST(TaperedPile, TaperToTheTipMatchesAnIndependentSolution) {
    for (const Head_Case& c : kHeadCases) {
        SCOPED_TRACE(c.name);
        Solve_Tapered_Pile(c, Taper::Whole_Length);
        const Shooting ref(EI_To_Tip_At, c.thrust, kSpring, kLength, kIncrements, 40, c.type, c.load_1, c.load_2);
        const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
        const int n = Pile_Solution_State.Node_Count;
        double y_scale = 0.0, y_error = 0.0, v_scale = 0.0;
        for (int i = 1; i <= n; ++i) {
            y_scale = std::max(y_scale, std::fabs(ref.At(Deflection, i - 1)));
            y_error = std::max(y_error, std::fabs(nd.Node_Y[i] - ref.At(Deflection, i - 1)));
            v_scale = std::max(v_scale, std::fabs(ref.At(Shear, i - 1)));
        }
        EXPECT_LT(y_error, 2e-3 * y_scale);
        EXPECT_NEAR(nd.Node_M[1], ref.At(Moment, 0), 2e-3 * std::fabs(ref.At(Moment, 0)) + 1e-6 * v_scale);
        EXPECT_NEAR(nd.Node_V[1], ref.At(Shear, 0), 2e-3 * v_scale);
        EXPECT_NEAR(nd.Node_V[n - 1], ref.At(Shear, n - 2), 5e-3 * v_scale);
    }
}

// Statics of the pile tapering to its tip, as above for the top taper: the soil reaction over the
// nodes' tributary lengths balances the head shear and the tip shear, and its moment about the head
// balances the head moment, the thrust's P-delta and the tip shear's lever arm, to rounding. The
// head shear is the one asked under types 1 to 3; under types 4 and 5 it is the central difference
// of the moments on either side of the head, (M2 - M0) / 2h + P y', which the type-5 report
// replaces with a one-sided difference. A tip that rests on a linear tip-shear spring takes a shear
// of its own: the second pass takes it from the first pass's tip deflection.
TEST(TaperedPile, TaperToTheTipBalancesTheHeadAndTipShears) {
    for (bool tip_spring : {false, true}) {
        for (const Head_Case& c : kHeadCases) {
            SCOPED_TRACE(std::string(c.name) + (tip_spring ? ", tip shear spring" : ""));
            Solve_Tapered_Pile(c, Taper::Whole_Length);
            if (tip_spring) {
                Run_Options.ib_UseTipShear = true;
                Tip_Shear_Curve.Tip_Shear_Count = 2;
                Tip_Shear_Curve.Tip_Displacement[1] = 0.0;
                Tip_Shear_Curve.Tip_Shear_Force[1] = 0.0;
                Tip_Shear_Curve.Tip_Displacement[2] = 1.0;
                Tip_Shear_Curve.Tip_Shear_Force[2] = 2.0e6;
                Solve_Pile_Deflections(2);
                ASSERT_EQ(Error_Word, 0);
                for (int i = 1; i <= Pile_Solution_State.Node_Count; ++i) Compute_Node_Response(i);
                ASSERT_NE(Pile_Solution_State.Tip_Shear, 0.0);
            }
            const Pile_Solution_State_Block& st = Pile_Solution_State;
            const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
            const int n = st.Node_Count;
            const double h = st.Node_Spacing;
            const double* y = nd.Node_Y;
            double force = 0.0, force_scale = 0.0, moment = 0.0, moment_scale = 0.0;
            for (int i = 1; i <= n; ++i) {
                const double p = -nd.Node_Es[i] * y[i] * (i == 1 || i == n ? h / 2 : h);
                force += p;
                force_scale += std::fabs(p);
                moment += p * nd.Node_X[i];
                moment_scale += std::fabs(p * nd.Node_X[i]);
            }
            double v_head = c.load_1;
            if (c.type >= 4) {
                const double m0 = nd.Node_EI[1] * (st.Y_Imaginary_Minus1 - 2.0 * st.Y_Imaginary_0 + y[1]) / (h * h);
                v_head = (nd.Node_M[2] - m0) / (2.0 * h) + c.thrust * (y[2] - st.Y_Imaginary_0) / (2.0 * h);
            }
            const double v_tip = st.Tip_Shear;
            EXPECT_NEAR(v_head + force - v_tip, 0.0, 1e-9 * force_scale);
            moment += c.thrust * (y[n] - y[1]) - kLength * v_tip;
            EXPECT_NEAR(nd.Node_M[1], moment, 1e-9 * moment_scale);
        }
    }
}

}  // namespace
