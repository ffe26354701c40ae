// A long free-head pile in an elastic subgrade, solved through the whole engine, against the closed
// form of a beam on an elastic foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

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

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The head deflection and the node deflections of a run of `input`.
std::vector<double> Deflections(const std::string& input) {
    const int result = Run_Input_Text(input, 1, "", kOneMcName).result;
    EXPECT_EQ(result, 0) << "Error_Word " << Error_Word;
    const int n = Pile_Solution_State.Node_Count;
    return std::vector<double>(Pile_Node_Arrays.Node_Y + 1, Pile_Node_Arrays.Node_Y + n + 1);
}

}  // namespace

// A table of p-y modifiers of one point gives its factors to every depth from its point down. On an
// elastic subgrade the spring is pm k_s b / ym, so the run equals one without modifiers whose
// subgrade modulus is scaled the same way there: the problem posed another way.
TEST(Elastic_Subgrade_Pile, OnePointModifierTableHoldsBelowItsPoint) {
    const std::string with_modifiers = Replaced(kInput, "UsePYModifiers NO", "UsePYModifiers YES");
    struct Row {
        const char* what;
        const char* point;   // the table's one point: number, depth (ft), p-multiplier, y-multiplier
        const char* layers;  // the same soil without modifiers
    } rows[] = {
        {"p-multiplier 0.5 from the head", "1 0.0 0.5 1.0", "1\n13 0.0 120.0\n  60.0 50.0\n  60.0 50.0\n"},
        {"y-multiplier 2 from the head", "1 0.0 1.0 2.0", "1\n13 0.0 120.0\n  60.0 50.0\n  60.0 50.0\n"},
        // From 50 ft down only: the node at 50 ft takes the factor, as it takes the lower layer.
        {"p-multiplier 0.5 from 50 ft", "1 50.0 0.5 1.0",
         "2\n13 0.0 50.0\n  60.0 100.0\n  60.0 100.0\n13 50.0 120.0\n  60.0 50.0\n  60.0 50.0\n"},
    };
    const std::vector<double> plain = Deflections(kInput);
    for (const Row& r : rows) {
        const std::vector<double> table = Deflections(
            Replaced(with_modifiers, "END\n", std::string("GROUP EFFECT FACTORS\n1\n") + r.point + "\nEND\n"));
        const std::vector<double> scaled =
            Deflections(Replaced(kInput, "1\n13 0.0 120.0\n  60.0 100.0\n  60.0 100.0\n", r.layers));
        ASSERT_EQ(table.size(), scaled.size()) << r.what;
        ASSERT_EQ(table.size(), plain.size()) << r.what;
        double change = 0.0;  // the factors act: the pile deflects otherwise than without them
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_NEAR(table[i], scaled[i], 1e-12 * std::fabs(scaled[0])) << r.what << ", node " << i + 1;
            change = std::fmax(change, std::fabs(table[i] - plain[i]));
        }
        EXPECT_GT(change, 1e-4 * std::fabs(plain[0])) << r.what;
    }
}
