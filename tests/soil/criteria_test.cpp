// The four simple criteria in solver mode: p and secant modulus at several deflections with p- and
// y-multipliers, the joints of each curve, the load term under soil movement, and their errors.
#include <cmath>

#include "soil/py_criteria.h"
#include "soil/py_dispatch.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

constexpr double kPm = 0.5, kYm = 2.0;
constexpr double kB = 12.0;  // pile width [in]

// One node at depth z deflected by y; returns Node_Es after the layer's criterion ran.
class Criterion : public Soil_Files {
protected:
    void SetUp() override {
        Reset_Run(1);
        Make_Pile(100.0, kB, 10);
        Use_Multipliers(kPm, kYm);
        Open();
    }
    // Resistance implied by the modulus: p = Es |y| / pm (the secant of pm p over ym y').
    static double P_From(double es, double y) { return es * std::fabs(y) / kPm; }
};

// ---- Piedmont ----------------------------------------------------------------------------------

// Published curve: k b y below 0.001 b; k b y (1 - ln(1000 y / b) / (1 + ln 37.5)) to 0.0375 b;
// 0.00811202840151955 k b^2 beyond.
double Piedmont_P(double k, double y) {
    if (y < 0.001 * kB) return k * kB * y;
    if (y < 0.0375 * kB) return k * kB * y * (1.0 - std::log(1000.0 * y / kB) / (1.0 + std::log(37.5)));
    return 0.00811202840151955 * k * kB * kB;
}

TEST_F(Criterion, PiedmontFieldTestsGiveTheInitialModulus) {
    struct Row {
        int units, type;
        double v, k;  // expected k from the field-test correlations
    } rows[] = {
        {1, 1, 10.0, 220.0},                                           // 22 N60 psi/in
        {1, 2, 100.0, 81.3581360593824},                               // 0.118 x 6.894757 qc
        {1, 3, 1000.0, 76.0},                                          // 0.076 Edmt
        {1, 4, 1000.0, 235.0},                                         // 0.235 Epmt
        {2, 1, 10.0, 10.0 * 22.0 * 6.894757293168 / 0.0254},           // US formula in kPa/m
        {2, 3, 6894.757293168, 0.076 * 6.89475729 / 0.0254 * 1000.0},  // 1000 psi of Edmt
    };
    for (const Row& r : rows) {
        Run_Options.IUNITS = r.units;
        Add_Layer(kPiedmont, 0.0, 100.0);
        Soil_Property_Profile.i_Field_Test_Type[1] = r.type;
        double* columns[] = {nullptr, Soil_Property_Profile.SPT_Blowcount, Soil_Property_Profile.Cone_Tip_Resistance,
                             Soil_Property_Profile.Dilatometer_Modulus, Soil_Property_Profile.Pressuremeter_Modulus};
        columns[r.type][1] = columns[r.type][2] = r.v;
        EXPECT_NEAR(Piedmont_Field_Test_Modulus(1, r.units, 50.0), r.k, 1e-9 * r.k) << r.units << " " << r.type;
        EXPECT_EQ(Soil_Point_Scalars.Point_Field_Test_Type, r.type);
        Soil_Layer_Table.i_Number_of_Layers = 0;
    }
    EXPECT_EQ(Piedmont_Field_Test_Modulus(1, 3, 50.0), 0.0);  // no unit system of that code
}

TEST_F(Criterion, PiedmontCurveWithMultipliers) {
    Add_Layer(kPiedmont, 0.0, 100.0);
    Soil_Property_Profile.i_Field_Test_Type[1] = 1;
    Soil_Property_Profile.SPT_Blowcount[1] = Soil_Property_Profile.SPT_Blowcount[2] = 10.0;  // k = 220
    const double k = 220.0;
    // Node 6 at z = 50; y' = |y| / ym.
    for (double y : {0.01, 0.024, 0.2, 0.5, 0.9, 2.0}) {
        const double es = Es_At(Compute_PY_Piedmont, 6, y);
        EXPECT_NEAR(P_From(es, y), Piedmont_P(k, y / kYm), 1e-9 * Piedmont_P(k, y / kYm)) << y;
    }
    // At rest: k b / ym, without the p-multiplier.
    EXPECT_DOUBLE_EQ(Es_At(Compute_PY_Piedmont, 6, 0.0), k * kB / kYm);
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Criterion, PiedmontJoints) {
    Add_Layer(kPiedmont, 0.0, 100.0);
    Soil_Property_Profile.i_Field_Test_Type[1] = 1;
    Soil_Property_Profile.SPT_Blowcount[1] = Soil_Property_Profile.SPT_Blowcount[2] = 10.0;
    const double y1 = 0.001 * kB, yu = 0.0375 * kB, e = 1e-9;
    const auto p = [&](double y_prime) { return P_From(Es_At(Compute_PY_Piedmont, 6, kYm * y_prime), kYm * y_prime); };
    // Continuous at y1: both branches give 0.001 k b^2.
    EXPECT_NEAR(p(y1 * (1 - e)), 0.001 * 220.0 * kB * kB, 1e-6);
    EXPECT_NEAR(p(y1 * (1 + e)), 0.001 * 220.0 * kB * kB, 1e-6);
    // At yu the plateau lies 0.034 % above the end of the softening branch.
    const double end_of_softening = 0.0375 / (1.0 + std::log(37.5)) * 220.0 * kB * kB;
    EXPECT_NEAR(p(yu * (1 - e)), end_of_softening, 1e-6);
    EXPECT_NEAR(p(yu), 0.00811202840151955 * 220.0 * kB * kB, 1e-9);
    EXPECT_NEAR(p(yu) / end_of_softening - 1.0, 3.4e-4, 0.1e-4);
}

// ---- loess -------------------------------------------------------------------------------------

// pu = 0.409 qc b / (1 + 0.24 ln N); p = Ei y / (1 + (y / yr)(1 + 0.1 exp(-y / yr))), Ei = pu / yr.
double Loess_P(double qc, double N, double y) {
    const double yr = 0.117, pu = 0.409 * qc * kB / (1.0 + 0.24 * std::log(N)), ei = pu / yr;
    return ei * y / (1.0 + (y / yr) * (1.0 + 0.1 * std::exp(-y / yr)));
}

TEST_F(Criterion, LoessCurveWithCyclesAndNearHeadReduction) {
    Add_Layer(kLoess, 0.0, 100.0);
    Soil_Property_Profile.Cone_Tip_Resistance[1] = Soil_Property_Profile.Cone_Tip_Resistance[2] = 1000.0;
    struct Row {
        double cycles, n_used;  // N given, N in the formula
        int node;
        double qc;  // cone resistance after the near-head factor 0.5 + x / (2b)
        double y;
    } rows[] = {
        {1.0, 1.0, 6, 1000.0, 0.234},  // y' = yr
        {10.0, 10.0, 6, 1000.0, 0.5},
        {-5.0, 5.0, 6, 1000.0, 1.0},  // the sign of N plays no part
        {0.0, 1.0, 6, 1000.0, 0.1},   // static run: ln N would vanish, N taken as 1
        {10.1, 10.1, 6, 1000.0, 3.0},
        {1.0, 1.0, 1, 500.0, 0.2},                         // x = 0: half
        {1.0, 1.0, 2, 500.0 + 1000.0 * 10.0 / 24.0, 0.2},  // x = 10 in, b = 12
        {1.0, 1.0, 4, 1000.0, 0.2},                        // x = 30 >= 2b: unchanged
    };
    for (const Row& r : rows) {
        Run_Options.Number_Of_Cycles = r.cycles;
        const double es = Es_At(Compute_PY_Loess, r.node, r.y);
        const double expected = Loess_P(r.qc, r.n_used, r.y / kYm);
        EXPECT_NEAR(P_From(es, r.y), expected, 1e-9 * expected) << r.cycles << " node " << r.node;
    }
    // At rest: pm Ei / ym, the limit of the secant.
    Run_Options.Number_Of_Cycles = 1.0;
    const double ei = 0.409 * 1000.0 * kB / 0.117;
    EXPECT_NEAR(Es_At(Compute_PY_Loess, 6, 0.0), kPm * ei / kYm, 1e-9 * ei);
    EXPECT_NEAR(Es_At(Compute_PY_Loess, 6, 1e-12), kPm * ei / kYm, 1e-6 * ei);
    EXPECT_EQ(Error_Word, 0);
}

// ---- elastic subgrade ----------------------------------------------------------------------------

TEST_F(Criterion, ElasticSubgradeModulusIsConstantAndLinearInDepth) {
    Add_Layer(kElasticSG, 0.0, 100.0);
    Soil_Property_Profile.Elastic_Subgrade_Modulus[1] = 100.0;
    Soil_Property_Profile.Elastic_Subgrade_Modulus[2] = 200.0;
    // z = 50: ks = 150 pci; Es = pm ks b / ym = 0.5 x 150 x 12 / 2.
    for (double y : {0.0, 1e-9, 0.3, -4.0}) EXPECT_DOUBLE_EQ(Es_At(Compute_PY_Elastic_Subgrade, 6, y), 450.0) << y;
    EXPECT_DOUBLE_EQ(Es_At(Compute_PY_Elastic_Subgrade, 1, 0.3), 0.5 * 100.0 * kB / 2.0);
}

// ---- user curves -------------------------------------------------------------------------------

class User_Curves : public Criterion {
protected:
    void SetUp() override {
        Criterion::SetUp();
        Add_Layer(kUserPY, 0.0, 100.0);
        Set_Curve(1, 0.0, {{0, 0}, {0.1, 100}, {1.0, 300}});
        Set_Curve(2, 100.0, {{0, 0}, {0.1, 200}, {1.0, 600}});
    }
    static void Set_Curve(int c, double depth, std::initializer_list<std::pair<double, double>> points) {
        User_PY_Curves.User_PY_Depth[c] = depth;
        User_PY_Curves.User_PY_Count[c] = static_cast<int>(points.size());
        int j = 0;
        for (const auto& pt : points) {
            ++j;
            User_PY_Curves.User_PY_y[c][j] = pt.first;
            User_PY_Curves.User_PY_p[c][j] = pt.second;
        }
    }
};

TEST_F(User_Curves, InterpolatesBetweenTheCurvesByDepth) {
    struct Row {
        int node;
        double y, p;  // p by hand: top and bottom curves at y' = y / ym, weighted by depth
    } rows[] = {
        {6, 0.1, 75.0},    // z = 50: (50 + 100) / 2
        {6, 0.2, 150.0},   // on the second points
        {6, 1.1, 300.0},   // y' = 0.55, halfway along the second segments: top 200, bottom 400
        {6, 4.0, 450.0},   // beyond the last points: flat at 300 and 600
        {1, 0.2, 100.0},   // z = 0: the top curve
        {11, 0.2, 200.0},  // z = 100: the bottom curve
    };
    for (const Row& r : rows) {
        const double es = Es_At(Compute_PY_User_Input, r.node, r.y);
        EXPECT_NEAR(P_From(es, r.y), r.p, 1e-9) << r.node << " " << r.y;
    }
    // At rest: the interpolated initial modulus p2 / y2, no multipliers.
    EXPECT_DOUBLE_EQ(Es_At(Compute_PY_User_Input, 6, 0.0), 1500.0);
    // Below the bottom curve's depth there is no resistance.
    Pile_Node_Arrays.Node_Z[11] = 101.0;
    EXPECT_EQ(Es_At(Compute_PY_User_Input, 11, 0.2), 0.0);
}

TEST_F(User_Curves, UsesTheVerticalDepthOfABatteredPile) {
    Pile_Node_Arrays.Node_X[11] = 105.0;  // along the axis, below the bottom curve
    Pile_Node_Arrays.Node_Z[11] = 95.0;   // vertical depth inside the layer
    // s = 0.95: p = 100 + 0.95 x 100 at y' = 0.1.
    EXPECT_NEAR(P_From(Es_At(Compute_PY_User_Input, 11, 0.2), 0.2), 195.0, 1e-9);
}

TEST_F(User_Curves, IncompleteCurvesStayFinite) {
    Set_Curve(1, 0.0, {{0.5, 50}});  // one point above y = 0
    Set_Curve(2, 100.0, {});         // no point
    // Node 1 (top curve only): straight from the origin to the point, flat beyond it.
    EXPECT_NEAR(P_From(Es_At(Compute_PY_User_Input, 1, 0.5), 0.5), 25.0, 1e-12);
    EXPECT_NEAR(P_From(Es_At(Compute_PY_User_Input, 1, 3.0), 3.0), 50.0, 1e-12);
    EXPECT_DOUBLE_EQ(Es_At(Compute_PY_User_Input, 1, 0.0), 100.0);  // K = p1 / y1
    EXPECT_EQ(Es_At(Compute_PY_User_Input, 11, 0.5), 0.0);
}

// ---- soil movement: every criterion of this file rewrites the load term ----------------------------

TEST_F(Criterion, SoilMovementActsOnTheRelativeDeflection) {
    Run_Options.ib_SoilMovement_One = true;
    Soil_Property_Profile.i_Field_Test_Type[1] = 1;
    Soil_Property_Profile.SPT_Blowcount[1] = Soil_Property_Profile.SPT_Blowcount[2] = 10.0;
    Soil_Property_Profile.Cone_Tip_Resistance[1] = Soil_Property_Profile.Cone_Tip_Resistance[2] = 1000.0;
    Soil_Property_Profile.Elastic_Subgrade_Modulus[1] = Soil_Property_Profile.Elastic_Subgrade_Modulus[2] = 100.0;
    Run_Options.Number_Of_Cycles = 1.0;
    struct Row {
        int type;
        PY_Criterion criterion;
    } rows[] = {{kPiedmont, Compute_PY_Piedmont},
                {kLoess, Compute_PY_Loess},
                {kElasticSG, Compute_PY_Elastic_Subgrade},
                {kUserPY, Compute_PY_User_Input}};
    for (const Row& r : rows) {
        Soil_Layer_Table.i_Number_of_Layers = 0;
        Add_Layer(r.type, 0.0, 100.0);
        User_PY_Curves.User_PY_Depth[1] = 0.0;
        User_PY_Curves.User_PY_Depth[2] = 100.0;
        for (int c = 1; c <= 2; ++c) {
            User_PY_Curves.User_PY_Count[c] = 2;
            User_PY_Curves.User_PY_y[c][2] = 1.0;
            User_PY_Curves.User_PY_p[c][2] = 100.0;
        }
        // Deflection 0.5 against a soil movement of 0.3: the curve sees 0.2 / ym.
        Pile_Node_Arrays.Node_Soil_Movement[6] = 0.3;
        const double es = Es_At(r.criterion, 6, 0.5);
        Pile_Node_Arrays.Node_Soil_Movement[6] = 0.0;
        const double es_same_relative = Es_At(r.criterion, 6, 0.2);
        EXPECT_DOUBLE_EQ(es, es_same_relative) << r.type;
        // No distributed load: the load term is the pull of the moving soil, s Es.
        Pile_Node_Arrays.Node_Soil_Movement[6] = 0.3;
        Es_At(r.criterion, 6, 0.5);
        EXPECT_DOUBLE_EQ(Pile_Node_Arrays.Node_W[6], 0.3 * es) << r.type;
        Pile_Node_Arrays.Node_Soil_Movement[6] = 0.0;
    }
    // With soil movement off the array is ignored and the load term left alone.
    Run_Options.ib_SoilMovement_One = false;
    Pile_Node_Arrays.Node_Soil_Movement[6] = 0.3;
    Pile_Node_Arrays.Node_W[6] = -7.0;
    EXPECT_DOUBLE_EQ(Es_At(Compute_PY_User_Input, 6, 0.5), Es_At(Compute_PY_User_Input, 6, -0.5));
    EXPECT_EQ(Pile_Node_Arrays.Node_W[6], -7.0);
}

// The run decides its number of cycles once, before any curve is built: no criterion may change it,
// or what a layer sees would depend on the layers dispatched before it.
TEST_F(Criterion, NoCriterionChangesTheNumberOfCycles) {
    const struct Row {
        int type;
        PY_Criterion criterion;
    } rows[] = {
        {kStiffClayNoWater, Compute_PY_Stiff_Clay_No_Water},
        {kStiffClayNoWaterK, Compute_PY_Stiff_Clay_No_Water_K},
        {kLiquefiedSand, Compute_PY_Liquefied_Sand},
        {kWeakRock, Compute_PY_Weak_Rock},
        {kLoess, Compute_PY_Loess},
    };
    for (const Row& r : rows) {
        for (const double cycles : {0.0, 0.5}) {
            Soil_Layer_Table.i_Number_of_Layers = 0;
            Add_Layer(r.type, 0.0, 100.0);
            Run_Options.Number_Of_Cycles = cycles;
            Es_At(r.criterion, 6, 0.5);
            EXPECT_EQ(Run_Options.Number_Of_Cycles, cycles) << "soil type " << r.type;
        }
    }
}

// ---- errors ----------------------------------------------------------------------------------------

TEST_F(Criterion, ErrorsEndTheLayerWithTheirBlock) {
    struct Row {
        int type;
        PY_Criterion criterion;
        double cycles;
        int field_test;
        int code;
        const char* title;
        const char* id_line;
    } rows[] = {
        {kPiedmont, Compute_PY_Piedmont, 0.0, 5, 192, "**** Input Data Error No. 92 ****",
         "Varno ended prematurely due to input error number INP00092"},
        {kPiedmont, Compute_PY_Piedmont, 0.0, 0, 192, "**** Input Data Error No. 92 ****",
         "Varno ended prematurely due to input error number INP00092"},
        {kLoess, Compute_PY_Loess, 10.2, 0, 170, "**** Input Data Error No. 70 ****",
         "Varno ended prematurely due to input error number INP00170"},
        {kLoess, Compute_PY_Loess, -10.2, 0, 170, "**** Input Data Error No. 70 ****",
         "Varno ended prematurely due to input error number INP00170"},
    };
    for (const Row& r : rows) {
        Close();
        Open();
        Error_Word = 0;
        Soil_Layer_Table.i_Number_of_Layers = 0;
        Add_Layer(r.type, 0.0, 100.0);
        Run_Options.Number_Of_Cycles = r.cycles;
        Soil_Property_Profile.i_Field_Test_Type[1] = r.field_test;
        Pile_Node_Arrays.Node_Es[6] = 123.0;
        Es_At(r.criterion, 6, 0.5);
        Close();
        EXPECT_EQ(Error_Word, r.code);
        EXPECT_EQ(Pile_Node_Arrays.Node_Es[6], 123.0);  // the node keeps its previous modulus
        EXPECT_TRUE(Report_Has(r.title)) << r.code;
        EXPECT_TRUE(Report_Has(r.id_line)) << r.code;
    }
    Open();
}

TEST_F(Criterion, LoessCyclesErrorText) {
    Add_Layer(kLoess, 0.0, 100.0);
    Run_Options.Number_Of_Cycles = 12.0;
    Es_At(Compute_PY_Loess, 6, 0.5);
    Close();
    EXPECT_TRUE(
        Report_Has("Problem: Soil layer 1 is a loess and the input value for the number of cycles of "
                   "loading =         12.0"));
    EXPECT_TRUE(
        Report_Has("Solution: Revise the input data so that the number of cycles of loading is in the "
                   "range of 1 to 10."));
    Open();
}

}  // namespace
