// The one solution step under each of its callers' option sets. The soil is the seeded linear
// spring (Es = 50000 below the ground) since no soil layer is given, so every set must reach the
// same solution; the sets differ only in what they trace and which ends they report.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/errors.h"
#include "run/solution_step.h"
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

}  // namespace
