// Runtime errors of the load-case loop through the whole run entry: the excess-deflection stop
// (9), the iterations limit (10) with its advice box, and a loading-type-4 case that fails
// without stopping the cases after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/expect_output.h"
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

// A run that ends with a runtime error of the loop: load case 1 of the example, the run's result,
// the pieces its files hold and do not hold.
struct Ending_Case {
    const char* name;
    const char* first_case;
    int result;
    std::vector<Fragment> present, absent, once;  // once: stands exactly once
};

constexpr Run_File kReport = Run_File::Report, kPlot = Run_File::Plot, kMessage = Run_File::Message;

const Ending_Case kEndingCases[] = {
    // 150 kips at the head of a 24-inch pipe: the head passes the 100-inch limit after pass 10.
    {"ExcessDeflectionIsError9",
     "1 1 150000.0 0.0 0.0 1",
     209,
     {{kReport, "**** Runtime Error No. 9 ****\n\nAn error in the analysis was detected by the program. \n"},
      {kReport, "Problem:  The computed deflection is larger than the specified excess deflection limit."},
      {kReport, "          The specified excess deflection limit is      1.0000E+02 in \n"},
      {kMessage, "**** Runtime Error No. 9 ****"},
      {kReport, "Varno ended prematurely due to runtime error number RUN00009"},
      {kMessage, "The analysis ended due to runtime error No. 9."}},
     {},
     {}},
    // 100 kips: still creeping at 30 passes against a 1e-10 in tolerance. The run stops at the
    // failing case: case 2 is never started.
    {"IterationsLimitIsError10WithItsAdvice",
     "1 1 100000.0 0.0 0.0 1",
     210,
     {{kReport, "Analysis Case 1 has failed to converge within 30 iterations."},
      {kReport, "  ****  Runtime Error No. 10  ****  \n"},
      {kReport, "The analysis failed to converge within the limit of 30 iterations."},
      {kReport, "Specified convergence tolerance on nodal deflections     =   1.0000E-10 in"},
      {kReport, "Modification of Iterations Limit and Convergence Tolerance"},
      {kReport, "The analysis ended due to runtime error No. 10."}},
     {{kMessage, "Computing lateral response of pile for load number 2"}},
     {}},
    // Case 1 imposes a 5-inch head deflection (type 4) and does not converge in 30 passes; cases 2
    // and 3 are still solved and reported, and the run ends with 210. Line 6 (no p-y output
    // asked) goes with case 2, the first case reported, exactly once.
    {"FailedDeflectionCaseDoesNotStopTheNextCases",
     "1 4 5.0 0.0 0.0 1",
     210,
     {{kReport, "  ****  Runtime Error No. 10  ****  \n"},
      {kMessage, "The convergence criteria have been met for load case 2"},
      {kMessage, "The convergence criteria have been met for load case 3"},
      {kReport, "  1  y, in     5.0000  M, in-lb        0.00       0.00 not converged\n"},
      {kReport, "The analysis ended due to runtime error No. 10."},
      {kPlot, "Line 6 : number of output p-y curves"}},
     {{kReport, "The analysis ended normally."}},
     {{kPlot, "Line 6 :"}}},
};

// Failures name the row.
void PrintTo(const Ending_Case& c, std::ostream* os) { *os << c.name; }

class RuntimeErrorsThroughLgo : public testing::TestWithParam<Ending_Case> {};

TEST_P(RuntimeErrorsThroughLgo, EndsWithItsResultAndTexts) {
    const Ending_Case& c = GetParam();
    const Run_Output run = Run_Example(c.first_case);
    EXPECT_EQ(run.result, c.result);
    Expect_Fragments(run, c.name, c.present, c.absent, c.once);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeErrorsThroughLgo, testing::ValuesIn(kEndingCases),
                         [](const testing::TestParamInfo<Ending_Case>& info) { return info.param.name; });

}  // namespace
