// A layered profile (soft clay over sand over stiff clay) and a stiff clay with free water, static
// and cyclic, through the whole engine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/soil/e2e_hand_curves.h"
#include "testkit/e2e_piles.h"

namespace {

using namespace e2e;

// Soft clay: g' 50 pcf, c 500 psf, e50 0.02. Sand (Reese): g' 57.6 pcf, phi 35 degrees, k 60 pci.
// Stiff clay with free water: g' 60 pcf, c 2500 psf, e50 0.005, k 1000 pci.
Layer Soft_Clay(double top, double bottom) {
    return {kSoftClay, top, bottom, {50.0, 500.0, 0.02}, {50.0, 500.0, 0.02}};
}
Layer Sand(double top, double bottom) { return {kSand, top, bottom, {57.6, 35.0, 60.0}, {57.6, 35.0, 60.0}}; }
Layer Stiff_Clay(double top, double bottom) {
    return {kStiffClayWater, top, bottom, {60.0, 2500.0, 0.005, 1000.0}, {60.0, 2500.0, 0.005, 1000.0}};
}

// The 60 ft, 24 in pipe pile with 20 kips at the free head.
Pile_Problem Pile_In(std::vector<Layer> layers) {
    Pile_Problem p;
    p.layers = std::move(layers);
    p.tolerance_in = 1.0e-8;
    return p;
}

// Average effective unit weight (pci) from the ground surface at the head to depth z (in) of the
// layered profile: 50 pcf to 120 in, 57.6 pcf to 300 in, 60 pcf below.
double Layered_Average_Unit_Weight(double z) {
    const double g1 = 50.0 / 1728.0, g2 = 57.6 / 1728.0, g3 = 60.0 / 1728.0;
    if (z <= 120.0) return g1;
    if (z <= 300.0) return (g1 * 120.0 + g2 * (z - 120.0)) / z;
    return (g1 * 120.0 + g2 * 180.0 + g3 * (z - 300.0)) / z;
}

TEST(E2E_Layered_Profile, DeeperLayersUseTheirEquivalentDepths) {
    ASSERT_EQ(Run_Problem(Pile_In({Soft_Clay(0, 10), Sand(10, 25), Stiff_Clay(25, 70)}), false), 0)
        << "Error_Word " << Error_Word;
    const double* E = Layering_Correction_Depths.Equivalent_Top_Depth;
    const double* top = Soil_Layer_Table.XLayerTop;
    ASSERT_DOUBLE_EQ(top[2], 120.0);
    ASSERT_DOUBLE_EQ(top[3], 300.0);
    // The search steps 1 cm from the ground surface: the sand's corrected top lies more than a step
    // away from its true one, and below the ground surface.
    const double step = 0.39370078740157477;
    EXPECT_GT(std::fabs(E[2] - top[2]), step);
    EXPECT_GT(E[2], 0.0);
    // The stiff clay's own soil (c 2500 psf, 60 pcf) already flows around the pile at its top:
    // (g' T + 2 c) b + 2.83 c T = 15823 lb/in > 11 c b = 4583 lb/in, so it keeps its true top.
    EXPECT_EQ(E[3], top[3]);

    // The converged moduli of the sand and the stiff clay are the secants of their published curves
    // at x = E(L) - top(L) + z (the overburden at the true depth z).
    const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
    const int n = Pile_Solution_State.Node_Count;
    const double b = 24.0, y_head = std::fabs(nd.Node_Y[1]);
    int sand_nodes = 0, clay_nodes = 0;
    for (int i = 2; i <= n; ++i) {
        const double z = nd.Node_Z[i], y = std::fabs(nd.Node_Y[i]);
        if (z <= 120.0 || y < 1e-3 * y_head) continue;  // the top layer has no correction
        const double g = Layered_Average_Unit_Weight(z);
        double p;
        if (z < 300.0) {
            p = Reese_Sand_Static_P(35.0, g, 60.0, b, E[2] - 120.0 + z, z, y);
            ++sand_nodes;
        } else {
            const double c = 2500.0 / 144.0;
            p = Stiff_Clay_Water_P(false, c, c, g, 0.005, 1000.0, b, E[3] - 300.0 + z, z, y);
            ++clay_nodes;
        }
        // The modulus came from the deflections of the pass before (within 1e-8 in).
        EXPECT_NEAR(nd.Node_Es[i], p / y, 1e-5 * p / y) << "node " << i << " at " << z << " in";
    }
    EXPECT_GE(sand_nodes, 10);
    EXPECT_GE(clay_nodes, 5);
}

TEST(E2E_Layered_Profile, HeadDeflectionLiesBetweenTheAllSoftAndAllStiffClayPiles) {
    ASSERT_EQ(Run_Problem(Pile_In({Soft_Clay(0, 10), Sand(10, 25), Stiff_Clay(25, 70)}), false), 0);
    const double layered = Load_Case_Results.LC_Head_Deflection[1];
    ASSERT_EQ(Run_Problem(Pile_In({Soft_Clay(0, 70)}), false), 0);
    const double soft = Load_Case_Results.LC_Head_Deflection[1];
    ASSERT_EQ(Run_Problem(Pile_In({Stiff_Clay(0, 70)}), false), 0);
    const double stiff = Load_Case_Results.LC_Head_Deflection[1];
    EXPECT_GT(layered, stiff);
    EXPECT_LT(layered, soft);
}

// Stiff clay with free water from the head to 70 ft, 50 kips at the free head. The cyclic curve
// softens to a small residual, and near 70 kips the cyclic pile runs away.
Pile_Problem Stiff_Clay_Pile(bool cyclic) {
    Pile_Problem p = Pile_In({Stiff_Clay(0, 70)});
    p.shear_lb = 50000.0;
    p.cyclic = cyclic;
    p.cycles = 100.0;
    return p;
}

TEST(E2E_Stiff_Clay_With_Free_Water, CyclicLoadingDeflectsTheHeadMoreThanStatic) {
    ASSERT_EQ(Run_Problem(Stiff_Clay_Pile(false), false), 0) << "Error_Word " << Error_Word;
    const double y_static = Load_Case_Results.LC_Head_Deflection[1];
    ASSERT_EQ(Run_Problem(Stiff_Clay_Pile(true), false), 0) << "Error_Word " << Error_Word;
    const double y_cyclic = Load_Case_Results.LC_Head_Deflection[1];
    ASSERT_GT(y_static, 0.0);
    EXPECT_GT(y_cyclic, y_static);
}

TEST(E2E_Stiff_Clay_With_Free_Water, ConvergedModulusIsTheSecantOfTheStaticAndCyclicCurves) {
    const double c = 2500.0 / 144.0, g = 60.0 / 1728.0, b = 24.0;
    for (const bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic" : "static");
        ASSERT_EQ(Run_Problem(Stiff_Clay_Pile(cyclic), false), 0) << "Error_Word " << Error_Word;
        const Pile_Node_Arrays_Block& nd = Pile_Node_Arrays;
        const int n = Pile_Solution_State.Node_Count;
        const double y_head = std::fabs(nd.Node_Y[1]);
        int checked = 0;
        for (int i = 2; i <= n; ++i) {
            const double z = nd.Node_Z[i], y = std::fabs(nd.Node_Y[i]);
            if (y < 1e-3 * y_head) continue;
            const double p = Stiff_Clay_Water_P(cyclic, c, c, g, 0.005, 1000.0, b, z, z, y);
            EXPECT_NEAR(nd.Node_Es[i], p / y, 1e-5 * p / y) << "node " << i;
            ++checked;
        }
        EXPECT_GE(checked, 10);
    }
}

}  // namespace
