// Weak rock, vuggy limestone and massive rock: the curves against hand computations of the
// published formulas, the moduli written back with p- and y-multipliers, the depth into a rock
// mass of several layers, the repeatable pre-pass, and each error and warning with its block.
#include <algorithm>
#include <cmath>

#include "soil/py_criteria.h"
#include "soil/py_dispatch.h"
#include "soil/rock_core.h"
#include "testkit/expect_output.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

constexpr int kMassRock = 16;
constexpr double kPm = 0.5, kYm = 2.0;

// ---- weak rock curve ---------------------------------------------------------------------------

TEST(Weak_Rock_Curve, HandComputedParameters) {
    // p_ur = alpha_r q_u b (1 + 1.4 x_r / b) and K_ir = E_ir (100 + 400 x_r / 3b) up to x_r = 3b,
    // 5.2 alpha_r q_u b and 500 E_ir below; y_rm = k_rm b; y_A = (p_ur / (2 y_rm^0.25 K_ir))^1.333.
    struct Row {
        double q_u, alpha_r, b, x_r, E_ir, k_rm;
        double p_ur, K_ir, y_rm, y_A;
    } rows[] = {
        // alpha_r = 1 - 0.006666666667 x 60 (RQD 60); x_r = 20 in: 3600 x (1 + 28/12)
        {500, 0.59999999998, 12, 20.00000001, 10000, 0.0005, 12000.0000038, 3222222.22333333, 0.006,
         0.00126280253906206},
        // below three widths: 5.2 x 0.6 x 500 x 12, 500 x 10000
        {500, 0.59999999998, 12, 50.00000001, 10000, 0.0005, 18719.999999376, 5000000, 0.006, 0.00127178818598894},
        // exactly 3b: the shallow formulas, which meet the deep ones there
        {500, 0.59999999998, 12, 36, 10000, 0.0005, 18719.999999376, 5000000, 0.006, 0.00127178818598894},
        // SI: 3000 kPa, RQD 0, b 0.5 m
        {3000, 1.0, 0.5, 0.20000001, 70000, 0.0001, 2340.000042, 10733333.52, 5e-05, 0.000141657885752963},
    };
    for (const Row& r : rows) {
        const Weak_Rock_Curve c = Weak_Rock_Curve_For(r.q_u, r.alpha_r, r.b, r.x_r, r.E_ir, r.k_rm);
        EXPECT_NEAR(c.p_ur, r.p_ur, 1e-9 * r.p_ur);
        EXPECT_NEAR(c.K_ir, r.K_ir, 1e-9 * r.K_ir);
        EXPECT_NEAR(c.y_rm, r.y_rm, 1e-15);
        EXPECT_NEAR(c.y_A, r.y_A, 1e-9 * r.y_A);
        // The power law reaches p_ur at 16 y_rm and stays there.
        EXPECT_NEAR(Weak_Rock_P(c, 16.0 * r.y_rm), c.p_ur, 1e-9 * c.p_ur);
        EXPECT_DOUBLE_EQ(Weak_Rock_P(c, 20.0 * r.y_rm), c.p_ur);
    }
}

TEST(Vuggy_Limestone_Curve, ThreeBranches) {
    // c = 1000 psi, b = 12 in: y1 = 0.0048, y2 = 0.0288, K = 2e6; p(y1) = 0.8 b c = 9600,
    // p(y2) = 9600 + 100 c (0.024) = 12000 = b c; beyond y2 the residual 0.5 g b xg.
    const Vuggy_Limestone_Curve v = Vuggy_Limestone_Curve_For(1000.0, 12.0, 0.05, 100.0);
    EXPECT_DOUBLE_EQ(v.y1, 0.0048);
    EXPECT_DOUBLE_EQ(v.y2, 0.0288);
    EXPECT_DOUBLE_EQ(Vuggy_Limestone_P(v, 0.002), 4000.0);
    EXPECT_DOUBLE_EQ(Vuggy_Limestone_P(v, 0.0048), 9600.0);
    EXPECT_NEAR(Vuggy_Limestone_P(v, 0.0288), 12000.0, 1e-9);
    EXPECT_DOUBLE_EQ(Vuggy_Limestone_P(v, 0.03), 30.0);
    // No strength: y2 is still 0.0024 b and the curve is 0 up to it.
    const Vuggy_Limestone_Curve z = Vuggy_Limestone_Curve_For(0.0, 12.0, 0.05, 100.0);
    EXPECT_DOUBLE_EQ(z.y2, 0.0288);
    EXPECT_EQ(Vuggy_Limestone_P(z, 0.01), 0.0);
}

// ---- Hoek-Brown to Mohr-Coulomb ----------------------------------------------------------------

TEST(Massive_Rock_Curve, HoekBrownConstants) {
    // m_b = m_i e^((GSI-100)/28), s = e^((GSI-100)/9), a = max(0.5, 0.65 - GSI/200)
    const Hoek_Brown_Constants at100 = Hoek_Brown_For(10.0, 100.0);
    EXPECT_DOUBLE_EQ(at100.m_b, 10.0);
    EXPECT_DOUBLE_EQ(at100.s, 1.0);
    EXPECT_DOUBLE_EQ(at100.a, 0.5);
    const Hoek_Brown_Constants at20 = Hoek_Brown_For(10.0, 20.0);
    EXPECT_NEAR(at20.m_b, 10.0 * std::exp(-80.0 / 28.0), 1e-15);
    EXPECT_NEAR(at20.a, 0.55, 1e-15);
}

TEST(Massive_Rock_Curve, EquivalentMohrCoulombTouchesTheEnvelope) {
    // The equivalent line must meet the Hoek-Brown envelope at sigma_3 and share its slope there:
    // sigma_1 = 2 c cos phi / (1 - sin phi) + sigma_3 (1 + sin phi) / (1 - sin phi), and
    // d sigma_1 / d sigma_3 = 1 + a m_b (m_b sigma_3 / q_u + s)^(a-1) = (1 + sin phi) / (1 - sin phi).
    const double q_u = 1000.0;
    for (double GSI : {100.0, 75.0, 50.0}) {
        const Hoek_Brown_Constants hb = Hoek_Brown_For(10.0, GSI);
        for (double s3 : {0.0, 100.0, 500.0}) {
            const Equivalent_Mohr_Coulomb mc = Equivalent_Mohr_Coulomb_At(q_u, hb, s3);
            const double hb_s1 = q_u * std::pow(hb.m_b * s3 / q_u + hb.s, hb.a) + s3;
            const double sn = std::sin(mc.phi);
            EXPECT_NEAR(mc.sigma_1, hb_s1, 1e-9 * hb_s1);
            EXPECT_NEAR(2.0 * mc.c * std::cos(mc.phi) / (1.0 - sn) + s3 * (1.0 + sn) / (1.0 - sn), hb_s1, 1e-9 * hb_s1)
                << GSI << " " << s3;
            EXPECT_NEAR((1.0 + sn) / (1.0 - sn), 1.0 + hb.a * hb.m_b * std::pow(hb.m_b * s3 / q_u + hb.s, hb.a - 1.0),
                        1e-9);
        }
    }
    // GSI 100, sigma_3 0: sigma_1 = q_u; Nphi = 1 + 0.5 x 10 = 6, so sin phi = 5/7, c = q_u / (2 sqrt 6).
    const Equivalent_Mohr_Coulomb mc = Equivalent_Mohr_Coulomb_At(q_u, Hoek_Brown_For(10.0, 100.0), 0.0);
    EXPECT_NEAR(std::sin(mc.phi), 5.0 / 7.0, 1e-12);
    EXPECT_NEAR(mc.c, q_u / (2.0 * std::sqrt(6.0)), 1e-9);
}

// ---- criteria on a pile -------------------------------------------------------------------------

class Rock : public Soil_Files {
protected:
    void SetUp() override {
        Reset_Run(1);
        Make_Pile(100.0, 12.0, 10);
        Use_Multipliers(kPm, kYm);
        Open();
    }

public:
    // A weak-rock layer of q_u 500 psi, RQD 60, E_ir 10000 psi, k_rm 0.0005.
    int Weak_Rock_Layer(double top, double bottom) {
        const int L = Add_Layer(kWeakRock, top, bottom);
        Soil_Property_Profile_Block& p = Soil_Property_Profile;
        for (int k : {2 * L - 1, 2 * L}) {
            p.Cohesion[k] = 500.0;
            p.Rock_RQD[k] = 60.0;
            p.K_rm[k] = 0.0005;
            p.Effective_Unit_Weight[k] = 0.05;
        }
        p.Layer_K_Top[L] = p.Layer_K_Bottom[L] = 10000.0;
        return L;
    }
    int Vuggy_Layer(double top, double bottom, double s) {
        const int L = Add_Layer(kVuggy, top, bottom);
        Soil_Property_Profile_Block& p = Soil_Property_Profile;
        for (int k : {2 * L - 1, 2 * L}) {
            p.Cohesion[k] = s;
            p.Effective_Unit_Weight[k] = 0.05;
        }
        return L;
    }
    // Massive rock of q_u 1000 psi, m_i 10, GSI 50, nu 0.25, E_i 200000 psi; `E_m` the input rock
    // mass modulus (0: option 1).
    int Massive_Rock_Layer(double top, double bottom, double E_m) {
        const int L = Add_Layer(kMassRock, top, bottom);
        Soil_Property_Profile_Block& p = Soil_Property_Profile;
        for (int k : {2 * L - 1, 2 * L}) {
            p.Rock_Compressive_Strength[k] = 1000.0;
            p.Hoek_Brown_mi[k] = 10.0;
            p.Geologic_Strength_Index[k] = 50.0;
            p.Poisson_Ratio[k] = 0.25;
            p.Intact_Rock_Modulus[k] = 200000.0;
            p.Rock_Mass_Modulus[k] = E_m;
            p.Effective_Unit_Weight[k] = 0.05;
        }
        for (int i = 1; i <= 11; ++i) Pile_Node_Arrays.Node_EI_Initial[i] = 1.0e10;
        return L;
    }
    // The modulus at node `node` after the layer's criterion ran on it alone.
    double Es(PY_Criterion criterion, int layer, int node, double y) {
        Pile_Node_Arrays.Node_Y[node] = y;
        criterion(Solve_Pass(node, node), layer);
        return Pile_Node_Arrays.Node_Es[node];
    }
};

TEST_F(Rock, WeakRockModulusWithMultipliers) {
    Weak_Rock_Layer(0.0, 100.0);
    // Node 3 at 20 in; p_ur, K_ir and y_A of the first row of HandComputedParameters.
    const double K_ir = 3222222.22333333, y_A = 0.00126280253906206;
    // On the initial line the modulus is K_ir itself (y' = 0.001 / 2 below y_A).
    EXPECT_NEAR(Es(Compute_PY_Weak_Rock, 1, 3, 0.001), K_ir, 1e-6);
    EXPECT_NEAR(Es(Compute_PY_Weak_Rock, 1, 3, 0.0), K_ir, 1e-6);
    // Beyond y_A: pm p(y') / (ym y'), p = 0.5 p_ur (y' / y_rm)^0.25.
    struct Row {
        double y, p;  // y the node's deflection; p at y' = y / 2 by hand
    } rows[] = {{0.02, 6817.31620096381}, {0.1, 10194.2654723109}, {0.4, 12000.0000038}};
    // Es = pm p / (ym y') = pm p / y.
    for (const Row& r : rows) EXPECT_NEAR(Es(Compute_PY_Weak_Rock, 1, 3, r.y), kPm * r.p / r.y, 1e-6 * r.p) << r.y;
    EXPECT_GT(y_A, 0.001 / kYm);
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Rock, DepthIntoRockRunsOverWeakRockAndVuggyLayersAbove) {
    // Vuggy limestone 0..20, weak rock 20..40, weak rock 40..100: at 50 in the rock mass is
    // 20 + 20 + 10 in deep, beyond 3b = 36 in, so p_ur = 5.2 alpha_r q_u b and K_ir = 500 E_ir.
    Vuggy_Layer(0.0, 20.0, 2000.0);
    Weak_Rock_Layer(20.0, 40.0);
    Weak_Rock_Layer(40.0, 100.0);
    const double deep_K = 5000000.0, deep_pu = 18719.999999376;
    EXPECT_NEAR(Es(Compute_PY_Weak_Rock, 3, 6, 0.0), deep_K, 1e-6);
    EXPECT_NEAR(Es(Compute_PY_Weak_Rock, 3, 6, 2.0), kPm * deep_pu / 2.0, 1e-6);
    // Below a soil layer the depth restarts: at 50 in, 10 in into the rock,
    // K_ir = 10000 (100 + 400 x 10 / 36) and p_ur = 3600 (1 + 1.4 x 10 / 12).
    Soil_Layer_Table.i_SoilLayer_py_Type[2] = kSoftClay;
    const double x_r = 10.0 + 1e-8;
    EXPECT_NEAR(Es(Compute_PY_Weak_Rock, 3, 6, 0.0), 10000.0 * (100.0 + 400.0 * x_r / 36.0), 1e-6);
    EXPECT_NEAR(Es(Compute_PY_Weak_Rock, 3, 6, 2.0),
                kPm * 0.59999999998 * 500.0 * 12.0 * (1.0 + 1.4 * x_r / 12.0) / 2.0, 1e-6);
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Rock, VuggyLimestoneUsesTheAbsoluteDeflection) {
    Vuggy_Layer(0.0, 100.0, 2000.0);  // c = 1000 psi: the curve of ThreeBranches
    Run_Options.ib_SoilMovement_One = true;
    Pile_Node_Arrays.Node_Soil_Movement[6] = 0.3;
    Pile_Node_Arrays.Node_W[6] = -7.0;
    // At rest: K / ym = 2e6 / 2. y = 0.008: y' = 0.004 on the initial line, Es = pm K y' / y.
    EXPECT_DOUBLE_EQ(Es(Compute_PY_Vuggy_Limestone, 1, 6, 0.0), 1.0e6);
    EXPECT_DOUBLE_EQ(Es(Compute_PY_Vuggy_Limestone, 1, 6, -0.008), kPm * 2.0e6 * 0.004 / 0.008);
    // y' = 0.01 on the second branch: 9600 + 1e5 (0.0052) = 10120; beyond y2 the residual
    // 0.5 x 0.05 x 12 x 50 = 15.
    EXPECT_NEAR(Es(Compute_PY_Vuggy_Limestone, 1, 6, 0.02), kPm * 10120.0 / 0.02, 1e-6);
    EXPECT_NEAR(Es(Compute_PY_Vuggy_Limestone, 1, 6, 0.1), kPm * 15.0 / 0.1, 1e-9);
    EXPECT_EQ(Pile_Node_Arrays.Node_W[6], -7.0);  // the load term is never rewritten
}

TEST_F(Rock, MassiveRockOptionsAgainstTheHandConversion) {
    // Node 4 at 30 in: H = 30, sigma_v3 = 0.05 x 10, sigma_vz = 0.05 x 30. Hand computation of the
    // Hoek-Brown to Mohr-Coulomb conversion, both mechanisms, E_m = (E_i / 100) e^(GSI / 21.7) and
    // K_i = E_m (b / 12) e^(-2 nu) (EI / (E_m b^4))^0.284:
    //   phi_s = 1.03407127340745, c_s = 8.59035172053035, p_us = 14585.9503525097
    //   phi_d = 0.997173586149568, c_d = 9.4586351473397, tau_max = 5.4194 sqrt(1000),
    //   p_ud = 2138.01583642318 (the deep mechanism controls)
    //   option 1: E_m = 20031.2718716689, K_i = 29986.5268938724
    //   option 2 (E_m 50000): K_i = 57725.1920721171
    struct Row {
        double E_m_input, K_i;
    } rows[] = {{0.0, 29986.5268938724}, {50000.0, 57725.1920721171}};
    const double p_u = 2138.01583642318;
    for (const Row& r : rows) {
        Soil_Layer_Table.i_Number_of_Layers = 0;
        Massive_Rock_Layer(0.0, 100.0, r.E_m_input);
        EXPECT_NEAR(Es(Compute_PY_Massive_Rock, 1, 4, 0.0), r.K_i / kYm, 1e-9 * r.K_i);
        for (double y : {0.002, 0.02, 0.2}) {
            const double yp = y / kYm;
            const double p = yp / (1.0 / r.K_i + yp / p_u);
            EXPECT_NEAR(Es(Compute_PY_Massive_Rock, 1, 4, y), kPm / kYm * p / yp, 1e-9 * p / yp) << y;
        }
    }
    EXPECT_EQ(Error_Word, 0);
    // No warning: E_i / q_u = 200 and E_m / q_u = 50 lie in their usual ranges.
    EXPECT_EQ(Warning_Registry.Warning_Counter[330] + Warning_Registry.Warning_Counter[331], 0);
}

TEST_F(Rock, PrePassIsRepeatable) {
    Vuggy_Layer(0.0, 30.0, 2000.0);
    Massive_Rock_Layer(30.0, 100.0, 0.0);
    Assign_Nodes_To_Layers(11);
    for (int i = 1; i <= 11; ++i) Pile_Node_Arrays.Node_Y[i] = 0.01 * (11 - i);
    Mark_Rock_Layers();
    double first[12];
    for (int i = 1; i <= 11; ++i) first[i] = Pile_Node_Arrays.Node_Es[i];
    for (int i = 1; i <= 11; ++i) Pile_Node_Arrays.Node_Es[i] = -1.0;
    Mark_Rock_Layers();
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[i], first[i]) << i;
        // Every node of both layers got a modulus; at the ground surface the vuggy residual is 0.
        if (i > 1) {
            EXPECT_GT(first[i], 0.0) << i;
        }
    }
    EXPECT_EQ(Rock_Layer_Marks.Rock_Mark[2], -1);  // massive rock below vuggy limestone
    EXPECT_EQ(Error_Word, 0);
}

// ---- errors and warnings ------------------------------------------------------------------------

TEST_F(Rock, ErrorsEndTheLayerWithTheirBlock) {
    struct Row {
        const char* what;
        void (*spoil)();
        PY_Criterion criterion;
        int node;
        int code;
        const char* title;
        const char* id_line;  // nullptr: none is written
    } rows[] = {
        {"q_u 0 within the layer", [] { Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = 0.0; },
         Compute_PY_Weak_Rock, 6, 162, "**** Input Data Error No. 62 ****",
         "Varno ended prematurely due to input error number INP00062"},
        {"k_rm above 0.01", [] { Soil_Property_Profile.K_rm[1] = Soil_Property_Profile.K_rm[2] = 0.0100001; },
         Compute_PY_Weak_Rock, 6, 163, "**** Input Data Error No. 63 ****",
         "Varno ended prematurely due to input error number INP00163"},
        {"E_ir 0", [] { Soil_Property_Profile.Layer_K_Top[1] = Soil_Property_Profile.Layer_K_Bottom[1] = 0.0; },
         Compute_PY_Weak_Rock, 6, 192, "**** Input Data Error No. 92 ****",
         "Varno ended prematurely due to input error number INP00092"},
        {"pile width 0", [] { Pile_Property_Profile.Profile_Width[1] = Pile_Property_Profile.Profile_Width[2] = 0.0; },
         Compute_PY_Weak_Rock, 6, 222, "**** Runtime Error No. 22 ****",
         "Varno ended prematurely due to runtime error number RUN00022"},
    };
    for (const Row& r : rows) {
        Close();
        Open();
        Reset_Run(1);
        Make_Pile(100.0, 12.0, 10);
        Weak_Rock_Layer(0.0, 100.0);
        r.spoil();
        Pile_Node_Arrays.Node_Es[r.node] = 123.0;
        Es(r.criterion, 1, r.node, 0.5);
        Close();
        EXPECT_EQ(Error_Word, r.code) << r.what;
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[r.node], 123.0) << r.what;
        EXPECT_TRUE(Report_Has(r.title)) << r.what;
        if (r.id_line) {
            EXPECT_TRUE(Report_Has(r.id_line)) << r.what;
        }
    }
    Open();
}

TEST_F(Rock, WeakRockZeroStrengthBelowTheFirstNode) {
    // Strength 0 on the profile point at 50 in (an interface of two weak-rock layers): the range
    // tests and error 62 are skipped there, error 16 stops a node other than the layer's first.
    Weak_Rock_Layer(0.0, 50.0);
    Weak_Rock_Layer(50.0, 100.0);
    Soil_Property_Profile.Cohesion[2] = Soil_Property_Profile.Cohesion[3] = 0.0;
    Pile_Node_Arrays.Node_Y[5] = Pile_Node_Arrays.Node_Y[6] = 0.1;
    Compute_PY_Weak_Rock(Solve_Pass(5, 6), 1);
    Close();
    EXPECT_EQ(Error_Word, 116);
    EXPECT_TRUE(Report_Has("**** Input Data Error No. 16 ****"));
    EXPECT_TRUE(Report_Has("Varno ended prematurely due to input error number INP00016"));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "**** Input Data Error No. 16 ****"), 1);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 16 ****",
        "",
        "An error was detected when computing the p-y curve for weak rock.",
        "Problem:   The input value for the compressive strength of a weak rock was ",
        "           input as negative or zero (0).",
        "          (soil layer 1 gives the compressive strength 0 at its bottom)",
        "",
        "Solution:  Check the depth values for soil layering and soil shear strength ",
        "           values and correct the input data.",
        ""};
    for (const std::vector<std::string>* file : {&report, &messages})
        EXPECT_NE(std::search(file->begin(), file->end(), block.begin(), block.end()), file->end());
}

TEST_F(Rock, KrmErrorListsTheInputData) {
    Weak_Rock_Layer(0.0, 100.0);
    Soil_Property_Profile.K_rm[1] = Soil_Property_Profile.K_rm[2] = 0.0;
    Es(Compute_PY_Weak_Rock, 1, 6, 0.5);
    Close();
    const std::vector<std::string> expected = {
        "**** Input Data Error No. 63 ****",
        "",
        "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
        "          or greater than 0.01 at depth = 50.000 in",
        // Where the value came from; a profile filled without an input file names no line.
        "          (soil layer 1 gives the strain factor k_rm 0 at its top)",
        "Solution: Check the input values for layer 1",
        "",
        "The input data are:",
        "",
        "   Depth        k_rm   ",
        "   in",
        "----------   ----------",
    };
    auto at = std::search(report.begin(), report.end(), expected.begin(), expected.end());
    ASSERT_NE(at, report.end());
    EXPECT_EQ(*(at + expected.size()), Fmt_Real_Adaptive(0.0, 10) + "   " + Fmt_Real_Adaptive(0.0, 10));
    EXPECT_EQ(*(at + expected.size() + 1), Fmt_Real_Adaptive(100.0, 10) + "   " + Fmt_Real_Adaptive(0.0, 10));
    EXPECT_TRUE(Report_Has("Varno ended prematurely due to input error number INP00163"));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "          or greater than 0.01 at depth = 50.000 in"), 1);
}

TEST_F(Rock, VuggyLimestoneWithoutStrengthBelowItsTop) {
    Vuggy_Layer(0.0, 100.0, 0.0);
    // At the layer top a zero strength is accepted (the curve is p = 0 there).
    EXPECT_EQ(Es(Compute_PY_Vuggy_Limestone, 1, 1, 0.5), 0.0);
    EXPECT_EQ(Error_Word, 0);
    Es(Compute_PY_Vuggy_Limestone, 1, 6, 0.5);
    Close();
    EXPECT_EQ(Error_Word, 162);
    EXPECT_TRUE(Report_Has("Solution:  Check the input values for layer 1"));
}

TEST_F(Rock, MassiveRockInputErrors) {
    struct Row {
        const char* what;
        void (*spoil)();
        int code;
        const char* header;
        const char* problem;
    } rows[] = {
        {"nu 0", [] { Soil_Property_Profile.Poisson_Ratio[1] = Soil_Property_Profile.Poisson_Ratio[2] = 0.0; }, 185,
         "***** Input Error No. 85 *****",
         "The interpolated value for Poisson's ratio is less than or equal to zero for layer 1."},
        {"nu 0.5", [] { Soil_Property_Profile.Poisson_Ratio[1] = Soil_Property_Profile.Poisson_Ratio[2] = 0.5; }, 186,
         "***** Input Error No. 86 *****",
         "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 1."},
        {"E_m below 0 at the bottom",
         [] {
             Soil_Property_Profile.Rock_Mass_Modulus[1] = 100.0;
             Soil_Property_Profile.Rock_Mass_Modulus[2] = -1000.0;
         },
         189, "***** Input Error No. 89 *****",
         "The interpolated value for rock mass modulus is less than or equal to zero for layer 1."},
        {"q_u 0",
         [] {
             Soil_Property_Profile.Rock_Compressive_Strength[1] = Soil_Property_Profile.Rock_Compressive_Strength[2] =
                 0.0;
         },
         192, "***** Input Error No. 92 *****",
         "The uniaxial compressive strength of massive rock is less than or equal to zero for layer 1."},
        {"option 1 with E_i 0",
         [] { Soil_Property_Profile.Intact_Rock_Modulus[1] = Soil_Property_Profile.Intact_Rock_Modulus[2] = 0.0; }, 192,
         "***** Input Error No. 92 *****",
         "The interpolated value for intact rock modulus is less than or equal to zero for layer 1."},
    };
    for (const Row& r : rows) {
        Close();
        Open();
        Reset_Run(1);
        Make_Pile(100.0, 12.0, 10);
        Massive_Rock_Layer(0.0, 100.0, 0.0);
        r.spoil();
        Pile_Node_Arrays.Node_Es[6] = 123.0;
        Es(Compute_PY_Massive_Rock, 1, 6, 0.5);
        Close();
        EXPECT_EQ(Error_Word, r.code) << r.what;
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[6], 123.0) << r.what;
        for (const std::vector<std::string>* file : {&report, &messages}) {
            const std::vector<std::string> block = {"", "", r.header, "", r.problem, ""};
            EXPECT_NE(std::search(file->begin(), file->end(), block.begin(), block.end()), file->end()) << r.what;
        }
    }
    Open();
}

TEST_F(Rock, MassiveRockDepthChecks) {
    // A point of layer 1 at 40 in whose profile points both lie at 40: no thickness (error 84).
    Massive_Rock_Layer(0.0, 40.0, 0.0);
    Massive_Rock_Layer(40.0, 100.0, 0.0);
    Soil_Property_Profile.Strength_Depth[1] = 40.0;
    Es(Compute_PY_Massive_Rock, 1, 5, 0.5);
    EXPECT_EQ(Error_Word, 184);
    Close();
    const std::vector<std::string> no_thickness = {
        "",
        "",
        "***** Input Error No. 84 *****",
        "",
        "The depth range for Poisson's ratio is less than or equal to zero for layer 1.",
        "",
        "Top depth of layer         = ,40.000 in ",
        "Bottom depth of layer      = ,40.000 in ",
        "",
        "Please revise the input data for this layer.",
        ""};
    EXPECT_NE(std::search(report.begin(), report.end(), no_thickness.begin(), no_thickness.end()), report.end());
    EXPECT_NE(std::search(messages.begin(), messages.end(), no_thickness.begin(), no_thickness.end()), messages.end());

    // A point below the layer's profile points (error 83).
    Open();
    Reset_Run(1);
    Make_Pile(100.0, 12.0, 10);
    Massive_Rock_Layer(0.0, 45.0, 0.0);
    Massive_Rock_Layer(45.0, 100.0, 0.0);
    Es(Compute_PY_Massive_Rock, 1, 6, 0.5);
    EXPECT_EQ(Error_Word, 183);
    Close();
    const std::vector<std::string> expected = {"The nodal point depth is out-of-range for Poisson's ratio for layer 1.",
                                               "",
                                               "Top depth of layer         = ,0.000 in ",
                                               "Bottom depth of layer      = ,45.000 in ",
                                               "Nodal point depth of layer = ,50.000 in ",
                                               "Please revise the input data for this layer.",
                                               ""};
    EXPECT_NE(std::search(report.begin(), report.end(), expected.begin(), expected.end()), report.end());
    // Written to the error word directly: no id line.
    EXPECT_FALSE(Report_Has("Varno ended prematurely due to input error number INP00083"));
}

TEST_F(Rock, WarningsOnceEach) {
    struct Row {
        int units;
        int warning;
        void (*setup)(Rock*);
    } rows[] = {
        {1, 3071,
         [](Rock* t) {
             t->Weak_Rock_Layer(0.0, 100.0);
             Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = 99.0;
         }},
        {1, 3072,
         [](Rock* t) {
             t->Weak_Rock_Layer(0.0, 100.0);
             Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = 1001.0;
         }},
        {2, 3073,
         [](Rock* t) {
             t->Weak_Rock_Layer(0.0, 100.0);
             Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = 689.0;
         }},
        {2, 3074,
         [](Rock* t) {
             t->Weak_Rock_Layer(0.0, 100.0);
             Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = 6896.0;
         }},
        {1, 316,
         [](Rock* t) {
             t->Weak_Rock_Layer(0.0, 100.0);
             Soil_Property_Profile.K_rm[1] = Soil_Property_Profile.K_rm[2] = 4.9e-5;
         }},
        {1, 317,
         [](Rock* t) {
             t->Weak_Rock_Layer(0.0, 100.0);
             Soil_Property_Profile.K_rm[1] = Soil_Property_Profile.K_rm[2] = 5.1e-4;
         }},
        {1, 308, [](Rock* t) { t->Vuggy_Layer(0.0, 100.0, 999.0); }},
        {2, 308, [](Rock* t) { t->Vuggy_Layer(0.0, 100.0, 34474.0); }},
        {1, 331,
         [](Rock* t) {
             t->Massive_Rock_Layer(0.0, 100.0, 0.0);
             Soil_Property_Profile.Intact_Rock_Modulus[1] = Soil_Property_Profile.Intact_Rock_Modulus[2] = 74000.0;
         }},
        {1, 330, [](Rock* t) { t->Massive_Rock_Layer(0.0, 100.0, 9000.0); }},
    };
    for (const Row& r : rows) {
        Reset_Run(r.units);
        Make_Pile(100.0, 12.0, 10);
        r.setup(this);
        PY_Criterion criterion = r.warning == 308                       ? Compute_PY_Vuggy_Limestone
                                 : r.warning >= 330 && r.warning <= 331 ? Compute_PY_Massive_Rock
                                                                        : Compute_PY_Weak_Rock;
        criterion(Solve_Pass(2, 8), 1);
        EXPECT_EQ(Error_Word, 0) << r.warning;
        EXPECT_GT(Warning_Registry.Warning_Counter[r.warning], 0) << r.warning;
        int others = 0;
        for (int w : {3071, 3072, 3073, 3074, 316, 317, 308, 330, 331})
            if (w != r.warning) others += Warning_Registry.Warning_Counter[w];
        EXPECT_EQ(others, 0) << r.warning;
    }
    // At the values the ranges name no warning: k_rm 5e-5 and 5e-4, a vuggy node at the layer top.
    Reset_Run(1);
    Make_Pile(100.0, 12.0, 10);
    Weak_Rock_Layer(0.0, 100.0);
    Soil_Property_Profile.K_rm[1] = 5.0e-5;
    Soil_Property_Profile.K_rm[2] = 5.0e-4;
    Es(Compute_PY_Weak_Rock, 1, 1, 0.1);
    Es(Compute_PY_Weak_Rock, 1, 11, 0.1);
    EXPECT_EQ(Warning_Registry.Warning_Counter[316] + Warning_Registry.Warning_Counter[317], 0);
    Reset_Run(1);
    Make_Pile(100.0, 12.0, 10);
    Vuggy_Layer(0.0, 100.0, 10.0);
    Es(Compute_PY_Vuggy_Limestone, 1, 1, 0.1);
    EXPECT_EQ(Warning_Registry.Warning_Counter[308], 0);
}

}  // namespace

namespace {

constexpr double kKPaPerPsi = 6.894757293168361;
constexpr double kKNm3PerPci = 271.4471375263938;
constexpr double kKNm2PerLbIn2 = 4.4482216152605e-3 * 0.0254 * 0.0254;

// The same rock and pile in SI units give the same curves: Es scales by the kPa per psi. Weak rock's
// published exponent 1.333 (not 4/3) moves its y_A with the unit system (the deflections here lie
// beyond it, 8 digits); massive rock's interface shear strength 5.4194 sqrt(q_u psi) is carried
// exactly into kPa.
TEST_F(Rock, SIRunsGiveTheSameCurves) {
    struct Row {
        PY_Criterion criterion;
        double tolerance;
    } rows[] = {{Compute_PY_Weak_Rock, 1e-7}, {Compute_PY_Vuggy_Limestone, 1e-9}, {Compute_PY_Massive_Rock, 1e-9}};
    const double ys[3] = {0.0005, 0.02, 0.3};
    for (const Row& r : rows) {
        double us[3];
        for (int units : {1, 2}) {
            const double in = units == 1 ? 1.0 : 0.0254, psi = units == 1 ? 1.0 : kKPaPerPsi;
            Reset_Run(units);
            Make_Pile(100.0 * in, 12.0 * in, 10);
            Use_Multipliers(kPm, kYm);
            if (r.criterion == Compute_PY_Weak_Rock) Weak_Rock_Layer(0.0, 100.0 * in);
            if (r.criterion == Compute_PY_Vuggy_Limestone) Vuggy_Layer(0.0, 100.0 * in, 2000.0);
            if (r.criterion == Compute_PY_Massive_Rock) Massive_Rock_Layer(0.0, 100.0 * in, 0.0);
            Soil_Property_Profile_Block& p = Soil_Property_Profile;
            for (int k : {1, 2}) {
                p.Cohesion[k] *= psi;
                p.Rock_Compressive_Strength[k] *= psi;
                p.Intact_Rock_Modulus[k] *= psi;
                p.Effective_Unit_Weight[k] *= units == 1 ? 1.0 : kKNm3PerPci;
            }
            p.Layer_K_Top[1] *= psi;
            p.Layer_K_Bottom[1] *= psi;
            if (units == 2)
                for (int i = 1; i <= 11; ++i) Pile_Node_Arrays.Node_EI_Initial[i] *= kKNm2PerLbIn2;
            for (int k = 0; k < 3; ++k) {
                const double es = Es(r.criterion, 1, 4, ys[k] * in);
                if (units == 1)
                    us[k] = es;
                else
                    EXPECT_NEAR(es, us[k] * kKPaPerPsi, r.tolerance * us[k] * kKPaPerPsi) << ys[k];
            }
        }
        EXPECT_EQ(Error_Word, 0);
    }
}

TEST_F(Rock, MassiveRockBelowTheLastSectionPrintsWithItsStiffness) {
    // A requested depth below the pile's last section takes that section's first node.
    Massive_Rock_Layer(0.0, 120.0, 0.0);
    Pile_Node_Arrays.Node_EI_Initial[1] = 2.5e10;
    Print_Curves_At({110.0});
    Close();
    EXPECT_TRUE(Report_Has(Param("Bending Stiffness of pile", Fmt_Real_Adaptive(2.5e10, 12) + " lb-in^2")));
    EXPECT_EQ(Error_Word, 0);
}

}  // namespace

namespace {

TEST_F(Rock, ErrorBlocksLineByLine) {
    struct Row {
        const char* what;
        void (*spoil)();
        int node;
        std::vector<std::string> block;  // in the run-message file and the report
    } rows[] = {
        {"error 62",
         [] { Soil_Property_Profile.Cohesion[1] = Soil_Property_Profile.Cohesion[2] = 0.0; },
         6,
         {"**** Input Data Error No. 62 ****", "",
          "Problem:   The input value for compressive strength is less than or equal to zero.",
          "          (soil layer 1 gives the compressive strength 0 at its top)", "",
          "Solution:  Check the input values for layer 1"}},
        {"error 22",
         [] { Pile_Property_Profile.Profile_Width[1] = Pile_Property_Profile.Profile_Width[2] = 0.0; },
         6,
         {"**** Runtime Error No. 22 ****", "", "An error was detected when computing the p-y curve for weak rock. ",
          "Problem:  The input value for k_rm is less than or equal to zero. ",
          "Solution: Check the input values for weak rock properties in soil layer 1", ""}},
    };
    varno_test::Expect_Error_Blocks(*this, rows, [&](const Row& r) {
        Reset_Run(1);
        Make_Pile(100.0, 12.0, 10);
        Weak_Rock_Layer(0.0, 100.0);
        r.spoil();
        Pile_Node_Arrays.Node_Y[5] = Pile_Node_Arrays.Node_Y[6] = 0.1;
        Compute_PY_Weak_Rock(Solve_Pass(5, r.node), 1);
    });
}

}  // namespace

namespace {

TEST_F(Rock, WeakRockWithoutStrengthAtItsFirstNodeHasNoResistance) {
    // On the interface the strength may be 0 at the layer's first node: p_ur = 0 and y_A = 0, so
    // every deflection is on the power-law branch. At rest the run-message file logs "ERROR 3" and
    // the modulus is 0, not 0/0.
    Weak_Rock_Layer(0.0, 50.0);
    Weak_Rock_Layer(50.0, 100.0);
    Soil_Property_Profile.Cohesion[2] = Soil_Property_Profile.Cohesion[3] = 0.0;
    Pile_Node_Arrays.Node_Y[6] = 0.0;
    Compute_PY_Weak_Rock(Solve_Pass(6, 6), 2);
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[6], 0.0);
    Pile_Node_Arrays.Node_Y[6] = 0.3;
    Compute_PY_Weak_Rock(Solve_Pass(6, 6), 2);
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[6], 0.0);
    EXPECT_EQ(Error_Word, 0);
    Close();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& l) { return l.rfind("ERROR 3 ", 0) == 0; }),
              1);
}

}  // namespace
