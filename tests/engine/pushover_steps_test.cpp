// The push-over steps of the elastic pile of examples/optional_analyses_si.dat: each step's head
// deflection, as the plot file records it, is the deflection its distribution prescribes.
//   arithmetic:  d(k) = d(1) + (k - 1) (dmax - d(1)) / (t - 1), the last step at dmax exactly
//   logarithmic: d(k) = d(1) + (dmax - d(1)) ln k / ln t
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

// The example with the push-over alone: no stiffness matrix, no buckling analysis, and the given
// PILE PUSHOVER ANALYSIS DATA.
std::string Pushover_Input(const std::string& control) {
    std::string text;
    EXPECT_TRUE(Read_File(Source_Path("examples/optional_analyses_si.dat"), text));
    auto replace = [&](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("ComputeKmatrix YES", "ComputeKmatrix NO");
    replace("ComputePileBuckling YES", "ComputePileBuckling NO");
    const size_t from = text.find("FOUNDATION STIFFNESS"), to = text.rfind("END");
    text.replace(from, to - from, "PILE PUSHOVER ANALYSIS DATA\n" + control);
    return text;
}

struct Step_Case {
    const char* name;
    const char* control;              // fixity, method, points, dmax, dmin, thrust
    int heads;                        // 2 when free and fixed head each run the series
    std::vector<double> deflections;  // m, by hand
};

// Failure messages name the case.
void PrintTo(const Step_Case& c, std::ostream* os) { *os << c.name; }

const double kLn2Over3 = std::log(2.0) / std::log(3.0);

const Step_Case kCases[] = {
    // The example's own series: 0.005 to 0.02 m in 4 steps of 0.005 m.
    {"arithmetic_example", "2\n1\n4\n0.02\n0.005\n0.0\n", 2, {0.005, 0.010, 0.015, 0.020}},
    // 0.002 to 0.01 m in 5 steps of 0.002 m, free head.
    {"arithmetic_five", "0\n1\n5\n0.01\n0.002\n0.0\n", 1, {0.002, 0.004, 0.006, 0.008, 0.010}},
    // A single step sits at the minimum.
    {"arithmetic_single", "0\n1\n1\n0.01\n0.003\n0.0\n", 1, {0.003}},
    // 0.004 to 0.02 m over 3 points, fixed head: 0.004 + 0.016 ln 2 / ln 3, then 0.02.
    {"logarithmic_three", "1\n0\n3\n0.02\n0.004\n0.0\n", 1, {0.004, 0.004 + 0.016 * kLn2Over3, 0.020}},
};

class Pushover_Steps : public testing::TestWithParam<Step_Case> {};

TEST_P(Pushover_Steps, HeadDeflectionsFollowTheDistribution) {
    const Step_Case& c = GetParam();
    const Run_Output run = Run_Input_Text(Pushover_Input(c.control));
    ASSERT_EQ(run.result, 0) << run.report;
    const auto rows = varno_test::Plot_Records(run.plot, "Line 17:");
    const size_t t = c.deflections.size();
    ASSERT_EQ(rows.size(), c.heads * t);
    for (size_t s = 0; s < rows.size(); ++s) {
        ASSERT_GE(rows[s].size(), 3u);
        const double want = c.deflections[s % t];
        EXPECT_NEAR(rows[s][2] / want, 1.0, 1e-7) << "step " << s + 1 << ": " << rows[s][2] << " against " << want;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Pushover_Steps, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Step_Case>& info) { return info.param.name; });

}  // namespace
