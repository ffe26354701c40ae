// Whole runs of a pile under thrusts around its critical (buckling) thrust, checked against the
// closed form of a uniform beam-column standing free above an elastic subgrade: a load case, the
// length study, the pile-head stiffness steps and the push-over steps beyond it end the run with
// runtime error 19 instead of reporting an unstable equilibrium; a buckling series ends at its
// first trial beyond it and estimates the critical thrust from the trials below.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
// falls: at 5,000 kN the full pile stands (above), but 19.5 m (4.5 m embedded) cannot, by the closed
// form. The study used to record 19.5, 18 and 16.5 m as points of the curve, their head
// deflections against the shear.
TEST(CriticalThrustRuns, LengthStudyEndsAtTheFirstLengthBeyondTheCriticalThrust) {
    const double short_pcr = Partly_Embedded::First_Critical_Thrust(kEI, kEs, kFree, 4.5, 1, 0.0, 100.0);
    ASSERT_LT(short_pcr, 5000.0);
    const Run_Output run = Run_Input_Text(Input_Of("", "1\n1 1 10.0 0.0 5000.0 0", ""));
    EXPECT_EQ(run.result, 219);
    EXPECT_TRUE(Contains(run.report, "Problem:  The axial thrust of load case 1 on the pile shortened to 19.500 m "
                                     "(trial length 8), 5000 kN,\n"))
        << run.report;
    // No length beyond the critical thrust is a point of the study's curve.
    for (const auto& point : Plot_Records(run.plot, "Line 12")) {
        const double length = point[0];
        EXPECT_GT(Partly_Embedded::First_Critical_Thrust(kEI, kEs, kFree, length - kFree, 1, 0.0, 100.0), 5000.0)
            << length;
    }
}

// Buckling trials of 0 to 10,000 kN in steps of 1,000 kN under a free head and a shear of 10 kN:
// trial 7 (6,000 kN) lies beyond the closed form's 5,693.7 kN and ends the series; the hyperbola
// through trials 1 to 6 puts its asymptote near the critical thrust, and the capacity reported is
// the largest thrust reached, 5,000 kN. (Trials 7 to 11 used to succeed on the unstable branch.)
TEST(CriticalThrustRuns, BucklingSeriesEndsAtTheCriticalThrust) {
    const double p_cr = Critical_Thrust(1);
    const Run_Output run = Run_Input_Text(Input_Of("ComputePileBuckling YES\n", "1\n1 1 10.0 0.0 0.0 1",
                                                   "PILE BUCKLING ANALYSIS DATA\n0\n11\n10.0\n0.0\n0.0\n0.0\n10000.0\n"));
    EXPECT_EQ(run.result, 0) << run.report;
    EXPECT_TRUE(Contains(run.report, "beyond the critical thrust of the pile: no equilibrium")) << run.report;
    const auto fit = Plot_Records(run.plot, "Line 17a");
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0][0], 6);
    EXPECT_EQ(fit[0][1], 5000.0);
    EXPECT_NEAR(1.0 / fit[0][2], p_cr, 0.02 * p_cr);
}

}  // namespace
