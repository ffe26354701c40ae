// Liquefied sand and the hybrid model: the Rollins et al. (2005) curve and its cap, the hybrid's
// residual curve, intersections and curve-shape states, the printed deflections, and the moduli
// written back in US customary and SI runs, all against hand computations of the published formulas.
#include <cmath>

#include "soil/liquefied_sand_core.h"
#include "soil/py_criteria.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

constexpr int kLiqSand = 7, kHybrid = 17;
constexpr double kPm = 0.5, kYm = 2.0;
constexpr double kLbInPerKNm = 5.710146660845636;

TEST(Dilative_Curve, CapAndItsDeflection) {
    // X = 0: A = 3e-7, B = 2.8, C = 2.85; A (150 B)^C = 8.982179553635188 < 15: y_ud = 150 mm.
    const Dilative_Curve d0 = Dilative_Curve_For(0.0, 1.0);
    EXPECT_DOUBLE_EQ(d0.r.A, 3.0e-7);
    EXPECT_FALSE(d0.r.capped);
    EXPECT_NEAR(d0.P_ud, 8.982179553635188, 1e-12);
    EXPECT_DOUBLE_EQ(d0.y_ud, 150.0);
    // X = 5: capped at 15 kN/m, reached at 45.205224158791076 mm (root of A (B y)^C = 15).
    const Dilative_Curve d5 = Dilative_Curve_For(5.0, 2.0);
    EXPECT_TRUE(d5.r.capped);
    EXPECT_DOUBLE_EQ(d5.P_ud, 30.0);
    EXPECT_NEAR(d5.y_ud, 45.205224158791076, 1e-9);
    EXPECT_NEAR(Dilative_P(d5, d5.y_ud), 30.0, 1e-9);
    EXPECT_DOUBLE_EQ(Dilative_P(d5, 100.0), 30.0);
    // Printed: fifteenths of y_ud, then y_ud and 1.05 y_ud (SI, metres).
    double y[18];
    Liquefied_Sand_Print_Deflections(d5, false, y);
    EXPECT_NEAR(y[2], 0.045205224158791076 / 15.0, 1e-15);
    EXPECT_NEAR(y[16], 0.045205224158791076, 1e-15);
    EXPECT_NEAR(y[17], 1.05 * 0.045205224158791076, 1e-15);
    // Uncapped: one fixed list of millimetres, 3 mm to 157.5 mm, the same points in either unit system.
    double y_si[18];
    Liquefied_Sand_Print_Deflections(d0, true, y);
    Liquefied_Sand_Print_Deflections(d0, false, y_si);
    EXPECT_DOUBLE_EQ(y[2], 3.0 / 25.4);
    EXPECT_DOUBLE_EQ(y[16], 150.0 / 25.4);
    EXPECT_DOUBLE_EQ(y[17], 157.5 / 25.4);
    EXPECT_DOUBLE_EQ(y_si[2], 0.003);
    EXPECT_DOUBLE_EQ(y_si[17], 0.1575);
    for (int k = 1; k <= 17; ++k) EXPECT_NEAR(y[k] * 0.0254, y_si[k], 1e-15) << k;
}

TEST(Hybrid_Curve, WidthFactorsAtThreeTenthsOfAMetre) {
    // The liquefied-sand factor steps at 0.3 m (1.0 to 1.0129); the hybrid's is continuous.
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Width_Factor(0.3), 1.0);
    EXPECT_NEAR(Hybrid_Liquefied_Sand_Width_Factor(0.3), 1.0128636155181834, 1e-15);
    EXPECT_NEAR(Hybrid_Liquefied_Sand_Width_Factor(0.15), 0.5064318077590917, 1e-15);
}

TEST(Hybrid_Curve, StatesAndIntersections) {
    // X = 0.5 m, b = 0.3048 m (Pd = 3.81 ln 0.3048 + 5.6 = 1.073341075804): P_ud = 8.936653871516,
    // y_ud = 0.15 m. The residual plateau P_ur and epsilon-50 set y50 = 2.5 b e50, Y_ur = 8 y50 and
    // y_i = [P_ur y50^(-1/3) / (2 Pd A 1000^C B^C)]^(1/(C - 1/3)), each row by hand.
    struct Row {
        double P_ur, e50;
        int state;
        double y_i, p_i, y2, p2;
    } rows[] = {
        {20.0, 0.05, 1, 0.197212524069, 17.298289933203, 0.0, 0.0},              // residual above: dilative only
        {0.5, 0.05, 2, 0.033479220887, 0.239454754361, 0.0, 0.0},                // one crossing
        {5.0, 0.0005, 3, 0.211832646882, 20.557137830197, 0.117921692272, 5.0},  // dilative meets P_ur
        {10.0, 0.05, 4, 0.141325386602, 7.739895073342, 0.217540326011, 8.936653871516},  // two crossings
        {10.0, 0.0005, 5, 0.295601887079, 45.944205575643, 0.0, 0.0},                     // residual plateau above P_ud
        {0.5, 0.0005, 0, 0.07002649071, 1.421409251185, 0.0, 0.0},                        // no rule: state unchanged
    };
    for (const Row& r : rows) {
        const Hybrid_Curve h = Hybrid_Curve_For(0.5, 0.3048, r.P_ur, r.e50);
        EXPECT_NEAR(h.d.P_ud, 8.936653871516, 1e-9);
        EXPECT_NEAR(h.y_i, r.y_i, 1e-9) << r.state;
        EXPECT_NEAR(h.p_i, r.p_i, 1e-9) << r.state;
        // Where the rising parts meet, both curves give p_i.
        if (h.y_i < h.Y_ur) {
            EXPECT_NEAR(Hybrid_Residual_P(h, h.y_i), h.p_i, 1e-9 * h.p_i);
        }
        int state = 0;
        double y2 = 0.0, p2 = 0.0;
        Hybrid_Curve_State(h, state, y2, p2);
        EXPECT_EQ(state, r.state);
        EXPECT_NEAR(y2, r.y2, 1e-9) << r.state;
        EXPECT_NEAR(p2, r.p2, 1e-9) << r.state;
        // The hybrid curve is the lower of the two everywhere.
        for (double y : {0.001, 0.05, 0.2, 0.5})
            EXPECT_DOUBLE_EQ(Hybrid_P(h, y), std::fmin(Dilative_P(h.d, 1000.0 * y), Hybrid_Residual_P(h, y)));
    }
    // State 0 keeps what the previous depth left.
    const Hybrid_Curve h = Hybrid_Curve_For(0.5, 0.3048, 0.5, 0.0005);
    int state = 4;
    double y2 = 1.0, p2 = 2.0;
    Hybrid_Curve_State(h, state, y2, p2);
    EXPECT_EQ(state, 4);
    EXPECT_EQ(y2, 1.0);
    EXPECT_EQ(p2, 2.0);
}

TEST(Hybrid_Curve, PrintedDeflectionsOfEachState) {
    double y[18] = {};
    // State 2, P_ur 0.5, e50 0.05: n = trunc(17 x 0.239454754361 / 0.5) - 1 = 7; six steps to y_i,
    // eight on to Y_ur = 0.3048, then max(y_ud, Y_ur) and 1.5 times it.
    const Hybrid_Curve h2 = Hybrid_Curve_For(0.5, 0.3048, 0.5, 0.05);
    Hybrid_Print_Deflections(h2, 2, 0.0, y);
    EXPECT_EQ(y[1], 0.0);
    EXPECT_NEAR(y[2], h2.y_i / 6.0, 1e-15);
    EXPECT_NEAR(y[7], h2.y_i, 1e-15);
    EXPECT_NEAR(y[8], h2.y_i + (0.3048 - h2.y_i) / 9.0, 1e-15);
    EXPECT_NEAR(y[15], h2.y_i + 8.0 * (0.3048 - h2.y_i) / 9.0, 1e-15);
    EXPECT_NEAR(y[16], 0.3048, 1e-15);
    EXPECT_NEAR(y[17], 1.5 * 0.3048, 1e-15);
    // State 4: eighths of y_i, sevenths on to y2, then y2 and 1.5 y2.
    const Hybrid_Curve h4 = Hybrid_Curve_For(0.5, 0.3048, 10.0, 0.05);
    Hybrid_Print_Deflections(h4, 4, 0.217540326011, y);
    EXPECT_NEAR(y[2], h4.y_i / 8.0, 1e-15);
    EXPECT_NEAR(y[9], h4.y_i, 1e-15);
    EXPECT_NEAR(y[10], h4.y_i + (0.217540326011 - h4.y_i) / 7.0, 1e-15);
    EXPECT_NEAR(y[16], 0.217540326011, 1e-15);
    // States 1 and 5: fifteenths of y_ud to entry 16, then 1.5 y_ud; state 3 the same on y2.
    Hybrid_Print_Deflections(h4, 5, 0.0, y);
    EXPECT_NEAR(y[16], 0.15, 1e-15);
    EXPECT_NEAR(y[17], 0.225, 1e-15);
    Hybrid_Print_Deflections(h4, 3, 0.12, y);
    EXPECT_NEAR(y[2], 0.008, 1e-15);
    EXPECT_NEAR(y[17], 0.18, 1e-15);
    // State 0 leaves the list of the previous depth.
    Hybrid_Print_Deflections(h4, 0, 0.0, y);
    EXPECT_NEAR(y[17], 0.18, 1e-15);
}

TEST(Hybrid_Curve, CrossingLowOnTheResidualCurveStaysInTheList) {
    // 17 p_i / P_ur below 1 would put the crossing before the first entry: the count is held at 1,
    // so the list is 0, then fifteen steps from y_i to Y_ur, then the end points.
    Hybrid_Curve h = Hybrid_Curve_For(0.5, 0.3048, 0.5, 0.05);
    h.p_i = 0.01;
    double y[18] = {};
    Hybrid_Print_Deflections(h, 2, 0.0, y);
    EXPECT_EQ(y[1], 0.0);
    EXPECT_NEAR(y[2], h.y_i + (h.Y_ur - h.y_i) / 15.0, 1e-15);
    EXPECT_NEAR(y[15], h.y_i + 14.0 * (h.Y_ur - h.y_i) / 15.0, 1e-15);
    EXPECT_NEAR(y[16], h.Y_ur, 1e-15);
}

TEST(Hybrid_Curve, EpsilonFromBlowcountIsLimited) {
    EXPECT_DOUBLE_EQ(Hybrid_Epsilon_50_From_Blowcount(4.0), 0.05);     // 0.1537 e^(-0.916) = 0.0615
    EXPECT_DOUBLE_EQ(Hybrid_Epsilon_50_From_Blowcount(30.0), 0.0005);  // 0.1537 e^(-6.87) = 0.000159
    EXPECT_NEAR(Hybrid_Epsilon_50_From_Blowcount(10.0), 0.1537 * std::exp(-2.29), 1e-15);
}

// ---- criteria on a pile -------------------------------------------------------------------------

class Liquefied : public Soil_Files {
protected:
    void SetUp() override { Open(); }
    void Pile(int units) {
        Reset_Run(units);
        const double in = units == 1 ? 1.0 : 0.0254;  // the same pile in both unit systems
        Make_Pile(100.0 * in, 12.0 * in, 10);
        Use_Multipliers(kPm, kYm);
    }
    double Es(PY_Criterion criterion, int layer, int node, double y) {
        Pile_Node_Arrays.Node_Y[node] = y;
        criterion(Solve_Pass(node, node), layer);
        return Pile_Node_Arrays.Node_Es[node];
    }
};

TEST_F(Liquefied, LiquefiedSandUSAndSI) {
    // Node 4 at 30 in (0.762 m) in layer 1: X = 0.762 m, b = 0.3048 m, Pd = 1.0733410758036488;
    // A = 9.235426883726714e-06, B = 2.980016582823483, C = 2.259344411963254, uncapped.
    // p at y' = 0.1 in (2.54 mm): 0.000960012407497502 kN/m, x 5.710146660845636 in lb/in. (The US
    // values by hand were formed with 5.710147152 lb/in per kN/m: kUS takes them to the exact factor.)
    constexpr double kUS = 5.710146660845636 / 5.710147152;
    struct Row {
        int units;
        double y_prime;  // in the run's unit
        double p;        // in the run's unit
    } rows[] = {
        {1, 0.1, 0.00548181211455653 * kUS}, {1, 2.0, 4.76868896561836 * kUS}, {1, 8.0, 55.0560407795985 * kUS},
        {2, 0.00254, 0.000960012407497502},  {2, 0.0508, 0.835125407223194},
    };
    for (const Row& r : rows) {
        Pile(r.units);
        Add_Layer(kLiqSand, 0.0, r.units == 1 ? 100.0 : 2.54);
        Soil_Property_Profile.Effective_Unit_Weight[1] = Soil_Property_Profile.Effective_Unit_Weight[2] = 0.04;
        const double y = kYm * r.y_prime;
        EXPECT_NEAR(Es(Compute_PY_Liquefied_Sand, 1, 4, y), kPm * r.p / y, 1e-9 * r.p / y)
            << r.units << " " << r.y_prime;
        EXPECT_EQ(Es(Compute_PY_Liquefied_Sand, 1, 4, 0.0), 0.0);  // no stiffness at rest
    }
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Liquefied, DeeperLayersUseTheVerticalStress) {
    // Layer 2 from 10 in, unit weight 20 kN/m3 in pci (exact factor): at 30 in X = 30 x 0.0254 x 2
    // = 1.524 m; p at 0.1 in = 1.0733410758 A (2.54 B)^C = 0.0048747 kN/m, times 5.710146660845636
    // lb/in per kN/m (the hand value 0.0278350690486409 lb/in was formed with 5.710147152).
    constexpr double kPci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);
    Pile(1);
    Add_Layer(kSoftClay, 0.0, 10.0);
    Add_Layer(kLiqSand, 10.0, 100.0);
    for (int k = 1; k <= 4; ++k) Soil_Property_Profile.Effective_Unit_Weight[k] = 20.0 / kPci;
    const double p = 0.0278350690486409 / 5.710147152 * 5.710146660845636;
    EXPECT_NEAR(Es(Compute_PY_Liquefied_Sand, 2, 4, 0.2), kPm * p / 0.2, 1e-9);
}

TEST_F(Liquefied, HybridUSAndSI) {
    // Residual strength 0.1 psi, g 0.04 pci, epsilon-50 0.02 at 30 in below the ground:
    // P_ur = min(3 Sr b + g xg b + 0.5 Sr xg, 9 Sr b) = 10.8 lb/in; the dilative curve of
    // LiquefiedSandUSAndSI with the hybrid's Pd (the same above 0.3 m). p by hand in lb/in:
    struct Row {
        double y_in, p;
    } rows[] = {{0.05, 0.0011449688473212}, {2.0, 4.76868855544287}, {6.0, 10.8}};
    for (int units : {1, 2}) {
        Pile(units);
        const double in = units == 1 ? 1.0 : 0.0254;
        // The ground lies 10 in below the pile head: the residual curve takes the depth below it.
        Add_Layer(kHybrid, 10.0 * in, 110.0 * in);
        Soil_Property_Profile_Block& p = Soil_Property_Profile;
        for (int k : {1, 2}) {
            p.Residual_Strength[k] = units == 1 ? 0.1 : 0.1 * 6.894757293168;
            p.Effective_Unit_Weight[k] = units == 1 ? 0.04 : 0.04 * 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);
            p.Epsilon_50[k] = 0.02;
        }
        for (const Row& r : rows) {
            const double y = kYm * r.y_in * in;
            const double p_run = units == 1 ? r.p : r.p / kLbInPerKNm;
            EXPECT_NEAR(Es(Compute_PY_Hybrid_Liquefied_Sand, 1, 5, y), kPm * p_run / y, 1e-6 * p_run / y)
                << units << " " << r.y_in;
        }
        EXPECT_EQ(Es(Compute_PY_Hybrid_Liquefied_Sand, 1, 5, 0.0), 0.0);
    }
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Liquefied, HybridWithoutResidualStrengthHasNoResistance) {
    // Residual strength 0 at both points and a blow count of 0: S_r = 0, so P_ur = 0 and p = 0,
    // a modulus of 0 (not 0 x infinity).
    Pile(1);
    Add_Layer(kHybrid, 0.0, 100.0);
    Soil_Property_Profile.Effective_Unit_Weight[1] = Soil_Property_Profile.Effective_Unit_Weight[2] = 0.04;
    for (double y : {0.01, 1.0, 10.0}) EXPECT_EQ(Es(Compute_PY_Hybrid_Liquefied_Sand, 1, 4, y), 0.0) << y;
    EXPECT_EQ(Error_Word, 0);
}

}  // namespace
