// Sand resistance and curves: the earth-pressure coefficients, the wedge and flow resistances on
// level and sloping ground, the Reese curve at its characteristic points, the API curve, the factor
// tables and fits, and the default subgrade modulus.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/sand_core.h"

namespace {

constexpr double kPhi35 = 0.6108652381980153;  // 35 degrees
constexpr double kTheta10 = 0.17453292519943295;
// Working point: g = 0.036 pci, b = 24 in.
constexpr double kG = 0.036, kB = 24.0;

double Rel(double v) { return 1e-10 * std::fabs(v) + 1e-12; }

}  // namespace

TEST(SandResistance, CoefficientsOfThirtyFiveDegrees) {
    const Sand_Angles a = Sand_Angles_For(kPhi35);
    // Ka = tan^2(27.5 deg), Kp = tan^2(62.5 deg).
    EXPECT_NEAR(a.Ka, 0.2709900541201443, 1e-13);
    EXPECT_NEAR(a.Kp, 3.690172332142666, 1e-12);
    EXPECT_EQ(a.K0, 0.4);
    // The API coefficients of 35 degrees (C1 about 2.97, C2 3.42, C3 53.8 on the published chart).
    const Sand_API_Coefficients c = Sand_API_Coefficients_For(a, a.Ka);
    EXPECT_NEAR(c.C1, 2.970447517890318, 1e-11);
    EXPECT_NEAR(c.C2, 3.4191822780225216, 1e-11);
    EXPECT_NEAR(c.C3, 53.79345331515343, 1e-10);
}

TEST(SandResistance, LevelGroundWedgeAndFlow) {
    const Sand_Angles a = Sand_Angles_For(kPhi35);
    const Sand_API_Coefficients c = Sand_API_Coefficients_For(a, a.Ka);
    // Reese's wedge and flow formulas by hand at xg = x = 24 and 120 in; the API coefficient form
    // (C1 x + C2 b) g x and C3 b g x is the same resistance and must agree.
    struct Row {
        double x, pst, psd;
    };
    const Row rows[] = {{24.0, 132.49536344804855, 1115.4610479430214}, {120.0, 1894.3808118597144, 5577.305239715107}};
    for (const Row& r : rows) {
        const Sand_Resistance s = Sand_Resistance_At(a, kG, r.x, r.x, kB, 0.0, 1.0);
        EXPECT_NEAR(s.Pst, r.pst, Rel(r.pst)) << r.x;
        EXPECT_NEAR(s.Psd, r.psd, Rel(r.psd)) << r.x;
        EXPECT_EQ(s.Ps, s.Pst);  // shallow controls at both depths
        EXPECT_NEAR((c.C1 * r.x + c.C2 * kB) * kG * r.x, r.pst, 1e-9 * r.pst);
        EXPECT_NEAR(c.C3 * kB * kG * r.x, r.psd, 1e-9 * r.psd);
    }
    // The wedge size follows the equivalent depth, the overburden the true depth.
    const Sand_Resistance eq = Sand_Resistance_At(a, kG, 24.0, 120.0, kB, 0.0, 1.0);
    EXPECT_NEAR(eq.Pst, 1894.3808118597144 * 24.0 / 120.0, 1e-9);
    // At the ground surface both resistances vanish.
    const Sand_Resistance top = Sand_Resistance_At(a, kG, 0.0, 0.0, kB, 0.0, 1.0);
    EXPECT_EQ(top.Ps, 0.0);
}

TEST(SandResistance, SlopingGround) {
    const Sand_Angles a = Sand_Angles_For(kPhi35);
    // Ka on a 10 degree slope: c = cos 10, s = sqrt(c^2 - cos^2 35), c (c - s) / (c + s).
    EXPECT_NEAR(Sand_Sloped_Ka(a, kTheta10), 0.28175086640451147, 1e-12);
    EXPECT_NEAR(Sand_Sloped_Ka(a, -kTheta10), 0.28175086640451147, 1e-12);
    EXPECT_EQ(Sand_Sloped_Ka(a, 0.0), a.Ka);

    // r0 = tan 10 tan 62.5 = 0.33872098; F = 1 + r0 with the slope, 1 - r0 against it.
    const double r0 = 0.3387209784437508;
    struct Row {
        double theta, y, reese, api;
    };
    const Row rows[] = {
        {kTheta10, 0.5, 1 + r0, 1 + r0},
        {kTheta10, -0.5, 1 - r0, 1 - r0},
        {-kTheta10, 0.5, 1 - r0, 1 - r0},
        {-kTheta10, -0.5, 1 + r0, 1 + r0},
        // Near-zero deflections: Reese calls them negative, API positive.
        {kTheta10, 0.0, 1 - r0, 1 + r0},
        {kTheta10, 5e-15, 1 - r0, 1 + r0},
        {kTheta10, -5e-15, 1 - r0, 1 + r0},
        {-kTheta10, 0.0, 1 + r0, 1 - r0},
        {0.0, 0.5, 1.0, 1 - r0 * 0.0},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(Sand_Slope_Factor_Reese(a, r.theta, r.y), r.reese, 1e-12) << r.theta << " " << r.y;
        EXPECT_NEAR(Sand_Slope_Factor_API(a, r.theta, r.y), r.api, 1e-12) << r.theta << " " << r.y;
    }

    // Wedge at 24 in with the factor: D = 4 r^3 - 3 r^2 + 1 with r = r0 / F, b / F, x/F^2 terms.
    const Sand_Resistance with = Sand_Resistance_At(a, kG, 24.0, 24.0, kB, kTheta10, 1 + r0);
    const Sand_Resistance against = Sand_Resistance_At(a, kG, 24.0, 24.0, kB, kTheta10, 1 - r0);
    EXPECT_NEAR(with.Pst, 90.48478856447561, 1e-9);
    EXPECT_NEAR(against.Pst, 227.3011393992124, 1e-9);
    EXPECT_NEAR(with.Psd, 1115.4610479430214, 1e-9);  // the flow resistance keeps level Ka

    // Steep slope against the deflection: tan 40 tan 67.5 = 2.03 > 1, no wedge forms: Ps = Psd.
    const double theta40 = 40.0 * M_PI / 180.0;
    const Sand_Angles a45 = Sand_Angles_For(45.0 * M_PI / 180.0);
    const double F = Sand_Slope_Factor_Reese(a45, theta40, -1.0);
    EXPECT_LT(F, 0.0);
    const Sand_Resistance steep = Sand_Resistance_At(a45, kG, 24.0, 24.0, kB, theta40, F);
    EXPECT_EQ(steep.Pst, steep.Psd);
    EXPECT_EQ(steep.Ps, steep.Psd);
}

TEST(SandFactors, ReeseTablesAndFits) {
    struct Row {
        double ratio;
        bool cyclic;
        double A, B;
    };
    const Row table_rows[] = {
        {0.0, false, 2.83, 2.14}, {0.25, false, 2.655, 1.985}, {1.5, true, 1.11, 0.86}, {3.5, true, 0.92, 0.625},
        {6.0, false, 0.88, 0.50}, {7.0, false, 0.88, 0.50},    {7.0, true, 0.88, 0.55},
    };
    for (const Row& r : table_rows) {
        double A = 0, B = 0;
        Reese_Sand_Table_Factors(r.ratio, r.cyclic, A, B);
        EXPECT_NEAR(A, r.A, 1e-12) << r.ratio << " cyclic " << r.cyclic;
        EXPECT_NEAR(B, r.B, 1e-12) << r.ratio << " cyclic " << r.cyclic;
    }
    // Fits: the constant terms at x = 0, and the fit follows the tables within 0.06 at the table
    // points up to 4.5; beyond 4.5 the table's end values.
    double A = 0, B = 0;
    Sand_A_B_Factors(0.0, 24.0, false, A, B);
    EXPECT_NEAR(A, 2.8640755231, 1e-12);
    EXPECT_NEAR(B, 2.231503527, 1e-12);
    Sand_A_B_Factors(4.5 * 24.0, 24.0, false, A, B);
    EXPECT_NEAR(A, 0.883, 0.001);
    Sand_A_B_Factors(4.5 * 24.0 + 1e-9, 24.0, false, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.5);
    Sand_A_B_Factors(200.0, 24.0, true, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.55);
    for (const bool cyclic : {false, true}) {
        for (const double r : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0}) {
            double At = 0, Bt = 0;
            Reese_Sand_Table_Factors(r, cyclic, At, Bt);
            Sand_A_B_Factors(r * 24.0, 24.0, cyclic, A, B);
            EXPECT_NEAR(A, At, 0.06) << r << " cyclic " << cyclic;
            EXPECT_NEAR(B, Bt, 0.06) << r << " cyclic " << cyclic;
        }
    }
}

namespace {
// Reese curve at xg = x = 120 in, b = 24 in, phi 35, g 0.036: Ps = Pst = 1894.3808118597144,
// x / b = 5 so A = 0.88, B = 0.5 (static). Yu = 3b/80 = 0.9, Ym = b/60 = 0.4, Pu = 1667.0551,
// Pm = 947.1904, m = (Pu - Pm)/(Yu - Ym) = 1439.7294, n = Pm / (m Ym) = 1.6447368.
constexpr double kPs = 1894.3808118597144;
constexpr double kPu = 1667.0551144365486, kPm = 947.1904059298572;
}  // namespace

TEST(ReeseSandCurve, CharacteristicPointsOfTheThreeShapes) {
    // k = 90 pci: kx = 10800, C = Pm / Ym^(1/n) = 1653.4262, Yk = (C/kx)^(n/(n-1)) = 0.00833334 < Ym:
    // the normal shape.
    const Reese_Sand_Curve normal = Reese_Sand_Curve_For(kPs, 0.88, 0.5, kB, 90.0, 120.0);
    EXPECT_EQ(normal.shape, 1);
    EXPECT_NEAR(normal.m, 1439.7294170133828, 1e-9);
    EXPECT_NEAR(normal.n, 1.6447368421052635, 1e-12);
    EXPECT_NEAR(normal.C, 1653.4262022402909, 1e-8);
    EXPECT_NEAR(normal.Yk, 0.008333338653093816, 1e-13);
    EXPECT_NEAR(normal.Pk, 90.0000574534132, 1e-8);
    struct Row {
        double y, p;
    };
    const Row normal_rows[] = {
        {0.004166669326546908, 45.00002872670661},  // initial line kx y
        {0.20416666932654692, 629.2969123034886},   // parabola C y^(1/n)
        {0.4, kPm},                                 // Ym
        {0.6, 1235.1362893325336},                  // straight line Pm + m (y - Ym)
        {0.9, kPu},                                 // Yu
        {2.0, kPu},
    };
    for (const Row& r : normal_rows) EXPECT_NEAR(Reese_Sand_P(normal, r.y), r.p, Rel(r.p)) << r.y;

    // k = 17 pci: Yk = 0.5851 between Ym and Yu, the tri-linear shape.
    const Reese_Sand_Curve tri = Reese_Sand_Curve_For(kPs, 0.88, 0.5, kB, 17.0, 120.0);
    EXPECT_EQ(tri.shape, 2);
    EXPECT_NEAR(tri.Yk, 0.5851015459953758, 1e-12);
    EXPECT_NEAR(Reese_Sand_P(tri, 0.5), 2040.0 * 0.5, 1e-9);  // still on the initial line
    EXPECT_NEAR(Reese_Sand_P(tri, 0.7062163359971545), 1388.0590728350146, 1e-8);

    // k = 5 pci: Yk = 13.3 > Yu, the bi-linear shape: kx y up to Yp = Pu / kx = 2.778, then Pu.
    const Reese_Sand_Curve bi = Reese_Sand_Curve_For(kPs, 0.88, 0.5, kB, 5.0, 120.0);
    EXPECT_EQ(bi.shape, 3);
    EXPECT_NEAR(Reese_Sand_P(bi, 0.4), 240.0, 1e-9);
    EXPECT_NEAR(Reese_Sand_P(bi, 2.0), 1200.0, 1e-9);
    EXPECT_NEAR(Reese_Sand_P(bi, 3.0), kPu, 1e-9);
}

TEST(ReeseSandCurve, PrintedPoints) {
    double y[18], p[18];
    // Tri-linear: 13 equal steps from Yi (= Yk here: the initial line meets the last line at Yk) to Yu.
    const Reese_Sand_Curve tri = Reese_Sand_Curve_For(kPs, 0.88, 0.5, kB, 17.0, 120.0);
    Reese_Sand_Print_Points(tri, y, p);
    EXPECT_EQ(y[1], 0.0);
    EXPECT_NEAR(y[2], 0.5851015459953761, 1e-12);
    EXPECT_NEAR(p[2], 1193.6071538305673, 1e-8);
    EXPECT_NEAR(y[7], 0.7062163359971545, 1e-12);
    EXPECT_NEAR(p[7], 1388.0590728350146, 1e-8);
    EXPECT_NEAR(y[15], 0.9, 1e-12);
    EXPECT_NEAR(y[17], 1.26, 1e-12);
    EXPECT_NEAR(p[17], kPu, 1e-9);
    // Bi-linear: 14 steps to Yp = 2.778425190727581, then 1.2 and 1.4 Yp.
    const Reese_Sand_Curve bi = Reese_Sand_Curve_For(kPs, 0.88, 0.5, kB, 5.0, 120.0);
    Reese_Sand_Print_Points(bi, y, p);
    EXPECT_NEAR(y[2], 0.19845894219482724, 1e-12);
    EXPECT_NEAR(p[2], 119.07536531689634, 1e-9);
    EXPECT_NEAR(y[15], 2.778425190727581, 1e-12);
    EXPECT_NEAR(p[15], kPu, 1e-8);
    EXPECT_NEAR(y[17], 3.8897952670186133, 1e-12);
    // Normal: Yk, 11 steps to Ym, 13b/480, Yu, 1.2 and 1.4 Yu.
    const Reese_Sand_Curve normal = Reese_Sand_Curve_For(kPs, 0.88, 0.5, kB, 90.0, 120.0);
    Reese_Sand_Print_Points(normal, y, p);
    EXPECT_NEAR(y[2], normal.Yk, 1e-15);
    EXPECT_NEAR(y[13], 0.4, 1e-15);
    EXPECT_NEAR(y[14], 13.0 * 24.0 / 480.0, 1e-15);
    EXPECT_NEAR(p[13], kPm, 1e-9);
    EXPECT_NEAR(p[16], kPu, 1e-9);
    for (int j = 2; j <= 17; ++j) EXPECT_GT(y[j], y[j - 1]) << j;
}

TEST(ReeseSandCurve, ZeroModulusOrGroundSurfaceGivesAFlatCurve) {
    double y[18], p[18];
    struct Row {
        const char* what;
        double Ps, k, xg;
    };
    const Row rows[] = {
        {"ground surface", 0.0, 90.0, 0.0},
        {"k = 0 at depth", kPs, 0.0, 120.0},
        {"no resistance", 0.0, 90.0, 120.0},
    };
    for (const Row& r : rows) {
        const Reese_Sand_Curve c = Reese_Sand_Curve_For(r.Ps, 0.88, 0.5, kB, r.k, r.xg);
        for (const double d : {0.0, 1e-15, 0.01, 0.4, 5.0}) EXPECT_EQ(Reese_Sand_P(c, d), 0.0) << r.what;
        Reese_Sand_Print_Points(c, y, p);
        for (int j = 1; j <= 17; ++j) {
            EXPECT_TRUE(std::isfinite(y[j])) << r.what << " " << j;
            EXPECT_EQ(p[j], 0.0) << r.what << " " << j;
        }
        EXPECT_NEAR(y[15], 0.9, 1e-12) << r.what;  // the normal list, Yu = 3b/80
    }
}

TEST(APISandCurve, PointsWithBothAFactors) {
    // Pu = 1894.38 at 120 in (A static = max(0.9, 3 - 0.8 x 5) = 0.9) and 132.495 at 24 in
    // (A = 3 - 0.8 = 2.2); k = 90 pci. p = A Pu tanh(k xg y / (A Pu)).
    struct Row {
        double xg, Pu, y, p;
    };
    const Row rows[] = {
        {120.0, 1894.3808118597155, 0.01, 107.85577719781676}, {120.0, 1894.3808118597155, 0.1, 955.4922820317669},
        {120.0, 1894.3808118597155, 1.0, 1704.9319996509778},  {24.0, 132.4953634480486, 0.01, 21.560550596433345},
        {24.0, 132.4953634480486, 0.1, 183.5690532239117},     {24.0, 132.4953634480486, 1.0, 291.4895861689856},
    };
    for (const Row& r : rows) {
        const double A = API_Sand_A(false, r.xg, kB);
        EXPECT_NEAR(API_Sand_P(A, r.Pu, 90.0 * r.xg, r.xg, r.y), r.p, Rel(r.p)) << r.xg << " " << r.y;
    }
    EXPECT_EQ(API_Sand_A(true, 24.0, kB), 0.9);
    EXPECT_NEAR(API_Sand_A(false, 24.0, kB), 2.2, 1e-15);
    // Step of the printed points: (pi/16) A Pu / kx; a fixed step where kx is 0.
    EXPECT_NEAR(API_Sand_Print_Step(0.9, 1894.3808118597155, 10800.0, 1), 0.030996733550208072, 1e-15);
    EXPECT_EQ(API_Sand_Print_Step(0.9, 0.0, 0.0, 1), 0.05);
    EXPECT_EQ(API_Sand_Print_Step(0.9, 0.0, 0.0, 2), 0.00127);
    // No resistance or the ground surface: p = 0, never 0 x tanh(0/0).
    EXPECT_EQ(API_Sand_P(0.9, 0.0, 100.0, 10.0, 0.5), 0.0);
    EXPECT_EQ(API_Sand_P(0.9, 100.0, 0.0, 0.0, 0.5), 0.0);
    EXPECT_EQ(API_Sand_P(0.9, 100.0, 100.0, 5e-11, 0.5), 0.0);
}

TEST(DefaultSandModulus, PiecesMeetAndUnitsConvert) {
    // SI values are the pci values converted exactly: 1 pci = 4.4482216152605e-3 kN / 0.0254^3 m3.
    constexpr double kPci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);
    struct Row {
        double f;
        bool submerged;
        int units;
        double k, tol;
    };
    const Row rows[] = {
        // Both pieces meet at 27.6423 degrees: 10.2068 pci.
        {27.6423, true, 1, 10.206825192482938, 1e-6},
        {27.6423 - 1e-9, true, 1, 10.206825192482938, 1e-6},
        {27.6423, false, 1, 10.206780684071944, 1e-6},
        {20.0, true, 1, 10.206825192482938 * 20.0 / 27.6423, 1e-12},
        // 0.0166 x 35^3 - 1.55262 x 35^2 + 58.42955 x 35 - 769.18353 = 85.61622 pci
        {35.0, true, 1, 85.61622, 1e-9},
        // 0.4168 x 35^2 - 8.1254 x 35 - 83.664 = 142.527 pci
        {35.0, false, 1, 142.527, 1e-9},
        {45.0, true, 1, 228.76571999999987, 1e-9},
        {50.0, true, 1, 228.76571999999987, 0.0},
        {45.0, false, 1, 394.71299999999997, 1e-9},
        {50.0, true, 2, 228.76571999999987 * kPci, 1e-8},
        {50.0, false, 2, 394.71299999999997 * kPci, 1e-8},
        {35.0, true, 2, 85.61622 * kPci, 1e-6},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Default_K_Sand_Table(r.f, r.submerged, r.units), r.k, r.tol) << r.f << " " << r.units;
    // The water-table test is inclusive, at 0.045 pci in either unit system (12.2151 kN/m3).
    EXPECT_TRUE(Sand_Submerged(0.045, 1));
    EXPECT_FALSE(Sand_Submerged(0.0451, 1));
    EXPECT_TRUE(Sand_Submerged(0.045 * kPci, 2));
    EXPECT_FALSE(Sand_Submerged(0.0451 * kPci, 2));
    EXPECT_FALSE(Sand_Submerged(12.22, 2));
    // From radians: 35 degrees, submerged in US units.
    EXPECT_NEAR(Default_K_API_Sand(kPhi35, 0.03, 1), 85.61622, 1e-9);
}

// ---- the criteria on the frame ------------------------------------------------------------------

#include "soil/py_criteria.h"
#include "soil/py_output.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

constexpr int kReese = 5, kAPI = 6;

// A sand layer 0..600 in on a 24 in pile, nodes every 60 in: node 3 at z = 120 in, where x / b = 5.
class Sand_Layer : public Soil_Files {
protected:
    void SetUp() override {
        Reset_Run(1);
        Make_Pile(600.0, kB, 10);
        Open();
    }
    void Layer(int type, double phi_degrees, double k) {
        Soil_Layer_Table.i_Number_of_Layers = 0;
        Add_Layer(type, 0.0, 600.0);
        Soil_Property_Profile_Block& p = Soil_Property_Profile;
        p.Friction_Angle[1] = p.Friction_Angle[2] = phi_degrees;
        p.Effective_Unit_Weight[1] = p.Effective_Unit_Weight[2] = kG;
        p.Layer_K_Top[1] = p.Layer_K_Bottom[1] = k;
    }
};

}  // namespace

TEST_F(Sand_Layer, ModuliOfBothCriteria) {
    struct Row {
        const char* what;
        int type;
        double k, y, es;
    };
    const Row rows[] = {
        // Points of CharacteristicPointsOfTheThreeShapes and PointsWithBothAFactors, Es = p / y.
        {"Reese on the straight line", kReese, 90.0, 0.6, 1235.1362893325336 / 0.6},
        {"Reese beyond Yu", kReese, 90.0, -2.0, kPu / 2.0},
        {"Reese at rest: k x", kReese, 90.0, 0.0, 10800.0},
        {"Reese bi-linear", kReese, 5.0, 2.0, 600.0},
        {"API at 0.1 in", kAPI, 90.0, 0.1, 9554.922820317669},
        {"API at rest: k x", kAPI, 90.0, 0.0, 10800.0},
        // Default k for 35 degrees, submerged (g = 0.036 <= 0.045 pci): 85.61622 pci.
        {"Reese default k at rest", kReese, 0.0, 0.0, 85.61621999999988 * 120.0},
    };
    for (const Row& r : rows) {
        Layer(r.type, 35.0, r.k);
        const double es = Es_At(r.type == kReese ? Compute_PY_Sand_Reese : Compute_PY_API_Sand, 3, r.y);
        EXPECT_NEAR(es, r.es, 1e-9 * r.es) << r.what;
        EXPECT_EQ(Error_Word, 0) << r.what;
    }
    // A layer given k = 0 keeps the default for the rest of the run.
    EXPECT_EQ(Soil_Property_Profile.Layer_K_Top[1], 0.0);
    EXPECT_EQ(Soil_Property_Profile.Layer_K_Bottom[1], 0.0);
}

TEST_F(Sand_Layer, ANegativeKTakesTheDefaultAndTheInputStays) {
    // The same default as k = 0 (85.61622 pci x 120 in at rest), for both criteria; the layer's
    // input keeps the values given.
    for (const int type : {static_cast<int>(kReese), static_cast<int>(kAPI)}) {
        Layer(type, 35.0, 0.0);
        Soil_Property_Profile.Layer_K_Top[1] = -5.0;
        Soil_Property_Profile.Layer_K_Bottom[1] = 40.0;
        const double es = Es_At(type == kReese ? Compute_PY_Sand_Reese : Compute_PY_API_Sand, 3, 0.0);
        EXPECT_NEAR(es, 85.61621999999988 * 120.0, 1e-9 * es) << type;
        EXPECT_EQ(Soil_Property_Profile.Layer_K_Top[1], -5.0) << type;
        EXPECT_EQ(Soil_Property_Profile.Layer_K_Bottom[1], 40.0) << type;
        EXPECT_EQ(Error_Word, 0) << type;
    }
}

TEST_F(Sand_Layer, ErrorsAndWarnings) {
    struct Row {
        const char* what;
        int type;
        double phi, slope_degrees;
        int first;  // first node of the layer's range (the range ends at node 3)
        int code, warning;
        const char* report_line;
    };
    const Row rows[] = {
        {"Reese, no friction", kReese, 0.0, 0.0, 3, 108, 0,
         "Varno ended prematurely due to input error number INP00008"},
        {"Reese, implausible friction", kReese, 19.99, 0.0, 3, 0, 302, nullptr},
        {"Reese, 20 degrees is plausible", kReese, 20.0, 0.0, 3, 0, 0, nullptr},
        {"Reese, slope steeper than phi", kReese, 35.0, 40.0, 3, 109, 0,
         "and is greater than the sand's friction angle of 35.00 degrees. "},
        {"API, no friction at the first point only", kAPI, 0.0, 0.0, 3, 0, 303, nullptr},
        {"API, no friction below", kAPI, 0.0, 0.0, 2, 101, 303,
         "Problem:  A zero was input for the friction angle for sand."},
        {"API, slope steeper than phi", kAPI, 35.0, 40.0, 3, 102, 0,
         "The friction angle of this soil must be higher than the ground slope angle in order to run."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Reset_Run(1);
        Make_Pile(600.0, kB, 10);
        Open();
        Layer(r.type, r.phi, 90.0);
        Batter_And_Slope.Ground_Slope_Angle = Batter_And_Slope.Effective_Slope_Angle = r.slope_degrees * M_PI / 180.0;
        (r.type == kReese ? Compute_PY_Sand_Reese : Compute_PY_API_Sand)(Solve_Pass(r.first, 3), 1);
        EXPECT_EQ(Error_Word, r.code);
        if (r.warning) {
            EXPECT_GT(Warning_Registry.Warning_Counter[r.warning], 0);
        }
        EXPECT_EQ(Warning_Registry.Warning_Counter[302] + Warning_Registry.Warning_Counter[303] > 0, r.warning != 0);
        Close();
        if (r.report_line) {
            EXPECT_TRUE(Report_Has(r.report_line));
        }
        const auto in_messages = [this](const char* line) {
            return std::find(messages.begin(), messages.end(), line) != messages.end();
        };
        if (r.warning == 302) {
            // One block for the layer, not one for every node of it.
            EXPECT_EQ(std::count(messages.begin(), messages.end(),
                                 "An unreasonable value for friction angle was input for a Reese sand layer. "),
                      1);
        }
        if (r.code == 108) {
            EXPECT_TRUE(in_messages("**** Input Data Error No. 8 ****"));
        }
    }
}

TEST_F(Sand_Layer, PrintedCurves) {
    Layer(kReese, 35.0, 0.0);
    Add_Layer(kAPI, 600.0, 600.0);  // a second, empty layer keeps the first one's range
    Print_Curves_At({120.0});
    Close();
    ASSERT_EQ(Error_Word, 0);
    EXPECT_TRUE(Report_Has("p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"));
    EXPECT_TRUE(Report_Has(Param("Pst", "    1894.381 lb/in")));
    EXPECT_TRUE(Report_Has(Param("Ps = Pst (shallow controls)", "    1894.381 lb/in")));
    EXPECT_TRUE(Report_Has(Param("A (static)", "      0.8800")));
    EXPECT_TRUE(Report_Has(Param("Ym = b/60", "      0.4000 in")));
    EXPECT_TRUE(Report_Has(Param("k_py", "      85.616 pci")));
    EXPECT_TRUE(Report_Has("This p-y curve is computed using the equivalent depth."));
    EXPECT_TRUE(Report_Has("This curve has the normal shape where Yk < Ym < Yu."));
    EXPECT_TRUE(Report_Has("The above p-y curve was computed using internal default values of k."));
    EXPECT_EQ(plot[1], Plot_Line("  1.2000000E+02   17",
                                 "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1"));
    // Point 17: 1.4 Yu = 1.26 in on the plateau Pu = A Ps = 1667.06 lb/in.
    EXPECT_EQ(plot[18], Plot_Line("  1.2600000E+00  1.6670551E+03", "Line 8(17): y(in), p(lb/in), for sand"));
}

TEST_F(Sand_Layer, NoDefaultModulusInGenericUnits) {
    // Runtime error 13: the block to the report, then to the run-message file; k = 0 is returned.
    const std::vector<std::string> block = {
        "",
        "",
        "**** Runtime Error No. 13 ****",
        "",
        "",
        "Problem:  Generic units have been selected for use in computations in      ",
        "combination with default values of k for a layer classified as API sand    ",
        "criteria. This combination of data cannot be used because Varno cannot     ",
        "compute default values of subgrade modulus in generic units.               ",
        "",
        "Solution:  You must select either US customary for SI units for the        ",
        "units of computation to use a default value for subgrade subgrade modulus  ",
        "for the API sand criteria or enter an appropriate proper value by entering ",
        "a non-zero for k.",
    };
    EXPECT_EQ(Default_K_API_Sand(kPhi35, kG, 3), 0.0);
    EXPECT_EQ(Error_Word, 213);
    Close();
    ASSERT_GE(report.size(), block.size());
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + block.size()), block);
    EXPECT_TRUE(Report_Has("Varno ended prematurely due to runtime error number RUN00013"));
    EXPECT_EQ(messages, block);

    // Either criterion on a layer given k = 0 stops with it and leaves its nodes alone.
    for (const int type : {kReese, kAPI}) {
        Reset_Run(3);
        Make_Pile(600.0, kB, 10);
        Open();
        Layer(type, 35.0, 0.0);
        Pile_Node_Arrays.Node_Es[3] = -1.0;
        Es_At(type == kReese ? Compute_PY_Sand_Reese : Compute_PY_API_Sand, 3, 0.1);
        EXPECT_EQ(Error_Word, 213) << type;
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[3], -1.0) << type;
    }
}

TEST_F(Sand_Layer, NotANumberModuliOfReeseSand) {
    struct Row {
        const char* what;
        bool at_rest;
        int code;
        const char* title;
        const char* node_line;
        bool slope_note;
    };
    const Row rows[] = {
        // A y-multiplier of 0: y' = 0.6 / 0 on the plateau, pm Pu / (0 x inf).
        {"secant", false, 231, "**** Runtime Error No. 31 ****",
         "node number 3. Depth of node below pile head = 10.000 ft", false},
        // A k that is not a number at rest; ground slope 40 degrees above phi = 35 while the effective
        // slope (40 - 10 batter) stays below it, so the slope note follows.
        {"initial modulus", true, 232, "**** Runtime Error No. 32 ****",
         "node number 3. Nodal depth below pile head = 10.000 ft", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Reset_Run(1);
        Make_Pile(600.0, kB, 10);
        Open();
        Layer(kReese, 35.0, r.at_rest ? std::nan("") : 90.0);
        if (r.at_rest) {
            Batter_And_Slope.Ground_Slope_Angle = 40.0 * M_PI / 180.0;
            Batter_And_Slope.Pile_Batter_Angle = 10.0 * M_PI / 180.0;
            Batter_And_Slope.Effective_Slope_Angle = 30.0 * M_PI / 180.0;
        } else {
            Use_Multipliers(1.0, 0.0);
        }
        Es_At(Compute_PY_Sand_Reese, 3, r.at_rest ? 0.0 : 0.6);
        EXPECT_EQ(Error_Word, r.code);
        Close();
        std::vector<std::string> block = {
            r.title,
            "",
            "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
            r.node_line,
            "",
            "This problem is usually due to a required soil property being left equal to zero ",
            "or the combined effect of pile batter and ground slope exceeding the friction ",
            "angle of one of the sand layers.",
            "",
        };
        if (r.slope_note) {
            for (const char* line : {"In this case, for layer 1 the ground slope angle is 40.00 degrees ",
                                     "and is greater than the friction angle of 35.00 degrees. ", "",
                                     "The friction angle of this soil must be higher than the ground slope angle in "
                                     "order to run."})
                block.push_back(line);
        }
        EXPECT_EQ(report, block);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(Sand_Layer, PrintedAPIBlock) {
    // 35 degrees, g' = 0.036 pci, k = 90 pci at 120 in, static: A = max(0.9, 3 - 0.8 x 5) = 0.9,
    // Pu = Pus of the hand computation in LevelGroundWedgeAndFlow.
    Layer(kAPI, 35.0, 90.0);
    Add_Layer(kReese, 600.0, 600.0);  // a second, empty layer keeps the first one's range
    Print_Curves_At({120.0});
    Close();
    ASSERT_EQ(Error_Word, 0);
    const std::vector<std::string> expected = {
        "p-y Curve Computed Using API Sand Criteria for Static Loading",
        "",
        Param("Soil Layer Number", "           1"),
        Param("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Param("Depth of p-y curve below pile head", "      10.000 ft"),
        Param("Depth of p-y curve below ground surface", "      10.000 ft"),
        Param("Equiv. depth of p-y curve below ground surface", "      10.000 ft"),
        Param("Pile diameter", "      24.000 in"),
        Param("Average effective unit weight", "      62.208 pcf"),  // 0.036 x 1728
        Param("Ground slope angle", "       0.000 degrees"),
        Param("Pile batter angle", "       0.000 degrees"),
        Param("Effective slope angle", "       0.000 degrees"),
        Param("Angle of friction", "      35.000 degrees"),
        Param("A", "     0.90000"),
        Param("k_py", "      90.000 pci"),
        Param("C1", "     2.97045"),
        Param("C2", "     3.41918"),
        Param("C3", "    53.79345"),
        Param("Pus", "    1894.381 lb/in"),
        Param("Pud", "    5577.305 lb/in"),
        Param("Pu", "    1894.381 lb/in"),
        Param("p-multiplier", "     1.00000"),
        Param("y-multiplier", "     1.00000"),
        "",
        "This p-y curve is computed using the equivalent depth.",
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        "       0.00000           0.00000",
    };
    const auto title = std::find(report.begin(), report.end(), expected[0]);
    ASSERT_NE(title, report.end());
    ASSERT_GE(report.end() - title, static_cast<long>(expected.size() + 16));
    EXPECT_EQ(std::vector<std::string>(title, title + expected.size()), expected);
    // The last point lies where the tanh argument reaches pi: y = 16 (pi/16) A Pu / kx = 0.49595 in,
    // p = A Pu tanh(pi) = 1698.58683 lb/in; no default-k note follows.
    const auto last = title + expected.size() + 15;
    EXPECT_EQ(*last, "       0.49595        1698.58683");
    EXPECT_FALSE(Report_Has("The above p-y curve was computed using the internal default value of k."));
    EXPECT_EQ(plot[1], Plot_Line("  1.2000000E+02   17",
                                 "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1"));
    EXPECT_EQ(plot[18], Plot_Line("  4.9594774E-01  1.6985868E+03", "Line 8(17): y(in), p(lb/in), for API sand"));
}
