// Elastic-plastic piles whose head is held against rotation: once the head moment reaches the
// plastic moment Mp the head is a hinge that carries Mp, and the pile takes more shear from the
// soil. Whole runs through the engine; the plot records (Line 10 per node, Line 17 per push-over
// step) give the converged state.
//
// The linear pile: a 24 in steel pipe, wall 0.25 in (I = 1315 in^4, E = 29e6 psi), Mp 4.0e6 in-lb,
// 60 ft long, on an elastic subgrade of k_s = 100 pci, so k = k_s b = 2400 lb/in^2 and
//   lambda = (k / 4EI)^(1/4) = 0.011199 1/in,  lambda L = 8.1: a long beam (Hetenyi).
// Held at slope 0 the head carries V / (2 lambda) = 44.6 V, so the head yields from V = 89.6 kips.
// Past it the pile below the hinge is a free-head beam under V and the head moment -Mp:
//   y0 = 2 V lambda / k - 2 Mp lambda^2 / k.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

constexpr double kEI = 29.0e6 * 1315.0;  // lb-in2
constexpr double kMp = 4.0e6;            // in-lb
constexpr double kK = 100.0 * 24.0;      // lb/in2
const double kLambda = std::pow(kK / (4.0 * kEI), 0.25);

// The node records (depth, y, M, V, p, EI) of load case `c` of a run that reports `cases` cases:
// every case writes one Line 10 record per node, in case order.
std::vector<std::vector<double>> Nodes_Of_Case(const std::string& plot, int c, int cases) {
    const auto all = varno_test::Plot_Records(plot, "Line 10(");
    const size_t per_case = all.size() / cases;
    return std::vector<std::vector<double>>(all.begin() + (c - 1) * per_case, all.begin() + c * per_case);
}

// Soil reaction over the pile (trapezoids over the nodes): with no tip shear it balances the head
// shear.
double Soil_Resistance(const std::vector<std::vector<double>>& nodes) {
    double sum = 0.0;
    for (size_t i = 1; i < nodes.size(); ++i)
        sum += 0.5 * (nodes[i][4] + nodes[i - 1][4]) * (nodes[i][0] - nodes[i - 1][0]);
    return sum;
}

std::string Options(int increments, int iterations, bool pushover, bool summary_only = true) {
    return "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
           "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
           "ComputePushover " +
           std::string(pushover ? "YES" : "NO") + "\nComputePileBuckling NO\nNumberPileIncrements\n" +
           std::to_string(increments) + "\nIterationsLimit\n" + std::to_string(iterations) +
           "\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\n" +
           (summary_only ? "PrintSummaryOnly YES\n" : "PrintSummaryOnly NO\n100\n") +
           "PrintNarrowReport NO\nComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n";
}

// The 24 in pipe of Mp 4.0e6 in-lb, 60 ft, as one elastic-plastic section.
const char* const kPipeSection =
    "SECTIONS\n1\n1\n12\n60.0\n300000.0\n300000.0\n3\n29000000.0\n4000000.0\n4000000.0\n24.0\n24.0\n"
    "0.25\n0.25\n18.65\n18.65\n1315.0\n1315.0\n";

// The pipe on the elastic subgrade, with the given load case lines; `controls` are the sections
// before END (the stiffness-matrix option goes with them).
std::string Linear_Pile(const std::string& cases, int count, bool summary_only = true,
                        const std::string& controls = "") {
    std::string options = Options(400, 100, false, summary_only);
    if (!controls.empty()) options.replace(options.find("ComputeKmatrix NO"), 17, "ComputeKmatrix YES");
    return "VARNOP8\nTITLE\nElastic-plastic pipe on an elastic subgrade\n\n\n\n\n" + options + kPipeSection +
           "SOIL LAYERS\n1\n13 0.0 70.0\n62.4 100.0\n62.4 100.0\nLOADING\n" + std::to_string(count) + "\n" + cases +
           "\n" + controls + "END\n";
}

// The pipe in stiff clay (c = 500 psf) over sand, with the given load cases and controls.
std::string Clay_Over_Sand(const std::string& cases, int count, const std::string& controls, bool pushover) {
    return "VARNOP8\nTITLE\nElastic-plastic pipe in clay over sand, fixed head\n\n\n\n\n" +
           Options(100, 100, pushover) + kPipeSection +
           "SOIL LAYERS\n2\n3 0.0 15.0\n50.0 500.0 0.01\n50.0 500.0 0.01\n5 15.0 70.0\n57.6 34.0 60.0\n"
           "57.6 34.0 60.0\nLOADING\n" +
           std::to_string(count) + "\n" + cases + "\n" + controls + "END\n";
}

// An HP14x89 (strong axis, Mp 6.8e6 in-lb = 50 ksi x Z 136 in^3), 50 ft, in sand over weak rock,
// pushed at a fixed head (slope 0) from 0.5 to 6.0 in in ten arithmetic steps.
std::string HP_Pushover(int iterations) {
    return "VARNOP8\nTITLE\nHP14x89 push-over, fixed head, sand over weak rock\n\n\n\n\n" +
           Options(100, iterations, true) +
           "SECTIONS\n1\n1\n12\n50.0\n200000.0\n200000.0\n4\n29000000.0\n6800000.0\n14.7\n13.83\n0.615\n"
           "0.615\n26.1\n904.0\n"
           "SOIL LAYERS\n2\n5 0.0 15.0\n60.0 34.0 90.0\n60.0 34.0 90.0\n8 15.0 60.0\n"
           "80.0 1000.0 100000.0 50.0 0.0005\n80.0 1000.0 100000.0 50.0 0.0005\n"
           "LOADING\n1\n1 1 20000.0 0.0 0.0 0\nPILE PUSHOVER ANALYSIS DATA\n1\n1\n10\n6.0\n0.5\n0.0\nEND\n";
}

}  // namespace

// Held at slope 0 beyond the hinge, the pile is the free-head pile loaded by the same shear and the
// head moment -Mp, node by node, and its head deflection is the closed form's. Below the hinge
// (60 kips) the head keeps its slope and carries V / (2 lambda).
TEST(Plastic_Hinge, FixedHeadPastItsHingeIsAFreeHeadUnderThePlasticMoment) {
    struct Case {
        double shear;        // lb
        bool hinged;         // V / (2 lambda) above Mp
        double y_head;       // closed form, in
        double head_moment;  // in-lb
    };
    const double a = 2.0 * kLambda / kK;
    const Case cases[] = {
        {60000.0, false, 60000.0 * kLambda / kK, -60000.0 / (2.0 * kLambda)},
        {120000.0, true, a * (120000.0 - kLambda * kMp), -kMp},
        {140000.0, true, a * (140000.0 - kLambda * kMp), -kMp},
    };
    for (const Case& c : cases) {
        const std::string v = std::to_string(c.shear);
        const Run_Output fixed = Run_Input_Text(Linear_Pile("1 2 " + v + " 0.0 0.0 0", 1));
        const Run_Output free =
            Run_Input_Text(Linear_Pile("1 1 " + v + " " + std::to_string(c.head_moment) + " 0.0 0", 1));
        ASSERT_EQ(fixed.result, 0) << c.shear << "\n" << fixed.report;
        ASSERT_EQ(free.result, 0) << c.shear;
        const auto nodes = Nodes_Of_Case(fixed.plot, 1, 1);
        ASSERT_EQ(nodes.size(), 401u);
        EXPECT_NEAR(nodes[0][1] / c.y_head, 1.0, 1e-3) << c.shear << " head deflection";
        EXPECT_NEAR(nodes[0][2] / c.head_moment, 1.0, 1e-3) << c.shear << " head moment";
        EXPECT_LE(std::fabs(nodes[0][2]), kMp * (1.0 + 1e-7)) << c.shear;
        EXPECT_NEAR(nodes[0][3] / c.shear, 1.0, 1e-7) << c.shear << " head shear";
        EXPECT_NEAR(-Soil_Resistance(nodes) / c.shear, 1.0, 2e-3) << c.shear << " shear balance";
        if (!c.hinged) continue;
        // The same pile and the same equations: the same deflections, moments, shears and
        // reactions at every node, within what the converged passes leave.
        const auto free_nodes = Nodes_Of_Case(free.plot, 1, 1);
        ASSERT_EQ(free_nodes.size(), nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i)
            for (int f = 1; f <= 4; ++f)
                EXPECT_NEAR(nodes[i][f], free_nodes[i][f], 1e-6 * std::fabs(free_nodes[0][f]))
                    << c.shear << " node " << i + 1 << " field " << f;
    }
}

// The pipe in clay over sand held at slope 0: 40 kips stays below Mp at the head, from 45 kips the
// head hinges. Every case converges; the head carries at most Mp, takes the shear given, and the
// soil balances it.
TEST(Plastic_Hinge, FixedHeadLoadCasesConvergePastTheHinge) {
    const Run_Output run = Run_Input_Text(
        Clay_Over_Sand("1 2 40000.0 0.0 0.0 0\n2 2 50000.0 0.0 0.0 0\n3 2 60000.0 0.0 0.0 0", 3, "", false));
    ASSERT_EQ(run.result, 0) << run.report;
    const double shears[] = {40000.0, 50000.0, 60000.0};
    double last_y = 0.0;
    for (int c = 1; c <= 3; ++c) {
        const auto nodes = Nodes_Of_Case(run.plot, c, 3);
        ASSERT_FALSE(nodes.empty());
        const double v = shears[c - 1];
        EXPECT_LE(std::fabs(nodes[0][2]), kMp * (1.0 + 1e-7)) << "case " << c;
        EXPECT_NEAR(nodes[0][3] / v, 1.0, 1e-7) << "case " << c;
        EXPECT_NEAR(-Soil_Resistance(nodes) / v, 1.0, 1e-2) << "case " << c;
        EXPECT_GT(nodes[0][1], last_y) << "case " << c;  // more shear, more deflection
        last_y = nodes[0][1];
        if (c > 1) {
            EXPECT_NEAR(nodes[0][2], -kMp, 1e-6 * kMp) << "case " << c;
        }
    }
}

// One state, two roads: the head deflection of the 60-kips case, imposed by a fixed-head push-over
// step, needs the same 60 kips, and the head carries the pile's largest moment, Mp. Under an axial
// thrust the hinged head's shear takes the thrust times the slope of the pile below the hinge, not
// that of the head held at slope 0 (300 kips x 0.004 rad is 2 % of the shear).
TEST(Plastic_Hinge, PushoverToTheLoadCaseDeflectionNeedsItsShear) {
    for (const char* thrust : {"0.0", "300000.0"}) {
        const std::string load_case_line = std::string("1 2 60000.0 0.0 ") + thrust + " 0";
        const Run_Output load_case = Run_Input_Text(Clay_Over_Sand(load_case_line, 1, "", false));
        ASSERT_EQ(load_case.result, 0) << thrust << "\n" << load_case.report;
        const double y = Nodes_Of_Case(load_case.plot, 1, 1).at(0).at(1);
        std::ostringstream control;
        control.precision(17);
        control << "PILE PUSHOVER ANALYSIS DATA\n1\n2\n1\n" << y << "\n" << thrust << "\n";
        const Run_Output pushover = Run_Input_Text(Clay_Over_Sand(load_case_line, 1, control.str(), true));
        ASSERT_EQ(pushover.result, 0) << thrust << "\n" << pushover.report;
        const auto steps = varno_test::Plot_Records(pushover.plot, "Line 17");
        ASSERT_EQ(steps.size(), 1u) << thrust;
        EXPECT_NEAR(steps[0][3] / 60000.0, 1.0, 2e-3) << thrust << ": push-over shear";
        EXPECT_NEAR(steps[0][4], kMp, 1e-6 * kMp) << thrust << ": largest moment, the head's";
    }
}

// The HP14x89 pushed at a fixed head reaches its last step: the head hinges at about 1.7 in, a
// second hinge forms at depth near 4 in, and the pile still takes more shear from the soil while
// no moment passes Mp.
TEST(Plastic_Hinge, FixedHeadPushoverReachesItsLastStep) {
    constexpr double kMpHP = 6.8e6;
    // With 100 iterations the step past the second hinge is still settling at the limit: the block
    // asks for 1000 iterations, and the run below shows that they are enough.
    const Run_Output short_run = Run_Input_Text(HP_Pushover(100));
    EXPECT_EQ(short_run.result, 248);
    EXPECT_TRUE(Contains(short_run.report, "Please increase the maximum number of iterations to 1000"));
    EXPECT_EQ(varno_test::Plot_Records(short_run.plot, "Line 17").size(), 7u);

    const Run_Output run = Run_Input_Text(HP_Pushover(1000));
    ASSERT_EQ(run.result, 0) << run.report;
    const auto steps = varno_test::Plot_Records(run.plot, "Line 17");
    ASSERT_EQ(steps.size(), 10u);
    for (size_t j = 0; j < steps.size(); ++j) {
        EXPECT_NEAR(steps[j][2], 0.5 + 5.5 * j / 9.0, 1e-6) << "step " << j + 1;
        EXPECT_LE(steps[j][4], kMpHP * (1.0 + 1e-3)) << "step " << j + 1;
        if (j > 0) {
            EXPECT_GT(steps[j][3], steps[j - 1][3]) << "step " << j + 1;
        }
    }
    EXPECT_NEAR(steps[9][4], kMpHP, 1e-3 * kMpHP);
}

// The report of a hinged head says so. Held at slope 0 under 120 kips the head hinges (above
// 89.6 kips); the pile below the hinge is the free-head beam under V and -Mp, whose head turns by
//   theta = (-2 V lambda^2 + 4 Mp lambda^3) / k = -3.18e-3 rad   (Hetenyi, semi-infinite beam),
// while the condition asks 0. Under 60 kips the head holds and nothing of a hinge is written.
TEST(Plastic_Hinge, HingedHeadIsReportedWithTheRotationAskedAndThePiles) {
    const Run_Output run = Run_Input_Text(Linear_Pile("1 2 60000.0 0.0 0.0 0\n2 2 120000.0 0.0 0.0 0", 2, false));
    ASSERT_EQ(run.result, 0) << run.report;
    const std::vector<std::string> lines = Split_Lines(run.report);
    const std::string opening = "The pile head has hinged: holding the pile-head condition would take more than";
    size_t case_2 = 0, hinge = 0, hinges = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("for Lateral Loading for Load Case Number 2") != std::string::npos) case_2 = i;
        if (lines[i] == opening) {
            hinge = i;
            ++hinges;
        }
    }
    ASSERT_EQ(hinges, 1u) << run.report;  // case 2 only
    ASSERT_GT(hinge, case_2);
    EXPECT_EQ(lines[hinge + 1], "the plastic moment of the pile head. The head carries its plastic moment, and the");
    EXPECT_EQ(lines[hinge + 4], "Moment held by the hinge at pile head                  =   -4000000.0 in-lbs");
    EXPECT_EQ(lines[hinge + 5], "Rotation of pile head asked                            =    0.000E+00 radians");
    const std::string below = "Rotation of pile below the hinge                       = ";
    ASSERT_EQ(lines[hinge + 6].substr(0, below.size()), below);
    const double theta = std::stod(lines[hinge + 6].substr(below.size()));
    const double expected = (-2.0 * 120000.0 * kLambda * kLambda + 4.0 * kMp * std::pow(kLambda, 3)) / kK;
    EXPECT_NEAR(theta / expected, 1.0, 2e-3) << theta << " against " << expected;
}

// Under loading type 5 the head hinges too, and its report gives the rotation asked beside the
// pile's. Held at deflection 0 and turned by 0.01 rad, the head reaches Mp at Mp / (2 EI lambda) =
// 4.68e-3 rad; past it the pile below the hinge is pinned at the head under Mp, and turns by
//   theta = 2 Mp lambda^3 / k = Mp / (2 EI lambda)   (Hetenyi: y0 = 0 gives V = Mp lambda),
// less than the 0.01 rad the hinge takes up.
TEST(Plastic_Hinge, HingedDeflectionAndSlopeHeadReportsTheRotationAsked) {
    const Run_Output run = Run_Input_Text(Linear_Pile("1 5 0.0 0.01 0.0 1", 1, false));
    ASSERT_EQ(run.result, 0) << run.report;
    const std::vector<std::string> lines = Split_Lines(run.report);
    const std::string opening = "The pile head has hinged: holding the pile-head condition would take more than";
    size_t hinge = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == opening) hinge = i;
    ASSERT_GT(hinge, 0u) << run.report;
    EXPECT_EQ(lines[hinge + 5], "Rotation of pile head asked                            =    1.000E-02 radians");
    const std::string below = "Rotation of pile below the hinge                       = ";
    ASSERT_EQ(lines[hinge + 6].substr(0, below.size()), below);
    const double theta = std::stod(lines[hinge + 6].substr(below.size()));
    const double expected = kMp / (2.0 * kEI * kLambda);
    EXPECT_NEAR(std::fabs(theta) / expected, 1.0, 2e-3) << theta << " against " << expected;
}

// The stiffness matrix of the hinged head takes the rotation each step imposes. Method 2, 5 points,
// logarithmic, largest rotation 0.01 rad: theta_k = 0.002 + 0.008 ln k / ln 5. Held at zero
// deflection the head carries K33 theta = 2 EI lambda theta, up to Mp at theta = Mp / (2 EI lambda)
// = 4.68e-3 rad; past it the hinge holds Mp, and the pinned pile below it takes the shear Mp lambda.
// So K33 = 2 EI lambda and K23 = 2 EI lambda^2 at the first step, and K33 = Mp / theta_k and
// K23 = Mp lambda / theta_k at the four others (the sideways steps, 0.1 in at most, stay elastic).
TEST(Plastic_Hinge, StiffnessTermsOfAHingedHeadTakeTheRotationImposed) {
    const Run_Output run =
        Run_Input_Text(Linear_Pile("1 1 20000.0 0.0 0.0 0", 1, true, "FOUNDATION STIFFNESS\n2\n5\n0\n0.1\n0.01\n"));
    ASSERT_EQ(run.result, 0) << run.report;
    const auto rows = varno_test::Plot_Records(run.plot, "Line 15");
    ASSERT_EQ(rows.size(), 5u);
    const double hinge_rotation = kMp / (2.0 * kEI * kLambda);
    for (int k = 1; k <= 5; ++k) {
        const auto& row = rows[k - 1];
        const double theta = 0.002 + 0.008 * std::log(static_cast<double>(k)) / std::log(5.0);
        const bool hinged = theta > hinge_rotation;
        EXPECT_NEAR(row[7], theta, 1e-9) << "point " << k << ": rotation";
        const double k33 = hinged ? kMp / theta : 2.0 * kEI * kLambda;
        const double k23 = hinged ? kMp * kLambda / theta : 2.0 * kEI * kLambda * kLambda;
        EXPECT_NEAR(row[5] / k33, 1.0, 2e-3) << "point " << k << ": K33 " << row[5] << " against " << k33;
        EXPECT_NEAR(row[3] / k23, 1.0, 1e-2) << "point " << k << ": K23 " << row[3] << " against " << k23;
    }
}
