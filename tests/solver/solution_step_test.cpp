// The one solution step under each of its callers' option sets. The soil is the seeded linear
// spring (Es = 50000 below the ground) since no soil layer is given, so every set must reach the
// same solution; the sets differ only in what they trace and which ends they report.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "run/solution_step.h"
#include "testkit/run_support.h"
#include "tests/solver/solver_fixture.h"

namespace {

using solver_test::Count_Lines_Starting;
using solver_test::Run_Files;

constexpr double kPileLength = 1000.0;  // in
constexpr double kPileEI = 1.0e10;      // lb-in2
constexpr double kSeedModulus = 50000.0;
constexpr double kHeadShear = 1000.0;  // lb

// A free-head step under the head shear alone on the whole pile.
Step_Data Shear_Step(double shear) {
    Step_Data d{};
    d.pile_length = kPileLength;
    d.soil_movement_profile = kNoMovementProfile;
    d.lrfd_combination = 1;
    d.head_type = 1;
    d.head_load_1 = shear;
    d.head_load_2 = 0.0;
    d.line = "Step under test";
    return d;
}

void Set_Up_Pile() {
    solver_test::Reset_Run();
    solver_test::Set_Uniform_Pile(kPileLength, kPileEI, 1.0, 10.0);
    Run_Options.i_Number_Pile_Increments = 500;  // h = 2 in
}

struct Option_Set {
    const char* caller;
    Step_Options options;
    int trace_lines;  // pass traces in the run-message file
};

const Option_Set kOptionSets[] = {
    {"load case", kLoadCaseOptions, 6},
    {"series trial", kSeriesTrialOptions, 0},
    {"stiffness or push-over step", kAnalysisStepOptions, 0},
};

TEST(SolutionStep, EveryOptionSetSolvesTheLinearPileAlike) {
    // Long beam on an elastic foundation (Hetenyi): y(0) = 2 H lambda / k, lambda = (k / 4 EI)^(1/4)
    // = 0.03344 /in, so y(0) = 1.3375e-3 in; lambda L = 33 makes the pile long. The mesh of 2 in
    // (lambda h = 0.067) lowers the head deflection by about (lambda h)^2 / 4 = 0.11 %.
    const double lambda = std::pow(kSeedModulus / (4.0 * kPileEI), 0.25);
    const double closed_form = 2.0 * kHeadShear * lambda / kSeedModulus;
    for (const Option_Set& set : kOptionSets) {
        SCOPED_TRACE(set.caller);
        Run_Files files;
        Set_Up_Pile();
        int passes = 0;
        EXPECT_EQ(Solve_Step(Shear_Step(kHeadShear), set.options, passes), Step_End::Converged);
        EXPECT_EQ(passes, 6);  // a linear pile repeats pass 2 exactly, and pass 6 is the first that may converge
        EXPECT_NEAR(Pile_Node_Arrays.Node_Y[1], closed_form, 0.002 * closed_form);
        EXPECT_EQ(Error_Word, 0);
        const auto messages = files.Messages();
        EXPECT_EQ(Count_Lines_Starting(messages, "Step under test"), 1);
        EXPECT_EQ(Count_Lines_Starting(messages, "Iteration "), set.trace_lines);
    }
}

// A head load that is not a number: a set with the test stops after the first pass, a series
// trial runs out its passes; neither writes a block or records an error, that is the caller's.
TEST(SolutionStep, NotANumberStopsOnlyTheSetsThatTestIt) {
    for (const Option_Set& set : kOptionSets) {
        SCOPED_TRACE(set.caller);
        Run_Files files;
        Set_Up_Pile();
        int passes = 0;
        const Step_End end = Solve_Step(Shear_Step(std::numeric_limits<double>::quiet_NaN()), set.options, passes);
        if (set.options.test_not_a_number) {
            EXPECT_EQ(end, Step_End::Not_A_Number);
            EXPECT_EQ(passes, 1);
        } else {
            EXPECT_EQ(end, Step_End::Limit_Reached);
            EXPECT_EQ(passes, Run_Options.i_Iterations_Limit);
        }
        EXPECT_EQ(Error_Word, 0);
        EXPECT_EQ(Count_Lines_Starting(files.Report(), "****"), 0);
    }
}

// A 24 ft elastic pile through a soft-clay seam 10.0-10.1 ft, on a mesh of 40 increments (0.6 ft)
// whose nodes at 9.6 and 10.2 ft straddle the seam. Case 1 also asks for its length study, so the
// run sets up the mesh again for every trial length and for case 2.
std::string Seam_Run_Input() {
    return "VARNOP8\nTITLE\nElastic pile through a thin soft-clay seam\n\n\n\n\n"
           "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
           "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
           "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n40\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
           "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
           "ComputeInteraction NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n24.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2843.2\n2843.2\n"
           "SOIL LAYERS\n3\n1 0.0 10.0\n50.0 400.0 0.02\n50.0 400.0 0.02\n1 10.0 10.1\n50.0 300.0 0.02\n"
           "50.0 300.0 0.02\n5 10.1 30.0\n57.6 32.0 60.0\n57.6 32.0 60.0\n"
           "LOADING\n2\n1 1 10000.0 0.0 0.0 0\n2 1 20000.0 0.0 0.0 1\nEND\n";
}

std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The warning of a layer without a node stands once in the run-message file, between the name of
// load case 1 and its first pass, however often the run sets up a mesh. The increments that reach
// the seam, 43, are counted by hand: node k of 24 / n ft lies in [10.0, 10.1) when k / n lies in
// [0.41667, 0.42083), which n = 41 and 42 miss and n = 43 meets with k = 18.
TEST(SolutionStep, LayerWithoutNodeIsToldOnceBeforeTheFirstPass) {
    const varno_test::Run_Output run = varno_test::Run_Input_Text(Seam_Run_Input());
    ASSERT_EQ(run.result, -361) << run.report;
    const auto lines = Lines_Of(run.message);
    const std::vector<std::string> expected = {
        "Computing lateral response of pile for load number 1",
        "",
        "**** Warning - Possible Modelling Error ****",
        "",
        "Soil layer 2 is too thin to contain a nodal point: it has no p-y spring.",
        "The thickness of layer 2 is 0.100 ft and the pile increment length is 0.600 ft.",
        "The current number of pile increments is 40.",
        "Increasing the pile increments to 43 puts a nodal point in layer 2.",
        "",
    };
    int named = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != expected[0]) continue;
        ++named;
        ASSERT_LE(i + expected.size() + 1, lines.size());
        for (size_t j = 0; j < expected.size(); ++j) EXPECT_EQ(lines[i + j], expected[j]) << "line " << j;
        EXPECT_EQ(lines[i + expected.size()].rfind("Iteration 1,", 0), 0u) << lines[i + expected.size()];
    }
    EXPECT_EQ(named, 1);
    EXPECT_EQ(Count_Lines_Starting(lines, "**** Warning - Possible Modelling Error ****"), 1);
    // The meshes set up after the first: the trial lengths and case 2.
    EXPECT_GT(Count_Lines_Starting(lines, "Computing lateral response of pile for load case number 1, trial length "),
              1);
    EXPECT_EQ(Count_Lines_Starting(lines, "Computing lateral response of pile for load number 2"), 1);
}

}  // namespace
