// The three stiff clay criteria in the frame: secant moduli by hand, the default k and e50 by
// cohesion class in both unit systems, the cohesion warnings and the zero-cohesion errors, the
// average cohesion of a deeper layer, and the printed parameter block.
#include <cmath>
#include <string>

#include "soil/py_criteria.h"
#include "tests/soil/soil_fixture.h"

namespace {

using namespace soil_test;

enum Stiff_Type { kBW = 2, kAW = 3, kAK = 4 };

PY_Criterion Routine(int type) {
    return type == kBW ? Compute_PY_Stiff_Clay_Free_Water
                       : (type == kAW ? Compute_PY_Stiff_Clay_No_Water : Compute_PY_Stiff_Clay_No_Water_K);
}

// US: a 24 in pile 480 in long on 40 increments (node 11 at 120 in); SI: 0.6 m, 12 m (node 11 at 3 m).
class Stiff_Clay : public Soil_Files {
protected:
    void Set_Up(int units, int type, double c, double g, double e50) {
        Reset_Run(units);
        if (units == 1) {
            Make_Pile(480.0, 24.0, 40);
            Add_Layer(type, 0.0, 600.0);
        } else {
            Make_Pile(12.0, 0.6, 40);
            Add_Layer(type, 0.0, 15.0);
        }
        Soil_Property_Profile_Block& s = Soil_Property_Profile;
        s.Cohesion[1] = s.Cohesion[2] = c;
        s.Effective_Unit_Weight[1] = s.Effective_Unit_Weight[2] = g;
        s.Epsilon_50[1] = s.Epsilon_50[2] = e50;
    }
    double Es_At(int type, int first, int last, int node, double y) {
        for (int i = first; i <= last; ++i) Pile_Node_Arrays.Node_Y[i] = y;
        Routine(type)(Solve_Pass(first, last), Soil_Layer_Table.i_Number_of_Layers);
        return Pile_Node_Arrays.Node_Es[node];
    }
    void SetUp() override { Open(); }
};

TEST_F(Stiff_Clay, SecantModuliByHand) {
    struct Row {
        const char* what;
        int type;
        bool cyclic;
        double y, es;
    };
    // US, c = 10 psi, g' = 0.04 pci, b = 24 in, node at 120 in.
    const Row rows[] = {
        // Above water: pct = 10 (72 + 60) + 0.04 x 120 x 24 = 1435.2 < 9 c b = 2160; e50 0 -> 0.007 (class
        // 2), y50 = 2.5 x 0.007 x 24 = 0.42. With pm 0.5, ym 2: y' = 0.5, p = 717.6 (0.5/0.42)^0.25.
        {"AW static", kAW, false, 1.0, 374.78535557824733},
        // Below 2e-5 b = 4.8e-4: pm/ym x 717.6 (4.8e-4/0.42)^0.25 / 4.8e-4, cyclic alike.
        {"AW limiting", kAW, false, 2.0e-4, 68719.37296306266},
        {"AW limiting cyclic", kAW, true, 2.0e-4, 68719.37296306266},
        // With k: k default 500 pci (class 2, static), kx = 60000; a zero deflection takes kx unscaled.
        {"AK zero deflection", kAK, false, 0.0, 60000.0},
        // Curve below the line at y' = 0.5: as AW.
        {"AK static", kAK, false, 1.0, 374.78535557824733},
    };
    for (const Row& r : rows) {
        Set_Up(1, r.type, 10.0, 0.04, 0.0);
        Use_Multipliers(0.5, 2.0);
        Run_Options.ib_Cyclic_Loading = r.cyclic;
        EXPECT_NEAR(Es_At(r.type, 11, 11, 11, r.y), r.es, 1e-9 * r.es) << r.what;
        EXPECT_EQ(Error_Word, 0) << r.what;
    }

    // Below free water, c = 10, g' = 0.04, e50 = 0.005, k default 500: ca = 10, x / b = 5 so As = 0.6;
    // y50 = 0.12; pct = 480 + 115.2 + 3396 > pcd = 11 c b = 2640 = pc; at y = 0.05 < As y50:
    // p = 1320 sqrt(0.05 / 0.12) = 852.056..., below kx y = 30000.
    Set_Up(1, kBW, 10.0, 0.04, 0.005);
    EXPECT_NEAR(Es_At(kBW, 11, 11, 11, 0.05), 17041.126723312635, 1e-7);
    EXPECT_NEAR(Soil_Point_Scalars.Point_Avg_Cohesion, 10.0, 1e-12);
}

TEST_F(Stiff_Clay, DefaultKAndE50ByCohesionClass) {
    // The modulus at zero deflection is kx = k xg, so it shows k directly (xg 120 in or 3 m).
    constexpr double kPci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);  // kN/m3 per pci
    struct Row {
        int units, type;
        bool cyclic;
        double c, k_top, k;
    };
    const Row rows[] = {
        {1, kBW, false, 6.25, 0.0, 250.0},               // 900 psf: class 1
        {1, kBW, false, 6.944444444444445, 0.0, 500.0},  // 1000 psf exactly: class 2
        {1, kBW, true, 27.77777777777778, 0.0, 800.0},   // 4000 psf: class 4, cyclic
        // SI: the pci defaults converted exactly (kPci); 47.88025898033584 kPa is 1000 psf.
        {2, kBW, false, 100.0, 0.0, 1000.0 * kPci},  // class 3
        {2, kBW, true, 40.0, 0.0, 100.0 * kPci},
        {2, kAK, false, 47.88025898033584, 0.0, 500.0 * kPci},
        {2, kAK, false, 47.8802, 0.0, 250.0 * kPci},
        {1, kAK, false, 20.0, 0.0, 1000.0},
        {1, kAK, true, 20.0, 0.0, 400.0},
        {1, kAK, false, 20.0, -5.0, 1000.0},  // a negative top value takes the default too
        {2, kAK, false, 200.0, 0.0, 2000.0 * kPci},
        {2, kAK, true, 60.0, 0.0, 200.0 * kPci},
        {1, kAK, false, 20.0, 300.0, 300.0},  // a given k is used
    };
    for (const Row& r : rows) {
        Set_Up(r.units, r.type, r.c, 0.04, 0.005);
        Run_Options.ib_Cyclic_Loading = r.cyclic;
        Soil_Property_Profile.Layer_K_Top[1] = r.k_top;
        const double xg = r.units == 1 ? 120.0 : 3.0;
        EXPECT_NEAR(Es_At(r.type, 11, 11, 11, 0.0), r.k * xg, 1e-9 * r.k * xg)
            << r.units << " " << r.type << " " << r.c;
    }

    // A top value alone makes the layer uniform, also in the profile.
    Set_Up(1, kBW, 10.0, 0.04, 0.005);
    Soil_Property_Profile.Layer_K_Top[1] = 500.0;
    Es_At(kBW, 11, 11, 11, 0.0);
    EXPECT_EQ(Soil_Property_Profile.Layer_K_Bottom[1], 500.0);

    // Default e50 from the class: c = 900 psf gives 0.011, 5000 psf 0.004 (above water, y50 = 2.5 e50 b
    // enters the limiting modulus as y50^-0.25).
    for (const double c : {6.25, 34.72222222222222}) {
        Set_Up(1, kAW, c, 0.04, 0.0);
        const double es_default = Es_At(kAW, 11, 11, 11, 0.0);
        Set_Up(1, kAW, c, 0.04, c < 10.0 ? 0.011 : 0.004);
        EXPECT_NEAR(Es_At(kAW, 11, 11, 11, 0.0), es_default, 1e-9 * es_default) << c;
    }
}

TEST_F(Stiff_Clay, CohesionWarnings) {
    struct Row {
        int units, type;
        double c;
        int code;  // 0: none
    };
    const Row rows[] = {
        {1, kBW, 3.0, 3051},
        {1, kBW, 60.0, 3052},
        {2, kBW, 20.0, 3053},
        {2, kBW, 400.0, 3054},
        {1, kAW, 3.0, 3061},
        {1, kAW, 60.0, 3062},
        {2, kAW, 20.0, 3063},
        {2, kAW, 400.0, 3064},
        {1, kAK, 3.0, 3261},
        {1, kAK, 60.0, 3262},
        {2, kAK, 20.0, 3263},
        {2, kAK, 400.0, 3264},
        {1, kAW, 3.4722222222222223, 0},  // 500 psf is inside the range
    };
    for (const Row& r : rows) {
        Set_Up(r.units, r.type, r.c, 0.04, 0.005);
        Es_At(r.type, 11, 11, 11, 0.1);
        for (int code : {3051, 3052, 3053, 3054, 3061, 3062, 3063, 3064, 3261, 3262, 3263, 3264})
            EXPECT_EQ(Warning_Registry.Warning_Counter[code] > 0, code == r.code)
                << r.type << " " << r.c << " " << code;
    }

    // On a layer interface the cohesion is a blend of two layers: no warning.
    Set_Up(1, kAW, 3.0, 0.04, 0.005);
    Soil_Layer_Table.XLayerBottom[1] = 240.0;
    Soil_Property_Profile.Strength_Depth[2] = Soil_Property_Profile.Unit_Weight_Depth[2] = 240.0;
    Add_Layer(kAW, 240.0, 600.0);
    Soil_Property_Profile.Cohesion[3] = Soil_Property_Profile.Cohesion[4] = 3.0;
    Soil_Property_Profile.Effective_Unit_Weight[3] = Soil_Property_Profile.Effective_Unit_Weight[4] = 0.04;
    Es_At(kAW, 21, 21, 21, 0.1);  // node 21 at 240 in
    EXPECT_EQ(Warning_Registry.Warning_Counter[3061], 0);
}

TEST_F(Stiff_Clay, ZeroCohesionPassesAtTheFirstPointOnly) {
    struct Row {
        int type, code;
        const char* title;
    };
    const Row rows[] = {
        {kBW, 114, "**** Input Data Error No. 14 ****"},
        {kAW, 113, "**** Input Data Error No. 13 ****"},
        {kAK, 113, "**** Input Data Error No. 13 ****"},
    };
    for (const Row& r : rows) {
        Set_Up(1, r.type, 0.0, 0.04, 0.005);
        Soil_Property_Profile.Layer_K_Top[1] = 100.0;
        // The first point alone: no resistance, no error.
        const double es = Es_At(r.type, 11, 11, 11, 0.1);
        EXPECT_EQ(Error_Word, 0) << r.type;
        EXPECT_EQ(es, 0.0) << r.type;
        // A second point stops the run.
        Es_At(r.type, 11, 12, 11, 0.1);
        EXPECT_EQ(Error_Word, r.code) << r.type;
        Error_Word = 0;
    }
    Close();
    int titles = 0;
    for (const std::string& line : report)
        titles += line == "**** Input Data Error No. 14 ****" || line == "**** Input Data Error No. 13 ****";
    EXPECT_EQ(titles, 3);
    EXPECT_TRUE(Report_Has("Problem:  A zero was input for the cohesion of a stiff clay. "));
    EXPECT_TRUE(Report_Has("Problem:  Zero was input for cohesion of stiff clay without free water."));
}

TEST_F(Stiff_Clay, AverageCohesionOfADeeperLayerDependsOnTheDepthAlone) {
    // Layer 2 from 240 to 600 in with c from 10 to 30 psi: at 420 in the mean of the layer's profile
    // over 240..420 is (10 + 20) / 2 = 15, whichever points were visited before.
    Set_Up(1, kBW, 10.0, 0.04, 0.005);
    Soil_Layer_Table.XLayerBottom[1] = 240.0;
    Soil_Property_Profile.Strength_Depth[2] = Soil_Property_Profile.Unit_Weight_Depth[2] = 240.0;
    Add_Layer(kBW, 240.0, 600.0);
    Soil_Property_Profile.Cohesion[3] = 10.0;
    Soil_Property_Profile.Cohesion[4] = 30.0;
    Soil_Property_Profile.Effective_Unit_Weight[3] = Soil_Property_Profile.Effective_Unit_Weight[4] = 0.04;
    Soil_Property_Profile.Epsilon_50[3] = Soil_Property_Profile.Epsilon_50[4] = 0.005;
    Layering_Correction_Depths.Equivalent_Top_Depth[2] = 240.0;
    for (int first : {36, 22, 30}) {  // node 36 at 420 in
        Es_At(kBW, first, 36, 36, 0.1);
        EXPECT_NEAR(Soil_Point_Scalars.Point_Avg_Cohesion, 15.0, 1e-12) << first;
    }
}

TEST_F(Stiff_Clay, PrintedBlocks) {
    // Below free water, cyclic, 15.6 cycles: the count is printed as a whole number with its point.
    Set_Up(1, kBW, 10.0, 0.04, 0.005);
    Run_Options.ib_Cyclic_Loading = true;
    Run_Options.Number_Of_Cycles = 15.6;
    PY_Print_Depth.PY_Print_Depth[1] = 120.0;
    Compute_PY_Stiff_Clay_Free_Water(Print_Pass(PY_Print_Depth.PY_Print_Depth, 1, 1), 1);

    // Above water, static, at 300 in in a second layer: with E(2) = 200 the wedge depth is 260 in and
    // 9 c b = 2160 < pct = 10 (72 + 130) + 0.04 x 300 x 24 = 2308 governs, so the true depth (25 ft) is
    // shown; with E(2) = 100 (wedge depth 160 in, pct 1808) the equivalent depth 13.333 ft is.
    Set_Up(1, kAW, 10.0, 0.04, 0.005);
    Soil_Layer_Table.XLayerBottom[1] = 240.0;
    Soil_Property_Profile.Strength_Depth[2] = Soil_Property_Profile.Unit_Weight_Depth[2] = 240.0;
    Add_Layer(kAW, 240.0, 600.0);
    Soil_Property_Profile.Cohesion[3] = Soil_Property_Profile.Cohesion[4] = 10.0;
    Soil_Property_Profile.Effective_Unit_Weight[3] = Soil_Property_Profile.Effective_Unit_Weight[4] = 0.04;
    Soil_Property_Profile.Epsilon_50[3] = Soil_Property_Profile.Epsilon_50[4] = 0.005;
    for (const double E : {200.0, 100.0}) {
        Layering_Correction_Depths.Equivalent_Top_Depth[2] = E;
        PY_Print_Depth.PY_Print_Depth[1] = 300.0;
        Compute_PY_Stiff_Clay_No_Water(Print_Pass(PY_Print_Depth.PY_Print_Depth, 1, 1), 2);
    }
    EXPECT_EQ(Error_Word, 0);
    Close();

    EXPECT_TRUE(Report_Has("p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"));
    EXPECT_TRUE(Report_Has(Param("Number of Cycles of Loading", "         15. cycles")));
    EXPECT_TRUE(Report_Has(Param("k", "     200.000 pci")));  // class 2, cyclic default
    // pc = 11 c b = 2640; x / b = 5: As 0.6, Ac 0.3; pu = 2640 (0.2808 - 0.25092) = 78.8832.
    EXPECT_TRUE(Report_Has(Param("pu", "      78.883 lb/in")));
    EXPECT_TRUE(Report_Has(Param("Depth of top of layer 2 below pile head", "      20.000 ft")));
    EXPECT_TRUE(Report_Has(Param("Equiv. depth of p-y curve below ground surface", "      25.000 ft")));
    EXPECT_TRUE(Report_Has(Param("Equiv. depth of p-y curve below ground surface", "      13.333 ft")));
    // Each curve: the table heading and 17 rows; the plot file a Line 7 and 17 Line 8 records.
    int line8 = 0;
    for (const std::string& p : plot) line8 += p.find("Line 8(") != std::string::npos;
    EXPECT_EQ(line8, 3 * 17);
    EXPECT_TRUE(Report_Has("   y, inches         p, lbs/in   "));
}

TEST_F(Stiff_Clay, CycleCountsOfTheBlocksAboveWater) {
    // 15.6 cycles: "StfClyAW" prints N itself through F12.0 (16.), "StfClyAK" the whole part (15.).
    for (const int type : {static_cast<int>(kAW), static_cast<int>(kAK)}) {
        Set_Up(1, type, 10.0, 0.04, 0.005);
        Run_Options.ib_Cyclic_Loading = true;
        Run_Options.Number_Of_Cycles = 15.6;
        PY_Print_Depth.PY_Print_Depth[1] = 120.0;
        Routine(type)(Print_Pass(PY_Print_Depth.PY_Print_Depth, 1, 1), 1);
        EXPECT_EQ(Error_Word, 0);
    }
    Close();
    EXPECT_TRUE(Report_Has(Param("Number of cycles of loading ", "         16. cycles")));
    EXPECT_TRUE(Report_Has("with Option of Defining Initial k"));
    EXPECT_TRUE(Report_Has(Param("kpy", "        200. pci")));  // class 2, cyclic default, F12.0
    EXPECT_TRUE(Report_Has(Param("Number of Cycles of Loading", "         15. cycles")));
}

}  // namespace
