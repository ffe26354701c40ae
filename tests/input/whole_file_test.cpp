// Whole input files read into the blocks: US and SI, every section kind the reader takes, soil
// layers of every criterion, every option line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/blocks.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

constexpr double kPi = 3.141592653589793;

}  // namespace

TEST(Whole_File, UsElasticSectionsLayersLoadsAndOptions) {
    Run_Output run = Read_Fixture("us_elastic.dat");
    ASSERT_EQ(run.result, 0);

    EXPECT_STREQ(Problem_Title.Title_Line[1], "  Two elastic sections in layered soil");
    EXPECT_STREQ(Problem_Title.Title_Line[3], "");
    EXPECT_STREQ(Problem_Title.Title_Line[4], "Fourth");

    const Run_Options_Block& O = Run_Options;
    EXPECT_EQ(O.IUNITS, 1);
    EXPECT_EQ(O.i_Analysis_Type, 3);
    EXPECT_TRUE(O.ib_Cyclic_Loading);
    EXPECT_EQ(O.Number_Of_Cycles, 100.0);
    EXPECT_TRUE(O.ib_UsePYModifiers);
    EXPECT_TRUE(O.ib_UseTipShear);
    EXPECT_TRUE(O.ib_DistLoad_One);
    EXPECT_FALSE(O.ib_DistLoad_All);
    EXPECT_TRUE(O.ib_SoilMovement_One);
    EXPECT_FALSE(O.ib_SoilMovement_All);
    EXPECT_EQ(O.i_Number_Pile_Increments, 100);
    EXPECT_EQ(O.i_Iterations_Limit, 500);
    EXPECT_EQ(O.Max_Deflection_Limit, 100.0);
    EXPECT_EQ(O.Convergence_Tolerance, 1.0e-5);
    EXPECT_EQ(O.i_PrintPYCurves, 1);
    EXPECT_TRUE(O.ib_PrintPYCurves);
    EXPECT_FALSE(O.ib_PrintSummaryOnly);
    EXPECT_TRUE(O.ib_PrintFullReport);
    EXPECT_EQ(O.i_Print_Increment, 5);
    EXPECT_TRUE(O.ib_PrintNarrowReport);
    EXPECT_TRUE(O.ib_ComputeShearCapacity);
    EXPECT_FALSE(O.ib_ComputeInteraction);

    // Section 1: elastic circular pile, 20 ft, tapered (top inertia above the bottom one).
    const Pile_Section_Table_Block& T = Pile_Section_Table;
    const Pile_Property_Profile_Block& P = Pile_Property_Profile;
    ASSERT_EQ(T.i_Number_of_Sections, 2);
    const Pile_Section_Record& s1 = T.Section[1];
    EXPECT_EQ(s1.i_Section_Type, 11);
    EXPECT_EQ(s1.i_Shape, 2);
    EXPECT_TRUE(s1.b_Tapered);
    EXPECT_EQ(s1.Section_Top_Depth, 0.0);
    EXPECT_EQ(s1.Section_Bottom_Depth, 20.0);
    // Section 2: elastic-plastic strong-axis H-pile, 30 ft: bottom values are the top values.
    const Pile_Section_Record& s2 = T.Section[2];
    EXPECT_EQ(s2.i_Section_Type, 12);
    EXPECT_EQ(s2.i_Shape, 4);
    EXPECT_FALSE(s2.b_Tapered);
    EXPECT_TRUE(s2.b_Shear_Capacity_Given);
    EXPECT_EQ(s2.Shear_Capacity, 150000.0);
    EXPECT_EQ(s2.Shear_Capacity_Bottom, 120000.0);
    EXPECT_EQ(s2.Plastic_Moment_Top, 6.0e6);
    EXPECT_EQ(s2.Plastic_Moment_Bottom, 6.0e6);
    EXPECT_EQ(s2.Flange_Thickness, 0.615);
    EXPECT_EQ(s2.Web_Thickness, 0.505);
    EXPECT_EQ(s2.Width_Bottom, 14.585);
    EXPECT_EQ(s2.Inertia_Bottom, 729.0);
    EXPECT_EQ(s2.Section_Top_Depth, 20.0);
    EXPECT_EQ(s2.Section_Bottom_Depth, 50.0);
    EXPECT_EQ(T.Total_Pile_Length, 50.0);
    ASSERT_EQ(P.Profile_Point_Count, 4);
    const double depth[] = {0, 0.0, 20.0, 20.0, 50.0};
    const double width[] = {0, 30.0, 24.0, 14.585, 14.585};
    const double area[] = {0, 706.86, 452.39, 21.4, 21.4};
    const double inertia[] = {0, 39760.8, 16286.0, 729.0, 729.0};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(P.Profile_Depth[k], depth[k]) << k;
        EXPECT_EQ(P.Profile_Width[k], width[k]) << k;
        EXPECT_EQ(P.Profile_Area[k], area[k]) << k;
        EXPECT_EQ(P.Profile_Inertia[k], inertia[k]) << k;
        EXPECT_EQ(P.Profile_Modulus[k], 29000000.0) << k;
    }

    // Soil: soft clay from 2 ft above the head, sand (its groups split over lines and commas),
    // stiff clay with free water, user p-y curves.
    const Soil_Layer_Table_Block& L = Soil_Layer_Table;
    const Soil_Property_Profile_Block& S = Soil_Property_Profile;
    ASSERT_EQ(L.i_Number_of_Layers, 4);
    EXPECT_EQ(L.Ground_Surface_Depth, -2.0);
    EXPECT_EQ(S.Strength_Point_Count, 8);
    EXPECT_EQ(S.Unit_Weight_Point_Count, 8);
    const double profile_depth[] = {0, -2.0, 10.0, 10.0, 25.0, 25.0, 40.0, 40.0, 50.0};
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(S.Strength_Depth[k], profile_depth[k]) << k;
        EXPECT_EQ(S.Unit_Weight_Depth[k], profile_depth[k]) << k;
    }
    EXPECT_EQ(S.Cohesion[2], 700.0);
    EXPECT_EQ(S.Epsilon_50[1], 0.02);
    EXPECT_EQ(S.Friction_Angle[4], 34.0);
    EXPECT_EQ(S.Layer_K_Bottom[2], 125.0);
    EXPECT_EQ(S.Effective_Unit_Weight[3], 62.6);
    EXPECT_EQ(S.Cohesion[3], 0.0);  // sand fills no cohesion: the column was cleared
    EXPECT_EQ(S.Layer_K_Top[3], 1000.0);
    EXPECT_EQ(S.Epsilon_50[6], 0.004);
    const User_PY_Curves_Block& U = User_PY_Curves;
    EXPECT_EQ(U.User_PY_Depth[7], 40.0);
    EXPECT_EQ(U.User_PY_Depth[8], 50.0);
    EXPECT_EQ(U.User_PY_Count[7], 3);
    EXPECT_EQ(U.User_PY_Count[8], 2);
    EXPECT_EQ(U.User_PY_y[7][3], 2.0);
    EXPECT_EQ(U.User_PY_p[7][3], 2500.0);
    EXPECT_EQ(U.User_PY_p[8][2], 3000.0);
    EXPECT_EQ(S.Effective_Unit_Weight[8], 63.0);

    // Loads: the study code 1 turns the length study off, 0 on; depths of the one distributed-load
    // profile go from feet to inches while read (10 ft = 120 in).
    const Load_Case_Table_Block& C = Load_Case_Table;
    ASSERT_EQ(C.Number_Of_Load_Cases, 2);
    EXPECT_EQ(C.Load_Type[1], 1);
    EXPECT_EQ(C.Load_1[1], 10000.0);
    EXPECT_EQ(C.Load_2[1], 120000.0);
    EXPECT_EQ(C.Case_Axial_Thrust[1], 50000.0);
    EXPECT_FALSE(C.ib_Top_Y_vs_Length[1]);
    EXPECT_EQ(C.Load_Type[2], 2);
    EXPECT_TRUE(C.ib_Top_Y_vs_Length[2]);
    EXPECT_EQ(Distributed_Load_Table.Dist_Load_Count[0], 2);
    EXPECT_EQ(Distributed_Load_Table.Dist_Load_Depth[0][2], 120.0);
    EXPECT_EQ(Distributed_Load_Table.Dist_Load_Value[0][1], 10.0);
    EXPECT_EQ(Soil_Movement_Profile.Soil_Movement_Count[0], 2);
    EXPECT_EQ(Soil_Movement_Profile.Soil_Movement_Depth[0][2], 20.0);  // feet until the scaling
    EXPECT_EQ(Soil_Movement_Profile.Soil_Movement_Value[0][1], 1.5);   // inches, never converted

    EXPECT_EQ(PY_Modifier_Table.PY_Modifier_Count, 2);
    EXPECT_EQ(PY_Modifier_Table.P_Multiplier[1], 0.5);
    EXPECT_EQ(PY_Modifier_Table.PY_Modifier_Depth[2], 20.0);
    EXPECT_EQ(Tip_Shear_Curve.Tip_Shear_Count, 2);
    EXPECT_EQ(Tip_Shear_Curve.Tip_Displacement[2], 0.5);
    EXPECT_EQ(Tip_Shear_Curve.Tip_Shear_Force[2], 2000.0);

    // 10 and 5 degrees: pi/18 and pi/36 radians.
    EXPECT_DOUBLE_EQ(Batter_And_Slope.Ground_Slope_Angle, kPi / 18.0);
    EXPECT_DOUBLE_EQ(Batter_And_Slope.Pile_Batter_Angle, kPi / 36.0);
    EXPECT_DOUBLE_EQ(Batter_And_Slope.Effective_Slope_Angle, kPi / 18.0 - kPi / 36.0);

    // Depths 10, 5, 10.0000001 and 20: sorted, the near-duplicate of 10 removed.
    ASSERT_EQ(PY_Output_Depths.PY_Output_Count, 3);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Depth[1], 5.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Depth[2], 10.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Depth[3], 20.0);

    // 120 stiffness points: the notice, and the reading goes on with the 101 points the
    // load-case rows hold (2 x 101 steps).
    EXPECT_EQ(Stiffness_Control.Kmatrix_Method, 2);
    EXPECT_EQ(Stiffness_Control.Kmatrix_Points, 101);
    EXPECT_EQ(Stiffness_Control.Kmatrix_Distribution, 1);
    EXPECT_EQ(Stiffness_Control.Kmatrix_Max_Displacement, 0.5);
    EXPECT_EQ(Stiffness_Control.Kmatrix_Max_Rotation, 0.01);
    EXPECT_TRUE(
        Has_Block(run.report, {"**** INPUT ERROR ****", "",
                               "Problem:  The number of point for K matrix  = 120 and exceeds the maximum of 101"}));
    // The report is rewound before the echo, so the run-message file keeps the notice too.
    EXPECT_TRUE(
        Has_Block(run.message, {"**** INPUT ERROR ****", "",
                                "Problem:  The number of point for K matrix  = 120 and exceeds the maximum of 101"}));

    // Thrusts 50000 and 0 lb: the list in kips.
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 2);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[1], 0.0);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[2], 50.0);

    EXPECT_TRUE(Has_Block(
        run.message,
        {"Input of data begun", "", "Reading title data", "Reading analysis options",
         "Reading section properties for Section 1", "Reading elastic section properties for Section 1",
         "Reading section properties for Section 2", "Reading elastic-plastic section properties for Section 2",
         "Reading soil layering data", "Reading pile head loading data", "Reading soil movement data",
         "Reading p-y multiplier data", "Reading tip shear data", "Reading pile batter and ground slope angles",
         "Reading p-y output depths and optional y-values data"}));
}

TEST(Whole_File, SiPipeEmbeddedPoleRectangleAndEveryRockAndSoilKind) {
    Run_Output run = Read_Fixture("si_sections_rock.dat");
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(Run_Options.IUNITS, 2);
    EXPECT_TRUE(Run_Options.ib_PrintSummaryOnly);
    EXPECT_FALSE(Run_Options.ib_PrintFullReport);

    const Pile_Section_Table_Block& T = Pile_Section_Table;
    const Pile_Property_Profile_Block& P = Pile_Property_Profile;
    ASSERT_EQ(T.i_Number_of_Sections, 3);
    EXPECT_EQ(P.Profile_Point_Count, 6);
    EXPECT_EQ(T.Total_Pile_Length, 15.0);

    // Steel pipe 610 x 12.5 mm: dimensions in metres, the profile by the pipe formulas.
    const Pile_Section_Record& pipe = T.Section[1];
    EXPECT_EQ(pipe.i_Section_Type, 4);
    EXPECT_DOUBLE_EQ(pipe.Section_Diameter, 0.61);
    EXPECT_DOUBLE_EQ(pipe.Casing_Wall_Thickness, 0.0125);
    EXPECT_EQ(pipe.Casing_Yield_Stress, 250000.0);
    EXPECT_TRUE(pipe.b_Shear_Capacity_Given);
    const double d = 0.61, di = 0.61 - 2 * 0.0125;
    EXPECT_DOUBLE_EQ(P.Profile_Inertia[1], kPi / 64.0 * (std::pow(d, 4) - std::pow(di, 4)));
    EXPECT_DOUBLE_EQ(P.Profile_Area[2], kPi / 4.0 * (d * d - di * di));
    EXPECT_EQ(P.Profile_Modulus[2], 200000000.0);
    EXPECT_DOUBLE_EQ(P.Profile_Width[1], 0.61);

    // Embedded pole, elastic-plastic: the drilled hole is the p-y width, the pole the pole diameter;
    // 20000 mm2 = 0.02 m2, 4e8 mm4 = 4e-4 m4.
    const Pile_Section_Record& pole = T.Section[2];
    EXPECT_EQ(pole.i_Shape, 6);
    EXPECT_TRUE(pole.b_Tapered);
    EXPECT_EQ(pole.Plastic_Moment_Bottom, 800.0);
    EXPECT_DOUBLE_EQ(pole.Area_Top, 0.02);
    EXPECT_DOUBLE_EQ(pole.Inertia_Top, 4.0e-4);
    EXPECT_DOUBLE_EQ(pole.Section_Diameter, 0.9);
    EXPECT_EQ(pole.Section_Top_Depth, 5.0);
    EXPECT_EQ(pole.Section_Bottom_Depth, 11.0);
    EXPECT_DOUBLE_EQ(P.Profile_Width[3], 0.9);
    EXPECT_DOUBLE_EQ(P.Profile_Width[4], 0.9);
    EXPECT_DOUBLE_EQ(P.Profile_Pole_Diameter[3], 0.3);
    EXPECT_DOUBLE_EQ(P.Profile_Pole_Diameter[4], 0.25);
    EXPECT_DOUBLE_EQ(P.Profile_Area[4], 0.018);

    // Rectangular elastic section, not tapered.
    const Pile_Section_Record& rect = T.Section[3];
    EXPECT_EQ(rect.i_Shape, 1);
    EXPECT_FALSE(rect.b_Tapered);
    EXPECT_DOUBLE_EQ(rect.Depth_Or_Wall_Top, 0.6);
    EXPECT_DOUBLE_EQ(P.Profile_Inertia[6], 0.0072);
    EXPECT_EQ(P.Profile_Depth[5], 11.0);
    EXPECT_EQ(P.Profile_Depth[6], 15.0);

    // One layer of each kind; points 2c-1 and 2c.
    const Soil_Property_Profile_Block& S = Soil_Property_Profile;
    const int types[] = {0, 15, 4, 6, 7, 17, 11, 12, 13, 10, 8, 9, 16};
    ASSERT_EQ(Soil_Layer_Table.i_Number_of_Layers, 12);
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(Soil_Layer_Table.i_SoilLayer_py_Type[c], types[c]) << c;
    EXPECT_EQ(S.J_Factor[2], 0.5);               // SoftClyJ
    EXPECT_EQ(S.Layer_K_Bottom[2], 270000.0);    // StfClyAK
    EXPECT_EQ(S.Friction_Angle[5], 35.0);        // API Sand
    EXPECT_EQ(S.Effective_Unit_Weight[8], 9.5);  // Liq Sand, one value per line
    EXPECT_EQ(S.SPT_Blowcount[10], 14.0);        // HyLiqSnd
    EXPECT_EQ(S.Residual_Strength[9], 5.0);
    EXPECT_EQ(S.Epsilon_50[10], 0.012);
    EXPECT_EQ(S.Cohesion[9], 0.0);    // HyLiqSnd fills no cohesion
    EXPECT_EQ(S.Cohesion[12], 55.0);  // Cem Silt
    EXPECT_EQ(S.Layer_K_Top[6], 50000.0);
    EXPECT_EQ(S.Cone_Tip_Resistance[14], 2500.0);        // KS Loess
    EXPECT_EQ(S.Elastic_Subgrade_Modulus[15], 30000.0);  // Elast SG
    EXPECT_EQ(S.i_Field_Test_Type[17], 2);               // Piedmont: all four values always read
    EXPECT_EQ(S.SPT_Blowcount[18], 25.0);
    EXPECT_EQ(S.Cone_Tip_Resistance[17], 3000.0);
    EXPECT_EQ(S.Dilatometer_Modulus[18], 45000.0);
    EXPECT_EQ(S.Pressuremeter_Modulus[17], 20000.0);
    EXPECT_EQ(S.Cohesion[19], 7000.0);  // WeakRock: qu in cohesion, Er in k
    EXPECT_EQ(S.Layer_K_Bottom[10], 800000.0);
    EXPECT_EQ(S.Rock_RQD[20], 60.0);
    EXPECT_EQ(S.K_rm[19], 0.0005);
    EXPECT_EQ(S.Cohesion[22], 12000.0);                   // Vuggy LS
    EXPECT_EQ(S.Rock_Compressive_Strength[24], 45000.0);  // MassRock
    EXPECT_EQ(S.i_Rock_Type[24], 35);                     // the bottom line's 12 is replaced by the top's
    EXPECT_EQ(S.Geologic_Strength_Index[24], 60.0);
    EXPECT_EQ(S.Poisson_Ratio[24], 0.30);
    EXPECT_EQ(S.Intact_Rock_Modulus[23], 2.0e7);

    // Loading types 4 and 5; soil movements in mm become metres (25 mm = 0.025 m).
    EXPECT_EQ(Load_Case_Table.Load_Type[1], 4);
    EXPECT_EQ(Load_Case_Table.Load_1[2], 0.02);
    EXPECT_TRUE(Load_Case_Table.ib_Top_Y_vs_Length[2]);
    const Soil_Movement_Profile_Block& M = Soil_Movement_Profile;
    EXPECT_EQ(M.Soil_Movement_Count[1], 2);
    EXPECT_DOUBLE_EQ(M.Soil_Movement_Value[1][1], 0.025);
    EXPECT_EQ(M.Soil_Movement_Count[2], 3);
    EXPECT_DOUBLE_EQ(M.Soil_Movement_Value[2][2], 0.005);
    EXPECT_EQ(M.Soil_Movement_Depth[2][3], 4.0);

    // SI thrusts stay in kN.
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 2);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[1], -100.0);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[2], 500.0);
}

TEST(Whole_File, UserBendingCurvesAndAxialThrustLoads) {
    Run_Output run = Read_Fixture("user_curves_ei_only.dat");
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(Run_Options.i_Analysis_Type, 2);

    // Moment-EI input: curvature = M / EI.
    const Pile_Section_Record& a = Pile_Section_Table.Section[1];
    EXPECT_EQ(a.i_Section_Type, 13);
    EXPECT_TRUE(a.b_Moment_EI_Input);
    EXPECT_FALSE(a.b_Moment_Curvature_Input);
    EXPECT_EQ(a.i_Number_of_Thrusts, 2);
    EXPECT_EQ(a.i_Number_of_Points[1], 3);
    EXPECT_EQ(a.User_Curve_Curvature[1][1], 0.0);
    EXPECT_DOUBLE_EQ(a.User_Curve_Curvature[2][1], 1.0e-6);  // 1e6 / 1e12
    EXPECT_DOUBLE_EQ(a.User_Curve_Curvature[3][1], 4.0e-6);  // 2e6 / 5e11
    EXPECT_EQ(a.User_Curve_Thrust[2], 100000.0);
    EXPECT_DOUBLE_EQ(a.User_Curve_Curvature[2][2], 5.0e-6);  // 2e6 / 4e11
    EXPECT_FALSE(a.b_Shear_Capacity_Given);

    // Moment-curvature input (-13): EI = M / curvature, 0 at zero curvature.
    const Pile_Section_Record& b = Pile_Section_Table.Section[2];
    EXPECT_EQ(b.i_Section_Type, 13);
    EXPECT_TRUE(b.b_Moment_Curvature_Input);
    EXPECT_FALSE(b.b_Moment_EI_Input);
    EXPECT_EQ(b.User_Curve_EI[1][1], 0.0);
    EXPECT_DOUBLE_EQ(b.User_Curve_EI[2][1], 1.0e11);   // 1e6 / 1e-5
    EXPECT_DOUBLE_EQ(b.User_Curve_EI[3][1], 3.75e10);  // 1.5e6 / 4e-5

    EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 50.0);
    EXPECT_EQ(Pile_Property_Profile.Profile_Width[1], 36.0);
    EXPECT_EQ(Pile_Property_Profile.Profile_Width[4], 30.0);
    EXPECT_EQ(Pile_Property_Profile.Profile_Depth[3], 30.0);

    // Thrusts 300, 100, 200 kips sorted; the list in kips.
    EXPECT_EQ(Load_Case_Table.Number_Of_Load_Cases, 3);
    EXPECT_EQ(Load_Case_Table.Case_Axial_Thrust[1], 100000.0);
    EXPECT_EQ(Load_Case_Table.Case_Axial_Thrust[3], 300000.0);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 3);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[1], 100.0);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[3], 300.0);
}
