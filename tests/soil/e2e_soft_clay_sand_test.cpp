// Soft clay and sand piles through the whole engine: the same pile in US customary and SI units,
// and the converged soil moduli against the published curves evaluated by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "tests/soil/e2e_hand_curves.h"
#include "testkit/e2e_piles.h"

namespace {

using namespace e2e;

// A 60 ft steel pipe pile, 24 in wide, EI = 29e6 psi x 2843.2 in4, a shear at the free head, in one
// soil layer from the pile head to 70 ft. The shears take the head past the curves' bends (8 y50 of
// the clay is not reached; the sand head passes yu = 3b/80).
struct Criterion_Case {
    const char* name;
    Layer layer;
    double shear_lb;
};

const Criterion_Case kCases[] = {
    // g' 50 pcf, c 400 psf at the head rising to 800 psf at 70 ft, e50 0.02.
    {"SoftClay", {kSoftClay, 0.0, 70.0, {50.0, 400.0, 0.02}, {50.0, 800.0, 0.02}}, 20000.0},
    // g' 57.6 pcf, phi 35 degrees, k 60 pci.
    {"ReeseSand", {kSand, 0.0, 70.0, {57.6, 35.0, 60.0}, {57.6, 35.0, 60.0}}, 80000.0},
    {"APISand", {kAPISand, 0.0, 70.0, {57.6, 35.0, 60.0}, {57.6, 35.0, 60.0}}, 80000.0},
};

// Test names and failure messages show the case by its name.
void PrintTo(const Criterion_Case& c, std::ostream* os) { *os << c.name; }

Pile_Problem Problem_Of(const Criterion_Case& c) {
    Pile_Problem p;
    p.layers = {c.layer};
    p.shear_lb = c.shear_lb;
    return p;
}

class E2E_Criterion : public ::testing::TestWithParam<Criterion_Case> {};

TEST_P(E2E_Criterion, UsAndSiRunsGiveTheSameHeadDeflectionAndMaximumMoment) {
    const Pile_Problem p = Problem_Of(GetParam());
    ASSERT_EQ(Run_Problem(p, false), 0) << "Error_Word " << Error_Word;
    const double y_us = Load_Case_Results.LC_Head_Deflection[1];
    const double m_us = Load_Case_Results.LC_Max_Moment[1];
    const double depth_us = Load_Case_Results.LC_Max_Moment_Depth[1];
    ASSERT_EQ(Run_Problem(p, true), 0) << "Error_Word " << Error_Word;
    const double y_si = Load_Case_Results.LC_Head_Deflection[1];
    const double m_si = Load_Case_Results.LC_Max_Moment[1];
    const double depth_si = Load_Case_Results.LC_Max_Moment_Depth[1];

    ASSERT_GT(y_us, 0.0);
    EXPECT_NEAR(y_si, y_us * kInch, 1e-6 * std::fabs(y_us * kInch));
    EXPECT_NEAR(m_si, m_us * kInLb, 1e-6 * std::fabs(m_us * kInLb));
    // The maximum sits on the same node.
    EXPECT_NEAR(depth_si, depth_us * kInch, 1e-9);
}

// Soil property k of the single layer at vertical depth z in the run's units.
double Property(const Layer& L, int k, double z, bool si) {
    const Quantity q = Quantities_Of(L.type)[k];
    double top = L.top[k], bottom = L.bottom[k];
    if (si) {
        top = To_SI(q, top);
        bottom = To_SI(q, bottom);
    } else if (q == Quantity::Unit_Weight) {
        top /= 1728.0;  // pcf to pci
        bottom /= 1728.0;
    } else if (q == Quantity::Cohesion) {
        top /= 144.0;  // psf to psi
        bottom /= 144.0;
    }
    const double unit = si ? kFoot : 12.0;
    const double z_top = L.top_ft * unit, z_bottom = L.bottom_ft * unit;
    return top + (z - z_top) * (bottom - top) / (z_bottom - z_top);
}

// p of the layer's published curve at depth z (ground surface at the pile head) and deflection y.
double Hand_P(const Layer& L, double b, double z, double y, bool si) {
    // Unit weight constant over the layer: the average from the ground surface is the value itself.
    const double g = Property(L, 0, z, si);
    switch (L.type) {
        case kSoftClay:
            return Matlock_Static_P(Property(L, 1, z, si), g, Property(L, 2, z, si), b, z, z, y);
        case kSand:
            return Reese_Sand_Static_P(Property(L, 1, z, si), g, Property(L, 2, z, si), b, z, z, y);
        case kAPISand:
            return API_Sand_Static_P(Property(L, 1, z, si), g, Property(L, 2, z, si), b, z, z, y);
        default:
            return 0.0;
    }
}

TEST_P(E2E_Criterion, ConvergedSoilModulusIsTheSecantOfThePublishedCurve) {
    const Layer& L = GetParam().layer;
    const Pile_Problem p = Problem_Of(GetParam());
    for (const bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI" : "US");
        ASSERT_EQ(Run_Problem(p, si), 0) << "Error_Word " << Error_Word;
        const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
        const int n = Pile_Solution_State.Node_Count;
        const double b = si ? p.diameter_in * kInch : p.diameter_in;
        const double y_head = std::fabs(nd.Node_Y[1]);
        int checked = 0;
        // Every node below the head that moves enough for the curve to matter: the modulus of the
        // last pass came from the deflections of the pass before, which differ by less than the
        // convergence tolerance (1e-10 in).
        for (int i = 2; i <= n; ++i) {
            const double y = std::fabs(nd.Node_Y[i]);
            if (y < 1e-3 * y_head) continue;
            const double expected = Hand_P(L, b, nd.Node_Z[i], y, si) / y;
            EXPECT_NEAR(nd.Node_Es[i], expected, 1e-6 * expected) << "node " << i;
            ++checked;
        }
        EXPECT_GE(checked, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Piles, E2E_Criterion, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
