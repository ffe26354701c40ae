// Whole runs of a pile under thrusts around its critical (buckling) thrust, checked against the
// closed form of a uniform beam-column standing free above an elastic subgrade: a load case, the
// length study, the pile-head stiffness steps and the push-over steps beyond it end the run with
// runtime error 19 instead of reporting an unstable equilibrium; a buckling series ends at its
// first trial beyond it and estimates the critical thrust from the trials below.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/engine/embedded_pile_input.h"
#include "tests/solver/beam_column_reference.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

using beam_column::Deflection;
using beam_column::Partly_Embedded;

// D = 0.9 m, EI = 25e6 kPa x 3.22062e10 mm4 = 805,155 kN-m2, 30 m long; an elastic subgrade of
// 20,000 kN/m3 from 15 m down, Es = 0.9 m x 20,000 = 18,000 kN/m2; 300 increments.
constexpr double kEI = 25.0e6 * 32206200000.0e-12;
constexpr double kEs = 18000.0;
constexpr double kFree = 15.0;
constexpr double kEmbedded = 15.0;

std::string Input_Of(const std::string& options, const std::string& loading, const std::string& controls) {
    return "VARNOP8\nTITLE\nElastic pile standing 15 m free above an elastic subgrade\n\n\n\n\n"
           "OPTIONS\nUnits SI\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
           "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nNumberPileIncrements\n300\n"
           "IterationsLimit\n100\nMaxDeflectionLimit\n10.0\nConvergenceTolerance\n2.54E-9\n"
           "PrintPYCurves NO\nPrintSummaryOnly NO\n300\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
           "ComputeInteraction NO\n" +
           options +
           "END OPTIONS\n"
           "SECTIONS\n1\n1\n11\n30.0\n2\n25000000.0\n900.0\n900.0\n636173.0\n636173.0\n32206200000.0\n32206200000.0\n"
           "SOIL LAYERS\n1\n13 15.0 30.0\n10.0 20000.0\n10.0 20000.0\nLOADING\n" +
           loading + "\n" + controls + "END\n";
}

// The closed form's lowest critical thrust under loading type `type`: 5,693.7 kN with a free head,
// 22,655 kN with a fixed head, 45,862 kN with the head held but free to rotate.
double Critical_Thrust(int type) {
    return Partly_Embedded::First_Critical_Thrust(kEI, kEs, kFree, kEmbedded, type, 0.0, 100.0);
}

const std::string kBlockTitle = "**** Runtime Error No. 19 ****";

// Two free-head cases under a head shear of 10 kN: 5,000 kN lies below the critical thrust, and
// the head deflection is the closed form's, some 8 times that of no thrust; 6,000 kN lies beyond it
// and ends the run (the pass used to settle on a head deflection of -0.545 m against the shear
// and end normally).
TEST(CriticalThrustRuns, LoadCaseBeyondTheCriticalThrustEndsTheRun) {
    ASSERT_GT(Critical_Thrust(1), 5000.0);
    ASSERT_LT(Critical_Thrust(1), 6000.0);
    const Run_Output run = Run_Input_Text(Input_Of("", "2\n1 1 10.0 0.0 5000.0 1\n2 1 10.0 0.0 6000.0 1", ""));
    EXPECT_EQ(run.result, 219);
    EXPECT_TRUE(Contains(run.report, kBlockTitle + "\n\nProblem:  The axial thrust of load case 2, 6000 kN,\n"
                                                   "          exceeds what the pile can carry in its soil"))
        << run.report;
    EXPECT_TRUE(Contains(run.report, "analysis (option ComputePileBuckling) estimates the thrust it can carry."));
    EXPECT_TRUE(Contains(run.message, kBlockTitle));
    EXPECT_FALSE(Contains(run.report, "ended normally"));
    // Case 1 is reported, case 2 is not.
    const std::string lead = "Pile-head deflection             = ";
    const size_t at = run.report.find(lead);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(run.report.find(lead, at + 1), std::string::npos);
    const double want = Partly_Embedded(kEI, 5000.0, kEs, kFree, kEmbedded, 1, 10.0, 0.0).At_Head(Deflection);
    // The node at the ground surface holds the springs of a whole spacing, half of them above the
    // ground: the engine's pile is a little stiffer, 4 % at this amplification (0.2087 m).
    EXPECT_NEAR(std::stod(run.report.substr(at + lead.size(), 20)), want, 0.05 * want);
}

// The stiffness and push-over steps carry their own thrust. Case 1 holds the head (deflection
// 0.01 m, moment 0) under 30,000 kN, below the 45,862 kN of that condition; the sideways stiffness
// steps hold the head against rotation only, whose critical thrust is 22,655 kN. The push-over
// pushes a free-rotating head under 50,000 kN.
TEST(CriticalThrustRuns, DriverStepsBeyondTheCriticalThrustEndTheRun) {
    ASSERT_LT(Critical_Thrust(2), 30000.0);
    ASSERT_GT(Critical_Thrust(4), 30000.0);
    ASSERT_LT(Critical_Thrust(4), 50000.0);
    struct Driver_Case {
        const char* name;
        std::string options, controls, step;
    };
    const Driver_Case cases[] = {
        {"stiffness matrix", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n2\n1\n",
         "pile-head stiffness step 1, 30000 kN,"},
        {"push-over", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n3\n0.03\n0.01\n50000.0\n",
         "pushover step 1, 50000 kN,"},
    };
    for (const Driver_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Run_Output run = Run_Input_Text(Input_Of(c.options, "1\n1 4 0.01 0.0 30000.0 1", c.controls));
        EXPECT_EQ(run.result, 219);
        EXPECT_TRUE(Contains(run.report, "Problem:  The axial thrust of " + c.step)) << run.report;
    }
}

// The length study shortens the pile from its tip, and with its embedment its critical thrust
// falls. The first length beyond it is the study's answer, not a failure of the run: the series
// ends there with a row that says so, and the run goes on as without the study (the case's
// results, the summary). This used to end the run with runtime error 219 (whose expectation this
// test held), the load case's summary lost.
// - The pile standing 15 m free (above) at 5,000 kN: 19.5 m (4.5 m embedded) cannot stand, by the
//   closed form.
// - The pile wholly in the ground, free head, 50 kN at 4,705 kN: 0.3 of the full pile's
//   critical thrust, but 6 m cannot stand.
TEST(CriticalThrustRuns, LengthStudyEndsAtTheFirstLengthBeyondTheCriticalThrust) {
    struct Study_Case {
        const char* name;
        std::string input;
        double ei, es, free, thrust;
        std::string ending_row;
        double ending_length;
    };
    const Study_Case cases[] = {
        {"standing free", Input_Of("", "1\n1 1 10.0 0.0 5000.0 0", ""), kEI, kEs, kFree, 5000.0,
         "   19.50000   beyond the critical thrust of the pile: no equilibrium\n", 19.5},
        {"wholly embedded", embedded_pile::Input("1\n1 1 50.0 0.0 4705.0 0"), embedded_pile::kEI, embedded_pile::kEs,
         0.0, 4705.0, "    6.00000   beyond the critical thrust of the pile: no equilibrium\n", 6.0},
    };
    for (const Study_Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto critical = [&](double length) {
            return Partly_Embedded::First_Critical_Thrust(c.ei, c.es, c.free, length - c.free, 1, 0.0, 100.0);
        };
        // The closed form puts the end exactly there: the length before it stands, it does not.
        ASSERT_LT(critical(c.ending_length), c.thrust);
        ASSERT_GT(critical(c.ending_length + 1.5), c.thrust);
        const Run_Output run = Run_Input_Text(c.input);
        EXPECT_EQ(run.result, 0) << run.report;
        EXPECT_FALSE(Contains(run.report, kBlockTitle));
        EXPECT_TRUE(Contains(run.report, c.ending_row)) << run.report;
        EXPECT_TRUE(Contains(run.report, "Summary of Pile-head Responses for Conventional Analyses"));
        EXPECT_TRUE(Contains(run.message, "Completed Analysis for Load Case 1"));
        // Every point of the curve stands; the last is the length just before the end.
        const auto points = Plot_Records(run.plot, "Line 12");
        ASSERT_FALSE(points.empty());
        for (const auto& point : points) EXPECT_GT(critical(point[0]), c.thrust) << point[0];
        EXPECT_NEAR(points.back()[0], c.ending_length + 1.5, 1e-6);
        EXPECT_FALSE(Contains(run.message, "trial length " + std::to_string(points.size() + 2) + "\n"));
        // The full length is the load case's pile: its head deflection is the closed form's (the
        // ground node of the standing pile carries a full spacing of springs: 5 %).
        const double want =
            Partly_Embedded(c.ei, c.thrust, c.es, c.free, 30.0 - c.free, 1, c.free > 0.0 ? 10.0 : 50.0, 0.0)
                .At_Head(Deflection);
        EXPECT_NEAR(points.front()[1], want, 0.05 * want);
    }
    // The full pile of the second case: the closed form's critical thrust (about 15,700 kN, the
    // thrust is 0.3 of it) and head deflection.
    const double full_pcr = Partly_Embedded::First_Critical_Thrust(embedded_pile::kEI, embedded_pile::kEs, 0.0,
                                                                   embedded_pile::kLength, 1, 0.0, 100.0);
    EXPECT_NEAR(4705.0 / full_pcr, 0.3, 0.01);
}

// Buckling trials of 0 to 10,000 kN in steps of 1,000 kN under a free head and a shear of 10 kN:
// trial 7 (6,000 kN) lies beyond the closed form's 5,693.7 kN and ends the series; the hyperbola
// through trials 1 to 6 puts its asymptote near the critical thrust, and the capacity reported is
// the largest thrust reached, 5,000 kN. (Trials 7 to 11 used to succeed on the unstable branch.)
TEST(CriticalThrustRuns, BucklingSeriesEndsAtTheCriticalThrust) {
    const double p_cr = Critical_Thrust(1);
    const Run_Output run =
        Run_Input_Text(Input_Of("ComputePileBuckling YES\n", "1\n1 1 10.0 0.0 0.0 1",
                                "PILE BUCKLING ANALYSIS DATA\n0\n11\n10.0\n0.0\n0.0\n0.0\n10000.0\n"));
    EXPECT_EQ(run.result, 0) << run.report;
    EXPECT_TRUE(
        Contains(run.report, "       7              6000.   beyond the critical thrust of the pile: no equilibrium\n"))
        << run.report;
    // The first trial beyond it ends the series: the thrusts above are not tried.
    EXPECT_TRUE(Contains(run.message, "Computing lateral response of pile buckling trial 7\n"));
    EXPECT_FALSE(Contains(run.message, "Computing lateral response of pile buckling trial 8\n"));
    for (const char* row : {"       8              7000.", "      11             10000."})
        EXPECT_TRUE(Contains(run.report, std::string(row) + "   not computed: the series ended at an earlier trial\n"))
            << row;
    const auto fit = Plot_Records(run.plot, "Line 17a");
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0][0], 6);
    EXPECT_EQ(fit[0][1], 5000.0);
    EXPECT_NEAR(1.0 / fit[0][2], p_cr, 0.02 * p_cr);
}

}  // namespace
