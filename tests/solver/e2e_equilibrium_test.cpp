// Statics of the converged pile through the whole engine: the head loads and the distributed load
// are carried by the soil reaction, for soft clay and sand piles.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "testkit/e2e_piles.h"

namespace {

using namespace e2e;

struct Soil_Case {
    const char* name;
    Layer layer;
};

const Soil_Case kSoils[] = {
    {"SoftClay", {kSoftClay, 0.0, 70.0, {50.0, 400.0, 0.02}, {50.0, 800.0, 0.02}}},
    {"ReeseSand", {kSand, 0.0, 70.0, {57.6, 35.0, 60.0}, {57.6, 35.0, 60.0}}},
    {"APISand", {kAPISand, 0.0, 70.0, {57.6, 35.0, 60.0}, {57.6, 35.0, 60.0}}},
};

// 60 ft pipe pile, free head: 20 kips of shear, 1,000,000 in-lb of moment, and 100 lb/in of lateral
// load over the top 10 ft (12,000 lb whose resultant acts 60 in below the head).
constexpr double kShear = 20000.0;
constexpr double kMoment = 1.0e6;
constexpr double kLoad = 100.0;
constexpr double kLoadedLength = 120.0;                     // in
constexpr double kLoadResultant = kLoad * kLoadedLength;    // lb
constexpr double kLoadFirstMoment = kLoadResultant * 60.0;  // in-lb about the head

// Test names and failure messages show the case by its name.
void PrintTo(const Soil_Case& c, std::ostream* os) { *os << c.name; }

Pile_Problem Problem_Of(const Soil_Case& s, int increments) {
    Pile_Problem p;
    p.layers = {s.layer};
    p.shear_lb = kShear;
    p.moment_inlb = kMoment;
    p.distributed = {{0.0, kLoad}, {kLoadedLength / 12.0, kLoad}};
    p.increments = increments;
    // The secant iteration of the cube-root clay curve settles into a cycle of a few 1e-6 in where the
    // deflection changes sign; the tolerance sits above it.
    p.tolerance_in = 1.0e-5;
    return p;
}

// Soil reaction p = -Es y integrated along the pile by the nodes' tributary lengths (h/2 at the head
// and the tip), and its first moment about the head.
struct Reaction_Integrals {
    double force, moment;
};

Reaction_Integrals Integrate_Soil_Reaction() {
    const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    const int n = Pile_Solution_State.Node_Count;
    const double h = Pile_Solution_State.Node_Spacing;
    Reaction_Integrals r{0.0, 0.0};
    for (int i = 1; i <= n; ++i) {
        const double length = i == 1 || i == n ? h / 2.0 : h;
        r.force += nd.Node_P[i] * length;
        r.moment += nd.Node_P[i] * length * nd.Node_X[i];
    }
    return r;
}

class E2E_Equilibrium : public ::testing::TestWithParam<Soil_Case> {};

TEST_P(E2E_Equilibrium, SoilReactionCarriesTheHeadShearAndTheDistributedLoad) {
    ASSERT_EQ(Run_Problem(Problem_Of(GetParam(), 100), false), 0) << "Error_Word " << Error_Word;
    const Reaction_Integrals r = Integrate_Soil_Reaction();
    // Sum of horizontal forces, tip shear 0: H + integral of q + integral of p = 0. The difference
    // equations summed over the nodes telescope to exactly this balance, so only rounding is left.
    EXPECT_NEAR(kShear + kLoadResultant + r.force, 0.0, 1e-6 * kShear);
    // The reaction is not trivially small: it opposes the loads over a real part of the pile.
    EXPECT_LT(r.force, -kShear);
}

TEST_P(E2E_Equilibrium, HeadMomentBalancesTheFirstMomentOfTheLoadsToSecondOrderInTheSpacing) {
    // With M = EI y'' and V = dM/dx, a free tip gives M(head) = integral of (p + q) x dx.
    double imbalance[2];
    const int increments[2] = {100, 200};
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(Run_Problem(Problem_Of(GetParam(), increments[k]), false), 0) << "Error_Word " << Error_Word;
        EXPECT_NEAR(Load_Case_Results.LC_Head_Moment[1], kMoment, 1e-6 * kMoment);
        imbalance[k] = kMoment - (Integrate_Soil_Reaction().moment + kLoadFirstMoment);
        // h = 7.2 in: the difference form of the loaded top 10 ft is within a few parts in 10^4.
        EXPECT_NEAR(imbalance[k], 0.0, 1e-3 * kMoment) << increments[k] << " increments";
    }
    // Halving the spacing divides the error by about four.
    EXPECT_LT(std::fabs(imbalance[1]), 0.3 * std::fabs(imbalance[0]));
}

INSTANTIATE_TEST_SUITE_P(Piles, E2E_Equilibrium, ::testing::ValuesIn(kSoils),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
