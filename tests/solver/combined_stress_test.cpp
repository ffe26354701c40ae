// The peak combined stress of a node, P / A + M c / I, with c the distance from the bending axis to
// the outer fibre in the loading direction; and the pole diameter that a property query gives on
// a profile point.
#include <gtest/gtest.h>

#include <cmath>

#include "base/pile_profile.h"
#include "pile/mesh.h"
#include "pile/node_response.h"
#include "tests/solver/solver_fixture.h"

namespace {

// A 100 in elastic pile of one section of the given shape, 10 increments, thrust P, and the
// deflections of a constant curvature kappa: y = kappa x^2 / 2, so every inner node carries the
// moment M = kappa E I exactly (the second difference of a parabola is exact).
struct Shape_Case {
    const char* name;
    int shape;
    double width_top, width_bottom;  // p-y width (flange width of an H-pile)
    double depth_top, depth_bottom;  // depth in the loading direction (H-pile: section depth)
    double area, inertia;
    double expected_c;  // by hand: the fibre distance at the node at 50 in
};

double Stress_At_Mid_Node(const Shape_Case& c, double thrust, double kappa, double modulus) {
    solver_test::Reset_Run();
    solver_test::Set_Uniform_Pile(100.0, modulus, c.inertia, c.width_top);
    Pile_Section_Record& r = Pile_Section_Table.Section[1];
    r.i_Shape = c.shape;
    r.Elastic_Modulus = modulus;
    r.Width_Top = c.width_top;
    r.Width_Bottom = c.width_bottom;
    r.Depth_Or_Wall_Top = c.depth_top;
    r.Depth_Or_Wall_Bottom = c.depth_bottom;
    r.Area_Top = r.Area_Bottom = c.area;
    r.Inertia_Top = r.Inertia_Bottom = c.inertia;
    Pile_Property_Profile.Profile_Width[2] = c.width_bottom;
    Pile_Property_Profile.Profile_Area[1] = Pile_Property_Profile.Profile_Area[2] = c.area;
    EXPECT_TRUE(Build_Node_Mesh_For(10, 100.0));
    Assign_Nodes_To_Sections(Pile_Solution_State.Node_Count);
    Pile_Solution_State.Axial_Thrust = thrust;
    for (int i = 1; i <= Pile_Solution_State.Node_Count + 1; ++i) {
        const double x = (i - 1) * 10.0;
        Pile_Node_Arrays.Node_Y[i] = 0.5 * kappa * x * x;
        Pile_Node_Arrays.Node_EI[i] = modulus * c.inertia;
    }
    Compute_Node_Response(5);
    Compute_Node_Response(6);  // node 6 lies at x = 50
    return Pile_Solution_State.Current_Stress;
}

}  // namespace

// E = 29e6 psi, kappa = 1e-6 1/in: M = kappa E I; P = 12000 lb. Expected P / A + M c / I with c
// by hand from the dimensions; the p-y width is never the fibre distance of a rectangle that is
// not square.
TEST(CombinedStress, FibreDistanceIsHalfTheDepthInTheLoadingDirection) {
    const Shape_Case cases[] = {
        // 12 in wide, 10 in deep: I = 12 x 10^3 / 12 = 1000 in^4, A = 120 in^2, c = 5 in (not 6).
        {"rectangle 12 x 10", 1, 12.0, 12.0, 10.0, 10.0, 120.0, 1000.0, 5.0},
        // Square 10 x 10: c = 5 in, the same as half the width.
        {"square 10 x 10", 1, 10.0, 10.0, 10.0, 10.0, 100.0, 833.3333333333334, 5.0},
        // H-pile HP14x89, strong axis: bf = 14.7 in, d = 13.83 in, I = 904 in^4: c = d / 2.
        {"H-pile strong axis", 4, 14.7, 14.7, 13.83, 13.83, 26.1, 904.0, 6.915},
        // The same pile about its weak axis: I = 326 in^4, c = bf / 2.
        {"H-pile weak axis", 5, 14.7, 14.7, 13.83, 13.83, 26.1, 326.0, 7.35},
    };
    const double e = 29.0e6, kappa = 1.0e-6, p = 12000.0;
    for (const Shape_Case& c : cases) {
        const double m = kappa * e * c.inertia;
        const double expected = p / c.area + m * c.expected_c / c.inertia;
        EXPECT_NEAR(Stress_At_Mid_Node(c, p, kappa, e), expected, 1e-9 * expected) << c.name;
    }
}

// The 12 in wide rectangle tapering in depth from 10 in at the head to 20 in at the tip: at 50 in
// the depth is 15 in and the inertia of the recomputed shape 12 x 15^3 / 12 = 3375 in^4, area
// 180 in^2; the moment uses the node's EI (E x 1000), so stress = P / 180 + kappa E 1000 x 7.5 / 3375.
TEST(CombinedStress, TaperedRectangleTakesItsDepthAtTheNode) {
    const double e = 29.0e6, kappa = 1.0e-6, p = 12000.0;
    solver_test::Reset_Run();
    const Shape_Case c = {"tapered", 1, 12.0, 12.0, 10.0, 20.0, 120.0, 1000.0, 7.5};
    Stress_At_Mid_Node(c, p, kappa, e);
    Pile_Section_Table.Section[1].Inertia_Bottom = 12.0 * 20.0 * 20.0 * 20.0 / 12.0;  // tapered: recomputed
    Pile_Property_Profile.Profile_Inertia[2] = Pile_Section_Table.Section[1].Inertia_Bottom;
    Compute_Node_Response(5);
    Compute_Node_Response(6);
    const double expected = p / 180.0 + kappa * e * 1000.0 * 7.5 / 3375.0;
    EXPECT_NEAR(Pile_Solution_State.Current_Stress, expected, 1e-9 * expected);
}

// On a profile point the pole diameter is that point's own, never what an earlier query left: the
// query at 30 (the bottom of section 1) follows one at 15, which interpolated 7.5.
TEST(CombinedStress, PoleDiameterOnAProfilePointIsThePointsOwn) {
    solver_test::Reset_Run();
    Pile_Section_Table.i_Number_of_Sections = 3;
    Pile_Section_Table.Total_Pile_Length = 100.0;
    const double depth[] = {0, 0.0, 30.0, 30.0, 60.0, 60.0, 100.0};
    const double pole[] = {0, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0};
    Pile_Property_Profile.Profile_Point_Count = 6;
    for (int k = 1; k <= 6; ++k) {
        Pile_Property_Profile.Profile_Depth[k] = depth[k];
        Pile_Property_Profile.Profile_Pole_Diameter[k] = pole[k];
    }
    struct Query {
        double x, pole;
    };
    for (const Query& q : {Query{15.0, 7.5}, Query{30.0, 8.0}, Query{45.0, 9.5}, Query{100.0, 12.0}}) {
        Get_Section_Properties_At_Depth(q.x);
        EXPECT_EQ(Pile_Solution_State.Query_Pole_Diameter, q.pole) << q.x;
    }
}
