// The node mesh, nodes to sections, properties along the pile, distributed loads, the ratio table
// and the nonlinear bending stiffness of the nodes.
#include <gtest/gtest.h>

#include <cmath>

#include "base/errors.h"
#include "base/pile_profile.h"
#include "pile/mesh.h"
#include "pile/node_response.h"
#include "tests/solver/solver_fixture.h"

namespace {

// Three sections: 0..30, 30..30.5 (too short to hold a node at h = 10), 30.5..100.
void Set_Three_Sections() {
    solver_test::Reset_Run();
    Pile_Section_Table.i_Number_of_Sections = 3;
    Pile_Section_Table.Total_Pile_Length = 100.0;
    const double depth[] = {0, 0.0, 30.0, 30.0, 30.5, 30.5, 100.0};
    Pile_Property_Profile.Profile_Point_Count = 6;
    for (int k = 1; k <= 6; ++k) Pile_Property_Profile.Profile_Depth[k] = depth[k];
}

TEST(Mesh, NodesAreExactMultiplesOfTheSpacingWithTheTipAtTheLength) {
    solver_test::Reset_Run();
    ASSERT_TRUE(Build_Node_Mesh_For(300, 0.7));
    EXPECT_EQ(Pile_Solution_State.Node_Count, 301);
    EXPECT_EQ(Pile_Node_Arrays.Node_X[101], 100.0 * (0.7 / 300));
    EXPECT_EQ(Pile_Node_Arrays.Node_X[301], 0.7);
}

TEST(Mesh, UnusableMeshEndsTheRun) {
    for (const auto& [n, length] : {std::pair{600, 10.0}, std::pair{0, 10.0}, std::pair{100, 0.0}}) {
        solver_test::Run_Files files;
        solver_test::Reset_Run();
        EXPECT_FALSE(Build_Node_Mesh_For(n, length));
        EXPECT_EQ(Error_Word, 999);
    }
}

TEST(Mesh, SectionsOwnTheirNodesAndEmptySectionsHaveEmptyRanges) {
    Set_Three_Sections();
    ASSERT_TRUE(Build_Node_Mesh_For(10, 100.0));
    Assign_Nodes_To_Sections(11);
    const Section_Node_Ranges_Block& r = Section_Node_Ranges;
    EXPECT_EQ(r.Node_Section[4], 1);  // x = 30 lies on the boundary: the upper section
    EXPECT_EQ(r.Node_Section[5], 3);
    EXPECT_EQ(r.Section_First_Node[1], 1);
    EXPECT_EQ(r.Section_Last_Node[1], 4);
    EXPECT_EQ(r.Section_Last_Node[2], r.Section_First_Node[2] - 1);  // empty
    EXPECT_EQ(r.Section_First_Node[3], 5);
    EXPECT_EQ(r.Section_Last_Node[3], 11);
}

TEST(Mesh, NodeOutsideEverySectionTakesTheNearest) {
    Set_Three_Sections();
    Pile_Property_Profile.Profile_Depth[6] = 80.0;  // the profile stops short of the tip
    ASSERT_TRUE(Build_Node_Mesh_For(10, 100.0));
    Assign_Nodes_To_Sections(11);
    EXPECT_EQ(Section_Node_Ranges.Node_Section[11], 3);
    EXPECT_EQ(Section_Node_Ranges.Section_Last_Node[3], 11);
}

TEST(Mesh, OneSectionFillsEverySlot) {
    solver_test::Reset_Run();
    solver_test::Set_Uniform_Pile(100.0, 1.0, 1.0, 1.0);
    Assign_Nodes_To_Sections(41);
    EXPECT_EQ(Section_Node_Ranges.Node_Section[505], 1);
    EXPECT_EQ(Section_Node_Ranges.Section_Last_Node[1], 41);
}

// Tapered circular elastic pile, D = 1 at the top and 2 at the bottom of 0..10:
// at 5, D = 1.5, inertia = pi/64 1.5^4 (not the mean of the end inertias).
TEST(Mesh, TaperedElasticSectionIsRecomputedFromItsShape) {
    solver_test::Reset_Run();
    solver_test::Set_Uniform_Pile(10.0, 2.0e6, 1.0, 1.0);
    Pile_Section_Record& s = Pile_Section_Table.Section[1];
    s.i_Shape = 2;
    s.Elastic_Modulus = 2.0e6;
    s.Width_Top = 1.0;
    s.Width_Bottom = 2.0;
    s.Inertia_Top = 0.04908738521234052;
    s.Inertia_Bottom = 0.04908738521234052 * 16;
    Pile_Property_Profile.Profile_Inertia[1] = s.Inertia_Top;
    Pile_Property_Profile.Profile_Inertia[2] = s.Inertia_Bottom;
    Get_Section_Properties_At_Depth(5.0);
    EXPECT_DOUBLE_EQ(Pile_Solution_State.Query_Width, 1.5);
    EXPECT_DOUBLE_EQ(Pile_Solution_State.Query_Inertia, 0.04908738521234052 * std::pow(1.5, 4));
    EXPECT_DOUBLE_EQ(Pile_Solution_State.Query_EI, 2.0e6 * Pile_Solution_State.Query_Inertia);
}

TEST(Mesh, DepthOnABoundaryTakesTheUpperSectionsBottom) {
    Set_Three_Sections();
    const double width[] = {0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    for (int k = 1; k <= 6; ++k) Pile_Property_Profile.Profile_Width[k] = width[k];
    Get_Section_Properties_At_Depth(30.0);
    EXPECT_EQ(Pile_Solution_State.Query_Width, 2.0);
    Get_Section_Properties_At_Depth(15.0);
    EXPECT_EQ(Pile_Solution_State.Query_Width, 1.5);
}

// A node's query is kept for the distance it was made at: asked again there it gives the same
// values, asked at another distance (a shorter pile of a length study) those of the new depth.
TEST(Mesh, NodeQueryFollowsTheNodesDistance) {
    Set_Three_Sections();
    const double width[] = {0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    for (int k = 1; k <= 6; ++k) Pile_Property_Profile.Profile_Width[k] = width[k];
    Get_Section_Properties_At_Node(7, 30.0);
    EXPECT_EQ(Pile_Solution_State.Query_Width, 2.0);
    Get_Section_Properties_At_Node(7, 15.0);
    EXPECT_EQ(Pile_Solution_State.Query_Width, 1.5);
    Get_Section_Properties_At_Node(8, 30.0);
    Get_Section_Properties_At_Node(7, 15.0);
    EXPECT_EQ(Pile_Solution_State.Query_Width, 1.5);
}

// Uniform load 2 over 0..100 with h = 10: every node carries 2, the head and the tip too (their
// half spacing divided by h/2). A profile from 52 on: the node at 50 integrates 52..55 only.
TEST(Mesh, DistributedLoadIsTheMeanOverTheTributaryLength) {
    solver_test::Reset_Run();
    solver_test::Set_Uniform_Pile(100.0, 1.0, 1.0, 1.0);
    ASSERT_TRUE(Build_Node_Mesh_For(10, 100.0));
    Distributed_Load_Table.Dist_Load_Count[0] = 2;
    Distributed_Load_Table.Dist_Load_Depth[0][1] = 0.0;
    Distributed_Load_Table.Dist_Load_Depth[0][2] = 100.0;
    Distributed_Load_Table.Dist_Load_Value[0][1] = 2.0;
    Distributed_Load_Table.Dist_Load_Value[0][2] = 2.0;
    EXPECT_DOUBLE_EQ(Distributed_Load_At_Node(0.0, 0), 2.0);
    EXPECT_DOUBLE_EQ(Distributed_Load_At_Node(50.0, 0), 2.0);
    EXPECT_DOUBLE_EQ(Distributed_Load_At_Node(100.0, 0), 2.0);
    Distributed_Load_Table.Dist_Load_Depth[0][1] = 52.0;
    EXPECT_DOUBLE_EQ(Distributed_Load_At_Node(50.0, 0), 2.0 * 3.0 / 10.0);
    EXPECT_EQ(Distributed_Load_At_Node(40.0, 0), 0.0);
    EXPECT_EQ(Distributed_Load_At_Node(40.0, 1), 0.0);  // profile 1 has no points
}

// Moment-curvature curve (SI, no factor): (M, phi) = (100, 0.001), (200, 0.01), (250, 0.1).
class Nonlinear_EI : public ::testing::Test {
protected:
    void SetUp() override {
        solver_test::Reset_Run(2);
        solver_test::Set_Uniform_Pile(10.0, 1.0e5, 1.0, 1.0, 0);
        ASSERT_TRUE(Build_Node_Mesh_For(10, 10.0));
        Assign_Nodes_To_Sections(11);
        const double m[] = {0, 100.0, 200.0, 250.0}, c[] = {0, 0.001, 0.01, 0.1};
        for (int t = 1; t <= 2; ++t) {
            Moment_EI_Tables.NPTS[1][t] = 3;
            for (int k = 1; k <= 3; ++k) {
                // The second thrust row is half as stiff.
                Moment_EI_Tables.MOMENT[1][t][k] = m[k] / t;
                Moment_EI_Tables.CURV[1][t][k] = c[k];
                Moment_EI_Tables.EI[1][t][k] = m[k] / t / c[k];
            }
        }
        Axial_Thrust_List.Axial_Thrust_Count = 2;
        Axial_Thrust_List.Axial_Thrust_Values[1] = 0.0;
        Axial_Thrust_List.Axial_Thrust_Values[2] = 100.0;
    }
    // Node 5 bent to curvature phi with the moment m.
    void Bend_Node(double phi, double m) {
        const double h = Pile_Solution_State.Node_Spacing;
        for (int i = 1; i <= 12; ++i) Pile_Node_Arrays.Node_Y[i] = 0.0;
        Pile_Node_Arrays.Node_Y[5] = -phi * h * h / 2;
        Pile_Node_Arrays.Node_Y[6] = 0.0;
        Pile_Node_Arrays.Node_Y[4] = 0.0;
        Pile_Node_Arrays.Node_M[5] = m;
    }
};

TEST_F(Nonlinear_EI, SecantStiffnessOfTheCurve) {
    struct Row {
        double phi, m, ei;
    } rows[] = {
        {0.05, 50.0, 1.0e5},              // moment within the first point: uncracked EI
        {0.0005, 150.0, 1.0e5},           // curvature within the first point
        {0.2, 300.0, 250.0 / 0.2},        // beyond the last point: last moment / phi
        {0.0055, 150.0, 150.0 / 0.0055},  // halfway between points 1 and 2: M = 150
    };
    for (const Row& r : rows) {
        Bend_Node(r.phi, r.m);
        EXPECT_NEAR(Nonlinear_EI_At_Node(5, 1, 1), r.ei, 1e-9 * r.ei) << r.phi;
        EXPECT_EQ(Pile_Node_Arrays.Node_EI_Initial[5], 1.0e5);
    }
}

TEST_F(Nonlinear_EI, UsRunsConvertKipsToPounds) {
    Run_Options.IUNITS = 1;
    // The node moment in kip-in, as Update_Node_EI leaves it: within the first point, so the
    // first-point EI of 1e5 kip-in2 becomes 1e8 lb-in2.
    Bend_Node(0.05, 50.0);
    EXPECT_EQ(Nonlinear_EI_At_Node(5, 1, 1), 1.0e8);
    // 500 000 in-lb at node 5 is compared with the table as 500 kip-in: beyond the last point.
    Bend_Node(0.2, 0.0);
    for (int i = 1; i <= 11; ++i) Pile_Node_Arrays.Node_EI[i] = 2.5e6;  // M = 2.5e6 x 0.2 = 500000 in-lb
    Update_Node_EI(1, 0.0);
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_M[5], 500.0);
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_EI[5], 1000.0 * 250.0 / 0.2);
}

TEST_F(Nonlinear_EI, ThrustHalfwayTakesTheMeanOfBothCurves) {
    // phi within the first point: EI 1e5 for row 1, 5e4 for row 2; the mean at P' = 50.
    Bend_Node(0.0005, 0.0);
    Update_Node_EI(1, 50.0);
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_EI[5], 0.75e5);
    Bend_Node(0.0005, 0.0);
    Update_Node_EI(1, -10.0);  // below the list: the first curve alone
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_EI[5], 1.0e5);
}

TEST_F(Nonlinear_EI, ElasticPlasticNodeYieldsAtItsPlasticMoment) {
    Pile_Section_Table.Section[1].i_Section_Type = 12;
    for (int i = 1; i <= 11; ++i) Pile_Node_Arrays.Node_Plastic_Moment[i] = 150.0;
    // Node 5 at phi = 0.001 carries EI 1e5 x 0.001 = 100 < 150: elastic.
    Bend_Node(0.001, 0.0);
    Update_Node_EI(1, 0.0);
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_EI[5], 1.0e5);
    // At phi = 0.003 the moment 300 exceeds 150: EI = 150 / 0.003.
    Bend_Node(0.003, 0.0);
    for (int i = 1; i <= 11; ++i) Pile_Node_Arrays.Node_EI[i] = 1.0e5;
    Update_Node_EI(1, 0.0);
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_EI[5], 150.0 / 0.003);
}

TEST_F(Nonlinear_EI, ElasticSectionsAndEmptyListsKeepTheirStiffness) {
    Pile_Section_Table.Section[1].i_Section_Type = 11;
    Bend_Node(0.2, 0.0);
    Pile_Node_Arrays.Node_EI[5] = 7.0;
    Update_Node_EI(1, 0.0);
    EXPECT_EQ(Pile_Node_Arrays.Node_EI[5], 7.0);
    Pile_Section_Table.Section[1].i_Section_Type = 0;
    Axial_Thrust_List.Axial_Thrust_Count = 0;
    Update_Node_EI(0, 0.0);
    EXPECT_EQ(Pile_Node_Arrays.Node_EI[5], 7.0);
}

}  // namespace
