// Equilibrium verification of a finite-difference solution, and the summary of pile-head responses.
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "report/equilibrium.h"
#include "report/results_report.h"
#include "report_fixture.h"

namespace {

using report_test::Find_Block;
using report_test::Has_Line;

// A short free-head pile of N = 5 nodes whose tip moves, solved "by construction": the deflections
// are chosen, the moments follow from them (M_i = EI (y_i+1 - 2 y_i + y_i-1) / h^2, with the free
// head y_0 = 2 y_1 - y_2 and the tip y_6 = 2 y_5 - y_4 giving M_1 = M_5 = 0), and the nodal load
// W_j is set so that the finite-difference equation
//   (M_j+1 - 2 M_j + M_j-1) + P (y_j+1 - 2 y_j + y_j-1) = h^2 (W_j - Es y_j)
// holds at every node above the tip. Every segment then balances its moments exactly. The tip node
// closes the pile as a whole: with y_7 on the straight line through y_5 and y_6 (no moment below
// the tip) its equation sets W_5 = Es y_5 + M_4 / h^2 and its shear is the tip shear; the head's
// shear and moment are those the head's difference formulas give.
class Equilibrium : public report_test::Report_Files {
protected:
    static constexpr int N = 5;
    static constexpr double h = 12.0, EI = 1.0e9, P = 1000.0, Es = 50.0;
    double y[N + 3];  // y[k + 1] holds y_k for k = -1 .. N + 1
    double M[N + 2];  // M[k] for k = 0 .. N

    double Y(int k) const { return y[k + 1]; }

    void SetUp() override {
        report_test::Reset_Run(1);
        Run_Options.i_Analysis_Type = 3;
        const double given[N] = {1.0, 0.7, 0.45, 0.25, 0.1};
        for (int k = 1; k <= N; ++k) y[k + 1] = given[k - 1];
        y[0 + 1] = 2.0 * Y(1) - Y(2);
        y[0] = 1.65;
        y[N + 2] = 2.0 * Y(N) - Y(N - 1);
        for (int k = 0; k <= N; ++k) M[k] = EI * (Y(k + 1) - 2.0 * Y(k) + Y(k - 1)) / (h * h);
        Pile_Solution_State.Node_Count = N;
        Pile_Solution_State.Node_Spacing = h;
        Pile_Solution_State.Axial_Thrust = P;
        Pile_Solution_State.Head_Moment = M[1];
        Pile_Solution_State.Y_Imaginary_0 = Y(0);
        Pile_Solution_State.Y_Imaginary_Minus1 = Y(-1);
        for (int j = 1; j <= N + 1; ++j) Pile_Node_Arrays.Node_Y[j] = Y(j);
        for (int j = 1; j <= N; ++j) {
            Pile_Node_Arrays.Node_X[j] = (j - 1) * h;
            Pile_Node_Arrays.Node_EI[j] = EI;
            Pile_Node_Arrays.Node_Es[j] = Es;
            const double next_m = j < N ? M[j + 1] : 0.0;
            Pile_Node_Arrays.Node_W[j] =
                j < N
                    ? Es * Y(j) + ((next_m - 2.0 * M[j] + M[j - 1]) + P * (Y(j + 1) - 2.0 * Y(j) + Y(j - 1))) / (h * h)
                    : Es * Y(N) + M[N - 1] / (h * h);
        }
        const double y_below = 2.0 * Y(N + 1) - Y(N);  // two nodes below the tip, on the same line
        Pile_Solution_State.Tip_Shear =
            EI * (y_below - 2.0 * Y(N + 1) + 2.0 * Y(N - 1) - Y(N - 2)) / (2.0 * h * h * h) +
            P * (Y(N + 1) - Y(N - 1)) / (2.0 * h);
        Pile_Node_Arrays.Node_M[1] = M[1];
        Pile_Node_Arrays.Node_V[1] =
            EI * (Y(3) - 2.0 * Y(2) + 2.0 * Y(0) - Y(-1)) / (2.0 * h * h * h) + P * (Y(2) - Y(0)) / (2.0 * h);
        Open();
    }

    // The node walk of the load-case report.
    void Walk() {
        Reset_Output_Equilibrium();
        Carry_Equilibrium_Moment(M[1]);
        Carry_Equilibrium_Moment(M[2]);
        for (int i = 3; i <= N; ++i) {
            Pile_Solution_State.Current_Moment = i < N ? M[i] : 0.0;
            Check_Output_Equilibrium(i);
        }
        Check_Output_Equilibrium(N + 1);
        Close();
    }
};

TEST_F(Equilibrium, ConsistentSolutionBalancesToRoundOff) {
    ASSERT_GT(std::fabs(M[3]), 1.0e5);  // moments large enough for a real test of the balance
    Walk();
    EXPECT_LT(std::fabs(Equilibrium_Check_State.Max_Moment_Imbalance), 1e-6);
    EXPECT_TRUE(
        Has_Line(report, "Output Verification: Computed forces and moments are within specified convergence limits."));
    EXPECT_FALSE(Has_Line(report, "**** Warning - POSSIBLE Solution ERROR 5501 ****"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(Equilibrium, CorruptedSolutionWarns) {
    // 100 lb/in too much load at node 2 upsets the segment 2-3 by h * h/2 * 100 = 7200 in-lb,
    // found by the evaluation at node 4.
    Pile_Node_Arrays.Node_W[2] += 100.0;
    Walk();
    EXPECT_NEAR(Equilibrium_Check_State.Max_Moment_Imbalance, 7200.0, 1e-6);
    EXPECT_EQ(Equilibrium_Check_State.Max_Moment_Imbalance_Node, 4);
    EXPECT_NE(Find_Block(report, {"", "", "**** Warning - POSSIBLE Solution ERROR 5501 ****", "",
                                  "Problem: The force and moment imbalances may be too large for a good solution."}),
              std::string::npos);
    EXPECT_TRUE(Has_Line(report, "Maximum internal moment imbalance for pile        =        7200. in-lbs"));
    EXPECT_TRUE(Has_Line(messages, "**** Warning - POSSIBLE Solution ERROR 550 ****"));
    EXPECT_TRUE(Has_Line(
        messages, "Maximum internal moment imbalance for pile solution         =  7.20000E+03 in-lbs at node 4"));
    EXPECT_FALSE(
        Has_Line(report, "Output Verification: Computed forces and moments are within specified convergence limits."));
}

// The pile as a whole, out of balance by a planted tip shear delta = 10 lb, 8.5e-5 of its force
// terms (1.17e5 lb): the segments still balance (the tip shear enters no moment of theirs), while
// the whole pile misses by -delta in force and by L delta (L = 48 in) in moment about the head, a
// part in 1e4 of either scale, which round-off never leaves. The check also allows the soil
// reactions that a deflection change within the convergence tolerance would move: Es tol over the
// pile's 48 in (sum of Es x length = 50 x 48 = 2400 lb/in) and their moment about the head
// (50 x (12 x (12 + 24 + 36) + 6 x 48) = 57600 lb); a tolerance whose reactions cover the imbalance
// ten times clears it, one that covers a tenth of it does not.
struct Allowance_Row {
    const char* name;
    double tolerance;  // in
    bool warns;
};
void PrintTo(const Allowance_Row& r, std::ostream* os) { *os << r.name; }

constexpr double kPlantedTipShear = 10.0;  // lb

class Whole_Pile_Allowance : public Equilibrium, public testing::WithParamInterface<Allowance_Row> {};

TEST_P(Whole_Pile_Allowance, ImbalanceBeyondWhatTheToleranceLeavesIsWarned) {
    const Allowance_Row& r = GetParam();
    Run_Options.Convergence_Tolerance = r.tolerance;
    Pile_Solution_State.Tip_Shear += kPlantedTipShear;
    Walk();
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    const double force_scale = st.Whole_Force_Scale, moment_scale = st.Whole_Moment_Scale;
    EXPECT_GT(kPlantedTipShear / force_scale, 1e-5);
    EXPECT_LT(kPlantedTipShear / force_scale, 1e-4);
    EXPECT_NEAR(st.Whole_Force_Imbalance, -kPlantedTipShear, 1e-9 * force_scale);
    EXPECT_NEAR(st.Whole_Moment_Imbalance, 48.0 * kPlantedTipShear, 1e-9 * moment_scale);
    EXPECT_NEAR(st.Whole_Force_Allowed - 1e-6 * force_scale, 2400.0 * r.tolerance, 1e-9 * force_scale);
    EXPECT_NEAR(st.Whole_Moment_Allowed - 1e-6 * moment_scale, 57600.0 * r.tolerance, 1e-9 * moment_scale);
    EXPECT_EQ(Has_Line(report, "**** Warning - Possible Solution Error 5502 ****"), r.warns);
    EXPECT_FALSE(Has_Line(report, "**** Warning - POSSIBLE Solution ERROR 5501 ****"));
}

const Allowance_Row kAllowanceRows[] = {
    {"NoTolerance", 0.0, true},
    {"RecommendedTolerance", 1e-4, true},
    {"TenthOfTheImbalance", 0.1 * kPlantedTipShear / 2400.0, true},
    {"TenTimesTheImbalance", 10.0 * kPlantedTipShear / 2400.0, false},
};

INSTANTIATE_TEST_SUITE_P(Tolerances, Whole_Pile_Allowance, testing::ValuesIn(kAllowanceRows),
                         [](const testing::TestParamInfo<Allowance_Row>& info) { return info.param.name; });

// The round-off a solution leaves in its rows' bending and thrust terms. The pile is translated
// rigidly, y = 1 in at every node (the imaginary nodes above the head and the line below the tip
// too), with W = Es y at every node: no moment, no shear, and the loads balance the reactions
// exactly. Every row's bending terms then have the magnitude EI (1 + 2 + 1)(1 + 2 + 1) / h^4 =
// 16 EI / h^4 and its thrust terms 4 P / h^2, so over the 48 in the machine precision of them is
//   eps (16 EI / h^4 + 4 P / h^2) 48        (lb; and 24 times that, from the 1152 in2 of x, in-lb).
// On EI 1.2e16 lb-in2 that is 0.0987 lb, 2e-5 of the force terms (2 x 50 x 48 = 4800 lb): a planted
// tip shear of 0.04 lb lies within it (before, beyond one part in a million: warned), one of 0.2 lb
// beyond. On EI 1.2e18 it would be 9.87 lb, held to one part in 1e4 of the terms (0.48 lb), so a
// tip shear of 1 lb is still warned; on EI 1e9 it is 1e-8 lb and allows nothing.
struct Round_Off_Row {
    const char* name;
    double stiffness;  // lb-in2
    double tip_shear;  // lb, planted
    bool warns;
};
void PrintTo(const Round_Off_Row& r, std::ostream* os) { *os << r.name; }

class Round_Off_Allowance : public Equilibrium, public testing::WithParamInterface<Round_Off_Row> {};

TEST_P(Round_Off_Allowance, RigidTranslationIsAllowedItsRoundOff) {
    const Round_Off_Row& r = GetParam();
    Run_Options.Convergence_Tolerance = 0.0;
    for (int k = 0; k <= N; ++k) M[k] = 0.0;
    for (int j = 1; j <= N + 1; ++j) Pile_Node_Arrays.Node_Y[j] = 1.0;
    for (int j = 1; j <= N; ++j) {
        Pile_Node_Arrays.Node_EI[j] = r.stiffness;
        Pile_Node_Arrays.Node_W[j] = Es;
    }
    Pile_Solution_State.Y_Imaginary_0 = 1.0;
    Pile_Solution_State.Y_Imaginary_Minus1 = 1.0;
    Pile_Solution_State.Head_Moment = 0.0;
    Pile_Node_Arrays.Node_M[1] = 0.0;
    Pile_Node_Arrays.Node_V[1] = 0.0;
    Pile_Solution_State.Tip_Shear = r.tip_shear;
    Walk();
    const Equilibrium_Check_State_Block& st = Equilibrium_Check_State;
    const double rows = (16.0 * r.stiffness / (h * h * h * h) + 4.0 * P / (h * h)) * 48.0;
    const double force_scale = 4800.0 + r.tip_shear, moment_scale = 50.0 * 2.0 * 1152.0 + 48.0 * r.tip_shear;
    EXPECT_DOUBLE_EQ(st.Whole_Force_Scale, force_scale);
    EXPECT_DOUBLE_EQ(st.Whole_Moment_Scale, moment_scale);
    EXPECT_DOUBLE_EQ(st.Whole_Force_Round_Off, std::fmin(DBL_EPSILON * rows, 1e-4 * force_scale));
    EXPECT_DOUBLE_EQ(st.Whole_Moment_Round_Off, std::fmin(DBL_EPSILON * rows * 24.0, 1e-4 * moment_scale));
    EXPECT_DOUBLE_EQ(st.Whole_Force_Imbalance, -r.tip_shear);
    EXPECT_DOUBLE_EQ(st.Whole_Moment_Imbalance, 48.0 * r.tip_shear);
    EXPECT_EQ(Has_Line(report, "**** Warning - Possible Solution Error 5502 ****"), r.warns);
    EXPECT_FALSE(Has_Line(report, "**** Warning - POSSIBLE Solution ERROR 5501 ****"));
}

const Round_Off_Row kRoundOffRows[] = {
    {"WithinRoundOff", 1.2e16, 0.04, false},
    {"BeyondRoundOff", 1.2e16, 0.2, true},
    {"BeyondItsCeiling", 1.2e18, 1.0, true},
    {"FlexiblePileAllowsNothing", 1.0e9, 0.04, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, Round_Off_Allowance, testing::ValuesIn(kRoundOffRows),
                         [](const testing::TestParamInfo<Round_Off_Row>& info) { return info.param.name; });

TEST_F(Equilibrium, BalancedCaseWithSummaryOnlyWritesNothing) {
    Run_Options.ib_PrintSummaryOnly = true;
    Walk();
    EXPECT_TRUE(report.empty());
}

// The verdict at the threshold of each unit system. A pile at rest (no deflection, moment or soil
// modulus, P = 0, h = 2) with a load W at node 1 only: the first evaluation (node 3) finds the moment
// imbalance h * (h/2) * W = 2 W and the force imbalance (h/2) * W = W; every other segment balances.
// A head shear of -(h/2) W = -W carries the load, so that the pile as a whole balances and the segments
// alone decide.
struct Threshold_Case {
    const char* name;
    int units;
    double load;  // W at node 1
    bool warns;
    std::vector<std::string> report_tail;  // the value lines of the report block, with their blank lines
    std::string message_line;              // the moment line of the run-message block
};

// Test names and failure messages show the case by its name.
void PrintTo(const Threshold_Case& c, std::ostream* os) { *os << c.name; }

class Equilibrium_Threshold : public report_test::Report_Files, public testing::WithParamInterface<Threshold_Case> {};

TEST_P(Equilibrium_Threshold, VerdictAtTheLimit) {
    const Threshold_Case& c = GetParam();
    report_test::Reset_Run(c.units);
    Run_Options.i_Analysis_Type = 3;
    constexpr int N = 5;
    Pile_Solution_State.Node_Count = N;
    Pile_Solution_State.Node_Spacing = 2.0;
    Pile_Node_Arrays.Node_W[1] = c.load;
    Pile_Node_Arrays.Node_V[1] = -c.load;
    Open();
    Reset_Output_Equilibrium();
    Carry_Equilibrium_Moment(0.0);
    Carry_Equilibrium_Moment(0.0);
    for (int i = 3; i <= N + 1; ++i) Check_Output_Equilibrium(i);
    Close();
    EXPECT_EQ(Equilibrium_Check_State.Max_Moment_Imbalance, 2.0 * c.load);
    EXPECT_EQ(Equilibrium_Check_State.Max_Moment_Imbalance_Node, 3);  // the evaluation's node, not the segment's
    EXPECT_EQ(
        Has_Line(report, "Output Verification: Computed forces and moments are within specified convergence limits."),
        !c.warns);
    if (!c.warns) {
        EXPECT_TRUE(messages.empty());
        return;
    }
    EXPECT_NE(Find_Block(report, c.report_tail), std::string::npos);
    EXPECT_TRUE(Has_Line(messages, c.message_line));
}

const Threshold_Case kThresholdCases[] = {
    // Exactly 1 in-lb is within the limit; 1.0000001 in-lb is not.
    {"USAtLimit", 1, 0.5, false, {}, ""},
    {"USAboveLimit",
     1,
     0.50000005,
     true,
     {"Maximum internal moment imbalance for pile        =     1.000000 in-lbs",
      "Maximum internal lateral force imbalance for pile =     0.500000 lbs"},
     "Maximum internal moment imbalance for pile solution         =  1.00000E+00 in-lbs at node 3"},
    // SI: 1.1298e-4 kN-m is within the limit; 1.13e-4 (cell 0.0001130, force 5.65e-5) is not, and the
    // SI report block has an empty line after each value line.
    {"SIAtLimit", 2, 1.1298e-4 / 2.0, false, {}, ""},
    {"SIAboveLimit",
     2,
     1.13e-4 / 2.0,
     true,
     {"Maximum internal moment imbalance for pile        =    0.0001130 m-kN", "",
      "Maximum internal lateral force imbalance for pile =    0.0000565 kN", ""},
     "Maximum internal moment imbalance for pile solution         =  1.13000E-04 m-kN at node 3"},
};

INSTANTIATE_TEST_SUITE_P(Units, Equilibrium_Threshold, testing::ValuesIn(kThresholdCases),
                         [](const testing::TestParamInfo<Threshold_Case>& info) { return info.param.name; });

// ---- report of one load case ----------------------------------------------------------------------

// A US customary pile of 101 nodes 12 in apart (node i at i - 1 ft), at rest unless a test moves it.
class Load_Case_Report : public report_test::Report_Files {
protected:
    static constexpr int N = 101;
    static constexpr double h = 12.0;

    void SetUp() override {
        report_test::Reset_Run(1);
        Run_Options.i_Analysis_Type = 3;
        Run_Options.i_Print_Increment = 1;
        Run_State.Load_Case_Count = 3;
        Pile_Solution_State.Node_Count = N;
        Pile_Solution_State.Node_Spacing = h;
        for (int i = 1; i <= N; ++i) Pile_Node_Arrays.Node_X[i] = (i - 1) * h;
        for (int k = 1; k <= 3; ++k) Load_Case_Table.Load_Type[k] = 1;
        Open();
    }

    // The rows of the node table: the lines between its dash row and the next empty line.
    std::vector<std::string> Table_Rows() const {
        std::vector<std::string> rows;
        std::size_t i = 0;
        while (i < report.size() && report[i].rfind("---------- ----------", 0) != 0) ++i;
        for (++i; i < report.size() && !report[i].empty(); ++i) rows.push_back(report[i]);
        return rows;
    }

    // Node of a table row, from its depth in feet.
    static int Node_Of(const std::string& row) {
        return static_cast<int>(std::lround(std::stod(row.substr(0, 10)))) + 1;
    }
};

TEST_F(Load_Case_Report, PrintingIncrementChoosesTheRows) {
    struct Row {
        int increment;
        int first_last[2];  // first and last node printed
        std::size_t count;
    } rows[] = {
        {5, {1, 101}, 21},        // 1, 6, 11, ... 101
        {7, {1, 99}, 15},         // 1, 8, ... 99: node 101 is not printed
        {0, {1, 1}, 1},           // the head row alone
        {2147483647, {1, 1}, 1},  // an increment beyond the pile: the head row alone
    };
    Close();
    for (const Row& r : rows) {
        Open();
        Run_Options.i_Print_Increment = r.increment;
        Write_Load_Case_Results(1, 7);
        Close();
        const std::vector<std::string> table = Table_Rows();
        ASSERT_EQ(table.size(), r.count) << "increment " << r.increment;
        EXPECT_EQ(Node_Of(table.front()), r.first_last[0]);
        EXPECT_EQ(Node_Of(table.back()), r.first_last[1]);
        if (r.count > 1) {
            EXPECT_EQ(Node_Of(table[1]) - Node_Of(table[0]), r.increment);
        }
    }
}

TEST_F(Load_Case_Report, EndNodesCarryHalfASoilSpring) {
    for (int i = 1; i <= N; ++i) Pile_Node_Arrays.Node_Es[i] = 100.0;  // lb/in^2: Es h = 1200 lb/in
    Run_Options.i_Print_Increment = 50;                                // nodes 1, 51, 101
    Write_Load_Case_Results(1, 7);
    Close();
    const std::vector<std::string> table = Table_Rows();
    ASSERT_EQ(table.size(), 3u);
    // Column 9 of the wide table starts after eight cells of 10 and eight gaps: column 89.
    EXPECT_EQ(table[0].substr(88, 10), "  600.0000");
    EXPECT_EQ(table[1].substr(88, 10), "     1200.");
    EXPECT_EQ(table[2].substr(88, 10), "  600.0000");
}

TEST_F(Load_Case_Report, ZeroDeflectionPointsCountSignChanges) {
    struct Row {
        const char* name;
        double head, middle, lower, below_tip;  // deflections of nodes 1-40, 41, 42-101 and slot 102
        bool split_lower;                       // nodes 71-101 take the sign of the head
        int expected;
    } rows[] = {
        // +, -, + along the pile and - in the slot after the tip: three sign changes.
        {"ThreeChanges", 1e-3, -1e-3, -1e-3, -1e-3, true, 3},
        // An exact zero between a positive and a negative neighbour counts with neither.
        {"ExactZeroBetween", 1e-3, 0.0, -1e-3, -1e-3, false, 0},
    };
    Close();
    for (const Row& r : rows) {
        Open();
        for (int i = 1; i <= N; ++i)
            Pile_Node_Arrays.Node_Y[i] = i <= 40   ? r.head
                                         : i == 41 ? r.middle
                                                   : (r.split_lower && i >= 71 ? r.head : r.lower);
        Pile_Node_Arrays.Node_Y[N + 1] = r.below_tip;
        Write_Load_Case_Results(1, 7);
        Close();
        EXPECT_TRUE(Has_Line(report, "Number of zero deflection points = " + Fmt_I(r.expected, 14))) << r.name;
    }
}

TEST_F(Load_Case_Report, RotationNoteOfLoadingType2) {
    struct Row {
        double slope;
        const char* note;
    } rows[] = {
        {0.0, "(Zero slope for this load indicates fixed-head conditions)"},
        {1e-9, "(Non-zero slope for this load does indicates rotated pile-head condition)"},
    };
    Close();
    for (const Row& r : rows) {
        Open();
        Load_Case_Table.Load_Type[1] = 2;
        Load_Case_Table.Load_2[1] = r.slope;
        Write_Load_Case_Results(1, 7);
        Close();
        EXPECT_NE(Find_Block(report, {"Axial load at pile head                                =          0.0 lbs", "",
                                      r.note, ""}),
                  std::string::npos)
            << r.slope;
    }
}

// The plot file's case header goes with the first case that reached the report (case 1 of a run
// whose first, deflection-controlled case did not converge is never reported), and summary-only
// reports write no report text yet all plot records and results.
TEST_F(Load_Case_Report, CaseHeaderWithTheFirstReportedCaseSummaryOnly) {
    Run_Options.ib_PrintSummaryOnly = true;
    Pile_Node_Arrays.Node_Y[1] = 0.25;
    Write_Load_Case_Results(2, 7);
    Write_Load_Case_Results(3, 7);
    Close();
    EXPECT_TRUE(report.empty());
    ASSERT_EQ(plot.size(), 1u + 2u * N);
    EXPECT_EQ(plot[0].substr(0, 15), "    3  101    1");
    EXPECT_EQ(plot[0].substr(104), "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    EXPECT_EQ(plot[1].substr(104, 13), "Line 10(  1) ");
    EXPECT_EQ(plot[1 + N].substr(104, 13), "Line 10(  1) ");  // case 3 follows without a header
    EXPECT_EQ(Load_Case_Results.LC_Head_Deflection[2], 0.25);
    EXPECT_TRUE(Load_Case_Results.LC_Case_Reported[3]);
    EXPECT_FALSE(Load_Case_Results.LC_Case_Reported[1]);
}

// ---- summary of pile-head responses ---------------------------------------------------------------

class Summary : public report_test::Report_Files {
protected:
    void SetUp() override {
        report_test::Reset_Run(1);
        Run_State.Load_Case_Count = 3;
        Load_Case_Table.Number_Of_Load_Cases = 3;
        const int types[] = {0, 1, 4, 2};
        const double defl[] = {0, 0.5, 0.0, -0.5}, rot[] = {0, -0.002, 0.0, 0.001};
        for (int i = 1; i <= 3; ++i) {
            Load_Case_Table.Load_Type[i] = types[i];
            Load_Case_Table.Load_1[i] = 1000.0 * i;
            Load_Case_Results.LC_Head_Deflection[i] = defl[i];
            Load_Case_Results.LC_Head_Rotation[i] = rot[i];
            Load_Case_Results.LC_Max_Moment[i] = 2.5e5;
            Load_Case_Results.LC_Max_Shear[i] = -1500.0;
            Load_Case_Results.LC_Head_Shear[i] = 1000.0;
            Load_Case_Results.LC_Case_Reported[i] = i != 2;  // case 2 (loading type 4) did not converge
        }
        Open();
    }
};

TEST_F(Summary, NarrowTableMaximaAndPlotRecords) {
    Run_Options.ib_PrintNarrowReport = true;
    Write_Pile_Head_Summary();
    Close();
    // Heading: codes 1, 11, 7, 10, 9, 8 with cells of 12 and gaps of 3 (71 columns).
    EXPECT_TRUE(Has_Line(report, " No.   Type      inches         radians          lbs          in-lbs   "));
    EXPECT_TRUE(Has_Line(report, "----   ----   ------------   ------------   ------------   ------------"));
    // Case 1: number, type, then cells of width 12: 0.500000, -0.00200000, -1500., 250000.
    EXPECT_TRUE(Has_Line(report, "  1      1        0.500000      -0.002000         -1500.        250000."));
    EXPECT_TRUE(Has_Line(report, "  2      4    not converged"));
    // Deflections 0.5 and -0.5: the first wins the tie; rotations -0.002 and 0.001: -0.002.
    EXPECT_TRUE(Has_Line(report, "Maximum pile-head deflection = 0.5000000000 inches"));
    EXPECT_TRUE(Has_Line(report, "Maximum pile-head rotation   = -0.0020000000 radians"));
    ASSERT_EQ(plot.size(), 3u);
    EXPECT_EQ(plot[0].substr(0, 30), "  1.0000000E+03  5.0000000E-01");
}

TEST_F(Summary, WideTableLoadTexts) {
    Write_Pile_Head_Summary();
    Close();
    EXPECT_TRUE(Has_Line(report, "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs"));
    // Wide row of case 1: "  1 ", the load-1 text, the load cell (1000 keeps 4 decimals in width 10), the load-2 text.
    bool found = false;
    for (const std::string& line : report)
        if (line.rfind("  1  V, lb  1000.0000  M, in-lb ", 0) == 0) found = true;
    EXPECT_TRUE(found);
    EXPECT_TRUE(Has_Line(report, "Maximum pile-head rotation   = -0.0020000000 radians"));
}

}  // namespace
