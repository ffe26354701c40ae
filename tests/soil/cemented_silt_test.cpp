// Cemented silt: the default modulus table, the three curve types against hand computations of the
// published formulas (Reese sand resistance with its factor A plus the clay-like cohesive part), the
// modulus written back with p- and y-multipliers, the k side effect, and each error with its block.
#include <algorithm>
#include <cmath>

#include "soil/cemented_silt_core.h"
#include "soil/py_criteria.h"
#include "testkit/expect_output.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

constexpr int kCementedSilt = 11;
constexpr double kPm = 0.5, kYm = 2.0;

TEST(Cemented_Silt_Default_K, TableRows) {
    constexpr double kKNPerPound = 4.4482216152605e-3;
    constexpr double kKpaPerPsf = kKNPerPound / (0.3048 * 0.3048);
    constexpr double kKNPerM3PerPci = kKNPerPound / (0.0254 * 0.0254 * 0.0254);
    // k = k_c (cohesion class, loading) + k_phi (friction range, water table).
    struct Row {
        double c, phi, g;
        bool cyclic;
        int units;
        double k;
    } rows[] = {
        {10.0, 32.0, 0.05, false, 1, 500.0 + 90.0},                // class 2, 30 < phi <= 36, above water
        {6.944444444444445, 30.0, 0.05, false, 1, 500.0 + 25.0},   // lower bound belongs to class 2
        {6.9, 36.0, 0.04507112268518519, false, 1, 250.0 + 60.0},  // at the bound: submerged
        {30.0, 40.0, 0.01, true, 1, 800.0 + 125.0},                // class 4, cyclic, phi > 36 submerged
        {13.88888888888889, 45.0, 0.06, true, 1, 400.0 + 225.0},   // class 3 cyclic
        // SI: the same bounds and tables converted exactly (psf, pci to kPa, kN/m3), so that the
        // same soil falls in the same class: 1000 psf and 0.04507112268518519 pci exactly converted.
        {1000.0 * kKpaPerPsf, 32.0, 0.04507112268518519 * kKNPerM3PerPci, false, 2, (500.0 + 60.0) * kKNPerM3PerPci},
        {47.88, 32.0, 12.3, false, 2, (250.0 + 90.0) * kKNPerM3PerPci},  // just below 1000 psf, above water
        {200.0, 25.0, 18.0, true, 2, (800.0 + 25.0) * kKNPerM3PerPci},   // class 4 cyclic, above water
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(Cemented_Silt_Default_K(r.c, r.phi, r.g, r.cyclic, r.units == 1), r.k) << r.c << " " << r.phi;
}

// Hand computation for c = 10 psi, phi = 32 deg, g = 0.05 pci, b = 12 in, xg = x = 30 in, static
// loading (A = 1.23 at x/b = 2.5): Pst = 155.712307511708, Psd = 662.651935256881, so
// pu_phi = 155.712307511708; pu_c = 3 c b + g xg b + 0.5 c x = 528; Pm = 761.568461267561,
// Pu = 719.5261382394, m = -168.169292112644 (the upper line falls).
constexpr double kPuPhi = 155.712307511708, kPuC = 528.0, kA = 1.23, kB = 12.0;

TEST(Cemented_Silt_Curve, TypesAndJoints) {
    struct Point {
        double y, p;
    };
    struct Row {
        double pu_phi, pu_c, A, kx;
        int type;
        Point points[4];
    } rows[] = {
        // k = 590: the parabola from Yk = 0.0400777821500563 to Ym = 0.2, C = 817.670283909943,
        // n = 22.6429109530128
        {kPuPhi,
         kPuC,
         kA,
         17700.0,
         1,
         {{0.01, 177.0}, {0.1, 738.608466973416}, {0.3, 744.751532056297}, {0.5, 719.5261382394}}},
        // k = 80: the initial line meets the upper line at Ymu = 0.309637811702022 (tri-linear)
        {kPuPhi, kPuC, kA, 2400.0, 2, {{0.1, 240.0}, {0.2, 480.0}, {0.35, 736.343067450665}, {0.5, 719.5261382394}}},
        // k = 20: the initial line reaches Pu at Yur = 1.199210230399 beyond Yu (bi-linear)
        {kPuPhi, kPuC, kA, 600.0, 3, {{0.1, 60.0}, {0.5, 300.0}, {1.0, 600.0}, {1.3, 719.5261382394}}},
        // x = 6 in, A = 2.48: a rising upper line (Pst 14.7168020633472, pu_c 393.6, kx 3540)
        {14.7168020633472,
         393.6,
         2.48,
         3540.0,
         1,
         {{0.1, 354.0}, {0.3, 421.444189503853}, {0.5, 430.097669117101}, {1.0, 430.097669117101}}},
    };
    for (const Row& r : rows) {
        const Cemented_Silt_Curve c = Cemented_Silt_Curve_For(r.pu_phi, r.pu_c, r.A, kB, r.kx);
        EXPECT_EQ(c.type, r.type) << r.kx;
        for (const Point& pt : r.points)
            EXPECT_NEAR(Cemented_Silt_P(c, pt.y), pt.p, 1e-9 * pt.p) << r.kx << " " << pt.y;
        // Joints: continuous at Ym and Yu wherever the type passes through them.
        if (r.type == 1) {
            EXPECT_NEAR(Cemented_Silt_P(c, c.Ym), c.Pm, 1e-9 * c.Pm);
            EXPECT_NEAR(Cemented_Silt_P(c, c.Yk), c.kx * c.Yk, 1e-9 * c.Pm);
        }
        const double y_plateau = r.type == 3 ? c.Yur : c.Yu;  // the bi-linear curve passes Yu on its line
        EXPECT_NEAR(Cemented_Silt_P(c, y_plateau), c.Pu, 1e-9 * c.Pu);
        double y[18];
        Cemented_Silt_Print_Deflections(c, y);
        EXPECT_EQ(y[1], 0.0);
        EXPECT_DOUBLE_EQ(y[17], 1.05 * y[16]);
    }
}

TEST(Cemented_Silt_Curve, WithoutInitialModulusTheCurveIsZero) {
    // The ground surface of the top layer: kx = 0, pu_phi = 0, Pm = Pu = pu_c.
    const Cemented_Silt_Curve c = Cemented_Silt_Curve_For(0.0, 360.0, 2.83, kB, 0.0);
    EXPECT_EQ(c.type, 3);
    for (double y : {0.0, 0.1, 1.0}) EXPECT_EQ(Cemented_Silt_P(c, y), 0.0);
    double y[18];
    Cemented_Silt_Print_Deflections(c, y);
    for (int j = 1; j <= 17; ++j) EXPECT_TRUE(std::isfinite(y[j])) << j;
    // Nothing at all: still finite and 0.
    const Cemented_Silt_Curve none = Cemented_Silt_Curve_For(0.0, 0.0, 2.83, kB, 0.0);
    Cemented_Silt_Print_Deflections(none, y);
    for (int j = 1; j <= 17; ++j) EXPECT_TRUE(std::isfinite(y[j])) << j;
}

TEST(Cemented_Silt_Curve, SlopeFactorOfTheCohesivePart) {
    const double t = 0.2;
    // Same signs: 1 / (1 + tan t); opposite: cos t cos(pi/4) / cos(pi/4 + t).
    EXPECT_DOUBLE_EQ(Cemented_Silt_Slope_Factor_F1(t, 0.5), 1.0 / (1.0 + std::tan(t)));
    EXPECT_DOUBLE_EQ(Cemented_Silt_Slope_Factor_F1(t, -0.5),
                     std::cos(t) * 0.7071067811865476 / std::cos(3.141592653589793 / 4.0 + t));
    // A deflection of exactly 1e-20 counts as positive; 0 as negative.
    EXPECT_DOUBLE_EQ(Cemented_Silt_Slope_Factor_F1(t, 1.0e-20), 1.0 / (1.0 + std::tan(t)));
    EXPECT_DOUBLE_EQ(Cemented_Silt_Slope_Factor_F1(-t, 0.0), 1.0 / (1.0 + std::tan(t)));
}

class Silt : public Soil_Files {
protected:
    void SetUp() override {
        Reset_Run(1);
        Make_Pile(100.0, kB, 10);
        Use_Multipliers(kPm, kYm);
        Add_Layer(kCementedSilt, 0.0, 100.0);
        Soil_Property_Profile_Block& p = Soil_Property_Profile;
        for (int k : {1, 2}) {
            p.Cohesion[k] = 10.0;
            p.Friction_Angle[k] = 32.0;
            p.Effective_Unit_Weight[k] = 0.05;
        }
        Soil_Point_Scalars.J_Default = 0.5;
        Open();
    }
    double Es(int node, double y) {
        Pile_Node_Arrays.Node_Y[node] = y;
        Compute_PY_Cemented_Silt(Solve_Pass(node, node), 1);
        return Pile_Node_Arrays.Node_Es[node];
    }
};

TEST_F(Silt, ModulusWithMultipliersAndDefaultK) {
    // Node 4 at 30 in, default k 590: the type-1 curve of TypesAndJoints. Es = pm p(y') / y.
    EXPECT_NEAR(Es(4, 0.2), kPm * 738.608466973416 / 0.2, 1e-9 * 738.608466973416 / 0.2);
    EXPECT_NEAR(Es(4, -0.02), kPm * 177.0 / 0.02, 1e-9);
    // At rest: kx itself, no multipliers.
    EXPECT_DOUBLE_EQ(Es(4, 0.0), 17700.0);
    EXPECT_EQ(Soil_Property_Profile.Layer_K_Bottom[1], 0.0);  // the default leaves the input alone
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Silt, GivenKAtTheTopOnlyHoldsOverTheLayer) {
    Soil_Property_Profile.Layer_K_Top[1] = 80.0;
    EXPECT_NEAR(Es(4, 0.7), kPm * 736.343067450665 / 0.7, 1e-9 * 736.343067450665 / 0.7);  // type 2
    // A bottom value of exactly 0 means k holds over the whole layer: 80 at the bottom node too.
    Soil_Property_Profile.Layer_K_Top[1] = 80.0;
    const double at_bottom = Es(11, 0.7);
    Soil_Property_Profile.Layer_K_Bottom[1] = 80.0;
    EXPECT_DOUBLE_EQ(Es(11, 0.7), at_bottom);
}

TEST_F(Silt, ErrorsEndTheLayerWithTheirBlock) {
    struct Row {
        const char* what;
        void (*spoil)();
        int node;
        int code;
        const char* title;
        const char* id_line;
    } rows[] = {
        {"no cohesion below the top",
         [] { Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = 0.0; }, 4, 148,
         "**** Input Data Error No. 48 ****", "Varno ended prematurely due to input error number INP00048"},
        {"no friction", [] { Soil_Property_Profile.Friction_Angle[1] = Soil_Property_Profile.Friction_Angle[2] = 0.0; },
         4, 110, "**** Input Data Error No. 10 ****", "Varno ended prematurely due to input error number INP00010"},
        {"slope steeper than phi", [] { Batter_And_Slope.Effective_Slope_Angle = 33.0 * 3.141592653589793 / 180.0; }, 4,
         223, "**** Runtime Error No. 23 ****", "Varno ended prematurely due to runtime error number RUN00023"},
        {"slope at phi without cohesion at the top",
         [] {
             Batter_And_Slope.Effective_Slope_Angle = 32.0 * 3.141592653589793 / 180.0;
             Soil_Property_Profile.Cohesion[1] = 0.0;
         },
         1, 111, "**** Input Data Error No. 11 ****", "Varno ended prematurely due to input error number INP00011"},
        {"negative k",
         [] {
             Soil_Property_Profile.Layer_K_Top[1] = 10.0;
             Soil_Property_Profile.Layer_K_Bottom[1] = -100.0;
         },
         6, 246, "**** Runtime Error No. 46 ****", "Varno ended prematurely due to runtime error number RUN00046"},
    };
    for (const Row& r : rows) {
        Close();
        Open();
        SetUp();
        r.spoil();
        Pile_Node_Arrays.Node_Es[r.node] = 123.0;
        Es(r.node, 0.5);
        Close();
        EXPECT_EQ(Error_Word, r.code) << r.what;
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[r.node], 123.0) << r.what;
        EXPECT_TRUE(Report_Has(r.title)) << r.what;
        EXPECT_TRUE(Report_Has(r.id_line)) << r.what;
        EXPECT_NE(std::find(messages.begin(), messages.end(), r.title), messages.end()) << r.what;
    }
    Open();
}

TEST_F(Silt, CohesionErrorText) {
    Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = -2.0;
    Es(4, 0.5);
    Close();
    EXPECT_TRUE(Report_Has("Problem:  A negative or zero value of cohesion was input for Layer 1,"));
    EXPECT_TRUE(Report_Has("          Layer = 1, Depth = 30.000 in , c = -2.0000 psi "));
}

TEST_F(Silt, ZeroCohesionAtTheLayerTopPasses) {
    // At the top the cohesion test lets 0 through; the cohesive part is then 0.
    Soil_Property_Profile.Cohesion[1] = 0.0;
    Es(1, 0.5);
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[1], 0.0);  // ground surface: kx = 0, p = 0
}

TEST_F(Silt, NegativeModulusIsLoggedThenStops) {
    Soil_Property_Profile.Layer_K_Top[1] = 10.0;
    Soil_Property_Profile.Layer_K_Bottom[1] = -100.0;
    Es(6, 0.0);
    Close();
    EXPECT_EQ(Error_Word, 246);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "An error ocurred"), messages.end());
}

}  // namespace

namespace {

// The same soil and pile in SI units give the same curve: p scales by the kN/m per lb/in and y by
// the metre per inch, so Es scales by the kPa per psi.
constexpr double kKPaPerPsi = 6.894757293168361;
constexpr double kKNm3PerPci = 271.4471375263938;

TEST_F(Silt, SIRunGivesTheSameCurve) {
    Soil_Property_Profile.Layer_K_Top[1] = Soil_Property_Profile.Layer_K_Bottom[1] = 590.0;
    double us[3];
    const double ys[3] = {0.02, 0.2, 2.0};
    for (int k = 0; k < 3; ++k) us[k] = Es(4, ys[k]);
    Reset_Run(2);
    Make_Pile(100.0 * 0.0254, kB * 0.0254, 10);
    Use_Multipliers(kPm, kYm);
    Add_Layer(kCementedSilt, 0.0, 100.0 * 0.0254);
    Soil_Property_Profile_Block& p = Soil_Property_Profile;
    for (int k : {1, 2}) {
        p.Cohesion[k] = 10.0 * kKPaPerPsi;
        p.Friction_Angle[k] = 32.0;
        p.Effective_Unit_Weight[k] = 0.05 * kKNm3PerPci;
    }
    p.Layer_K_Top[1] = p.Layer_K_Bottom[1] = 590.0 * kKNm3PerPci;
    Soil_Point_Scalars.J_Default = 0.5;
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(Es(4, 0.0254 * ys[k]), us[k] * kKPaPerPsi, 1e-9 * us[k] * kKPaPerPsi) << ys[k];
    EXPECT_EQ(Error_Word, 0);
}

}  // namespace

namespace {

TEST_F(Silt, ErrorBlocksLineByLine) {
    struct Row {
        const char* what;
        void (*spoil)();
        int node;
        std::vector<std::string> block;  // in the run-message file and the report
    } rows[] = {
        // Each block names the end of the layer that gave the value refused (the profile is filled
        // here without an input file, so no line of it).
        {"error 10",
         [] { Soil_Property_Profile.Friction_Angle[1] = Soil_Property_Profile.Friction_Angle[2] = 0.0; },
         4,
         {"**** Input Data Error No. 10 ****", "",
          "Problem:  A negative or zero value was input for the friction angle for a silt.",
          "          (soil layer 1 gives the friction angle 0 at its top)", "",
          "Solution:  Please revise and correct the input data. ",
          "Both cohesion and friction angle must be non-zero for the cemented silt soil."}},
        {"error 23",
         [] { Batter_And_Slope.Effective_Slope_Angle = -0.6; },
         4,
         {"**** Runtime Error No. 23 ****", "",
          "A runtime error occurred due to the input ground slope angle being greater ",
          "than the angle of friction for cemented silt for layer 1.", "",
          "Problem:  The angle of the ground slope can not be greater than the angle of ",
          "          friction for cemented silt.", "          (soil layer 1 gives the friction angle 32 at its top)",
          "", "Solution: Set the value for slope angle to be less than the angle of friction ",
          "          or convert the layer into an equivalent strength clay layer.", ""}},
        {"error 11",
         [] {
             Batter_And_Slope.Effective_Slope_Angle = 32.0 * 3.141592653589793 / 180.0;
             Soil_Property_Profile.Cohesion[1] = 0.0;
         },
         1,
         {"**** Input Data Error No. 11 ****", "", "An error was detected in the input data when computing a p-y.",
          "curve using the criteria for silt for layer 1.", "",
          "Problem:  The angle of the ground slope can not be greater ",
          "than the internal friction angle of cohesionless silt.",
          "          (soil layer 1 gives the friction angle 32 at its top)", "",
          "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""}},
    };
    varno_test::Expect_Error_Blocks(*this, rows, [&](const Row& r) {
        SetUp();
        r.spoil();
        Es(r.node, 0.5);
    });
}

TEST_F(Silt, SlopeAtTheFrictionAngleWithCohesionPasses) {
    // A slope equal to phi is not steeper (the test is strict) and with c > 0 the slope is allowed;
    // the sloped active coefficient then equals cos|theta|.
    Batter_And_Slope.Effective_Slope_Angle = 32.0 * 3.141592653589793 / 180.0;
    Es(4, 0.5);
    EXPECT_EQ(Error_Word, 0);
    EXPECT_GT(Pile_Node_Arrays.Node_Es[4], 0.0);
}

}  // namespace
