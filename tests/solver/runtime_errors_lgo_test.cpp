// Runtime errors of the load-case loop through the whole run entry: the excess-deflection stop
// (9), the iterations limit (10) with its advice box, and a loading-type-4 case that fails
// without stopping the cases after it.
#include <gtest/gtest.h>

#include <string>

#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

// The example pile (60 ft pipe in soft clay, sand and stiff clay) with 30 iterations, a tolerance
// of 1e-10 in and `first_case` as load case 1.
Run_Output Run_Example(const std::string& first_case) {
    std::string text;
    EXPECT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), text));
    auto replace_after = [&](const std::string& key, const std::string& value) {
        const size_t at = text.find(key + "\n");
        ASSERT_NE(at, std::string::npos) << key;
        const size_t start = at + key.size() + 1;
        text.replace(start, text.find('\n', start) - start, value);
    };
    replace_after("IterationsLimit", "30");
    replace_after("ConvergenceTolerance", "1.0E-10");
    const std::string case1 = "1 1 20000.0 0.0 100000.0 1";
    const size_t at = text.find(case1);
    EXPECT_NE(at, std::string::npos);
    text.replace(at, case1.size(), first_case);
    return Run_Input_Text(text);
}

}  // namespace

TEST(RuntimeErrorsThroughLgo, ExcessDeflectionIsError9) {
    // 150 kips at the head of a 24-inch pipe: the head passes the 100-inch limit after pass 10.
    const Run_Output run = Run_Example("1 1 150000.0 0.0 0.0 1");
    EXPECT_EQ(run.result, 209);
    EXPECT_TRUE(Contains(run.report,
                         "**** Runtime Error No. 9 ****\n\nAn error in the analysis was detected by the program. \n"));
    EXPECT_TRUE(Contains(run.report,
                         "Problem:  The computed deflection is larger than the specified excess deflection limit."));
    EXPECT_TRUE(Contains(run.report, "          The specified excess deflection limit is      1.0000E+02 in \n"));
    EXPECT_TRUE(Contains(run.message, "**** Runtime Error No. 9 ****"));
    EXPECT_TRUE(Contains(run.report, "Varno ended prematurely due to runtime error number RUN00009"));
    EXPECT_TRUE(Contains(run.message, "The analysis ended due to runtime error No. 9."));
}

TEST(RuntimeErrorsThroughLgo, IterationsLimitIsError10WithItsAdvice) {
    // 100 kips: still creeping at 30 passes against a 1e-10 in tolerance.
    const Run_Output run = Run_Example("1 1 100000.0 0.0 0.0 1");
    EXPECT_EQ(run.result, 210);
    EXPECT_TRUE(Contains(run.report, "Analysis Case 1 has failed to converge within 30 iterations."));
    EXPECT_TRUE(Contains(run.report, "  ****  Runtime Error No. 10  ****  \n"));
    EXPECT_TRUE(Contains(run.report, "The analysis failed to converge within the limit of 30 iterations."));
    EXPECT_TRUE(Contains(run.report, "Specified convergence tolerance on nodal deflections     =   1.0000E-10 in"));
    EXPECT_TRUE(Contains(run.report, "Modification of Iterations Limit and Convergence Tolerance"));
    // The run stops at the failing case: case 2 is never started.
    EXPECT_FALSE(Contains(run.message, "Computing lateral response of pile for load number 2"));
    EXPECT_TRUE(Contains(run.report, "The analysis ended due to runtime error No. 10."));
}

TEST(RuntimeErrorsThroughLgo, FailedDeflectionCaseDoesNotStopTheNextCases) {
    // Case 1 imposes a 5-inch head deflection (type 4) and does not converge in 30 passes; cases 2
    // and 3 are still solved and reported, and the run ends with 210.
    const Run_Output run = Run_Example("1 4 5.0 0.0 0.0 1");
    EXPECT_EQ(run.result, 210);
    EXPECT_TRUE(Contains(run.report, "  ****  Runtime Error No. 10  ****  \n"));
    EXPECT_TRUE(Contains(run.message, "The convergence criteria have been met for load case 2"));
    EXPECT_TRUE(Contains(run.message, "The convergence criteria have been met for load case 3"));
    EXPECT_TRUE(Contains(run.report, "  1  y, in     5.0000  M, in-lb        0.00       0.00 not converged\n"));
    EXPECT_TRUE(Contains(run.report, "The analysis ended due to runtime error No. 10."));
    EXPECT_FALSE(Contains(run.report, "The analysis ended normally."));
    // Line 6 (no p-y output asked) goes with case 2, the first case reported, exactly once.
    EXPECT_NE(run.plot.find("Line 6 : number of output p-y curves"), std::string::npos);
    EXPECT_EQ(run.plot.find("Line 6 :", run.plot.find("Line 6 :") + 1), std::string::npos);
}
