// Elastic (type 11) and elastic-plastic (type 12) sections: tables, plot records, report lines and
// the per-node capacities of the elastic-plastic section.
#include <gtest/gtest.h>

#include "section/elastic_sections.h"
#include "testkit/section_setup.h"

namespace {

using namespace section_test;

struct Elastic_Case {
    const char* name;
    int units;
    double e, inertia;
    double row_ei;  // expected EI of every point (kip-in2; kN-m2)
    double mn;      // expected nominal moment capacity (in-lb; kN-m)
};

// Test names and failure messages show the case by its name.
void PrintTo(const Elastic_Case& c, std::ostream* os) { *os << c.name; }

// EI rows are E x I, in kips in US runs; M(j) = 10 j EI; MN = M(150) (x 1000 in US runs).
const Elastic_Case kElasticCases[] = {
    // 1000 psi x 1000 in4 = 1.0e6 lb-in2 = 1000 kip-in2; M(150) = 1500 x 1000 = 1.5e6 in-kips.
    {"US", 1, 1000.0, 1000.0, 1000.0, 1.5e9},
    // 1.0e6 kPa x 1 m4 = 1.0e6 kN-m2; M(150) = 1.5e9 kN-m.
    {"SI", 2, 1.0e6, 1.0, 1.0e6, 1.5e9},
    // Steel pipe 24 in x 0.5 in wall: I = pi/64 (24^4 - 23^4) = 2549.3 in4, E = 29e6 psi.
    {"US_pipe", 1, 29.0e6, kPi / 64.0 * (331776.0 - 279841.0), 29.0e3 * kPi / 64.0 * (331776.0 - 279841.0),
     1500.0 * 29.0e6 * kPi / 64.0 * (331776.0 - 279841.0)},
};

class Elastic_Table : public ::testing::TestWithParam<Elastic_Case> {};

TEST_P(Elastic_Table, EveryThrustRowIsTheSameStraightLine) {
    const Elastic_Case& c = GetParam();
    Section_Stage stage(c.units, 3);
    stage.Thrusts({-50.0, 0.0, 100.0});
    Pile_Section_Record& r = Elastic(1, 11, 2, c.e, c.inertia, 0.0, 100.0);
    r.Axial_Compression_Capacity = 123.0;  // left from an earlier run: must be cleared
    r.Axial_Tension_Capacity = -45.0;
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(r.Axial_Compression_Capacity, 0.0);
    EXPECT_EQ(r.Axial_Tension_Capacity, 0.0);
    ASSERT_EQ(Moment_EI_Tables.Section_Thrust_Count[1], 3);
    for (int t = 1; t <= 3; ++t) {
        ASSERT_EQ(Moment_EI_Tables.NPTS[1][t], 150);
        for (int j = 1; j <= 150; ++j) {
            EXPECT_DOUBLE_EQ(Moment_EI_Tables.CURV[1][t][j], 10.0 * j);
            EXPECT_DOUBLE_EQ(Moment_EI_Tables.EI[1][t][j], c.row_ei);
            EXPECT_DOUBLE_EQ(Moment_EI_Tables.MOMENT[1][t][j], 10.0 * j * c.row_ei);
        }
        EXPECT_DOUBLE_EQ(Moment_EI_Tables.MN[1][t], c.mn);
    }
    EXPECT_EQ(stage.report, (std::vector<std::string>{
                                "Moment-curvature properties were derived from elastic section properties", ""}));
}

INSTANTIATE_TEST_SUITE_P(Units, Elastic_Table, ::testing::ValuesIn(kElasticCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Elastic_Section, PlotRecordsCarryCountCurvesAndLabels) {
    Section_Stage stage(1, 3);
    stage.Thrusts({-50.0, 0.0, 100.0});
    Elastic(1, 11, 2, 1000.0, 1000.0, 0.0, 100.0);
    stage.Run();

    // Line 3e, then per thrust a header and 150 points.
    ASSERT_EQ(stage.plot.size(), 1u + 3u * 151u);
    EXPECT_EQ(stage.plot[0], Plot_Line("    3", "Line 3e : Number of axial thrusts for elastic section"));
    EXPECT_EQ(stage.plot[303],
              Plot_Line("  150            1.0000000E+02  1.5000000E+06",
                        "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) "
                        "for linear EI pile at top of section"));
    EXPECT_EQ(stage.plot[453],
              Plot_Line("  1.5000000E+06  1.0000000E+03  1.5000000E+03",
                        "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, "
                        "CurvPnt#=150"));
}

TEST(Elastic_Section, SecondSectionWritesNoThrustCount) {
    Section_Stage stage(2, 2);
    stage.Thrusts({10.0});
    Elastic(1, 11, 2, 1.0e6, 1.0, 0.0, 5.0);
    Elastic(2, 11, 2, 2.0e6, 1.0, 5.0, 10.0);
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    ASSERT_EQ(stage.plot.size(), 1u + 2u * 151u);
    EXPECT_EQ(stage.plot[152],
              Plot_Line("  150            1.0000000E+01  3.0000000E+09",
                        "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for "
                        "linear EI pile at top of section"));
}

TEST(Elastic_Section, NonPositiveStiffnessIsAnInputError) {
    for (double e : {0.0, -1000.0}) {
        Section_Stage stage(1, 3);
        stage.Thrusts({0.0});
        Elastic(1, 11, 2, e, 1000.0, 0.0, 100.0);
        stage.Run();
        EXPECT_EQ(Error_Word, 192) << e;
        EXPECT_TRUE(Contains(stage.report, "**** Input Data Error No. 92 ****"));
        EXPECT_TRUE(
            Contains(stage.report, "Problem:  The bending stiffness E x I at the top of elastic pile section 1"));
        EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], 0);
        EXPECT_TRUE(stage.plot.empty());
    }
}

// ---- elastic-plastic curve ------------------------------------------------------------------------

struct Plastic_Case {
    const char* name;
    int units;
    double e, inertia, mp;  // base units (psi, in4, in-lb; kPa, m4, kN-m)
    double dphi;            // Mp / EI / 100
    double yield_moment;    // table units: Mp (in-kips; kN-m)
    double yield_ei;        // table units
    const char* header;     // expected Line 4f record
};

// Test names and failure messages show the case by its name.
void PrintTo(const Plastic_Case& c, std::ostream* os) { *os << c.name; }

const Plastic_Case kPlasticCases[] = {
    // Mp 1000 kN-m, EI 1.0e6 kN-m2: dphi = 1e-5, yield at 1e-3, end at 1.1e-2.
    {"SI", 2, 1.0e6, 1.0, 1000.0, 1e-5, 1000.0, 1.0e6, "  150            0.0000000E+00  1.0000010E+03"},
    // Mp 1.0e6 in-lb = 1000 in-kips, EI 1.0e9 lb-in2 = 1.0e6 kip-in2: the same curve in kip units.
    {"US", 1, 1.0e6, 1000.0, 1.0e6, 1e-5, 1000.0, 1.0e6, "  150            0.0000000E+00  1.0000010E+03"},
};

class Plastic_Curve : public ::testing::TestWithParam<Plastic_Case> {};

TEST_P(Plastic_Curve, ElasticToYieldThenRisingPlateau) {
    const Plastic_Case& c = GetParam();
    Section_Stage stage(c.units, 2);
    stage.Thrusts({0.0});
    Pile_Section_Record& r = Elastic(1, 12, 4, c.e, c.inertia, 0.0, 10.0);
    r.Plastic_Moment_Top = r.Plastic_Moment_Bottom = c.mp;
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    ASSERT_EQ(Moment_EI_Tables.NPTS[1][1], 150);
    const double* curv = Moment_EI_Tables.CURV[1][1];
    const double* moment = Moment_EI_Tables.MOMENT[1][1];
    const double* ei = Moment_EI_Tables.EI[1][1];
    EXPECT_NEAR(curv[1], c.dphi, 1e-12 * c.dphi);
    EXPECT_NEAR(curv[100], 100.0 * c.dphi, 1e-12 * c.dphi);
    EXPECT_NEAR(moment[100], c.yield_moment, 1e-9 * c.yield_moment);
    EXPECT_DOUBLE_EQ(ei[50], c.yield_ei);
    // Point 150: 11 times the yield curvature, moment Mp (1 + 50 x 2e-8).
    EXPECT_NEAR(curv[150], 1100.0 * c.dphi, 1e-12 * c.dphi);
    EXPECT_DOUBLE_EQ(moment[150], c.yield_moment * (1.0 + 50 * 2e-8));
    EXPECT_DOUBLE_EQ(ei[150], moment[150] / curv[150]);
    for (int j = 2; j <= 150; ++j) {
        EXPECT_GT(curv[j], curv[j - 1]) << j;
        EXPECT_GT(moment[j], moment[j - 1]) << j;
    }
    // MN in in-lb in US runs.
    EXPECT_DOUBLE_EQ(Moment_EI_Tables.MN[1][1], moment[150] * (c.units == 1 ? 1000.0 : 1.0));
    EXPECT_EQ(stage.plot[0], Plot_Line("    1", "Line 3f : Number of axial thrusts for elastic-plastic section"));
    EXPECT_EQ(stage.plot[1].substr(0, 45), c.header);
    EXPECT_EQ(stage.report,
              (std::vector<std::string>{
                  "Moment-curvature properties were derived from elastic-plastic section properties", ""}));
}

INSTANTIATE_TEST_SUITE_P(Units, Plastic_Curve, ::testing::ValuesIn(kPlasticCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Elastic_Plastic_Section, LabelsOfUsRecords) {
    Section_Stage stage(1, 2);
    stage.Thrusts({0.0});
    Pile_Section_Record& r = Elastic(1, 12, 4, 1.0e6, 1000.0, 0.0, 10.0);
    r.Plastic_Moment_Top = 1.0e6;
    stage.Run();
    EXPECT_EQ(stage.plot[1], Plot_Line("  150            0.0000000E+00  1.0000010E+03",
                                       "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                       "(in-kip) at top of section"));
    EXPECT_EQ(stage.plot[2], Plot_Line("  1.0000000E+01  1.0000000E+06  1.0000000E-05",
                                       "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for "
                                       "Sect#=1, AxLd#=1, Pnt#=1"));
}

TEST(Elastic_Plastic_Section, NonPositiveInputIsAnInputError) {
    struct Bad {
        double e, inertia, mp, length;
        const char* what;
    };
    const Bad bad[] = {
        {0.0, 1.0, 1.0, 1.0, "elastic modulus"},
        {1.0, -1.0, 1.0, 1.0, "moment of inertia at the top"},
        {1.0, 1.0, 0.0, 1.0, "plastic moment capacity at the top"},
        {1.0, 1.0, 1.0, 0.0, "length"},
    };
    for (const Bad& b : bad) {
        Section_Stage stage(2, 3);
        stage.Thrusts({0.0});
        Pile_Section_Record& r = Elastic(1, 12, 4, b.e, b.inertia, 0.0, b.length);
        r.Plastic_Moment_Top = b.mp;
        stage.Run();
        EXPECT_EQ(Error_Word, 192) << b.what;
        EXPECT_TRUE(Contains(stage.report, std::string("Problem:  The ") + b.what +
                                               " of elastic-plastic pile section 1 is not greater than 0."))
            << b.what;
        EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], 0);
    }
}

// E = I = 1e-200 are each positive, but E x I underflows to 0 and the yield curvature Mp / (E I)
// would be infinite: the curve would divide by zero.
TEST(Elastic_Plastic_Section, UnderflowingStiffnessIsAnInputError) {
    Section_Stage stage(2, 3);
    stage.Thrusts({0.0});
    Pile_Section_Record& r = Elastic(1, 12, 4, 1e-200, 1e-200, 0.0, 10.0);
    r.Plastic_Moment_Top = 1000.0;
    stage.Run();
    EXPECT_EQ(Error_Word, 192);
    EXPECT_TRUE(Contains(stage.report, "          elastic-plastic pile section 1 give no usable yield curvature."));
    EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], 0);
    EXPECT_TRUE(stage.plot.empty());
}

// The plastic moment along a section is the top capacity scaled by the section modulus; a bottom
// capacity the rule does not give is not used, and a warning (385) names the section and both values.
// Circular pile 24 in -> 18 in, I top = pi 24^4 / 64, Mp top 2.5e6 in-lb: at the bottom the rule gives
// 2.5e6 (18 / 24)^3 = 1,054,687.5 in-lb.
TEST(Elastic_Plastic_Section, ABottomCapacityTheRuleDoesNotGiveIsWarnedAbout) {
    constexpr double kRuleBottom = 1054687.5;
    struct Bottom_Case {
        double given;
        bool warned;
    };
    const Bottom_Case cases[] = {
        {kRuleBottom, false},
        {kRuleBottom * 1.0009, false},
        {kRuleBottom * 0.9991, false},
        {kRuleBottom * 1.0011, true},
        {2.5e6, true},
        {0.0, true},
    };
    for (const Bottom_Case& c : cases) {
        Section_Stage stage(1, 2);
        Set_Unit_Labels(1);
        stage.Thrusts({0.0});
        Pile_Section_Record& r = Elastic(1, 12, 2, 3.6e6, kPi * 331776.0 / 64.0, 0.0, 600.0);
        r.Inertia_Bottom = kPi * 104976.0 / 64.0;
        r.Width_Top = 24.0;
        r.Width_Bottom = 18.0;
        r.b_Tapered = true;
        r.Plastic_Moment_Top = 2.5e6;
        r.Plastic_Moment_Bottom = c.given;
        stage.Run();
        ASSERT_EQ(Error_Word, 0) << c.given;
        EXPECT_EQ(Warning_Registry.Warning_Counter[385], c.warned ? 1 : 0) << c.given;
        std::string given = Fmt_Real_Adaptive(c.given, 14);
        given.erase(0, given.find_first_not_of(' '));
        const std::string values =
            "         " + given + " in-lb, is not used: the analysis takes 1054688. in-lb there.";
        EXPECT_EQ(Contains(stage.report, values), c.warned) << c.given;
        EXPECT_EQ(Contains(stage.report,
                           "Warning: The plastic moment capacity given at the bottom of elastic-plastic "
                           "pile section 1,"),
                  c.warned)
            << c.given;
    }
}

// ---- per-node plastic moment and shear capacity ------------------------------------------------

// Tapered circular pile, 100 in long, diameter 20 in at the top and 10 in at the bottom,
// I top = pi 20^4 / 64; Mp top 8.0e6 in-lb; shear capacity 100 lb at the top, 50 lb at the bottom.
// Mp(x) = Mp top (D(x) / 20)^3 with D(x) = 20 - x / 10; shear 100 - x / 2.
void Tapered_Circle() {
    Pile_Section_Record& r = Elastic(1, 12, 2, 1.0e6, kPi * 160000.0 / 64.0, 0.0, 100.0);
    r.Inertia_Bottom = kPi * 10000.0 / 64.0;
    r.Width_Top = 20.0;
    r.Width_Bottom = 10.0;
    r.Plastic_Moment_Top = 8.0e6;
    r.Shear_Capacity = 100.0;
    r.Shear_Capacity_Bottom = 50.0;
    r.b_Tapered = true;
    Mesh(5, 25.0);
    Section_Node_Ranges.Section_First_Node[1] = 1;
    Section_Node_Ranges.Section_Last_Node[1] = 5;
}

TEST(Elastic_Plastic_Nodes, TaperedCircleScalesWithSectionModulus) {
    Section_Stage stage(1, 3);
    stage.Thrusts({0.0});
    Tapered_Circle();
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    const double mp[] = {0, 8.0e6, 8.0e6 * 0.669921875, 8.0e6 * 0.421875, 8.0e6 * 0.244140625, 1.0e6};
    const double vc[] = {0, 100.0, 87.5, 75.0, 62.5, 50.0};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_NEAR(Pile_Node_Arrays.Node_Plastic_Moment[n], mp[n], 1e-9 * mp[n]) << n;
        EXPECT_NEAR(Pile_Node_Arrays.Node_Shear_Capacity[n], vc[n], 1e-12 * vc[n]) << n;
    }
    const std::vector<std::string> expected_messages = {
        "Start of computing elastic-plastic stiffness and moment capacity of Section 1",
        "Node   1   Mom. Cap. =       8000000.0   EI = " + Fmt_ES(1.0e6 * kPi * 160000.0 / 64.0, 15, 6),
    };
    ASSERT_EQ(stage.messages.size(), 7u);
    EXPECT_EQ(stage.messages[0], expected_messages[0]);
    EXPECT_EQ(stage.messages[1], expected_messages[1]);
    EXPECT_EQ(stage.messages[5],
              "Node   5   Mom. Cap. =       1000000.0   EI = " + Fmt_ES(1.0e6 * kPi * 10000.0 / 64.0, 15, 6));
    EXPECT_EQ(stage.messages[6], "Completed computing elastic-plastic stiffness of Section 1");
}

TEST(Elastic_Plastic_Nodes, NoneInARunLimitedToBendingProperties) {
    Section_Stage stage(1, 2);
    stage.Thrusts({0.0});
    Tapered_Circle();
    for (int n = 1; n <= 5; ++n)
        Pile_Node_Arrays.Node_Plastic_Moment[n] = Pile_Node_Arrays.Node_Shear_Capacity[n] = -1.0;
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Pile_Node_Arrays.Node_Plastic_Moment[n], -1.0);
        EXPECT_EQ(Pile_Node_Arrays.Node_Shear_Capacity[n], -1.0);
    }
    EXPECT_EQ(stage.messages,
              (std::vector<std::string>{"Start of computing elastic-plastic stiffness and moment capacity of Section 1",
                                        "Completed computing elastic-plastic stiffness of Section 1"}));
}

// Section 1 elastic from 0 to 50 in, section 2 a uniform H-pile (not tapered) from 50 to 100 in with
// shear capacity 30 lb at the top (the bottom value 10 is not used when the section is not tapered).
TEST(Elastic_Plastic_Nodes, UniformSectionTakesTopValuesBelowItsTop) {
    Section_Stage stage(1, 3);
    stage.Thrusts({0.0});
    Elastic(1, 11, 2, 1.0e6, 100.0, 0.0, 50.0);
    Pile_Section_Record& r = Elastic(2, 12, 4, 1.0e6, 100.0, 50.0, 100.0);
    r.Plastic_Moment_Top = 5.0e5;
    r.Shear_Capacity = 30.0;
    r.Shear_Capacity_Bottom = 10.0;
    Mesh(5, 25.0);
    Section_Node_Ranges.Section_First_Node[1] = 1;
    Section_Node_Ranges.Section_Last_Node[1] = 3;
    Section_Node_Ranges.Section_First_Node[2] = 3;
    Section_Node_Ranges.Section_Last_Node[2] = 5;
    for (int n = 1; n <= 5; ++n)
        Pile_Node_Arrays.Node_Plastic_Moment[n] = Pile_Node_Arrays.Node_Shear_Capacity[n] = -1.0;
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    // Node 3 lies exactly at the top of section 2 and belongs to section 1.
    const double mp[] = {0, -1.0, -1.0, -1.0, 5.0e5, 5.0e5};
    const double vc[] = {0, -1.0, -1.0, -1.0, 30.0, 30.0};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Pile_Node_Arrays.Node_Plastic_Moment[n], mp[n]) << n;
        EXPECT_EQ(Pile_Node_Arrays.Node_Shear_Capacity[n], vc[n]) << n;
    }
}

// Plastic moment at the bottom of a tapered section relative to the top capacity, by shape.
TEST(Elastic_Plastic_Nodes, PlasticMomentFollowsTheShapeAtDepth) {
    struct Shape_Case {
        int shape;
        double width_top, width_bottom, depth_top, depth_bottom, inertia_top;
        double ratio;  // Mp(bottom) / Mp(top)
    };
    const Shape_Case cases[] = {
        // Rectangle 10 wide, depth 20 -> 10: S = b h^2 / 6, ratio (10/20)^2.
        {1, 10.0, 10.0, 20.0, 10.0, 10.0 * 8000.0 / 12.0, 0.25},
        // Pipe 20 in, wall 1 -> 0.5: ratio (20^4 - 19^4) / (20^4 - 18^4).
        {3, 20.0, 20.0, 1.0, 0.5, kPi / 64.0 * (160000.0 - 104976.0), (160000.0 - 130321.0) / (160000.0 - 104976.0)},
        // Embedded pole 12 -> 6 in: ratio (1/2)^3.
        {6, 12.0, 6.0, 0.0, 0.0, kPi / 64.0 * 20736.0, 0.125},
    };
    for (const Shape_Case& c : cases) {
        Reset_All_Blocks();
        Pile_Section_Record& r = Elastic(1, 12, c.shape, 1.0e6, c.inertia_top, 0.0, 40.0);
        r.Width_Top = c.width_top;
        r.Width_Bottom = c.width_bottom;
        r.Depth_Or_Wall_Top = c.depth_top;
        r.Depth_Or_Wall_Bottom = c.depth_bottom;
        r.Plastic_Moment_Top = 1000.0;
        EXPECT_NEAR(Elastic_Plastic_Values_At(1, 40.0).plastic_moment, 1000.0 * c.ratio, 1e-9) << c.shape;
        EXPECT_NEAR(Elastic_Plastic_Values_At(1, 0.0).plastic_moment, 1000.0, 1e-9) << c.shape;
    }
}

}  // namespace
