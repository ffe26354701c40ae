// Soil properties at a depth: interior, interface, tip and below-profile rules, the averages from
// the ground surface and the group-action multipliers.
#include <cmath>
#include <string>
#include <vector>

#include "soil/soil_queries.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

constexpr int kSand = 5;

// Soft clay 0-10 (c 1 to 2), soft clay 10-20 (c 4), weak rock 20-30 (qu 100), sand 30-40, sand
// 40-50; pile 60 long.
class Queries : public Soil_Files {
protected:
    void SetUp() override {
        Reset_Run(1);
        Make_Pile(60.0, 12.0, 60);
        Add_Layer(kSoftClay, 0.0, 10.0);
        Add_Layer(kSoftClay, 10.0, 20.0);
        Add_Layer(kWeakRock, 20.0, 30.0);
        Add_Layer(kSand, 30.0, 40.0);
        Add_Layer(kSand, 40.0, 50.0);
        double* c = Soil_Property_Profile.Cohesion;
        c[1] = 1.0, c[2] = 2.0, c[3] = 4.0, c[4] = 4.0, c[5] = 100.0, c[6] = 100.0;
        Open();
    }
};

TEST_F(Queries, CohesionInsideLayersAndOnInterfaces) {
    struct Row {
        double x, c;
        bool at_node;
    } rows[] = {
        {5.0, 1.5, false},                        // linear in the layer
        {10.0, 3.0, true},                        // clay over clay: the mean
        {10.0 + 5e-7, 3.0, true},                 // within the tolerance of the interface
        {20.0, (2.0 * 4.0 + 100.0) / 2.0, true},  // clay over rock: vu + vl / 2
        {30.0, 100.0, true},                      // rock over sand: the rock
        {40.0, 0.0, true},                        // sand over sand: the mean of two empty sides
        {50.0, 0.0, false},                       // the last point
        {50.0 + 1e-6, 0.0, false},                // still on it
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(fn_c(r.x), r.c) << r.x;
        EXPECT_EQ(Soil_Point_Scalars.b_AtNode, r.at_node) << r.x;
    }
    EXPECT_EQ(Error_Word, 0);
    // Exactly at the pile tip the upper layer's bottom value holds.
    Pile_Section_Table.Total_Pile_Length = 20.0;
    EXPECT_DOUBLE_EQ(fn_c(20.0), 4.0);
}

TEST_F(Queries, CohesionErrors) {
    // Frozen soil has no p-y criterion and so no interface rule; the reader refuses it, which
    // leaves runtime error 30 to a layer table filled some other way.
    Soil_Layer_Table.i_SoilLayer_py_Type[5] = kFrozen;
    struct Row {
        double x;
        int code;
        std::vector<std::string> lines;
    } rows[] = {
        {40.0,
         230,
         {"**** Runtime Error No. 30 ****",
          "Problem:  Soil layer 4 (\"Sand\") lies on layer 5 (\"Frz Soil\") at 40.0000 in below the pile head,",
          "          and the soil type of layer 5 (\"Frz Soil\") defines no cohesion on a layer interface.",
          "Solution: Give layer 5 (\"Frz Soil\") a soil type that has a p-y criterion."}},
        {50.1, 105, {"**** Input Data Error No. 5 ****", "Problem:  The value for a pile station depth is 50.1000 in"}},
    };
    for (const Row& r : rows) {
        Close();
        Open();
        Error_Word = 0;
        EXPECT_EQ(fn_c(r.x), 0.0);
        EXPECT_EQ(Error_Word, r.code);
        Close();
        for (const std::string& line : r.lines) EXPECT_TRUE(Report_Has(line)) << line;
    }
    Open();
}

// Every soil type the reader accepts has an interface category: a side without cohesion yields the
// other side's value (the bottom of the clay above, the top of the clay or rock below), two such
// sides their mean. The types whose layers used to end the run: Piedmont and hybrid liquefied sand.
TEST_F(Queries, EveryAcceptedPairHasAnInterfaceValue) {
    enum { kStiffClay = 3, kSandType = 5, kCemSilt = 11, kHybrid = 17, kMassRock = 16 };
    struct Row {
        const char* what;
        int above, below;
        double c_above, c_below;  // cohesion at the interface, each side
        double expected;
    } rows[] = {
        {"soft clay over Piedmont", kSoftClay, kPiedmont, 4.0, 0.0, 4.0},
        {"Piedmont over soft clay", kPiedmont, kSoftClay, 0.0, 4.0, 4.0},
        {"stiff clay over hybrid liquefied sand", kStiffClay, kHybrid, 6.0, 0.0, 6.0},
        {"hybrid liquefied sand over stiff clay", kHybrid, kStiffClay, 0.0, 6.0, 6.0},
        {"Piedmont over weak rock", kPiedmont, kWeakRock, 0.0, 100.0, 100.0},
        {"cemented silt without cohesion over sand", kCemSilt, kSandType, 0.0, 0.0, 0.0},
        {"sand over user curves", kSandType, kUserPY, 0.0, 0.0, 0.0},
        {"elastic subgrade over Piedmont", kElasticSG, kPiedmont, 0.0, 0.0, 0.0},
    };
    for (const Row& r : rows) {
        Soil_Layer_Table.i_SoilLayer_py_Type[1] = r.above;
        Soil_Layer_Table.i_SoilLayer_py_Type[2] = r.below;
        double* c = Soil_Property_Profile.Cohesion;
        c[1] = c[2] = r.c_above;
        c[3] = c[4] = r.c_below;
        Error_Word = 0;
        EXPECT_DOUBLE_EQ(fn_c(10.0), r.expected) << r.what;
        EXPECT_EQ(Error_Word, 0) << r.what;
    }
    // The massive-rock query: the rock's strength under Piedmont, 500 + 0 / 2 under clay.
    Soil_Layer_Table.i_SoilLayer_py_Type[1] = kPiedmont;
    Soil_Layer_Table.i_SoilLayer_py_Type[2] = kMassRock;
    double* qu = Soil_Property_Profile.Rock_Compressive_Strength;
    qu[3] = qu[4] = 500.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(10.0), 500.0);
    EXPECT_EQ(Error_Word, 0);
}

// The profile has two points at a depth where no layer ends and the next starts: the layer table
// and the profile disagree, an internal error that names both layers and the depths.
TEST_F(Queries, InterfaceThatNoLayerPairHoldsIsNamed) {
    Soil_Layer_Table.XLayerTop[2] = 10.5;
    EXPECT_EQ(fn_c(10.0), 0.0);
    EXPECT_EQ(Error_Word, 999);
    Close();
    for (const char* line :
         {"**** Internal Error ****",
          "Problem:  The soil profile has a layer interface at 10.0000 in below the pile head, but no soil",
          "          layer ends there where the next one starts: the nearest bottom is that of layer 1 "
          "(\"SoftClay\") at 10.0000 in,",
          "          the nearest top that of layer 2 (\"SoftClay\") at 10.5000 in.",
          "Solution: Check the top and bottom depths of the soil layers: each layer starts at the"})
        EXPECT_TRUE(Report_Has(line)) << line;
    Open();
}

TEST_F(Queries, RockStrengthTakesTheClayCohesionOnAClaySide) {
    constexpr int kMassRock = 16;
    Soil_Layer_Table.i_SoilLayer_py_Type[3] = kMassRock;
    double* qu = Soil_Property_Profile.Rock_Compressive_Strength;
    qu[5] = qu[6] = 500.0;
    struct Row {
        double x, qu;
    } rows[] = {
        {25.0, 500.0},                      // inside the rock layer
        {20.0, (2.0 * 4.0 + 500.0) / 2.0},  // clay over rock: the clay's cohesion 4 plus half of qu
        {30.0, 500.0},                      // rock over sand: the rock
    };
    for (const Row& r : rows) EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(r.x), r.qu) << r.x;
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(fn_HB_qu_at_Depth_X(50.1), 0.0);
    EXPECT_EQ(Error_Word, 105);
    Close();
    EXPECT_TRUE(Report_Has("compressive strength of rock versus depth."));
    EXPECT_TRUE(Report_Has("uniaxial compressive strength versus depth at 50.0000 in"));
    Open();
}

TEST_F(Queries, StrainFactorOfWeakRock) {
    double* k = Soil_Property_Profile.K_rm;
    k[4] = 0.0, k[5] = 0.0005, k[6] = 0.0001, k[7] = 0.0, k[10] = 0.0002;
    struct Row {
        double x;
        int layer;
        double k_rm;
    } rows[] = {
        {20.0, 3, 0.0005},                                    // interface: the lower side, which is given
        {30.0, 3, 0.0001},                                    // interface with an empty lower side: the upper side
        {25.0, 3, 0.0003},                                    // linear in the layer
        {50.0, 5, 0.0002},                                    // the last point
        {55.0, 3, 0.0005 + 35.0 * (0.0001 - 0.0005) / 10.0},  // below the profile: layer 3's line extended
    };
    for (const Row& r : rows) EXPECT_NEAR(Layer_Value_At_Depth(r.x, r.layer), r.k_rm, 1e-15) << r.x;
}

TEST_F(Queries, PointValuesOnInterfaces) {
    double* e = Soil_Property_Profile.Epsilon_50;
    e[1] = e[2] = 0.0, e[3] = e[4] = 0.01, e[5] = e[6] = 0.02, e[7] = e[8] = 0.0;
    EXPECT_DOUBLE_EQ(Soil_Param_At_Depth(10.0), 0.01);   // upper side empty: the lower value
    EXPECT_DOUBLE_EQ(Soil_Param_At_Depth(30.0), 0.01);   // lower side empty: half the upper
    EXPECT_DOUBLE_EQ(Soil_Param_At_Depth(20.0), 0.015);  // both given: the mean
    EXPECT_DOUBLE_EQ(Soil_Param_At_Depth(55.0), 0.0);    // below the profile: the last point's value

    double* j = Soil_Property_Profile.J_Factor;
    j[2] = 0.0, j[3] = 0.5, j[4] = 0.5, j[5] = 0.0;
    EXPECT_DOUBLE_EQ(Soil_Property_At_Depth(10.0), 0.5);  // one side empty: the other
    EXPECT_DOUBLE_EQ(Soil_Property_At_Depth(20.0), 0.5);
    EXPECT_DOUBLE_EQ(Soil_Property_At_Depth(15.0), 0.5);

    double* rqd = Soil_Property_Profile.Rock_RQD;
    rqd[4] = 60.0, rqd[5] = 80.0;
    EXPECT_DOUBLE_EQ(RQD_At_Depth(20.0), 70.0);
    EXPECT_EQ(Error_Word, 0);
    rqd[5] = rqd[6] = 100.5;
    EXPECT_EQ(RQD_At_Depth(25.0), 0.0);
    EXPECT_EQ(Error_Word, 149);
    Error_Word = 0;
    EXPECT_EQ(Friction_Angle_At_Depth(55.0), 0.0);
    EXPECT_EQ(Error_Word, 104);
    Error_Word = 0;

    // An interface exactly at the pile tip: the upper side, except for RQD, which has no tip rule.
    Pile_Section_Table.Total_Pile_Length = 20.0;
    double* phi = Soil_Property_Profile.Friction_Angle;
    phi[4] = 30.0, phi[5] = 40.0;
    rqd[5] = 80.0;
    EXPECT_DOUBLE_EQ(Friction_Angle_At_Depth(20.0), 30.0);
    EXPECT_DOUBLE_EQ(Soil_Param_At_Depth(20.0), 0.01);
    EXPECT_DOUBLE_EQ(RQD_At_Depth(20.0), 70.0);
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Queries, AveragesFromTheGroundSurface) {
    // Cohesion 1 to 2 over 0..10: mean to 5 is (1 + 1.5) / 2, to 10 is 1.5.
    EXPECT_DOUBLE_EQ(Average_Cohesion_To_Depth(5.0), 1.25);
    EXPECT_DOUBLE_EQ(Average_Cohesion_To_Depth(10.0), 1.5);
    // Within 1e-6 of the surface: the cohesion there, 1 + 0.1 z.
    EXPECT_DOUBLE_EQ(Average_Cohesion_To_Depth(5e-7), 1.0 + 0.1 * 5e-7);
    double* g = Soil_Property_Profile.Effective_Unit_Weight;
    g[1] = 0.0, g[2] = 0.04, g[3] = g[4] = 0.06;
    EXPECT_DOUBLE_EQ(Average_Effective_Unit_Weight_To_Depth(0.0), 0.04);  // first positive value
    EXPECT_DOUBLE_EQ(Average_Effective_Unit_Weight_To_Depth(20.0), (0.02 * 10.0 + 0.06 * 10.0) / 20.0);
    EXPECT_EQ(Error_Word, 0);
    Average_Effective_Unit_Weight_To_Depth(51.0);
    EXPECT_EQ(Error_Word, 115);
    Error_Word = 0;
    Average_Cohesion_To_Depth(51.0);
    EXPECT_EQ(Error_Word, 103);
}

TEST_F(Queries, LayerInterpolations) {
    Soil_Property_Profile.Cone_Tip_Resistance[3] = 100.0;
    Soil_Property_Profile.Cone_Tip_Resistance[4] = 200.0;
    EXPECT_DOUBLE_EQ(Interpolate_Layer_Value(2, 0, 25.0), 250.0);  // no clamping below the layer
    EXPECT_EQ(Soil_Point_Scalars.Point_Index_1, 3);
    Soil_Property_Profile.Intact_Rock_Modulus[5] = 1000.0;
    Soil_Property_Profile.Intact_Rock_Modulus[6] = 2000.0;
    bool ok = false;
    EXPECT_DOUBLE_EQ(Interpolate_Layer_Value_Checked(3, 25.0, ok), 1500.0);
    EXPECT_TRUE(ok);
    // Below the layer: a failed lookup the caller reports; the error word stays clear.
    EXPECT_EQ(Interpolate_Layer_Value_Checked(3, 31.0, ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Error_Word, 0);
    Soil_Property_Profile.Layer_K_Top[3] = 10.0;
    Soil_Property_Profile.Layer_K_Bottom[3] = 30.0;
    EXPECT_DOUBLE_EQ(Rock_Layer_Value_At_Depth(3, 25.0), 20.0);
    Soil_Layer_Table.XLayerBottom[3] = 20.0;
    EXPECT_EQ(Rock_Layer_Value_At_Depth(3, 20.0), 0.0);
    EXPECT_EQ(Error_Word, 220);
}

TEST_F(Queries, MultipliersWithAStepAndOutsideTheTable) {
    Run_Options.ib_UsePYModifiers = true;
    PY_Modifier_Table_Block& m = PY_Modifier_Table;
    m.PY_Modifier_Count = 4;
    const double depth[] = {0, 0.0, 10.0, 10.0, 20.0}, p[] = {0, 1.0, 0.8, 0.5, 0.5}, y[] = {0, 2.0, 2.0, 1.0, 1.0};
    for (int k = 1; k <= 4; ++k) m.PY_Modifier_Depth[k] = depth[k], m.P_Multiplier[k] = p[k], m.Y_Multiplier[k] = y[k];
    struct Row {
        double z, pm, ym;
    } rows[] = {
        {-1.0, 1.0, 1.0}, {0.0, 1.0, 2.0},  {5.0, 0.9, 2.0},  {10.0, 0.5, 1.0},  // on the step: the lower value
        {15.0, 0.5, 1.0}, {20.0, 0.5, 1.0}, {25.0, 1.0, 1.0},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(P_Multiplier_At_Depth(r.z), r.pm) << r.z;
        EXPECT_DOUBLE_EQ(Y_Multiplier_At_Depth(r.z), r.ym) << r.z;
    }
    // One point at 10 (p 0.8, y 2): its factors from its depth down, however deep; 1.0 above it.
    m.PY_Modifier_Count = 1;
    m.PY_Modifier_Depth[1] = 10.0, m.P_Multiplier[1] = 0.8, m.Y_Multiplier[1] = 2.0;
    const Row one_point[] = {{5.0, 1.0, 1.0}, {10.0, 0.8, 2.0}, {10.5, 0.8, 2.0}, {1000.0, 0.8, 2.0}};
    for (const Row& r : one_point) {
        EXPECT_EQ(P_Multiplier_At_Depth(r.z), r.pm) << r.z;
        EXPECT_EQ(Y_Multiplier_At_Depth(r.z), r.ym) << r.z;
    }
    m.PY_Modifier_Count = 0;  // no point: no factor
    EXPECT_EQ(P_Multiplier_At_Depth(15.0), 1.0);
    Run_Options.ib_UsePYModifiers = false;
    m.PY_Modifier_Count = 4;
    EXPECT_EQ(P_Multiplier_At_Depth(15.0), 1.0);
}

}  // namespace
