// Matlock soft clay curves: points of the static and cyclic curves computed by hand from the
// published formulas, the default e50 classes, the sloping-ground factors and the agreement of US
// and SI versions of one problem.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/soft_clay_curves.h"

namespace {

// One problem used throughout: c = 5 psi, b = 24 in, g' = 0.03 pci, J = 0.5, e50 = 0.01
// (its default class), so y50 = 2.5 x 0.01 x 24 = 0.6 in and Xr = 6 c b / (g' b + J c)
// = 720 / 3.22 = 223.6024844720497 in.
constexpr double kC = 5.0, kB = 24.0, kG = 0.03, kJ = 0.5, kY50 = 0.6;
constexpr double kXr = 223.6024844720497;
// At 60 in: Np = 3 + 0.03 x 60 / 5 + 0.5 x 60 / 24 = 4.61, pu = 4.61 x 5 x 24 = 553.2 lb/in.
constexpr double kPu60 = 553.2;
// At 300 in Np = 11.05 > 9, pu = 9 c b = 1080 lb/in.
constexpr double kPu300 = 1080.0;

Soft_Clay_Curve Curve(double pu, double x_eq, bool cyclic) {
    Soft_Clay_Curve k;
    k.pu = pu;
    k.y50 = kY50;
    k.Es_lim = Soft_Clay_Limit_Modulus(pu, kY50);
    k.Xr = kXr;
    k.x_eq = x_eq;
    k.cyclic = cyclic;
    return k;
}

double Rel(double v) { return 1e-10 * std::fabs(v) + 1e-12; }

}  // namespace

TEST(SoftClayCurve, TransitionDepthAndUltimateResistance) {
    EXPECT_NEAR(Soft_Clay_Transition_Depth(kC, kB, kG, kJ), kXr, Rel(kXr));
    // A strong clay under heavy soil: 6 x 5 x 24 / (0.1 x 24 + 2.5) = 146.9 in, above 2.5 b = 60 in;
    // with g' = 1 pci, 720 / 26.5 = 27.2 in, raised to 2.5 b.
    EXPECT_NEAR(Soft_Clay_Transition_Depth(kC, kB, 1.0, kJ), 60.0, 1e-12);

    EXPECT_NEAR(Soft_Clay_Np(kC, kB, kG, kJ, 60.0, 60.0), 4.61, 1e-12);
    EXPECT_NEAR(Soft_Clay_Ultimate(4.61, kC, kB), kPu60, Rel(kPu60));
    EXPECT_NEAR(Soft_Clay_Ultimate(Soft_Clay_Np(kC, kB, kG, kJ, 300.0, 300.0), kC, kB), kPu300, 1e-9);
    // At the ground surface Np = 3: pu = 3 c b.
    EXPECT_NEAR(Soft_Clay_Ultimate(Soft_Clay_Np(kC, kB, kG, kJ, 0.0, 0.0), kC, kB), 360.0, 1e-12);
    // The unit-weight term takes the true depth, the J term the equivalent one: xg 60, x_eq 120
    // gives 3 + 0.36 + 2.5.
    EXPECT_NEAR(Soft_Clay_Np(kC, kB, kG, kJ, 60.0, 120.0), 5.86, 1e-12);
    // An interface point with c = 0 has no resistance (not 0 x inf).
    EXPECT_EQ(Soft_Clay_Ultimate(Soft_Clay_Np(0.0, kB, kG, kJ, 0.0, 0.0), 0.0, kB), 0.0);
    EXPECT_EQ(Soft_Clay_Ultimate(Soft_Clay_Np(0.0, kB, kG, kJ, 10.0, 10.0), 0.0, kB), 0.0);
}

TEST(SoftClayCurve, PointsOfStaticAndCyclicCurves) {
    struct Row {
        const char* what;
        double pu, x_eq;
        bool cyclic;
        double y_over_y50;
        double p;
    };
    const double puc60 = 0.7211247851537042 * kPu60;  // 398.92623114702917
    const double pr60 = puc60 * 60.0 / kXr;           // 107.04520535778616
    const Row rows[] = {
        // p = 0.5 pu (y / y50)^(1/3)
        {"static at y50", kPu60, 60.0, false, 1.0, 0.5 * kPu60},
        {"static at 2 y50", kPu60, 60.0, false, 2.0, 348.49416240092194},
        {"static at 8 y50 reaches pu", kPu60, 60.0, false, 8.0, kPu60},
        {"static beyond 8 y50 stays at pu", kPu60, 60.0, false, 20.0, kPu60},
        {"static below Xr, capped pu", kPu300, 300.0, false, 1.0, 540.0},
        {"cyclic at y50 as static", kPu60, 60.0, true, 1.0, 0.5 * kPu60},
        {"cyclic at 3 y50 = 0.72 pu", kPu60, 60.0, true, 3.0, puc60},
        // above Xr the curve falls linearly from pu_c at 3 y50 to pu_c x/Xr at 15 y50
        {"cyclic above Xr, 9 y50 halfway", kPu60, 60.0, true, 9.0, 252.98571825240765},
        {"cyclic above Xr, 15 y50", kPu60, 60.0, true, 15.0, pr60},
        {"cyclic above Xr, 20 y50", kPu60, 60.0, true, 20.0, pr60},
        // below Xr the curve stays at 0.72 pu = 778.8147679660004
        {"cyclic below Xr, 5 y50", kPu300, 300.0, true, 5.0, 778.8147679660004},
        {"cyclic below Xr, 20 y50", kPu300, 300.0, true, 20.0, 778.8147679660004},
    };
    for (const Row& r : rows) {
        const double p = Soft_Clay_P(Curve(r.pu, r.x_eq, r.cyclic), r.y_over_y50 * kY50);
        EXPECT_NEAR(p, r.p, Rel(r.p)) << r.what;
    }
}

TEST(SoftClayCurve, LimitModulusBelowTinyDeflections) {
    // Tangent of the cube-root curve at 1e-5 y50: 0.5 pu (1e-5)^(1/3) / (3 x 1e-5 y50)
    // = 0.5 x 553.2 x 0.0215443469 / 1.8e-5 = 331064.797 lb/in^2.
    const Soft_Clay_Curve k = Curve(kPu60, 60.0, false);
    EXPECT_NEAR(k.Es_lim, 331064.7973682329, 1e-6);
    EXPECT_EQ(Soft_Clay_P(k, 0.0), 0.0);
    EXPECT_NEAR(Soft_Clay_P(k, 0.5e-5 * kY50), 0.5e-5 * kY50 * k.Es_lim, 1e-12);
    // A negative print deflection keeps its sign.
    EXPECT_NEAR(Soft_Clay_P(k, -kY50), -0.5 * kPu60, 1e-9);
}

TEST(SoftClayCurve, DefaultE50ByClassAndUnits) {
    struct Row {
        double c;
        int units;
        double e50;
    };
    // Class bounds 500, 1000, 2000, 4000 psf = 3.4722, 6.9444, 13.8889, 27.7778 psi
    // = 23.9401, 47.8803, 95.7605, 191.5210 kPa.
    const Row rows[] = {
        {3.0, 1, 0.02},    {3.4722222222222223, 1, 0.01},
        {5.0, 1, 0.01},    {10.0, 1, 0.005},
        {20.0, 1, 0.005},  {27.77777777777778, 1, 0.004},
        {23.0, 2, 0.02},   {34.47, 2, 0.01},
        {60.0, 2, 0.005},  {150.0, 2, 0.005},
        {191.6, 2, 0.004},
    };
    for (const Row& r : rows) {
        double e50 = -1.0;
        ASSERT_TRUE(Soft_Clay_Default_E50(r.c, r.units, e50)) << r.c;
        EXPECT_EQ(e50, r.e50) << r.c << " units " << r.units;
    }
    double e50 = 0.0;
    EXPECT_FALSE(Soft_Clay_Default_E50(5.0, 3, e50));
    EXPECT_FALSE(Soft_Clay_Default_E50(std::nan(""), 1, e50));
}

TEST(SoftClayCurve, SlopingGroundFactors) {
    // theta = 10 deg: F1 = 1 / (1 + tan 10) = 0.85010377, F2 = 1 / (1 - tan 10) = 1.21407400.
    const double t = 0.17453292519943295;
    const double f1 = 0.8501037691048549, f2 = 1.2140740033710573;
    struct Row {
        double theta, y, factor;
    };
    const Row rows[] = {
        {t, 0.1, f1},  {t, -0.1, f2},   {-t, 0.1, f2},   {-t, -0.1, f1},
        {t, 0.0, 1.0}, {t, 1e-21, 1.0}, {0.0, 0.1, 1.0}, {0.0, -0.1, 1.0},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Soft_Clay_Slope_Factor(r.theta, r.y), r.factor, 1e-9) << r.theta << " " << r.y;
    const Soft_Clay_Slope_Factors up = Soft_Clay_Slope_Factors_For(t);
    EXPECT_NEAR(up.positive_y, f1, 1e-9);
    EXPECT_NEAR(up.negative_y, f2, 1e-9);
    const Soft_Clay_Slope_Factors down = Soft_Clay_Slope_Factors_For(-t);
    EXPECT_NEAR(down.positive_y, f2, 1e-9);
    EXPECT_NEAR(down.negative_y, f1, 1e-9);
}

TEST(SoftClayCurve, UsAndSiVersionsOfOneProblemAgree) {
    // The problem above in SI: c = 5 psi = 34.47379 kPa, b = 0.6096 m, g' = 0.03 pci = 8.14341 kN/m3.
    constexpr double kPsiToKpa = 6.894757293168361;
    constexpr double kInToM = 0.0254;
    constexpr double kPciToKnm3 = 271.44713530439075;
    constexpr double kLbInToKnM = 0.17512683524647636;
    const double c_si = kC * kPsiToKpa, b_si = kB * kInToM, g_si = kG * kPciToKnm3;
    double e50_us = 0, e50_si = 0;
    ASSERT_TRUE(Soft_Clay_Default_E50(kC, 1, e50_us));
    ASSERT_TRUE(Soft_Clay_Default_E50(c_si, 2, e50_si));
    EXPECT_EQ(e50_us, e50_si);
    const double xr_si = Soft_Clay_Transition_Depth(c_si, b_si, g_si, kJ);
    EXPECT_NEAR(xr_si, kXr * kInToM, 1e-8 * xr_si);
    for (const bool cyclic : {false, true}) {
        const double x_us = 60.0, x_si = x_us * kInToM;
        const double pu_us = Soft_Clay_Ultimate(Soft_Clay_Np(kC, kB, kG, kJ, x_us, x_us), kC, kB);
        const double pu_si = Soft_Clay_Ultimate(Soft_Clay_Np(c_si, b_si, g_si, kJ, x_si, x_si), c_si, b_si);
        EXPECT_NEAR(pu_si, pu_us * kLbInToKnM, 1e-9 * pu_si);
        Soft_Clay_Curve us = Curve(pu_us, x_us, cyclic);
        Soft_Clay_Curve si{pu_si, 2.5 * e50_si * b_si, 0.0, xr_si, x_si, cyclic};
        si.Es_lim = Soft_Clay_Limit_Modulus(pu_si, si.y50);
        // Moduli (lb/in2 and kN/m2) agree through 1 psi = 6.894757 kPa, the limiting one included.
        EXPECT_NEAR(si.Es_lim, us.Es_lim * kPsiToKpa, 1e-8 * si.Es_lim);
        for (const double r : {1e-6, 0.5, 2.0, 7.0, 12.0, 30.0}) {
            const double y_us = r * us.y50, y_si = r * si.y50;
            const double es_us = Soft_Clay_P(us, y_us) / y_us, es_si = Soft_Clay_P(si, y_si) / y_si;
            EXPECT_NEAR(es_si, es_us * kPsiToKpa, 1e-8 * es_si) << "y/y50 " << r << " cyclic " << cyclic;
        }
    }
}

TEST(SoftClayCurve, PrintedDeflectionLists) {
    double y[18];
    Soft_Clay_Print_Deflections(Soft_Clay_Print_List::Static, y);
    EXPECT_EQ(y[1], 0.0);
    EXPECT_NEAR(y[2], std::pow(2.0 / 15.0, 3), 1e-15);
    EXPECT_NEAR(y[15], std::pow(28.0 / 15.0, 3), 1e-12);  // j = 14
    EXPECT_EQ(y[16], 8.0);
    EXPECT_EQ(y[17], 8.5);
    Soft_Clay_Print_Deflections(Soft_Clay_Print_List::Static_J, y);
    EXPECT_NEAR(y[16], 8.0, 1e-12);  // j = 15: (30/15)^3
    EXPECT_EQ(y[17], 8.5);
    Soft_Clay_Print_Deflections(Soft_Clay_Print_List::Cyclic, y);
    EXPECT_NEAR(y[14], 3.0 * std::pow(13.0 / 14.0, 3), 1e-12);
    EXPECT_EQ(y[15], 3.0);
    EXPECT_EQ(y[16], 15.0);
    EXPECT_EQ(y[17], 16.0);
    Soft_Clay_Print_Deflections(Soft_Clay_Print_List::Cyclic_J, y);
    EXPECT_EQ(y[2], 0.05);
    EXPECT_EQ(y[15], 9.0);
    EXPECT_EQ(y[17], 16.0);
    for (int j = 2; j <= 17; ++j) EXPECT_GT(y[j], y[j - 1]) << j;
}

// ---- the criteria on the frame ------------------------------------------------------------------

#include "soil/py_criteria.h"
#include "soil/py_output.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

constexpr int kSoftClayJ = 15;

// The problem above as a soil layer: a 600 in pile of 24 in on nodes every 60 in; node 2 lies at
// z = 60 in (pu = 553.2 lb/in, y50 = 0.6 in), node 6 at 300 in (below Xr: 9 c b = 1080 lb/in).
class Soft_Clay_Layer : public Soil_Files {
protected:
    void SetUp() override {
        Reset_Run(1);
        Soil_Point_Scalars.J_Default = 0.5;
        Make_Pile(600.0, kB, 10);
        Open();
    }
    void Layer(int type, double c) {
        Add_Layer(type, 0.0, 600.0);
        Soil_Property_Profile_Block& p = Soil_Property_Profile;
        p.Cohesion[1] = p.Cohesion[2] = c;
        p.Effective_Unit_Weight[1] = p.Effective_Unit_Weight[2] = kG;
        p.J_Factor[1] = p.J_Factor[2] = kJ;
    }
};

}  // namespace

TEST_F(Soft_Clay_Layer, ModuliOfBothCriteria) {
    struct Row {
        const char* what;
        int type;
        bool cyclic;
        int node;
        double y, es;
    };
    const Row rows[] = {
        // Es = p / y with the points of PointsOfStaticAndCyclicCurves.
        {"static at 2 y50", kSoftClay, false, 2, 1.2, 348.49416240092194 / 1.2},
        {"static at rest: limiting modulus", kSoftClay, false, 2, 0.0, 331064.7973682329},
        {"static on the plateau", kSoftClay, false, 2, 6.0, kPu60 / 6.0},
        {"cyclic halfway down", kSoftClay, true, 2, 5.4, 252.98571825240765 / 5.4},
        {"cyclic below Xr", kSoftClay, true, 6, 6.0, 778.8147679660004 / 6.0},
        {"with J, static at 2 y50", kSoftClayJ, false, 2, -1.2, 348.49416240092194 / 1.2},
    };
    for (const Row& r : rows) {
        Soil_Layer_Table.i_Number_of_Layers = 0;
        Layer(r.type, kC);
        Run_Options.ib_Cyclic_Loading = r.cyclic;
        const double es = Es_At(r.type == kSoftClay ? Compute_PY_Soft_Clay : Compute_PY_Soft_Clay_J, r.node, r.y);
        EXPECT_NEAR(es, r.es, 1e-9 * r.es) << r.what;
        EXPECT_EQ(Error_Word, 0) << r.what;
    }
    // Multipliers: Es = pm p(y / ym) / y.
    Use_Multipliers(0.5, 2.0);
    Run_Options.ib_Cyclic_Loading = false;
    EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, 2, 2.4), 0.5 * 348.49416240092194 / 2.4, 1e-9);
}

TEST_F(Soft_Clay_Layer, ZeroCohesionPassesOnlyAtTheFirstPoint) {
    for (const int type : {static_cast<int>(kSoftClay), kSoftClayJ}) {
        Soil_Layer_Table.i_Number_of_Layers = 0;
        Error_Word = 0;
        Layer(type, 0.0);
        Pile_Node_Arrays.Node_Es[2] = Pile_Node_Arrays.Node_Es[3] = -1.0;
        (type == kSoftClay ? Compute_PY_Soft_Clay : Compute_PY_Soft_Clay_J)(Solve_Pass(2, 3), 1);
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[2], 0.0);   // first point: no resistance, no error
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[3], -1.0);  // the failing node keeps its modulus
        EXPECT_EQ(Error_Word, type == kSoftClay ? 112 : 171);
    }
    Close();
    EXPECT_TRUE(Report_Has("**** Input Data Error No. 12 ****"));
    EXPECT_TRUE(Report_Has("p-y curve using the soft clay criteria."));
    EXPECT_TRUE(Report_Has("Varno ended prematurely due to input error number INP00012"));
    EXPECT_NE(std::find(messages.begin(), messages.end(), "p-y curve using the Matlock soft clay criteria."),
              messages.end());
    EXPECT_TRUE(Report_Has("Problem:  A negative or zero value of cohesion was input for a soft clay with J."));
    EXPECT_TRUE(Report_Has("Varno ended prematurely due to input error number INP00071"));
}

TEST_F(Soft_Clay_Layer, HighCohesionWarnsInsideALayerOnly) {
    // 1300 psf = 9.0278 psi, above the 1250 psf bound.
    const double c = 1300.0 / 144.0;
    Add_Layer(kSoftClay, 0.0, 120.0);
    Add_Layer(kSoftClay, 120.0, 600.0);
    for (int k = 1; k <= 4; ++k) {
        Soil_Property_Profile.Cohesion[k] = c;
        Soil_Property_Profile.Effective_Unit_Weight[k] = kG;
    }
    Compute_PY_Soft_Clay(Solve_Pass(3, 3), 2);  // z = 120: the interface
    EXPECT_EQ(Warning_Registry.Warning_Counter[3041], 0);
    Compute_PY_Soft_Clay(Solve_Pass(4, 4), 2);  // inside layer 2
    EXPECT_EQ(Warning_Registry.Warning_Counter[3041], 1);
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Soft_Clay_Layer, PrintedStaticCurve) {
    Layer(kSoftClay, kC);
    Print_Curves_At({60.0});
    Close();
    ASSERT_EQ(Error_Word, 0);
    const auto at = [this](const std::string& line) {
        return static_cast<int>(std::find(report.begin(), report.end(), line) - report.begin());
    };
    const int title = at("p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    ASSERT_LT(title, static_cast<int>(report.size()));
    EXPECT_EQ(report[title + 5], Param("Depth of p-y curve below ground surface", "       5.000 ft"));
    EXPECT_TRUE(Report_Has(Param("Transition depth Xr", "      18.634 ft")));  // 223.60 in
    EXPECT_TRUE(Report_Has(Param("Static pu_s for flat ground", "     553.200 lb/in")));
    EXPECT_TRUE(Report_Has(Param("Static pu_d for flat ground", "    1080.000 lb/in")));
    EXPECT_TRUE(Report_Has(Param("y_50", "     0.60000 in")));
    EXPECT_TRUE(Report_Has(Param("Undrained cohesion", "     720.000 psf")));
    EXPECT_TRUE(Report_Has(Param("Sloping Ground Factor", "       1.000")));
    EXPECT_FALSE(Report_Has(Param("Number of cycles of loading", "           0 cycles")));
    // Last point: 8.5 y50 = 5.1 in on the plateau pu.
    EXPECT_EQ(plot.back(), Plot_Line("  5.1000000E+00  5.5320000E+02", "Line 8(17): y(in), p(lb/in), for soft clay"));
    EXPECT_EQ(plot[1], Plot_Line("  6.0000000E+01   17",
                                 "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1"));
}

TEST_F(Soft_Clay_Layer, NotANumberModuliStopTheLayer) {
    struct Row {
        const char* what;
        int type;
        bool default_modulus;
        int code;
        const char* title;
        const char* node_line;
    };
    const Row rows[] = {
        {"matlock, default modulus", kSoftClay, true, 233, "**** Runtime Error No. 33 ****",
         "The default value of soil modulus computed in soft clay is not-a-number for node number 2"},
        {"matlock, computed modulus", kSoftClay, false, 234, "**** Runtime Error No. 34 ****",
         "The computed value of soil modulus computed in soft clay is not-a-number for node number 2"},
        {"with J, default modulus", kSoftClayJ, true, 235, "**** Runtime Error No. 35 ****",
         "The default value of soil modulus computed in API soft clay is not-a-number for node number 2"},
        {"with J, computed modulus", kSoftClayJ, false, 236, "**** Runtime Error No 36. ****",
         "The computed value of soil modulus computed in API soft clay is not-a-number for node number 2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Reset_Run(1);
        Soil_Point_Scalars.J_Default = 0.5;
        Make_Pile(600.0, kB, 10);
        Open();
        if (r.default_modulus) {
            // Soil values so large that pu and y50 both overflow: Es_lim = inf / inf at rest.
            Layer(r.type, 1.0e307);
            Soil_Property_Profile.Epsilon_50[1] = Soil_Property_Profile.Epsilon_50[2] = 1.0e308;
        } else {
            // A y-multiplier of 0 at rest: y' = 0 / 0.
            Layer(r.type, kC);
            Use_Multipliers(1.0, 0.0);
        }
        Pile_Node_Arrays.Node_Es[3] = -1.0;
        Pile_Node_Arrays.Node_Y[2] = Pile_Node_Arrays.Node_Y[3] = 0.0;
        (r.type == kSoftClay ? Compute_PY_Soft_Clay : Compute_PY_Soft_Clay_J)(Solve_Pass(2, 3), 1);
        EXPECT_EQ(Error_Word, r.code);
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[3], -1.0);  // the layer stops at the failing node
        Close();
        const std::vector<std::string> block = {
            r.title, "", r.node_line, "",
            "This problem is usually due to a required soil property or a y-multiplier equal to zero."};
        ASSERT_GE(report.size(), block.size());
        EXPECT_EQ(std::vector<std::string>(report.end() - block.size(), report.end()), block);
        EXPECT_TRUE(messages.empty());  // report only, no id line
    }
}

TEST_F(Soft_Clay_Layer, HighCohesionWarningsInBothUnitSystems) {
    struct Row {
        int units;
        double c;  // psi or kPa
        int warning;
    };
    // 1250 psf = 8.680555555555555 psi = 59.850323725416665 kPa; the bound itself is no warning.
    const Row rows[] = {
        {1, 8.680555555555555, 0},
        {1, 8.69, 3041},
        {2, 59.850323725416665, 0},
        {2, 59.86, 3042},
    };
    for (const Row& r : rows) {
        Reset_Run(r.units);
        Soil_Point_Scalars.J_Default = 0.5;
        if (r.units == 1) {
            Make_Pile(600.0, kB, 10);
        } else {
            Make_Pile(15.0, 0.6, 10);
        }
        Add_Layer(kSoftClay, 0.0, r.units == 1 ? 600.0 : 15.0);
        Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = r.c;
        Soil_Property_Profile.Effective_Unit_Weight[1] = Soil_Property_Profile.Effective_Unit_Weight[2] =
            r.units == 1 ? kG : 8.0;
        Compute_PY_Soft_Clay(Solve_Pass(4, 4), 1);
        EXPECT_EQ(Error_Word, 0);
        EXPECT_EQ(Warning_Registry.Warning_Counter[3041], r.warning == 3041 ? 1 : 0) << r.units << " " << r.c;
        EXPECT_EQ(Warning_Registry.Warning_Counter[3042], r.warning == 3042 ? 1 : 0) << r.units << " " << r.c;
    }
}

TEST_F(Soft_Clay_Layer, NoDefaultE50OutsideTheTwoUnitSystems) {
    // The code alone ends the run: no class of e50 applies, and nothing is written.
    for (const int type : {static_cast<int>(kSoftClay), kSoftClayJ}) {
        Reset_Run(3);
        Soil_Point_Scalars.J_Default = 0.5;
        Make_Pile(600.0, kB, 10);
        Layer(type, kC);
        (type == kSoftClay ? Compute_PY_Soft_Clay : Compute_PY_Soft_Clay_J)(Solve_Pass(2, 2), 1);
        EXPECT_EQ(Error_Word, type == kSoftClay ? 237 : 238);
    }
    Close();
    EXPECT_TRUE(report.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(Soft_Clay_Layer, PrintedCyclicBlockWithJ) {
    // The problem of this file at 60 in, cyclic loading with 10 cycles.
    Layer(kSoftClayJ, kC);
    Run_Options.ib_Cyclic_Loading = true;
    Run_Options.Number_Of_Cycles = 10.0;
    Print_Curves_At({60.0});
    Close();
    ASSERT_EQ(Error_Word, 0);
    const std::vector<std::string> expected = {
        "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading",
        "",
        Param("Soil Layer Number", "           1"),
        Param("Depth of top of Layer 1 below pile head", "       0.000 ft"),
        Param("Depth of p-y curve below pile head", "       5.000 ft"),
        Param("Depth of p-y curve below ground surface", "       5.000 ft"),
        Param("Equiv. depth of p-y curve below ground surface", "       5.000 ft"),
        Param("Ground slope angle", "       0.000 degrees"),
        Param("Pile batter angle", "       0.000 degrees"),
        Param("Effective slope angle", "       0.000 degrees"),
        Param("Pile diameter", "      24.000 in"),
        Param("Average effective unit weight", "    51.84000 pcf"),  // 0.03 x 1728
        Param("Undrained cohesion", "     720.000 psf"),
        Param("Epsilon_50", "       0.010"),
        Param("J parameter", "       0.500"),
        Param("pu_s", "     553.200 lb/in"),
        Param("pu_d", "    1080.000 lb/in"),
        Param("y_50", "     0.60000 in"),
        Param("p-multiplier", "       1.000"),
        Param("y-multiplier", "       1.000"),
        Param("Number of cycles of loading", "          10"),
        Param("Positive-y Sloping Ground Factor", "       1.000"),
        Param("Negative-y Sloping Ground Factor", "       1.000"),
        Param("Sloping Ground Factor", "       1.000"),
        Param("pu_static", "     553.200 lb/in"),
        Param("pu_cyclic", "     398.926 lb/in"),  // 0.7211247851537042 x 553.2
        "",
        "   y, inches         p, lbs/in   ",
        "---------------   ---------------",
        "       0.00000           0.00000",
    };
    const auto title = std::find(report.begin(), report.end(), expected[0]);
    ASSERT_NE(title, report.end());
    ASSERT_GE(report.end() - title, static_cast<long>(expected.size() + 16));
    EXPECT_EQ(std::vector<std::string>(title, title + expected.size()), expected);
    // Points 15 to 17: 9, 15 and 16 y50 on the cyclic drop above Xr (pu_c to pu_c x 60 / Xr at 15 y50).
    const auto rows = title + expected.size() - 1;
    EXPECT_EQ(rows[14], "       5.40000         252.98572");
    EXPECT_EQ(rows[15], "       9.00000         107.04521");
    EXPECT_EQ(rows[16], "       9.60000         107.04521");
    EXPECT_EQ(plot[1], Plot_Line("  6.0000000E+01   17",
                                 "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1"));
    EXPECT_EQ(plot[16], Plot_Line("  5.4000000E+00  2.5298572E+02", "Line 8(15): y(in), p(lb/in), for API soft clay"));
}

TEST_F(Soft_Clay_Layer, PrintedBlockOnAZeroCohesionPoint) {
    // A layer's first point may carry c = 0: the flat-ground pu_s is then g' xg b = 0.03 x 60 x 24
    // = 43.2 lb/in (the limit of Np c b), and the curve has no resistance (9 c b = 0).
    Layer(kSoftClay, 0.0);
    Print_Curves_At({60.0});
    Close();
    ASSERT_EQ(Error_Word, 0);
    EXPECT_TRUE(Report_Has(Param("Static pu_s for flat ground", "      43.200 lb/in")));
    EXPECT_TRUE(Report_Has(Param("Static pu_d for flat ground", "       0.000 lb/in")));
    EXPECT_TRUE(Report_Has(Param("Positive-y, static pu", "       0.000 lb/in")));
}

TEST_F(Soft_Clay_Layer, CyclesBeyondTheFieldShowAsterisks) {
    Layer(kSoftClay, kC);
    Run_Options.ib_Cyclic_Loading = true;
    Run_Options.Number_Of_Cycles = 1.0e300;
    Print_Curves_At({60.0});
    Close();
    EXPECT_TRUE(Report_Has(Param("Number of cycles of loading", "************ cycles")));
}
