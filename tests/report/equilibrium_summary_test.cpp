// Equilibrium verification of a finite-difference solution, and the summary of pile-head responses.
#include <cmath>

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
// holds at every node above the tip. Every segment then balances its moments exactly.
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
            Pile_Node_Arrays.Node_EI[j] = EI;
            Pile_Node_Arrays.Node_Es[j] = Es;
            const double next_m = j < N ? M[j + 1] : 0.0;
            Pile_Node_Arrays.Node_W[j] =
                j < N ? Es * Y(j) + ((next_m - 2.0 * M[j] + M[j - 1]) + P * (Y(j + 1) - 2.0 * Y(j) + Y(j - 1))) / (h * h)
                      : 0.0;
        }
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
    EXPECT_TRUE(Has_Line(report,
                         "Output Verification: Computed forces and moments are within specified convergence limits."));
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
    EXPECT_TRUE(Has_Line(messages, "Maximum internal moment imbalance for pile solution         =  7.20000E+03 in-lbs at node 4"));
    EXPECT_FALSE(Has_Line(report,
                          "Output Verification: Computed forces and moments are within specified convergence limits."));
}

TEST_F(Equilibrium, BalancedCaseWithSummaryOnlyWritesNothing) {
    Run_Options.ib_PrintSummaryOnly = true;
    Walk();
    EXPECT_TRUE(report.empty());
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
