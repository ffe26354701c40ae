// Method of equivalent depths: the search on its own, two- and three-layer profiles with the search
// result and the layer integrals by hand, same-type chaining, rock layers, searches that cannot
// reach their target, a ground surface below the pile head, and the report table.
#include <cmath>
#include <string>
#include <vector>

#include "soil/layer_resistance.h"
#include "soil/layering_correction.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

// One row of the report table: number, top and equivalent depth in ft, the same-type column, then
// either the rock texts or "No" with F0 and F1 (or "N.A." for the last layer's F1).
std::string Table_Row(int L, double top_ft, double e_ft, const char* same, bool rock, double f0 = 0.0, double f1 = 0.0,
                      bool last = false) {
    const auto cell = [](double v) { return Fmt_Real_Adaptive(v, 10); };
    std::string s = Fmt_I(L, 3) + "    " + cell(top_ft) + "  " + cell(e_ft) + "  " + same + "  ";
    if (rock) return s + "    Yes   " + "  " + "    N.A.    " + "  " + "    N.A.    ";
    return s + "    No      " + cell(f0) + "  " + (last ? std::string("   N.A.   ") : cell(f1));
}
constexpr const char* kNA = "    N.A.  ";
constexpr const char* kYes = "    Yes   ";
constexpr const char* kNo = "    No    ";

enum Type {
    kSoft = 1,
    kBW = 2,
    kAW = 3,
    kAK = 4,
    kSand = 5,
    kAPI = 6,
    kLiq = 7,
    kWeak = 8,
    kCemSilt = 11,
    kElastic = 13,
    kUser = 14,
    kSoftJ = 15,
    kFrozen = 18
};

TEST(EquivalentDepthSearch, ReachesTheTargetOrGivesUp) {
    struct Row {
        const char* what;
        double target, dz;
        double (*q)(double);
        bool found;
        double depth;
    };
    const Row rows[] = {
        // Constant q: the running sum is linear, so the interpolated zero is exact: 55 / 10.
        {"constant", 55.0, 1.0, [](double) { return 10.0; }, true, 5.5},
        // q = 2x integrates to x^2; a step ends exactly on 10.
        {"linear", 100.0, 0.5, [](double x) { return 2.0 * x; }, true, 10.0},
        // A target smaller than the first step: 2 / 10 within the first step.
        {"within the first step", 2.0, 1.0, [](double) { return 10.0; }, true, 0.2},
        {"no target", 0.0, 1.0, [](double) { return 10.0; }, true, 0.0},
        {"integrand stays zero", 5.0, 1.0, [](double) { return 0.0; }, false, 0.0},
        {"integrand not finite", 5.0, 1.0, [](double x) { return x > 2.0 ? NAN : 1.0; }, false, 0.0},
        {"target not finite", INFINITY, 1.0, [](double) { return 10.0; }, false, 0.0},
        {"beyond the reach", 5000.0, 1.0, [](double) { return 10.0; }, false, 0.0},  // would need 500 > 300
    };
    for (const Row& r : rows) {
        double depth = -1.0;
        EXPECT_EQ(Search_Equivalent_Depth(r.target, r.dz, 300.0, r.q, depth), r.found) << r.what;
        if (r.found) {
            EXPECT_NEAR(depth, r.depth, 1e-12) << r.what;
        }
    }
}

TEST(LiquefiedSandResistance, RollinsCurveWidthFactorsAndResidualStrength) {
    // At X = 0: A = 3e-7, B = 2.8, C = 2.85; A (150 B)^C = 3e-7 x 420^2.85 = 8.98..., below 15.
    const Rollins_Curve r = Rollins_Curve_At(0.0);
    EXPECT_NEAR(r.A, 3e-7, 1e-20);
    EXPECT_NEAR(r.B, 2.8, 1e-15);
    EXPECT_NEAR(r.C, 2.85, 1e-15);
    EXPECT_NEAR(r.c0, 8.982179553635188, 1e-9);
    EXPECT_FALSE(r.capped);
    EXPECT_EQ(Rollins_Curve_At(6.0).c0, 15.0);
    // 0.3 m: the criterion's factor steps from 1.0, the hybrid one is continuous at 3.81 ln 0.3 + 5.6.
    EXPECT_NEAR(Liquefied_Sand_Width_Factor(0.3), 1.0, 1e-15);
    EXPECT_NEAR(Hybrid_Liquefied_Sand_Width_Factor(0.3), 1.0128636155181834, 1e-15);
    EXPECT_NEAR(Hybrid_Liquefied_Sand_Width_Factor(0.6096), 3.714231833737041, 1e-12);
    // Residual strength: the cubic at N = 16 equals the constant beyond; 87.928907 psf at N = 5.
    EXPECT_NEAR(Residual_Strength_From_Blowcount(16.0, 1), 5.15614817361111, 1e-12);
    // SI: 742.485337 psf converted exactly (0.04788025898033584 kPa per psf).
    EXPECT_NEAR(Residual_Strength_From_Blowcount(16.0, 2), 742.485337 * 0.04788025898033584, 1e-11);
    EXPECT_EQ(Residual_Strength_From_Blowcount(30.0, 1), Residual_Strength_From_Blowcount(16.0, 1));
    EXPECT_EQ(Residual_Strength_From_Blowcount(30.0, 2), Residual_Strength_From_Blowcount(16.0, 2));
    EXPECT_NEAR(Residual_Strength_From_Blowcount(5.0, 1), 87.928907 / 144.0, 1e-12);
    EXPECT_NEAR(Residual_Strength_From_Blowcount(2.5, 1), 87.928907 / 2.0 / 144.0, 1e-12);
}

// US runs, a 24 in pile 480 in long; layers given by type, depths and uniform c, g', phi.
class Layering : public Soil_Files {
protected:
    void SetUp() override {
        Reset_Run(1);
        Make_Pile(480.0, 24.0, 40);
        Soil_Point_Scalars.J_Default = 0.5;
        Open();
    }
    int Layer(int type, double top, double bottom, double c, double g, double phi = 0.0) {
        const int L = Add_Layer(type, top, bottom);
        Soil_Property_Profile_Block& s = Soil_Property_Profile;
        s.Cohesion[2 * L - 1] = s.Cohesion[2 * L] = c;
        s.Effective_Unit_Weight[2 * L - 1] = s.Effective_Unit_Weight[2 * L] = g;
        s.Friction_Angle[2 * L - 1] = s.Friction_Angle[2 * L] = phi;
        return L;
    }
    const Layering_Correction_Depths_Block& d = Layering_Correction_Depths;
};

TEST_F(Layering, SoftClayOverStiffClaySearchedByHand) {
    // Layer 1 soft clay, c = 5 psi, g' = 0.03 pci: pu = 3 c b + g' b x + J c x = 360 + 3.22 x (below
    // 9 c b = 1080 over the layer), integrated exactly by Simpson's rule: 43200 + 23184 = 66384;
    // at the interface sample (120 in) the cohesion is the clays' mean 7.5: p = 540 + 86.4 + 450 =
    // 1076.4 instead of 746.4, adding 330 x 1.2 / 3 = 132. F0(2) = 66516.
    Layer(kSoft, 0.0, 120.0, 5.0, 0.03);
    Layer(kAW, 120.0, 600.0, 10.0, 0.03);
    Layering_Correction();
    EXPECT_EQ(Error_Word, 0);
    EXPECT_NEAR(d.F1[1], 66516.0, 1e-8);
    EXPECT_NEAR(d.F0[2], 66516.0, 1e-8);
    EXPECT_EQ(d.Equivalent_Top_Depth[1], 0.0);
    // Stiff clay from the surface with its top values c = 10, g' = 0.03: q = 720 + 5.72 x (cap 2160 at
    // 251.7 in); 720 E + 2.86 E^2 = 66516 gives E = 71.867 in, 1 cm steps interpolated.
    EXPECT_NEAR(d.Equivalent_Top_Depth[2], 71.86721583750997, 1e-3);
    EXPECT_FALSE(d.Layer_Same_Type_Above[2]);
    EXPECT_FALSE(d.Layer_Below_Rock[2]);
    Close();

    // The report table: cells through the report's adaptive writer, the rest as fixed texts.
    const std::vector<std::string> expected = {
        "Layering Correction Equivalent Depths of Soil & Rock Layers",
        std::string(80, '-'),
        "",
        "         Top of    Equivalent                                                ",
        "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
        "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
        " No.    Pile Head   Pile Head     Layer     is Below    for Layer   for Layer",
        "           ft          ft         Above    Rock Layer      lbs         lbs   ",
        "-----  ----------  ----------  ----------  ----------  ----------  ----------",
        Table_Row(1, 0.0, 0.0, kNA, false, 0.0, d.F1[1]),
        Table_Row(2, 10.0, d.Equivalent_Top_Depth[2] / 12.0, kNo, false, d.F0[2], 0.0, true),
        "",
        "Note: F0 for Layer n+1 = F0 + F1 for Layer n",
        "",
        "",
    };
    ASSERT_GE(report.size(), expected.size() + 2);
    // The section title sits between two rules after an empty line.
    EXPECT_EQ(report[0], "");
    EXPECT_EQ(report[1], std::string(80, '-'));
    EXPECT_NE(report[2].find(expected[0]), std::string::npos);
    for (std::size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(report[i + 2], expected[i]) << i;
}

// Each searched layer lies under a layer of user curves whose integral F0 is known by hand (a
// constant last p times the thickness) and whose soil has no cohesion and another unit weight.
// The search models the layer's own soil from the ground surface: its own cohesion and unit weight
// at its top point, never averages over the layers above.
TEST_F(Layering, SearchesUseTheLayersOwnSoil) {
    struct Row {
        const char* what;
        int type;
        double cover;         // thickness of the user-curve cover (in); F0 = p x cover
        double p;             // last p of the cover's curves (lb/in)
        double g_cover;       // the cover's unit weight (pci)
        double c, g, phi, J;  // the layer's own soil
        double E;             // equivalent depth (in)
    };
    // Clays below flow around: q = 3 c b + (g' b + J c) x, so 3 c b E + (g' b + J c) E^2 / 2 = F0
    // (J = 0.5 for "SoftClay" and the stiff clays above water). The other rows are independent
    // searches of the published integrands (trapezoids of 0.001 in, the zero interpolated):
    // stiff clay with free water static pc (1.224744872 sqrt(As) - 0.411 - 0.75 As) with
    // pc = min((g' x + 2 c) b + 2.83 c x, 11 c b); the Reese sand A min(pst, psd) with the fitted
    // static A; the API sand max(3 - 0.8 x / b, 0.9) min((C1 x + C2 b) g' x, C3 b g' x); the cemented
    // silt the same wedge under the tabulated static A of the Reese sand at x / b.
    const auto clay = [](double c, double g, double J) {
        const double a2 = (g * 24.0 + J * c) / 2.0, a1 = 3.0 * c * 24.0;
        return (-a1 + std::sqrt(a1 * a1 + 4.0 * a2 * 24000.0)) / (2.0 * a2);
    };
    const Row rows[] = {
        {"soft clay", kSoft, 120.0, 200.0, 0.02, 5.0, 0.06, 0.0, 0.0, clay(5.0, 0.06, 0.5)},            // 51.917
        {"soft clay with J", kSoftJ, 120.0, 200.0, 0.02, 5.0, 0.06, 0.0, 0.25, clay(5.0, 0.06, 0.25)},  // 55.258
        {"stiff clay above water", kAW, 120.0, 200.0, 0.02, 10.0, 0.036, 0.0, 0.0, clay(10.0, 0.036, 0.5)},
        {"stiff clay above water with k", kAK, 120.0, 200.0, 0.02, 10.0, 0.036, 0.0, 0.0, clay(10.0, 0.036, 0.5)},
        // 2000 psf clay of 62.6 pcf under 2 ft of cover with F0 = 2369 lb: 2.528 ft. The average
        // cohesion to its top, 0 under the cover, gave 274 in.
        {"stiff clay with free water", kBW, 24.0, 2369.0 / 24.0, 0.03, 2000.0 / 144.0, 62.6 / 1728.0, 0.0, 0.0,
         30.336143768813812},
        {"Reese sand", kSand, 120.0, 200.0, 0.02, 0.0, 0.036, 35.0, 0.0, 64.43106641711422},
        {"API sand", kAPI, 120.0, 200.0, 0.02, 0.0, 0.036, 35.0, 0.0, 66.33983783354617},
        {"cemented silt", kCemSilt, 120.0, 200.0, 0.02, 0.0, 0.036, 30.0, 0.0, 77.14868202649792},
    };
    for (const Row& r : rows) {
        Reset_Run(1);
        Make_Pile(480.0, 24.0, 40);
        Soil_Point_Scalars.J_Default = 0.5;
        Layer(kUser, 0.0, r.cover, 0.0, r.g_cover);
        User_PY_Curves_Block& u = User_PY_Curves;
        u.User_PY_Depth[1] = 0.0;
        u.User_PY_Depth[2] = r.cover;
        u.User_PY_Count[1] = u.User_PY_Count[2] = 2;
        u.User_PY_p[1][2] = u.User_PY_p[2][2] = r.p;
        const int L = Layer(r.type, r.cover, 600.0, r.c, r.g, r.phi);
        Soil_Property_Profile.J_Factor[2 * L - 1] = Soil_Property_Profile.J_Factor[2 * L] = r.J;
        Layering_Correction();
        EXPECT_NEAR(d.F0[2], r.p * r.cover, 1e-9 * r.p * r.cover) << r.what;
        // The search steps 1 cm and interpolates within the step: within 0.002 in of the fine search.
        EXPECT_NEAR(d.Equivalent_Top_Depth[2], r.E, 2e-3) << r.what;
    }
}

TEST_F(Layering, SameTypeLayersChain) {
    // Two soft clay layers, c = 10, g' = 0.03: pu = 720 + 5.72 x (cap 2160 beyond 251.7 in).
    // F1(1) = 86400 + 2.86 x 14400 = 127584. Layer 2 continues at E = 120, so its wedge depth is x:
    // F1(2) = 86400 + 2.86 (57600 - 14400) = 209952, plus the interface sample at 240 in where c is
    // the mean 15 with the stiff clay below: (3052.8 - 2092.8) x 1.2 / 3 = 384. F0(3) = 337920.
    Layer(kSoft, 0.0, 120.0, 10.0, 0.03);
    Layer(kSoft, 120.0, 240.0, 10.0, 0.03);
    Layer(kAW, 240.0, 600.0, 20.0, 0.03);
    Layering_Correction();
    EXPECT_NEAR(d.Equivalent_Top_Depth[2], 120.0, 1e-12);
    EXPECT_TRUE(d.Layer_Same_Type_Above[2]);
    EXPECT_FALSE(d.Layer_Same_Type_Above[3]);
    EXPECT_NEAR(d.F1[1], 127584.0, 1e-7);
    EXPECT_NEAR(d.F0[3], 337920.0, 1e-7);
    // Stiff clay c = 20: 1440 E + 5.36 E^2 = 337920 gives E = 150.433 in.
    EXPECT_NEAR(d.Equivalent_Top_Depth[3], 150.43274155454193, 1e-3);
    Close();
    EXPECT_TRUE(Report_Has(Table_Row(2, 10.0, 10.0, kYes, false, d.F0[2], d.F1[2])));
}

TEST_F(Layering, RockStopsTheCorrectionBelowIt) {
    struct Row {
        const char* what;
        int middle;
        bool rock;
    };
    const Row rows[] = {
        {"weak rock", kWeak, true},
        {"frozen soil", kFrozen, true},         // never dispatched, but rock for the correction
        {"elastic subgrade", kElastic, false},  // rock for the dispatch only
    };
    for (const Row& r : rows) {
        Reset_Run(1);
        Make_Pile(480.0, 24.0, 40);
        Soil_Point_Scalars.J_Default = 0.5;
        Layer(kSoft, 0.0, 120.0, 10.0, 0.03);
        Layer(r.middle, 120.0, 240.0, 10.0, 0.03);
        Layer(kAW, 240.0, 600.0, 20.0, 0.03);
        Layering_Correction();
        EXPECT_FALSE(d.Layer_Below_Rock[1]) << r.what;
        EXPECT_EQ(d.Layer_Below_Rock[2], r.rock) << r.what;
        EXPECT_EQ(d.Layer_Below_Rock[3], r.rock) << r.what;
        EXPECT_EQ(d.Equivalent_Top_Depth[2], 120.0) << r.what;  // never searched
        if (r.rock) {
            EXPECT_EQ(d.Equivalent_Top_Depth[3], 240.0) << r.what;
        } else {
            // F0(3) = 127584 (layer 1) + 0 (no integral for the elastic subgrade): 1440 E + 5.36 E^2.
            EXPECT_NEAR(d.Equivalent_Top_Depth[3], (-1440.0 + std::sqrt(1440.0 * 1440.0 + 21.44 * 127584.0)) / 10.72,
                        1e-3)
                << r.what;
        }
    }
    Close();
    EXPECT_TRUE(Report_Has(Table_Row(3, 20.0, 20.0, kNo, true)));
    EXPECT_TRUE(Report_Has(Table_Row(2, 10.0, 10.0, kNo, true)));
}

TEST_F(Layering, SingleLayerHasNoReport) {
    Layer(kSoft, 0.0, 600.0, 10.0, 0.03);
    Layering_Correction();
    EXPECT_EQ(d.Equivalent_Top_Depth[1], 0.0);
    Close();
    EXPECT_TRUE(report.empty());
}

TEST_F(Layering, UnreachableTargetsKeepTheTrueTop) {
    struct Row {
        const char* what;
        int type;
        double c, g, phi;
    };
    const Row rows[] = {
        {"sand with a zero friction angle", kSand, 0.0, 0.03, 0.0},
        {"stiff clay with zero cohesion and weight at its top", kAW, 0.0, 0.0, 0.0},
    };
    for (const Row& r : rows) {
        Reset_Run(1);
        Make_Pile(480.0, 24.0, 40);
        Soil_Point_Scalars.J_Default = 0.5;
        Layer(kSoft, 0.0, 120.0, 10.0, 0.03);
        Layer(r.type, 120.0, 600.0, r.c, r.g, r.phi);
        Layering_Correction();
        EXPECT_GT(d.F0[2], 0.0) << r.what;
        EXPECT_EQ(d.Equivalent_Top_Depth[2], 120.0) << r.what;
    }
}

TEST_F(Layering, GroundBelowThePileHeadKeepsDepthsBelowGround) {
    // The profile of SoftClayOverStiffClaySearchedByHand lowered by 60 in: the same equivalent depth
    // below the ground, printed as 60 in more below the pile head.
    Layer(kSoft, 60.0, 180.0, 5.0, 0.03);
    Layer(kAW, 180.0, 660.0, 10.0, 0.03);
    Layering_Correction();
    EXPECT_EQ(d.Equivalent_Top_Depth[1], 0.0);
    EXPECT_NEAR(d.F0[2], 66516.0, 1e-8);
    EXPECT_NEAR(d.Equivalent_Top_Depth[2], 71.86721583750997, 1e-3);
    Close();
    EXPECT_TRUE(
        Report_Has(Table_Row(2, 15.0, (d.Equivalent_Top_Depth[2] + 60.0) / 12.0, kNo, false, d.F0[2], 0.0, true)));
}

TEST_F(Layering, IntegralsOfUserCurvesAndLiquefiedSand) {
    // User curves: last p 100 lb/in at the top (0 in) and 300 at the bottom (120 in), linear: 24000.
    Layer(kUser, 0.0, 120.0, 0.0, 0.03);
    User_PY_Curves.User_PY_Depth[1] = 0.0;
    User_PY_Curves.User_PY_Depth[2] = 120.0;
    User_PY_Curves.User_PY_Count[1] = User_PY_Curves.User_PY_Count[2] = 2;
    User_PY_Curves.User_PY_p[1][2] = 100.0;
    User_PY_Curves.User_PY_p[2][2] = 300.0;
    Layer(kLiq, 120.0, 240.0, 0.0, 0.03);
    Layer(kAW, 240.0, 600.0, 20.0, 0.03);
    Layering_Correction();
    EXPECT_NEAR(d.F1[1], 24000.0, 1e-8);

    // Liquefied sand below the first layer: X = 0.0254 xg x 271.44713752631 g' / 10 [m], c0 of the
    // Rollins curve, P_d = 3.81 ln 0.6096 + 5.6 for the 24 in pile; lb/in = 5.710146660845636 kN/m.
    const auto p = [](double x) {
        const double X = 0.0254 * x * (4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254)) * 0.03 / 10.0;
        const double A = 3e-7 * std::pow(X + 1.0, 6.05), B = 2.8 * std::pow(X + 1.0, 0.11);
        const double C = 2.85 * std::pow(X + 1.0, -0.41);
        return 3.714231833737041 * std::fmin(A * std::pow(150.0 * B, C), 15.0) * 5.710146660845636;
    };
    double simpson = 0.0;
    for (int k = 0; k <= 100; ++k) simpson += (k == 0 || k == 100 ? 1.0 : (k % 2 ? 4.0 : 2.0)) * p(120.0 + 1.2 * k);
    EXPECT_NEAR(d.F1[2], simpson * 1.2 / 3.0, 1e-9 * simpson);
    EXPECT_NEAR(d.F0[3], 24000.0 + d.F1[2], 1e-9);
}

TEST_F(Layering, CyclicSoftClayIntegralUnderALoweredGround) {
    // Soft clay c = 5 psi, g' = 0.03 pci from 60 to 360 in below the pile head (xg 0..300), cyclic:
    // p = 0.7211247851537042 min(360 + 3.22 xg, 1080) min(1, xg / Xr), Xr = 720 / 3.22 = 223.6 in,
    // both depths below the ground; Simpson's rule over 100 steps of 3 in.
    Run_Options.ib_Cyclic_Loading = true;
    Layer(kSoft, 60.0, 360.0, 5.0, 0.03);
    Layer(kAW, 360.0, 600.0, 5.0, 0.03);
    Layering_Correction();
    const double Xr = 720.0 / 3.22;
    const auto p = [Xr](double xg) {
        return 0.7211247851537042 * std::fmin(360.0 + 3.22 * xg, 1080.0) * std::fmin(1.0, xg / Xr);
    };
    double simpson = 0.0;
    for (int k = 0; k <= 100; ++k) simpson += (k == 0 || k == 100 ? 1.0 : (k % 2 ? 4.0 : 2.0)) * p(3.0 * k);
    EXPECT_NEAR(d.F1[1], simpson * 3.0 / 3.0, 1e-9 * simpson);
}

}  // namespace
