// LRFD: the factored combinations formed from the loading groups and their report, and the
// groups' distributed loads on the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/pile_profile.h"
#include "base/report_io.h"
#include "input/lrfd_loads.h"
#include "model/blocks.h"
#include "model/text_field.h"
#include "pile/lrfd_combinations.h"
#include "soil/py_frame.h"
#include "tests/output_files_fixture.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace {

constexpr double kPi = 3.141592653589793;

using varno_test::Has_Block;
using varno_test::Has_Line;

void Reset(int units) {
    Reset_All_Blocks();
    Error_Word = 0;
    varno_test::Set_Run_Codes();
    Run_Options.IUNITS = units;
    Set_Unit_Labels(units);
}

void Set_Group(int g, int type, double h, double m, double v) {
    LRFD_Loading_Groups_Block& G = LRFD_Loading_Groups;
    if (g > G.LRFD_Group_Count) G.LRFD_Group_Count = g;
    G.LRFD_Load_Type[g] = type;
    G.LRFD_Horizontal_Force[g] = h;
    G.LRFD_Moment[g] = m;
    G.LRFD_Axial_Force[g] = v;
}

// Factors by load type (1-based pairs of type and factor); resistance factors 0.9 and 0.8.
void Set_Combination(int c, std::initializer_list<std::pair<int, double>> factors, const char* name) {
    LRFD_Combinations_Block& C = LRFD_Combinations;
    if (c > C.LRFD_Combination_Count) C.LRFD_Combination_Count = c;
    for (const auto& [type, factor] : factors) C.LRFD_Load_Factor[type][c] = factor;
    C.LRFD_Phi_Moment[c] = 0.9;
    C.LRFD_Phi_Shear[c] = 0.8;
    Set_Field(C.LRFD_Combination_Name[c], name);
}

class LRFD_Combinations_Test : public varno_test::Output_Files_Test {
protected:
    // Dead load H 1000, M 2000, V 50000 (two groups of 500, 1000, 25000 each), wind H 3000, live
    // V 10000. Combination 1: 1.0 DL; 2: 1.0 DL + 2.0 W (the same thrust as 1); 3: 0.9 DL + 1.5 LL;
    // 4: 2.0 W alone.
    void SetUp() override {
        Reset(1);
        Set_Group(1, 1, 500.0, 1000.0, 25000.0);
        Set_Group(2, 5, 3000.0, 0.0, 0.0);
        Set_Group(3, 1, 500.0, 1000.0, 25000.0);
        Set_Group(4, 2, 0.0, 0.0, 10000.0);
        Set_Combination(1, {{1, 1.0}}, "Dead");
        Set_Combination(2, {{1, 1.0}, {5, 2.0}}, "Dead and wind");
        Set_Combination(3, {{1, 0.9}, {2, 1.5}}, "Least dead and live");
        Set_Combination(4, {{5, 2.0}}, "Wind");
        Open();
    }
};

TEST_F(LRFD_Combinations_Test, FactoredTotalsDistinctThrustsAndTheirIndices) {
    Form_LRFD_Load_Combinations();
    Report_LRFD_Load_Combinations();
    Close();
    const LRFD_Combinations_Block& C = LRFD_Combinations;
    // H = sum of factor x type total: DL 1000, W 3000, LL 0. Sorted distinct thrusts 0, 50000,
    // 60000: the index is the position of the combination's thrust among them.
    struct Row {
        double h, m, v;
        int index;
    };
    const Row want[] = {{0, 0, 0, 0},
                        {1000.0, 2000.0, 50000.0, 2},  // 1.0 x DL
                        {7000.0, 2000.0, 50000.0, 2},  // 1000 + 2 x 3000
                        {900.0, 1800.0, 60000.0, 3},   // 0.9 x 50000 + 1.5 x 10000
                        {6000.0, 0.0, 0.0, 1}};        // 2 x 3000
    for (int c = 1; c <= 4; ++c) {
        EXPECT_DOUBLE_EQ(C.Factored_Horizontal_Force[c], want[c].h) << c;
        EXPECT_DOUBLE_EQ(C.Factored_Moment[c], want[c].m) << c;
        EXPECT_DOUBLE_EQ(C.Factored_Vertical_Force[c], want[c].v) << c;
        EXPECT_EQ(C.LRFD_Combination_Thrust_Index[c], want[c].index) << c;
    }
    // 0, 50000 (twice), 60000: three distinct thrusts, in kips for the section analysis.
    EXPECT_EQ(C.LRFD_Unique_Thrust_Count, 3);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 3);
    const double kips[] = {0.0, 0.0, 50.0, 60.0};
    for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(Axial_Thrust_List.Axial_Thrust_Values[k], kips[k]) << k;
    // The report shows pounds.
    EXPECT_TRUE(Has_Block(report, {"Number of Unique Axial Thrust Values = 3", "", "Number   Factored Axial Thrust",
                                   "------   ---------------------", "   1           0.000", "   2       50000.000",
                                   "   3       60000.000"}));
    // Two dead-load groups count as one type with two loads.
    EXPECT_TRUE(Has_Line(report, "Dead Loads   (DL)       1000.00       2000.00      50000.00         2"));
    EXPECT_TRUE(Has_Line(report, "Factored Horizontal Force =                  7000.00 lbs"));
    EXPECT_TRUE(Has_Line(
        report, "        3                    900.00            1800.00           60000.00   Least dead and live"));
    // No batter: no transformation section.
    EXPECT_FALSE(Has_Line(report, "Factored Loads Transformed for Pile Batter by Load Combination:"));
}

TEST_F(LRFD_Combinations_Test, FactorLinesAndShownResistanceFactors) {
    LRFD_Combinations.LRFD_Phi_Shear[4] = 0.0;  // held as given: shown as 0.750 in the block, 0.00 in the table
    Form_LRFD_Load_Combinations();
    Report_LRFD_Load_Combinations();
    Close();
    EXPECT_TRUE(Has_Line(report, "Factored Load =  1.00*DL + 2.00*W  "));
    // A combination without dead load still opens its first term with " +".
    EXPECT_TRUE(Has_Line(report, "Factored Load =  + 2.00*W  "));
    EXPECT_TRUE(Has_Line(report, "Factored Load =  0.90*DL + 1.50*LL "));
    EXPECT_TRUE(Has_Block(report, {"Factored Load Combination No. 4", std::string(33, '-'), "",
                                   "Load Combination Name = Wind" + std::string(252, ' '), "",
                                   "Structural Resistance Factor for Flexure = 0.900",
                                   "Structural Resistance Factor for Shear   = 0.750"}));
    EXPECT_TRUE(Has_Line(report,
                         "  4     --     --     --     --    2.00    --     --     --     --     --     --     --"
                         "     --    0.90   0.00   Wind"));
}

TEST_F(LRFD_Combinations_Test, BatteredPileTurnsHeadLoadsIntoShearAndAxialForce) {
    const double angle = 10.0 * kPi / 180.0;
    Batter_And_Slope.Pile_Batter_Angle = angle;
    // One dead-load combination with H = 1000 and V = 50000.
    Form_LRFD_Load_Combinations();
    Report_LRFD_Load_Combinations();
    Close();
    const LRFD_Combinations_Block& C = LRFD_Combinations;
    const double s = std::sin(angle), c = std::cos(angle);
    // Shear 1000 cos 10 + 50000 sin 10 = 9667.22; axial -1000 sin 10 + 50000 cos 10 = 49066.74.
    EXPECT_NEAR(C.Factored_Horizontal_Force[1], 9667.2166, 1e-4);
    EXPECT_NEAR(C.Factored_Vertical_Force[1], 49066.7395, 1e-4);
    EXPECT_DOUBLE_EQ(C.Factored_Horizontal_Force[1], c * 1000.0 + s * 50000.0);
    EXPECT_DOUBLE_EQ(C.Factored_Moment[1], 2000.0);
    EXPECT_TRUE(Has_Block(report, {"Pile PileBatter =  10.000 degrees", "", "Transformation Matrix and Equations:", "",
                                   "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736", "",
                                   "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848"}));
    EXPECT_TRUE(Has_Line(report, "        1                   9667.22            2000.00           49066.74   Dead"));
    // The distinct thrusts follow the transformed axial forces.
    EXPECT_DOUBLE_EQ(Axial_Thrust_List.Axial_Thrust_Values[1], (-s * 6000.0 + c * 0.0) / 1000.0);
}

TEST_F(LRFD_Combinations_Test, TinyBatterLeavesTheLoadsAsSummed) {
    Batter_And_Slope.Pile_Batter_Angle = 1e-6;
    Form_LRFD_Load_Combinations();
    Report_LRFD_Load_Combinations();
    Close();
    EXPECT_EQ(LRFD_Combinations.Factored_Horizontal_Force[1], 1000.0);
    EXPECT_EQ(LRFD_Combinations.Factored_Vertical_Force[1], 50000.0);
    EXPECT_FALSE(Has_Line(report, "Factored Loads Transformed for Pile Batter by Load Combination:"));
}

// ---- distributed loads on the nodes --------------------------------------------------------------

// A 20 m pile (SI) of 5 nodes at h = 5: tributary intervals [0, 2.5], [2.5, 7.5], [7.5, 12.5],
// [12.5, 17.5], [17.5, 20].
class LRFD_Node_Loads_Test : public varno_test::Output_Files_Test {
protected:
    static constexpr int N = 5;
    static constexpr double h = 5.0, L = 20.0;
    void SetUp() override {
        Reset(2);
        Pile_Section_Table.Total_Pile_Length = L;
        Pile_Solution_State.Node_Count = N;
        Pile_Solution_State.Node_Spacing = h;
        for (int i = 1; i <= N; ++i) Pile_Node_Arrays.Node_X[i] = (i - 1) * h;
        Open();
    }
    void Set_Points(int g, int type, std::initializer_list<std::pair<double, double>> points) {
        Set_Group(g, type, 0.0, 0.0, 0.0);
        int p = 0;
        for (const auto& [depth, load] : points) {
            ++p;
            LRFD_Loading_Groups.LRFD_Dist_Depth[g][p] = depth;
            LRFD_Loading_Groups.LRFD_Dist_Load[g][p] = load;
        }
        LRFD_Loading_Groups.LRFD_Dist_Count[g] = p;
    }
    double W(int i, int t) const { return LRFD_Node_Loads.LRFD_Node_Load[i][t]; }
};

TEST_F(LRFD_Node_Loads_Test, AverageLoadOverEachTributaryLength) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<double, double>> points;
        double want[6];  // W(1..5)
    };
    const Case cases[] = {
        // Uniform 50 over the whole pile: the end nodes too (50 h/2 divided by h/2).
        {"uniform", {{0.0, 50.0}, {20.0, 50.0}}, {0, 50.0, 50.0, 50.0, 50.0, 50.0}},
        // q = 5x: the mean over [a, b] is 5 (a + b) / 2: 6.25 at the head, 5x inside, 93.75 at the tip.
        {"linear", {{0.0, 0.0}, {20.0, 100.0}}, {0, 6.25, 25.0, 50.0, 75.0, 93.75}},
        // 40 from 6 m down: node 2 carries 40 (7.5 - 6) / 5 = 12; the head nothing.
        {"starts_inside_node_2", {{6.0, 40.0}, {20.0, 40.0}}, {0, 0.0, 12.0, 40.0, 40.0, 40.0}},
        // A step from 10 to 30 at 7.5, the end of node 2's interval: node 2 takes the value above
        // it, node 3 (whose interval starts there) the value below it.
        {"step_at_interval_end",
         {{0.0, 10.0}, {7.5, 10.0}, {7.5, 30.0}, {20.0, 30.0}},
         {0, 10.0, 10.0, 30.0, 30.0, 30.0}},
        // A load that ends at 2.5, the end of the head's interval: nothing below it.
        {"ends_at_head_interval", {{0.0, 8.0}, {2.5, 8.0}}, {0, 8.0, 0.0, 0.0, 0.0, 0.0}},
        // A load whose first point lies at the end of node 2's interval adds nothing to node 2.
        {"first_point_at_interval_end", {{7.5, 8.0}, {20.0, 8.0}}, {0, 0.0, 0.0, 8.0, 8.0, 8.0}},
    };
    for (const Case& c : cases) {
        Set_Points(1, 1, c.points);
        Compute_LRFD_Distributed_Loads();
        for (int i = 1; i <= N; ++i) EXPECT_NEAR(W(i, 1), c.want[i], 1e-12) << c.name << " node " << i;
    }
}

TEST_F(LRFD_Node_Loads_Test, GroupsOfOneTypeAddUpAndFactorsWeighTheTypes) {
    Set_Points(1, 1, {{0.0, 50.0}, {20.0, 50.0}});
    Set_Points(2, 1, {{0.0, 50.0}, {20.0, 50.0}});
    Set_Points(3, 5, {{0.0, 0.0}, {20.0, 100.0}});
    Set_Group(4, 2, 100.0, 0.0, 0.0);  // a group without points adds nothing
    Set_Combination(1, {{1, 1.25}, {5, 1.5}}, "DL and W");
    Compute_LRFD_Distributed_Loads();
    Close();
    for (int i = 1; i <= N; ++i) EXPECT_DOUBLE_EQ(W(i, 1), 100.0) << i;
    for (int i = 1; i <= N; ++i) EXPECT_EQ(W(i, 2), 0.0) << i;
    // 1.25 x 100 + 1.5 x 5 x (node mean of x): node 3 at 10 m: 125 + 1.5 x 50.
    EXPECT_DOUBLE_EQ(Factored_Load_Sum(3, 1), 200.0);
    EXPECT_DOUBLE_EQ(Factored_Load_Sum(1, 1), 125.0 + 1.5 * 6.25);

    // Only the dead and wind columns print, each with its own title block and non-zero rows.
    EXPECT_TRUE(
        Has_Block(report, {"", "", "Distributed Lateral Loads for LRFD:", "-----------------------------------", "", "",
                           "Sums of Distributed Lateral Load Per Unit Length due to Dead Loads                    ", "",
                           "   Depth     Distributed Load", "    m             kN/m", "----------   ----------------",
                           "      0.00       100.00", "      5.00       100.00"}));
    EXPECT_TRUE(
        Has_Line(report, "Sums of Distributed Lateral Load Per Unit Length due to Wind Loads                    "));
    EXPECT_FALSE(
        Has_Line(report, "Sums of Distributed Lateral Load Per Unit Length due to Live Loads                    "));
    // q = 5x is 6.25 at the head: the wind table's first row.
    EXPECT_TRUE(
        Has_Block(report, {"----------   ----------------", "      0.00         6.25", "      5.00        25.00"}));
}

TEST_F(LRFD_Node_Loads_Test, NoPointsNoTable) {
    Set_Group(1, 1, 1000.0, 0.0, 0.0);
    Compute_LRFD_Distributed_Loads();
    Close();
    for (int i = 1; i <= N; ++i) EXPECT_EQ(W(i, 1), 0.0);
    EXPECT_FALSE(Has_Line(report, "Distributed Lateral Loads for LRFD:"));
}

}  // namespace

// ---- through the run entry -------------------------------------------------------------------------

namespace {

std::string Example(const char* name) {
    std::string text;
    EXPECT_TRUE(varno_test::Read_File(varno_test::Source_Path(std::string("examples/") + name), text));
    return text;
}

// The SI example pile (20 m, 100 increments: h = 0.2 m) under one earthquake group of 20 kN/m from
// the head to 3.05 m, factored 1.5.
std::string SI_LRFD_Input() {
    std::string text = Example("elastic_pile_si.dat");
    text.replace(text.find("UseLRFD NO"), 10, "UseLRFD YES");
    const std::size_t from = text.find("LOADING\n"), to = text.find("DEPTHS OF PRINTED");
    text.replace(from, to - from,
                 "LRFD LOADS\n1\n1 3 100.0 0.0 500.0 2\n1 0.0 20.0\n2 3.05 20.0\n"
                 "LRFD FACTORS AND CASES\n1\n1 0 0 1.5 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nExtreme event\n");
    return text;
}

}  // namespace

TEST(LRFD_Runs, DistributedLoadDepthsInFeetReachTheNodesInInches) {
    // The US example's wind group: 50 lb/in from 0 to 10 ft, a 60 ft pile at h = 7.2 in. The load
    // ends at 120 in, inside the interval [118.8, 126] of the node at 122.4 in: 50 x 1.2 / 7.2.
    const varno_test::Run_Output run = varno_test::Run_Input_Text(Example("lrfd_pile_us.dat"));
    EXPECT_EQ(run.result, 0);
    const std::vector<std::string> report = varno_test::Split_Lines(run.report);
    EXPECT_TRUE(Has_Block(report, {"    115.20        50.00", "    122.40         8.33", "", ""}));
    // The echo still shows the depths in feet, as given.
    EXPECT_TRUE(Has_Line(report, "   2                10.00                50.00"));
}

TEST(LRFD_Runs, SIDistributedLoadsAndTheFactoredHeadBlock) {
    const varno_test::Run_Output run = varno_test::Run_Input_Text(SI_LRFD_Input());
    EXPECT_EQ(run.result, 0);
    const std::vector<std::string> report = varno_test::Split_Lines(run.report);
    // Node at 3.0 m: interval [2.9, 3.1], loaded over 0.15 m: 20 x 0.15 / 0.2 = 15.
    EXPECT_TRUE(Has_Block(report, {"      2.80        20.00", "      3.00        15.00", "", ""}));
    EXPECT_TRUE(
        Has_Line(report, "Sums of Distributed Lateral Load Per Unit Length due to Earthquake Loads              "));
    // The case report's head block: 1.5 x 100 kN, no moment, 1.5 x 500 kN.
    EXPECT_TRUE(Has_Block(report, {"Pile-head conditions are Shear and Moment (Loading Type 1)", "",
                                   "Shear force at pile head                               =      150.000 kN",
                                   "Applied moment at pile head                            =        0.000 kN-m",
                                   "Axial thrust load on pile head                         =      750.000 kN"}));
    EXPECT_TRUE(Has_Line(report, "Load Case No. 1:  Extreme event" + std::string(256 - 13, ' ')));
}

// Under soil movement the p-y write-back adds the soil's pull to the factored load of the node,
// not to the conventional profile, which an LRFD run does not have.
TEST(LRFD_Runs, SoilMovementKeepsTheFactoredLoadTerm) {
    Reset(2);
    Run_Options.ib_UseLRFD = true;
    Run_Options.ib_SoilMovement_One = true;
    Pile_Node_Arrays.Node_X[3] = 0.4;
    Pile_Node_Arrays.Node_Soil_Movement[3] = 0.01;
    LRFD_Node_Loads.Factored_Node_Load[3] = 7.5;
    EXPECT_EQ(Node_Base_Load(3), 7.5);
    PY_Point pt{};
    pt.index = 3;
    pt.x = 0.4;
    Store_PY_Modulus(pt, 2000.0, true);
    // s Es + base = 0.01 x 2000 + 7.5.
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_W[3], 27.5);
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[3], 2000.0);
}

namespace {

// The US example with its lower section given by moment-curvature curves (shear capacity 90000 lb)
// at the thrusts listed, each curve 0 / 5e6 in-lb at 2.5e-6 / 1.5e7 in-lb at 1e-5 rad/in.
std::string US_Example_With_User_Curves(std::initializer_list<const char*> thrusts) {
    std::string text = Example("lrfd_pile_us.dat");
    const std::size_t from = text.find("2\n11\n40.0\n"), to = text.find("SOIL LAYERS");
    std::string section = "2\n-13\n40.0\n90000.0\n24.0\n" + std::to_string(thrusts.size()) + "\n";
    for (const char* t : thrusts) section += std::string(t) + "\n3\n0.0\n0.0\n5.0E6\n2.5E-6\n1.5E7\n1.0E-5\n";
    text.replace(from, to - from, section);
    return text;
}

}  // namespace

TEST(LRFD_Runs, UserCurvesAtTheFactoredThrustsGiveTheMomentCapacity) {
    // Factored thrusts of the example: 72000, 140000 and 170000 lb.
    const varno_test::Run_Output run =
        varno_test::Run_Input_Text(US_Example_With_User_Curves({"72000.0", "140000.0", "170000.0"}), 1, "",
                                   {"case", "mc1.txt\nmc2.txt\nmc3.txt\nmc4.txt\nmc5.txt\nmc6.txt\n"});
    EXPECT_EQ(run.result, 0);
    // Section 2's factored capacities: 0.9 x 1.5e7 (the curve's largest moment) and 0.9 x 90000.
    bool row_found = false;
    for (const std::string& line : varno_test::Split_Lines(run.report)) {
        if (line.rfind("        2 ", 0) != 0) continue;
        row_found = row_found || (line.find(Fmt_Real_Adaptive(1.35e7, 12)) != std::string::npos &&
                                  line.find(Fmt_Real_Adaptive(81000.0, 12)) != std::string::npos);
    }
    EXPECT_TRUE(row_found);
}

TEST(LRFD_Runs, UserCurvesAtOtherThrustsAreRefused) {
    const varno_test::Run_Output run = varno_test::Run_Input_Text(US_Example_With_User_Curves({"0.0", "200000.0"}), 1,
                                                                  "", {"case", "mc1.txt\nmc2.txt\nmc3.txt\nmc4.txt\n"});
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Has_Line(varno_test::Split_Lines(run.report), "          Those axial thrusts are 72, 140, 170 kips."));
}

TEST(LRFD_Runs, StudyCodesOfALoadingSectionDoNotStopTheCombinations) {
    std::string text = Example("lrfd_pile_us.dat");
    text.replace(text.rfind("END\n"), 4, "LOADING\n1\n1 1 1000.0 0.0 0.0 0\nEND\n");
    EXPECT_EQ(varno_test::Run_Input_Text(text).result, 0);
}
