// The optional analyses answer one problem one way, whichever unit system describes it: a steel
// pipe in soft clay, written in US customary units and converted exactly to SI, gives the same
// pile-head stiffness matrix, push-over steps and buckling trials, as its load case does. The
// convergence tolerance is loose on purpose: where a step stops then depends on where its
// iteration started.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/e2e_piles.h"
#include "testkit/text_checks.h"

namespace {

using namespace e2e;

constexpr double kSkip = 0.0;  // a column not compared (node depths, step and type numbers)

// Each record compared, with the factor from its US customary value to its SI value per column.
struct Record {
    const char* label;
    std::vector<double> to_si;
};

const Record kRecords[] = {
    // V, M, K22, K23, K32, K33, ytop, theta
    {"Line 15", {kPound, kInLb, kPound / kInch, kPound, kPound, kInLb, kInch, 1.0}},
    // step, type, ytop, head shear, largest moment, largest shear, and their depths
    {"Line 17:", {kSkip, kSkip, kInch, kPound, kInLb, kPound, kSkip, kSkip}},
    // thrust, ytop, largest moment, largest shear
    {"Line 18: axial", {kPound, kInch, kInLb, kPound}},
};

// The problem with the three analyses, in US customary units or in SI.
std::string Input_With_Analyses(const Pile_Problem& p, bool si) {
    std::string t = Input_Text(p, si);
    const auto force = [si](double lb) { return Num(si ? lb * kPound : lb); };
    const auto length = [si](double in) { return Num(si ? in * kInch : in); };
    const std::string off = "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n";
    t.replace(t.find(off), off.size(), "ComputeKmatrix YES\nComputePushover YES\nComputePileBuckling YES\n");
    const std::string stiffness = "FOUNDATION STIFFNESS\n0\n3\n0\n";
    // both fixities, arithmetic, 3 points from 0.2 to 2 in, no thrust
    const std::string pushover =
        "PILE PUSHOVER ANALYSIS DATA\n2\n1\n3\n" + length(2.0) + "\n" + length(0.2) + "\n" + force(0.0) + "\n";
    // shear and moment, 5 thrusts up to 2000 kips under a head shear of 10 kips
    const std::string buckling =
        "PILE BUCKLING ANALYSIS DATA\n0\n5\n" + force(10000.0) + "\n0.0\n0.0\n0.0\n" + force(2.0e6) + "\n";
    const std::string controls = stiffness + pushover + buckling;
    t.replace(t.rfind("END\n"), 4, controls + "END\n");
    return t;
}

}  // namespace

TEST(Optional_Analyses_Units, UsAndExactSiGiveTheSameSteps) {
    Pile_Problem p;
    p.layers = {{kSoftClay, 0.0, 70.0, {50.0, 400.0, 0.02}, {50.0, 800.0, 0.02}}};
    p.tolerance_in = 1.0e-4;
    const varno_test::Run_Output us = varno_test::Run_Input_Text(Input_With_Analyses(p, false));
    const varno_test::Run_Output si = varno_test::Run_Input_Text(Input_With_Analyses(p, true));
    ASSERT_EQ(us.result, 0) << us.report;
    ASSERT_EQ(si.result, 0) << si.report;
    for (const Record& r : kRecords) {
        const auto us_rows = varno_test::Plot_Records(us.plot, r.label);
        const auto si_rows = varno_test::Plot_Records(si.plot, r.label);
        ASSERT_FALSE(us_rows.empty()) << r.label;
        ASSERT_EQ(us_rows.size(), si_rows.size()) << r.label;
        for (size_t i = 0; i < us_rows.size(); ++i) {
            ASSERT_EQ(us_rows[i].size(), r.to_si.size()) << r.label;
            ASSERT_EQ(si_rows[i].size(), r.to_si.size()) << r.label;
            for (size_t c = 0; c < r.to_si.size(); ++c) {
                if (r.to_si[c] == kSkip) continue;
                const double expected = us_rows[i][c] * r.to_si[c];
                // Eight digits in the plot file, and one problem in two unit systems.
                EXPECT_NEAR(si_rows[i][c], expected, 1e-6 * std::fabs(expected) + 1e-12)
                    << r.label << " row " << i + 1 << " column " << c + 1;
            }
        }
    }
}
