// The load-case loop: convergence at pass 6, runtime errors 9, 10, 11 and 28 with their texts, the
// convergence advice, and a failing loading-type-4 case followed by a solved one. The soil is the
// seeded linear spring (Es = 50000 below the ground) since no soil layer is given.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/runtime_errors.h"
#include "pile/node_response.h"
#include "run/load_cases.h"
#include "run/solution_step.h"
#include "tests/solver/solver_fixture.h"

namespace {

using solver_test::Count_Lines_Starting;
using solver_test::Has_Line;
using solver_test::Has_Line_Starting;
using solver_test::Run_Files;

// One elastic (type 11) pile, 1000 in long, EI = 1e10, and `cases` load cases of type 1.
void Set_Up_Run(int cases) {
    solver_test::Reset_Run();
    solver_test::Set_Uniform_Pile(1000.0, 1.0e10, 1.0, 10.0);
    Run_State.Load_Case_Count = cases;
    Load_Case_Table.Number_Of_Load_Cases = cases;
    for (int c = 1; c <= cases; ++c) {
        Load_Case_Table.Load_Type[c] = 1;
        Load_Case_Table.Load_1[c] = 1000.0;
    }
}

TEST(LoadCaseLoop, LinearCaseConvergesAtPassSix) {
    Run_Files files;
    Set_Up_Run(1);
    Run_Load_Case_Loop();
    EXPECT_EQ(Error_Word, 0);
    const auto messages = files.Messages();
    EXPECT_TRUE(Has_Line(messages, "Computing lateral response of pile for load number 1"));
    EXPECT_EQ(Count_Lines_Starting(messages, "Iteration "), 6);
    // Pass 6 repeats pass 5 exactly: no change anywhere, booked on node 2; the head deflection is the
    // converged one.
    EXPECT_TRUE(Has_Line(messages, "Iteration 6,    Y(top) =" + Fmt_ES(Pile_Node_Arrays.Node_Y[1], 12, 4) +
                                       ", dYmax =  0.0000E+00 at node 2, Delta dYmax =  0.0000E+00"));
    EXPECT_TRUE(Has_Line(messages, "The convergence criteria have been met for load case 1"));
    EXPECT_TRUE(Has_Line(messages, "Completed Analysis for Load Case 1"));
    const auto plot = files.Plot();
    EXPECT_TRUE(Has_Line_Starting(plot, "    0"));  // Line 6 and Line 11 placeholders
    EXPECT_EQ(Pile_Node_Arrays.Node_X[101], 1000.0);
}

// The run-message file is handed to the file system as a case ends, so that the progress of a long
// run can be followed and an interrupted run shows where it stopped: the case's lines are on disk
// while the file is still open. The last hand-over is set long ago, so the interval has passed.
TEST(LoadCaseLoop, ACaseLinesReachTheFileAsItEnds) {
    Run_Files files;
    Set_Up_Run(1);
    Message_File.last_hand_over = {};
    Run_Load_Case_Loop();
    ASSERT_EQ(Error_Word, 0);
    ASSERT_NE(Message_File.stream, nullptr);
    const auto on_disk = varno_test::Read_Lines(files.dir.file("messages.txt"));
    EXPECT_TRUE(Has_Line(on_disk, "Computing lateral response of pile for load number 1"));
    EXPECT_TRUE(Has_Line(on_disk, "Completed Analysis for Load Case 1"));
}

TEST(LoadCaseLoop, ExcessiveDeflectionAfterTenPassesIsRuntimeError9) {
    Run_Files files;
    Set_Up_Run(1);
    Run_Options.Convergence_Tolerance = -1.0;  // never converges
    Run_Options.Max_Deflection_Limit = 1e-9;
    Run_Load_Case_Loop();
    EXPECT_EQ(Error_Word, 209);
    const std::string y = Fmt_ES(Pile_Node_Arrays.Node_Y[1], 12, 4);
    const auto report = files.Report();
    EXPECT_TRUE(Has_Line(report, "**** Runtime Error No. 9 ****"));
    EXPECT_TRUE(Has_Line(report, "          The computed deflection of the pile head is " + y + " in "));
    EXPECT_TRUE(Has_Line(report, "          The specified excess deflection limit is      1.0000E-09 in "));
    EXPECT_TRUE(Has_Line(report, "Varno ended prematurely due to runtime error number RUN00009"));
    const auto messages = varno_test::Read_Lines(files.dir.file("messages.txt"));
    EXPECT_EQ(Count_Lines_Starting(messages, "Iteration "), 11);
    EXPECT_TRUE(Has_Line(messages, "**** Runtime Error No. 9 ****"));

    // The whole block; the run-message copy moves three of its empty lines. It names the case and
    // the pass, so that a user with a ladder of cases knows which one failed.
    const std::string title = "**** Runtime Error No. 9 ****";
    const std::string problem =
        "Problem:  The computed deflection is larger than the specified excess deflection limit.";
    const std::string which = "          It occurred in load case 1, at iteration 11.";
    const std::string head_line = "          The computed deflection of the pile head is " + y + " in ";
    const std::string limit_line = "          The specified excess deflection limit is      1.0000E-09 in ";
    const std::string cause = "          This error may be due to overloading the pile or bad input data.";
    const std::string solution =
        "Solution: Please check input values for pile loading and soil properties for accuracy ";
    const std::string solution_2 = "          and/or increase the diameter and/or length of the pile if necessary.";
    const std::string detected = "An error in the analysis was detected by the program. ";
    solver_test::Expect_Block(report, {"", "", title, "", detected, "", problem, which, "", head_line, limit_line,
                                       cause, "", solution, solution_2, ""});
    solver_test::Expect_Block(messages, {"", "", title, "", detected, "", problem, which, head_line, limit_line, "",
                                         cause, "", solution, "", solution_2, ""});
}

TEST(LoadCaseLoop, NoConvergenceIsRuntimeError10WithTheLastFivePasses) {
    Run_Files files;
    Set_Up_Run(1);
    Run_Options.Convergence_Tolerance = -1.0;
    Run_Load_Case_Loop();
    EXPECT_EQ(Error_Word, 210);
    const auto report = files.Report();
    EXPECT_TRUE(Has_Line(report, "Analysis Case 1 has failed to converge within 30 iterations."));
    EXPECT_EQ(Count_Lines_Starting(report, "Iteration "), 5);
    EXPECT_TRUE(Has_Line_Starting(report, "Iteration 26,    Y(top) ="));
    EXPECT_TRUE(Has_Line_Starting(report, "Iteration 30,    Y(top) ="));
    EXPECT_TRUE(Has_Line(report, "  ****  Runtime Error No. 10  ****  "));
    EXPECT_TRUE(Has_Line(report, "The analysis failed to converge within the limit of 30 iterations."));
    EXPECT_TRUE(Has_Line(report, "Specified convergence tolerance on nodal deflections     =  -1.0000E+00 in"));
    // The deflections stop changing, so the estimate is infinite and cannot be computed.
    EXPECT_TRUE(Has_Line(report, "The estimated number of iterations needed to obtain a solution cannot be computed."));
    EXPECT_TRUE(Has_Line(report, "Varno ended prematurely due to runtime error number RUN00010"));

    // The whole box. The pile is linear, so from pass 3 on dYmax and its change are exactly 0:
    // E = |30 + (0 - (-1)) / 0| is infinite, and with tol and dYmax below 1e-4 in the advice asks
    // for a larger tolerance.
    const std::string d36(36, '-'), d77(77, '-');
    solver_test::Expect_Block(
        report, {"",
                 "",
                 d36,
                 "  ****  Runtime Error No. 10  ****  ",
                 d36,
                 "",
                 "The analysis failed to converge within the limit of 30 iterations.",
                 "",
                 "Maximum change in nodal deflections                      =   0.0000E+00 in",
                 "",
                 "Maximum change in nodal deflections from prior iteration =   0.0000E+00 in",
                 "",
                 "Minimum change in nodal deflections in all interations   =   0.0000E+00 in",
                 "",
                 "Specified convergence tolerance on nodal deflections     =  -1.0000E+00 in",
                 "",
                 "",
                 d77,
                 "         Analysis of Convergence Performance and Recommendations for         ",
                 "         Modification of Iterations Limit and Convergence Tolerance          ",
                 d77,
                 "",
                 "The following recommendations are made on the basis of an analysis of ",
                 "convergence performance for the last analysis. ",
                 "",
                 "The estimated number of iterations needed to obtain a solution cannot be computed.",
                 "for the current convergence limit values.",
                 "",
                 "The current value for convergence tolerance is less than the recommended upper limit of ",
                 "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
                 "greater than   0.0000E+00 in.",
                 "",
                 "It is recommended that the convergence tolerance not be raised above 0.0001 inches.",
                 "",
                 "",
                 "",
                 "Varno ended prematurely due to runtime error number RUN00010"});
    // The heading names the case and the limit and is followed by the last five trace lines.
    solver_test::Expect_Block(report,
                              {"", "", "Analysis Case 1 has failed to converge within 30 iterations.", "",
                               "The following lines are a few of the results from the last five iterations.", ""});
}

// Loops that end with a runtime error: the spoiled input of the plain run, the error, the lines
// its files hold and do not hold.
struct Line_Check {
    varno_test::Run_File file;
    std::string text;
    bool start_only = false;  // the text is the start of a line
};

struct Ending_Case {
    const char* name;
    void (*spoil)();
    int error;
    std::vector<Line_Check> present, absent;
};

constexpr varno_test::Run_File kReport = varno_test::Run_File::Report, kMessage = varno_test::Run_File::Message;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

const Ending_Case kEndingCases[] = {
    {"NotANumberDeflectionIsRuntimeError28",
     [] { Load_Case_Table.Load_1[1] = kNaN; },
     228,
     {{kReport, "**** Runtime Error No. 28 has occured when computing top deflection ****"},
      {kReport, "Top deflection is Not-A-Number after iteration 1"},
      {kMessage, "Iteration 1, computed deflection Y is not-a-number at node 1"}},
     {{kMessage, "Iteration 1,    Y(top)", true}}},
    // A given head deflection keeps node 1 a number while the deflections below it are not: the
    // largest change is then not a number either, never a small change that passes for
    // convergence.
    {"NotANumberBelowAGivenHeadDeflectionIsRuntimeError28",
     [] {
         Load_Case_Table.Load_Type[1] = 5;
         Load_Case_Table.Load_1[1] = 0.5;
         Load_Case_Table.Load_2[1] = kNaN;
     },
     228,
     {{kReport, "**** Runtime Error No. 28 has occured when computing change in deflections ****"},
      {kReport, "Maximum change in deflection is Not-A-Number after iteration 1"},
      {kMessage, "Iteration 1, computed deflection Y is not-a-number at node 2"}},
     {{kMessage, "Iteration 1, computed deflection Y is not-a-number at node 1"}}},
    {"PileWithoutSoilIsRuntimeError11",
     [] {
         Soil_Layer_Table.Ground_Surface_Depth = 5000.0;  // below the tip: no spring anywhere
         Load_Case_Table.Load_Type[1] = 2;
     },
     211,
     {{kReport, "**** Runtime Error No. 11 ****"}},
     {}},
};

// Failures name the row.
void PrintTo(const Ending_Case& c, std::ostream* os) { *os << c.name; }

class LoadCaseLoopEnding : public testing::TestWithParam<Ending_Case> {};

TEST_P(LoadCaseLoopEnding, EndsWithItsErrorAndLines) {
    const Ending_Case& c = GetParam();
    Run_Files files;
    Set_Up_Run(1);
    c.spoil();
    Run_Load_Case_Loop();
    EXPECT_EQ(Error_Word, c.error);
    const std::vector<std::string> report = files.Report(), messages = files.Messages();
    auto has = [&](const Line_Check& l) {
        const std::vector<std::string>& lines = l.file == kReport ? report : messages;
        return l.start_only ? Has_Line_Starting(lines, l.text) : Has_Line(lines, l.text);
    };
    for (const Line_Check& l : c.present) EXPECT_TRUE(has(l)) << l.text;
    for (const Line_Check& l : c.absent) EXPECT_FALSE(has(l)) << l.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadCaseLoopEnding, testing::ValuesIn(kEndingCases),
                         [](const testing::TestParamInfo<Ending_Case>& info) { return info.param.name; });

// A run starts without the solution of an earlier run: the solution vector printed by a pivot
// failure on the first pass is zero, not the last solve of the run before.
TEST(LoadCaseLoop, PivotFailureDoesNotShowAnEarlierRunsSolution) {
    {
        Run_Files first;
        Set_Up_Run(1);
        Run_Load_Case_Loop();
        ASSERT_EQ(Error_Word, 0);
    }
    Run_Files files;
    Set_Up_Run(1);
    Soil_Layer_Table.Ground_Surface_Depth = 5000.0;
    Load_Case_Table.Load_Type[1] = 2;
    Run_Load_Case_Loop();
    ASSERT_EQ(Error_Word, 211);
    const auto report = files.Report();
    for (const char* line : {"x{1} =   0.0000E+00", "x{2} =   0.0000E+00", "x{3} =   0.0000E+00", "x{4} =   0.0000E+00",
                             "x{5} =   0.0000E+00"})
        EXPECT_TRUE(Has_Line(report, line)) << line;
}

// Case 1 is deflection-controlled on a pile whose EI softens past 100 kN-m, so with a tolerance of
// zero its secant iteration never stops changing; case 2 stays below the first moment point, is
// linear and converges. The first case's error is held and the second is reported.
TEST(LoadCaseLoop, FailingTypeFourCaseLetsTheNextCaseRun) {
    Run_Files files;
    solver_test::Reset_Run(2);
    solver_test::Set_Uniform_Pile(20.0, 1.0e5, 1.0, 1.0, 0);
    Run_Options.Convergence_Tolerance = 0.0;
    Axial_Thrust_List.Axial_Thrust_Count = 1;
    Moment_EI_Tables.NPTS[1][1] = 2;
    const double m[] = {0, 100.0, 200.0}, c[] = {0, 1e-3, 0.1};
    for (int k = 1; k <= 2; ++k) {
        Moment_EI_Tables.MOMENT[1][1][k] = m[k];
        Moment_EI_Tables.CURV[1][1][k] = c[k];
        Moment_EI_Tables.EI[1][1][k] = m[k] / c[k];
    }
    Run_State.Load_Case_Count = 2;
    Load_Case_Table.Load_Type[1] = 4;
    Load_Case_Table.Load_1[1] = 0.05;
    Load_Case_Table.Load_Type[2] = 1;
    Load_Case_Table.Load_1[2] = 1.0;
    Clear_Held_Errors();
    Run_Load_Case_Loop();
    EXPECT_EQ(Error_Word, 0);
    Restore_Held_Errors();
    EXPECT_EQ(Error_Word, 210);
    const auto messages = files.Messages();
    EXPECT_FALSE(Has_Line(messages, "The convergence criteria have been met for load case 1"));
    EXPECT_TRUE(Has_Line(messages, "The convergence criteria have been met for load case 2"));
    EXPECT_TRUE(Has_Line(files.Report(), "Analysis Case 1 has failed to converge within 30 iterations."));
    // The p-y count record goes with case 2, the first case reported, exactly once.
    int line6 = 0;
    for (const std::string& line : files.Plot())
        if (line.find("Line 6") != std::string::npos) ++line6;
    EXPECT_EQ(line6, 1);
}

// The advice of runtime error 10 by its branches. E = |limit + (dYmax - tol) / change|.
struct Advice_Case {
    const char* name;
    int units, limit;
    double tol, dymax, change;
    const char* estimate;  // "tolerance value is ..." line, or nullptr when E cannot be computed
    bool may_be_possible, above_1000, raise_inches, raise_meters_short, not_possible, not_likely;
};

TEST(LoadCaseLoop, ConvergenceAdviceFollowsTheEstimate) {
    const Advice_Case cases[] = {
        // E = 100 + 4e-5 / 1e-6 = 140; tolerance and change below 1e-4 in.
        {"small estimate", 1, 100, 1e-5, 5e-5, 1e-6, "tolerance value is 140 iterations.", true, false, true, false,
         false, false},
        // E = 100 + 9.9e-4 / 1e-6 = 1090.
        {"large estimate", 1, 100, 1e-5, 1e-3, 1e-6, "tolerance value is 1090 iterations.", false, true, false, false,
         true, false},
        // E = 100 + 1e-3 / 1e-4 = 110 with a tolerance above the limit.
        {"not likely", 1, 100, 1e-3, 2e-3, 1e-4, "tolerance value is 110 iterations.", false, false, false, false,
         false, true},
        // E = 100 + 450 / 0.5 = 1000 exactly: no recommendation.
        {"exactly 1000", 1, 100, 0.5, 450.5, 0.5, "tolerance value is 1000 iterations.", false, false, false, false,
         false, false},
        // E = 1000 - 0.5 / 0.01 = 950 but the limit is already 1000.
        {"limit 1000", 1, 1000, 1.0, 0.5, 0.01, "tolerance value is 950 iterations.", false, false, false, false, true,
         false},
        // No change between the last passes: infinite estimate; SI limit 2.54e-6 m.
        {"infinite", 2, 100, 1e-8, 1e-7, 0.0, nullptr, false, false, false, true, false, false},
        // An estimate beyond any integer is treated as not computable.
        {"huge", 1, 100, 1e-5, 1.0, 1e-300, nullptr, false, false, false, false, false, false},
        // General units: the estimate alone.
        {"general units", 3, 100, 1e-5, 1e-3, 1e-6, "tolerance value is 1090 iterations.", false, false, false, false,
         false, false},
    };
    for (const Advice_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run_Files files;
        solver_test::Reset_Run(c.units);
        Run_Options.i_Iterations_Limit = c.limit;
        Run_Options.Convergence_Tolerance = c.tol;
        Pile_Solution_State.dYmax = c.dymax;
        Pile_Solution_State.dYmax_Change = c.change;
        Convergence_Failure_Error();
        EXPECT_EQ(Error_Word, 210);
        const auto r = files.Report();
        if (c.estimate)
            EXPECT_TRUE(Has_Line(r, c.estimate));
        else
            EXPECT_TRUE(
                Has_Line(r, "The estimated number of iterations needed to obtain a solution cannot be computed."));
        EXPECT_EQ(
            Has_Line(r,
                     "A solution may be possible by increasing the maximum number of iterations to above this value."),
            c.may_be_possible);
        EXPECT_EQ(
            Has_Line_Starting(r, "The estimated number of iterations required to obtain a solution is greater than"),
            c.above_1000);
        EXPECT_EQ(Has_Line(r, "It is recommended that the convergence tolerance not be raised above 0.0001 inches."),
                  c.raise_inches);
        EXPECT_EQ(Has_Line(r, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters."),
                  c.raise_meters_short);
        EXPECT_EQ(Has_Line_Starting(r, "The analysis of convergence performance found that it is not possible"),
                  c.not_possible);
        EXPECT_EQ(Has_Line_Starting(r, "The analysis of convergence performance found that it is not likely"),
                  c.not_likely);
    }
}

TEST(LoadCaseLoop, IterationTestBoundaries) {
    solver_test::Reset_Run();
    Run_Options.Convergence_Tolerance = 1e-4;
    Run_Options.Max_Deflection_Limit = 1.0;
    Pile_Node_Arrays.Node_Y[1] = 2.0;
    Pile_Solution_State.dYmax = 1e-4;  // within the tolerance
    EXPECT_EQ(Iteration_Test(5), Iteration_Verdict::Next_Pass);
    // A settled head beyond the limit is refused from the first pass that may converge; one at the
    // limit is a result (the points of the series keep |y| <= limit).
    EXPECT_EQ(Iteration_Test(6), Iteration_Verdict::Settled_Past_Limit);
    Pile_Node_Arrays.Node_Y[1] = -1.0;
    EXPECT_EQ(Iteration_Test(6), Iteration_Verdict::Converged);
    Pile_Node_Arrays.Node_Y[1] = 2.0;
    Pile_Solution_State.dYmax = 1e-3;  // above it, head beyond the limit
    EXPECT_EQ(Iteration_Test(10), Iteration_Verdict::Next_Pass);
    EXPECT_EQ(Iteration_Test(11), Iteration_Verdict::Excessive_Deflection);
    Pile_Node_Arrays.Node_Y[1] = 0.5;
    EXPECT_EQ(Iteration_Test(29), Iteration_Verdict::Next_Pass);
    EXPECT_EQ(Iteration_Test(30), Iteration_Verdict::Limit_Reached);
}

// Soil movement profile (10, 0.1), (20, 0.3) on nodes 10 in apart: 0 above the first depth and
// below the last, the first movement exactly at the first depth, linear between.
TEST(LoadCaseLoop, SoilMovementInterpolation) {
    solver_test::Reset_Run();
    Soil_Movement_Profile.Soil_Movement_Count[0] = 2;
    Soil_Movement_Profile.Soil_Movement_Depth[0][1] = 10.0;
    Soil_Movement_Profile.Soil_Movement_Depth[0][2] = 20.0;
    Soil_Movement_Profile.Soil_Movement_Value[0][1] = 0.1;
    Soil_Movement_Profile.Soil_Movement_Value[0][2] = 0.3;
    const double x[] = {0, 0.0, 10.0, 15.0, 20.0, 25.0};
    const double want[] = {0, 0.0, 0.1, 0.2, 0.3, 0.0};
    for (int i = 1; i <= 5; ++i) Pile_Node_Arrays.Node_X[i] = x[i];
    Interpolate_Soil_Movement(5, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(Pile_Node_Arrays.Node_Soil_Movement[i], want[i], 1e-15) << i;
}

// Soil movement of case 1 only (0.5 in at the head, 0 at the tip): both type-5 heads sit at the
// 0.1 in asked, and no movement is left on the nodes after case 2, which has none.
TEST(LoadCaseLoop, SoilMovementOfOneCaseDoesNotReachTheNext) {
    Run_Files files;
    Set_Up_Run(2);
    Run_Options.ib_SoilMovement_All = true;
    Soil_Movement_Profile.Soil_Movement_Count[1] = 2;
    Soil_Movement_Profile.Soil_Movement_Depth[1][1] = 0.0;
    Soil_Movement_Profile.Soil_Movement_Depth[1][2] = 1000.0;
    Soil_Movement_Profile.Soil_Movement_Value[1][1] = 0.5;
    Soil_Movement_Profile.Soil_Movement_Value[1][2] = 0.0;
    for (int c = 1; c <= 2; ++c) {
        Load_Case_Table.Load_Type[c] = 5;
        Load_Case_Table.Load_1[c] = 0.1;
        Load_Case_Table.Load_2[c] = 0.0;
    }
    Run_Load_Case_Loop();
    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(Load_Case_Results.LC_Head_Deflection[1], 0.1);
    EXPECT_EQ(Load_Case_Results.LC_Head_Deflection[2], 0.1);
    for (int i = 1; i <= kNodeSlots; ++i) ASSERT_EQ(Pile_Node_Arrays.Node_Soil_Movement[i], 0.0) << i;
}

// 150000 lb in a US run is 150 kips: row 2 of the list 0, 100, 200 kips.
TEST(LoadCaseLoop, ThrustRowInKips) {
    solver_test::Reset_Run(1);
    Axial_Thrust_List.Axial_Thrust_Count = 3;
    Axial_Thrust_List.Axial_Thrust_Values[1] = 0.0;
    Axial_Thrust_List.Axial_Thrust_Values[2] = 100.0;
    Axial_Thrust_List.Axial_Thrust_Values[3] = 200.0;
    double p = 0.0;
    Pile_Solution_State.Axial_Thrust = 150000.0;
    EXPECT_EQ(Thrust_Row_Of_Current_Thrust(p), 2);
    EXPECT_EQ(p, 150.0);
    Pile_Solution_State.Axial_Thrust = 250000.0;
    EXPECT_EQ(Thrust_Row_Of_Current_Thrust(p), 3);
    Pile_Solution_State.Axial_Thrust = -5000.0;
    EXPECT_EQ(Thrust_Row_Of_Current_Thrust(p), 1);
}

}  // namespace
