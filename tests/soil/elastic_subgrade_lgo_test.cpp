// A long free-head pile in an elastic subgrade, solved through the whole engine, against the closed
// form of a beam on an elastic foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/errors.h"
#include "model/blocks.h"
#include "testkit/run_support.h"

namespace {

using namespace varno_test;

// 100 ft elastic pipe pile (E = 29e6 psi, I = 16286 in^4, 24 in wide) in an elastic subgrade of
// 100 pci from the pile head down, 10 kips of head shear, no moment.
const char* kInput =
    "VARNOP8\n"
    "TITLE\n  Elastic subgrade\n\n\n\n\n"
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\nUseTipShear NO\n"
    "UseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\nComputePushover NO\n"
    "ComputePileBuckling NO\nNumberPileIncrements\n200\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\n"
    "ConvergenceTolerance\n1.0E-7\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nPrintNarrowReport NO\n"
    "ComputeShearCapacity NO\nComputeInteraction NO\nEND OPTIONS\n"
    "SECTIONS\n1\n1\n11\n100.0\n2\n29000000.0\n24.0\n24.0\n452.39\n452.39\n16286.0\n16286.0\n"
    "SOIL LAYERS\n1\n13 0.0 120.0\n  60.0 100.0\n  60.0 100.0\n"
    "LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"
    "END\n";

TEST(Elastic_Subgrade_Pile, MatchesTheBeamOnElasticFoundation) {
    const int result = Run_Input_Text(kInput, 1, "", kOneMcName).result;
    ASSERT_EQ(result, 0) << "Error_Word " << Error_Word;
    // k = ks b = 2400 psi, beta = (k / 4 EI)^(1/4); a long pile (beta L > 7): y0 = 2 H beta / k.
    const double k = 100.0 * 24.0, ei = 29.0e6 * 16286.0, h = 10000.0;
    const double beta = std::pow(k / (4.0 * ei), 0.25);
    ASSERT_GT(beta * 1200.0, 7.0);
    const double y0 = 2.0 * h * beta / k;
    // Finite-difference error of order (beta h)^2 with h = 6 in: about 0.1 %.
    EXPECT_NEAR(Pile_Node_Arrays.Node_Y[1], y0, 0.01 * y0);
    // The secant modulus of every node below the head is the spring constant k.
    EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_Es[100], k);
}

}  // namespace
