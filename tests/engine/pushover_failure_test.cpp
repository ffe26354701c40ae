// A push-over step that does not converge ends the analysis with runtime error 48; the block's
// advice follows why the step failed, so that following it helps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testkit/expect_output.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

struct Failure_Case {
    const char* name;
    const char* example;
    std::vector<std::pair<const char*, const char*>> edits;
    std::string block;  // from the title to the step line
    std::vector<std::string> absent;
};

const Failure_Case kFailureCases[] = {
    // The US example pushed at a fixed head to 0.5, 1.0 and 20 in under an excess-deflection limit
    // of 2 in: the third step is still moving after ten passes with its head beyond the limit, and
    // only a larger limit lets it run on (more iterations never would: the test comes first).
    {"DeflectionBeyondTheLimitAsksForALargerLimit",
     "examples/elastic_pile_us.dat",
     {{"ComputePushover NO", "ComputePushover YES"},
      {"MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n2.0"},
      {"END\n", "PILE PUSHOVER ANALYSIS DATA\n1\n2\n3\n0.5\n1.0\n20.0\n0.0\nEND\n"}},
     "**** Runtime Error No. 48 ****\n\n"
     "The pile-head deflection of this step is at or beyond the excess deflection limit.\n"
     "Pile-head deflection of the step =   2.0000E+01 in\n"
     "Excess deflection limit          =   2.0000E+00 in\n"
     "Please raise the limit in the Program Options and Settings above the largest\n"
     "pushover deflection and repeat the analysis.\n\n"
     "The pushover analysis step is 3\n",
     {"increase the maximum number of iterations"}},
    // The drilled shaft pushed at a free head to 2, 10 and 30 in with 1000 iterations: the third
    // step stalls far above the recommended tolerance; the block names the step and deflection at
    // which the pile's capacity was reached, and asks for neither iterations nor tolerance.
    {"StalledStepNamesWhereTheCapacityWasReached",
     "examples/drilled_shaft_us.dat",
     {{"ComputePushover NO", "ComputePushover YES"},
      {"IterationsLimit\n500", "IterationsLimit\n1000"},
      {"END\n", "PILE PUSHOVER ANALYSIS DATA\n0\n2\n3\n2.0\n10.0\n30.0\n0.0\nEND\n"}},
     "**** Runtime Error No. 48 ****\n\n"
     "The analysis of convergence performance found that neither more iterations nor a\n"
     "larger convergence tolerance can give a solution for this step: the pile reached\n"
     "its structural and/or geotechnical capacity at pushover step 3.\n"
     "Pile-head deflection of the step =   3.0000E+01 in\n"
     "The steps before it are reported above.\n\n"
     "The pushover analysis step is 3\n",
     {"Please increase"}},
};

void PrintTo(const Failure_Case& c, std::ostream* os) { *os << c.name; }

class Pushover_Failure : public testing::TestWithParam<Failure_Case> {};

}  // namespace

TEST_P(Pushover_Failure, AdviceFollowsTheCause) {
    const Failure_Case& c = GetParam();
    const Run_Output run = Run_Input_Text(Edited_Example(c.example, c.edits));
    EXPECT_EQ(run.result, 248);
    EXPECT_TRUE(Contains(run.report, c.block)) << run.report;
    for (const std::string& text : c.absent) EXPECT_FALSE(Contains(run.report, text)) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, Pushover_Failure, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<Failure_Case>& info) { return info.param.name; });
