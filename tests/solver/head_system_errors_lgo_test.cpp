// Runtime errors of the solution pass through the whole run entry: a deflection that is not a
// number (28) and a singular pile-head system (11), each from a small input file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/solver/solver_fixture.h"
#include "testkit/run_support.h"

namespace {

using namespace varno_test;

// A 20 m elastic circular pile (D = 0.9 m, EI = 25e6 x 0.0322 kN-m2), SI units, 100 increments,
// one soil layer and one load case.
const char* const kPile20m = "20.0\n2\n25000000.0\n900.0\n900.0\n636173.0\n636173.0\n32209000000.0\n32209000000.0\n";
std::string Input_File(const std::string& soil_layer, const std::string& load_case,
                       const std::string& pile = kPile20m) {
    return "VARNOP8\n"
           "TITLE\n"
           "Elastic pile for the runtime errors of the solution pass\n"
           "\n\n\n\n"
           "OPTIONS\n"
           "Units SI\n"
           "ComputeEIOnly NO\n"
           "UseLRFD NO\n"
           "Loading STATIC\n"
           "UsePYModifiers NO\n"
           "UseTipShear NO\n"
           "UseDistributedLoading NO\n"
           "UseSoilMovement NO\n"
           "ComputeKmatrix NO\n"
           "ComputePushover NO\n"
           "ComputePileBuckling NO\n"
           "NumberPileIncrements\n100\n"
           "IterationsLimit\n100\n"
           "MaxDeflectionLimit\n2.54\n"
           "ConvergenceTolerance\n2.54E-7\n"
           "PrintPYCurves NO\n"
           "PrintSummaryOnly NO\n5\n"
           "PrintNarrowReport NO\n"
           "ComputeShearCapacity NO\n"
           "ComputeInteraction NO\n"
           "END OPTIONS\n"
           "SECTIONS\n1\n1\n11\n" +
           pile + "SOIL LAYERS\n1\n" + soil_layer + "LOADING\n1\n" + load_case + "\n" + "END\n";
}

struct Run_Lines {
    int result = 0;
    std::vector<std::string> report, message;
};

// The run's report and run-message file as lines.
Run_Lines Run_Input(const std::string& input) {
    const Run_Output run = Run_Input_Text(input);
    return {run.result, Split_Lines(run.report), Split_Lines(run.message)};
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& l : lines) n += l == text;
    return n;
}

// A pile 1e18 m long with E = 1e-18 kPa and I = 1e-18 mm4 under a head shear, moment and thrust
// of 1e18: every value lies within what the reader takes, but the head system carries
// infinities into the elimination, and every deflection of pass 1 is not a number. No trace line
// is written for the pass, no identifier line follows the block, and each of the 101 nodes is
// named once. (A head shear of 1e308 kN did the same; the reader now refuses such a value.)
TEST(SolutionErrorsThroughLgo, DeflectionThatIsNotANumberIsError28) {
    const Run_Lines run =
        Run_Input(Input_File("6 0.0 1.0E18\n18.0 34.0 22000.0\n18.0 34.0 22000.0\n", "1 1 1.0E18 1.0E18 1.0E18 1",
                             "1.0E18\n2\n1.0E-18\n900.0\n900.0\n636173.0\n636173.0\n1.0E-18\n1.0E-18\n"));
    EXPECT_EQ(run.result, 228);
    solver_test::Expect_Block(run.report, {"**** Runtime Error No. 28 has occured when computing top deflection ****",
                                           "", "Top deflection is Not-A-Number after iteration 1", "",
                                           "The analysis ended due to runtime error No. 28."});
    EXPECT_EQ(Count(run.report, "Varno ended prematurely due to runtime error number RUN00028"), 0);
    for (int node : {1, 2, 50, 101})
        EXPECT_EQ(
            Count(run.message, "Iteration 1, computed deflection Y is not-a-number at node " + std::to_string(node)), 1)
            << node;
    EXPECT_EQ(Count(run.message, "Iteration 1, computed deflection Y is not-a-number at node 102"), 0);
    for (const std::string& l : run.message) EXPECT_EQ(l.find("Y(top)"), std::string::npos) << l;
}

// The only soil lies below the pile tip (30 to 40 m) and the head is fixed without thrust: the pile
// has no lateral support, the head system's second pivot is exactly zero and pass 1 stops.
TEST(SolutionErrorsThroughLgo, PileWithoutSupportIsError11) {
    const Run_Lines run =
        Run_Input(Input_File("6 30.0 40.0\n18.0 34.0 22000.0\n18.0 34.0 22000.0\n", "1 2 150.0 0.0 0.0 1"));
    EXPECT_EQ(run.result, 211);
    solver_test::Expect_Block(run.report, {"", "", "**** Runtime Error No. 11 ****",
                                           "Problem:  Solution failed due to small pivot value in Gauss solver.",
                                           "          Node number = 2", "          Pivot value =  0.00000E+00", ""});
    EXPECT_EQ(Count(run.report, "Varno ended prematurely due to runtime error number RUN00011"), 1);
    EXPECT_EQ(Count(run.report, "The analysis ended due to runtime error No. 11."), 1);
    EXPECT_EQ(Count(run.message, "Problem:  Solution failed due to small pivot value."), 1);
    EXPECT_EQ(Count(run.message, "The analysis ended due to runtime error No. 11."), 1);
}

}  // namespace
