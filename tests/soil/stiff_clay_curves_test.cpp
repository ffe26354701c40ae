// Stiff clay curves as pure functions: points of each branch and at the joints computed by hand from
// the published formulas, the A factors, the cohesion classes and the sloping-ground factor.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "soil/soil_units.h"
#include "soil/stiff_clay_core.h"

namespace {

double Tol(double v) { return 1e-12 * std::fabs(v) + 1e-12; }

}  // namespace

TEST(StiffClayFactors, AStaticAndCyclic) {
    struct Row {
        double r, static_a, cyclic_a;
    };
    // Cubics evaluated by hand: static 0.0068981 r^3 - 0.0786111 r^2 + 0.2958796 r + 0.2345,
    // cyclic 0.011667 r^3 - 0.075 r^2 + 0.153333 r + 0.2, then the caps.
    const Row rows[] = {
        {0.0, 0.2345, 0.2},       {1.0, 0.4586666, 0.29}, {1.2, 0.4882754528, 0.296160176},
        {1.5, 0.5247255125, 0.3},  // cyclic cubic 0.3006255, capped
        {2.0, 0.5669996, 0.3},     // cyclic beyond 1.5: the constant
        {3.3, 0.6, 0.3},           // static cubic 0.6027..., capped
        {3.31, 0.6, 0.3},          // static beyond 3.3: the constant
        {50.0, 0.6, 0.3},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(Stiff_Clay_A_Static(r.r), r.static_a, 1e-12) << "r = " << r.r;
        EXPECT_NEAR(Stiff_Clay_A_Cyclic(r.r), r.cyclic_a, 1e-12) << "r = " << r.r;
    }
}

TEST(StiffClayFactors, CohesionClassesAndDefaultE50) {
    // Bounds 1000, 2000, 4000 psf; the lower bound belongs to the class. SI values are the exact
    // conversions (1 psf = 0.04788025898033584 kPa), so the same soil falls in the same class.
    constexpr double kKpaPerPsf = 4.4482216152605e-3 / (0.3048 * 0.3048);
    struct Row {
        double psf;
        int cls;
        double e50;
    };
    const Row rows[] = {
        {0.0, 1, 0.011},     {900.0, 1, 0.011},  {999.999, 1, 0.011}, {1000.0, 2, 0.007}, {1000.001, 2, 0.007},
        {1999.99, 2, 0.007}, {2000.0, 3, 0.005}, {3999.99, 3, 0.005}, {4000.0, 4, 0.004}, {5000.0, 4, 0.004},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Cohesion_Class(r.psf / 144.0, true), r.cls) << r.psf << " psf";
        EXPECT_EQ(Cohesion_Class(r.psf * kKpaPerPsf, false), r.cls) << r.psf << " psf in kPa";
        EXPECT_EQ(Stiff_Clay_Default_E50(r.cls), r.e50) << r.psf;
    }
    EXPECT_EQ(Cohesion_Class(std::numeric_limits<double>::quiet_NaN(), true), 0);
    EXPECT_EQ(Stiff_Clay_Default_E50(0), 0.0);
}

TEST(StiffClayFactors, SlopingGroundFactor) {
    // tan 0.1 = 0.10033467208545055: with the slope 1 / (1 + tan), against it 1 / (1 - tan).
    const double with_slope = 0.9088144047162601, against = 1.1115244402249327;
    struct Row {
        double theta, y_dir, factor;
    };
    const Row rows[] = {
        {0.1, 0.5, with_slope},     {0.1, -0.5, against},
        {0.1, 1.0e-20, with_slope},  // exactly on the threshold counts as positive
        {0.1, 0.0, against},         // no deflection counts as negative
        {-0.1, 0.0, with_slope},    {-0.1, 0.5, against},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Stiff_Clay_Slope_Factor(r.theta, r.y_dir), r.factor, 1e-12) << r.theta << " " << r.y_dir;
    EXPECT_FALSE(Stiff_Clay_Slope_Applies(0.0));
    EXPECT_FALSE(Stiff_Clay_Slope_Applies(1.0e-20));
    EXPECT_TRUE(Stiff_Clay_Slope_Applies(-2.0e-20));
}

TEST(StiffClayFreeWater, StaticCurveOnEverySegment) {
    // pc = 1000 lb/in, As = 0.5, y50 = 0.1 in: As y50 = 0.05, 6 As y50 = 0.3, 18 As y50 = 0.9.
    Stiff_Clay_Free_Water_Curve k{1000.0, 0.5, 0.3, 0.1, 1.0e12, false};
    struct Row {
        const char* what;
        double y, p;
    };
    const Row rows[] = {
        {"rise", 0.025, 250.0},                        // 500 sqrt(0.25)
        {"end of rise", 0.05, 353.5533905932738},      // 500 sqrt(0.5)
        {"softening", 0.15, 481.55965304549517},       // 500 sqrt 1.5 - 55 x 2^1.25
        {"end of softening", 0.3, 454.8044889486029},  // 500 sqrt 3 - 55 x 5^1.25
        {"straight drop", 0.6, 267.5254037844386},     // 500 sqrt 3 - 411 - 62.5 x 3
        {"end of drop", 0.9, 80.0254037844386},        // 500 sqrt 3 - 411 - 62.5 x 6
        {"residual", 2.0, 80.0254037844386},           // 1000 (0.5 sqrt 3 - 0.375 - 0.411)
    };
    for (const Row& r : rows) EXPECT_NEAR(Stiff_Clay_Free_Water_P(k, r.y), r.p, 1e-9) << r.what;
    // The drop starts 0.0002 pc above the end of the softening branch.
    EXPECT_NEAR(Stiff_Clay_Free_Water_P(k, 0.3 * (1 + 1e-15)) - Stiff_Clay_Free_Water_P(k, 0.3), 0.2208, 1e-3);
    EXPECT_NEAR(Stiff_Clay_Free_Water_Pu(k), 80.0254037844386, 1e-9);
    // The initial line caps the curve: kx = 1000 lb/in^2 at y = 0.025 gives 25.
    k.kx = 1000.0;
    EXPECT_NEAR(Stiff_Clay_Free_Water_P(k, 0.025), 25.0, 1e-12);
    // At the ground surface kx = 0: no resistance at any deflection.
    k.kx = 0.0;
    EXPECT_EQ(Stiff_Clay_Free_Water_P(k, 0.2), 0.0);
}

TEST(StiffClayFreeWater, CyclicCurveOnEverySegment) {
    // pc = 1000, As = 0.5, Ac = 0.3, y50 = 0.1: yp = 4.1 x 0.5 x 0.1 = 0.205, 0.45 yp = 0.09225.
    const Stiff_Clay_Free_Water_Curve k{1000.0, 0.5, 0.3, 0.1, 1.0e12, true};
    struct Row {
        const char* what;
        double y, p;
    };
    const Row rows[] = {
        {"origin", 0.0, 0.0},
        {"peak", 0.09225, 300.0},                      // Ac pc
        {"late parabola", 0.12, 285.11109406003277},   // 300 (1 - (0.02775/0.09225)^2.5)
        {"degrading line", 0.2, 280.8 - 85.0 * 0.77},  // 0.936 Ac pc - 0.085 pc (y - 0.6 yp) / y50
        {"end of line", 0.369, 71.7},                  // 280.8 - 85 x 2.46
        {"residual", 1.0, 71.7},                       // 280.8 - 0.102 pc yp / y50
    };
    for (const Row& r : rows) EXPECT_NEAR(Stiff_Clay_Free_Water_P(k, r.y), r.p, 1e-9) << r.what;
    EXPECT_NEAR(Stiff_Clay_Free_Water_Pu(k), 71.7, 1e-9);  // pc (0.936 Ac - 0.4182 As)
}

TEST(StiffClayFreeWater, PrintedDeflections) {
    double y[18];
    // Static: steps of 0.5 As y50 = 0.025 to 6 As y50, then 10, 14, 18 and 19 As y50.
    Stiff_Clay_Free_Water_Print_Deflections({1000.0, 0.5, 0.3, 0.1, 0.0, false}, y);
    EXPECT_EQ(y[1], 0.0);
    EXPECT_NEAR(y[2], 0.025, Tol(0.025));
    EXPECT_NEAR(y[13], 0.3, Tol(0.3));
    EXPECT_NEAR(y[14], 0.5, Tol(0.5));
    EXPECT_NEAR(y[16], 0.9, Tol(0.9));
    EXPECT_NEAR(y[17], 0.95, Tol(0.95));
    // Cyclic: steps of 0.05 yp = 0.01025 to 0.6 yp, then 1.0, 1.4, 1.8 and 1.9 yp.
    Stiff_Clay_Free_Water_Print_Deflections({1000.0, 0.5, 0.3, 0.1, 0.0, true}, y);
    EXPECT_NEAR(y[13], 0.123, Tol(0.123));
    EXPECT_NEAR(y[14], 0.205, Tol(0.205));
    EXPECT_NEAR(y[17], 0.3895, Tol(0.3895));
}

TEST(StiffClayNoWater, StaticCyclicAndInitialLine) {
    // pu = 1000 lb/in, y50 = 0.2 in.
    struct Row {
        const char* what;
        bool cyclic, line;
        double N, kx, y, p;
    };
    const Row rows[] = {
        {"static at y50", false, false, 1.0, 0.0, 0.2, 500.0},
        {"static at y50/16", false, false, 1.0, 0.0, 0.0125, 250.0},  // 500 x (1/16)^0.25
        {"static at 16 y50", false, false, 1.0, 0.0, 3.2, 1000.0},
        {"static beyond", false, false, 1.0, 0.0, 5.0, 1000.0},
        {"cyclic N = 1 equals static", true, false, 1.0, 0.0, 0.0125, 250.0},
        {"cyclic N = 10 at 1.6 y50", true, false, 10.0, 0.0, 0.32, 500.0},  // stretch 1 + 0.6 log10 10
        {"cyclic N = 10 capped", true, false, 10.0, 0.0, 8.0, 1000.0},
        {"k: initial line governs", false, true, 1.0, 100.0, 0.2, 20.0},
        {"k: curve governs", false, true, 1.0, 1.0e6, 0.2, 500.0},
        {"k: line beyond 16 y50", false, true, 1.0, 100.0, 5.0, 500.0},
        {"k cyclic: line", true, true, 10.0, 100.0, 0.32, 32.0},
    };
    for (const Row& r : rows) {
        const Stiff_Clay_No_Water_Curve k{1000.0, 0.2, r.N, r.kx, r.cyclic, r.line};
        EXPECT_NEAR(Stiff_Clay_No_Water_P(k, r.y), r.p, 1e-9) << r.what;
    }
    // Wedge: c (3 b + 0.5 x) + g xg b = 10 (72 + 60) + 0.04 x 120 x 24 = 1435.2.
    EXPECT_NEAR(Stiff_Clay_No_Water_Pct(10.0, 0.04, 24.0, 120.0, 120.0), 1435.2, 1e-9);
    // Limiting modulus: 0.5 x 1000 x (4.8e-4 / 0.2)^0.25 / 4.8e-4 for b = 24 in.
    EXPECT_NEAR(Stiff_Clay_No_Water_Limit_Modulus(1000.0, 0.2, 24.0), 230558.73327090032, 1e-6);
}

TEST(StiffClayNoWater, PrintedDeflections) {
    double y[18];
    // N = 1: y50 t^4 x 16 with y50 = 0.2: t = 1/15 gives 3.2 / 50625; the last two 3.2 and 4.
    Stiff_Clay_No_Water_Print_Deflections(0.2, 1.0, y);
    EXPECT_EQ(y[1], 0.0);
    EXPECT_NEAR(y[2], 3.2 / 50625.0, 1e-18);
    EXPECT_NEAR(y[16], 3.2, Tol(3.2));
    EXPECT_NEAR(y[17], 4.0, Tol(4.0));
    // N = 10: 16 + 9.6 = 25.6 y50 = 5.12 where the cyclic curve reaches pu.
    Stiff_Clay_No_Water_Print_Deflections(0.2, 10.0, y);
    EXPECT_NEAR(y[16], 5.12, Tol(5.12));
    EXPECT_NEAR(Stiff_Clay_No_Water_P({1000.0, 0.2, 10.0, 0.0, true, false}, y[9]), 1000.0 * 8.0 / 15.0, 1e-9);
}
