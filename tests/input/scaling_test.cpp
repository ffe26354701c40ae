// The list of distinct axial thrusts and the one-time conversion of US customary input.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "input/reader.h"
#include "model/blocks.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

// Sets up the blocks Build_Axial_Load_List reads: one section, the given case thrusts (lb or kN).
void Set_Cases(int units, const std::vector<double>& thrusts) {
    Reset_All_Blocks();
    Run_Options.IUNITS = units;
    Pile_Section_Table.i_Number_of_Sections = 1;
    Load_Case_Table.Number_Of_Load_Cases = static_cast<int>(thrusts.size());
    for (std::size_t k = 0; k < thrusts.size(); ++k) Load_Case_Table.Case_Axial_Thrust[k + 1] = thrusts[k];
}

}  // namespace

TEST(Axial_Load_List, DistinctSortedThrustsInKipsOrKilonewtons) {
    struct Case {
        int units;
        std::vector<double> thrusts;
        std::vector<double> list;  // expected values 1..count
    } cases[] = {
        {1, {50000.0, 0.0, 50000.0}, {0.0, 50.0}},                   // lb to kips, the repeat dropped
        {1, {1234.0}, {1.234}},                                      // one case
        {1, {}, {}},                                                 // no case: count 0
        {2, {300.0, -100.0, 300.0, 100.0}, {-100.0, 100.0, 300.0}},  // kN as read
        {2, {1.0000001, 1.0000002}, {1.0000001, 1.0000002}},         // exact comparison keeps both
    };
    for (const Case& c : cases) {
        Set_Cases(c.units, c.thrusts);
        Axial_Thrust_List.Axial_Thrust_Values[3] = 99.0;  // a stale value past the distinct ones
        Build_Axial_Load_List();
        ASSERT_EQ(Axial_Thrust_List.Axial_Thrust_Count, static_cast<int>(c.list.size()));
        for (std::size_t k = 0; k < c.list.size(); ++k) {
            EXPECT_DOUBLE_EQ(Axial_Thrust_List.Axial_Thrust_Values[k + 1], c.list[k]);
        }
        for (int k = static_cast<int>(c.list.size()) + 1; k <= kMaxThrusts; ++k) {
            EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[k], 0.0) << k;
        }
    }
}

TEST(Axial_Load_List, FormedWithInteractionLeftAloneWithoutSections) {
    // The interaction option names a design code only: the list comes from the load cases.
    Set_Cases(1, {1000.0});
    Run_Options.ib_ComputeInteraction = true;
    Axial_Thrust_List.Axial_Thrust_Count = 7;
    Build_Axial_Load_List();
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 1);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[1], 1.0);  // 1000 lb in kips

    Set_Cases(1, {1000.0});
    Pile_Section_Table.i_Number_of_Sections = 0;
    Axial_Thrust_List.Axial_Thrust_Count = 7;
    Build_Axial_Load_List();
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 7);
}

TEST(Unit_Scaling, UsFeetPsfAndPcfBecomeInchUnits) {
    ASSERT_EQ(Read_Fixture("us_elastic.dat").result, 0);
    Run_State.ib_Units_Converted = false;
    Scale_Input_US_Units();
    // Feet to inches (x 12).
    EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 600.0);
    EXPECT_EQ(Pile_Section_Table.Section[1].Section_Length, 240.0);
    EXPECT_EQ(Pile_Section_Table.Section[2].Section_Top_Depth, 240.0);
    EXPECT_EQ(Pile_Section_Table.Section[2].Section_Bottom_Depth, 600.0);
    EXPECT_EQ(Pile_Property_Profile.Profile_Depth[4], 600.0);
    EXPECT_EQ(Pile_Property_Profile.Profile_Point_Count, 4);
    EXPECT_EQ(Soil_Layer_Table.Ground_Surface_Depth, -24.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerBottom[1], 120.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[2], 120.0);
    EXPECT_EQ(Soil_Property_Profile.Strength_Depth[8], 600.0);
    EXPECT_EQ(Soil_Property_Profile.Unit_Weight_Depth[1], -24.0);
    EXPECT_EQ(Soil_Movement_Profile.Soil_Movement_Depth[0][2], 240.0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Depth[3], 240.0);
    EXPECT_EQ(PY_Modifier_Table.PY_Modifier_Depth[2], 240.0);
    EXPECT_EQ(User_PY_Curves.User_PY_Depth[7], 480.0);
    // psf to psi (/ 144), pcf to pci (/ 1728).
    EXPECT_DOUBLE_EQ(Soil_Property_Profile.Cohesion[1], 500.0 / 144.0);
    EXPECT_DOUBLE_EQ(Soil_Property_Profile.Effective_Unit_Weight[1], 60.0 / 1728.0);
    // Converted while read, or never: distributed-load depths, movements, tip shear, user p-y points.
    EXPECT_EQ(Distributed_Load_Table.Dist_Load_Depth[0][2], 120.0);
    EXPECT_EQ(Soil_Movement_Profile.Soil_Movement_Value[0][1], 1.5);
    EXPECT_EQ(Tip_Shear_Curve.Tip_Displacement[2], 0.5);
    EXPECT_EQ(User_PY_Curves.User_PY_y[7][3], 2.0);
    EXPECT_EQ(Run_Options.Convergence_Tolerance, 1.0e-5);
    EXPECT_TRUE(Run_State.ib_Units_Converted);

    // The guard makes a second call a no-op.
    Scale_Input_US_Units();
    EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 600.0);
}

TEST(Unit_Scaling, RockStrengthStaysInPsi) {
    const std::string file =
        Base_With("SOIL LAYERS\n1\n5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n",
                  "SOIL LAYERS\n3\n"
                  "1 0.0 10.0\n110.0 144.0 0.02\n110.0 288.0 0.02\n"
                  "8 10.0 20.0\n130.0 1000.0 100000.0 50.0 0.0005\n130.0 1000.0 100000.0 50.0 0.0005\n"
                  "17 20.0 40.0\n60.0 10.0 144.0 0.01\n60.0 12.0 432.0 0.01\n");
    ASSERT_EQ(Read_Text(file).result, 0);
    Run_State.ib_Units_Converted = false;
    Scale_Input_US_Units();
    const Soil_Property_Profile_Block& S = Soil_Property_Profile;
    EXPECT_DOUBLE_EQ(S.Cohesion[1], 1.0);                          // 144 psf = 1 psi
    EXPECT_DOUBLE_EQ(S.Effective_Unit_Weight[1], 110.0 / 1728.0);  // 0.0636574 pci
    EXPECT_DOUBLE_EQ(S.Cohesion[3], 1000.0);                       // WeakRock qu is given in psi
    EXPECT_DOUBLE_EQ(S.Cohesion[4], 1000.0);
    EXPECT_EQ(S.Layer_K_Top[2], 100000.0);
    EXPECT_DOUBLE_EQ(S.Residual_Strength[5], 1.0);  // 144 psf
    EXPECT_DOUBLE_EQ(S.Residual_Strength[6], 3.0);  // 432 psf
}

TEST(Unit_Scaling, SiChangesNothing) {
    ASSERT_EQ(Read_Fixture("si_sections_rock.dat").result, 0);
    static Pile_Section_Table_Block sections_before;
    static Soil_Property_Profile_Block soil_before;
    std::memcpy(&sections_before, &Pile_Section_Table, sizeof sections_before);
    std::memcpy(&soil_before, &Soil_Property_Profile, sizeof soil_before);
    Run_State.ib_Units_Converted = false;
    Scale_Input_US_Units();  // IUNITS 2: only the guard is set
    EXPECT_TRUE(Run_State.ib_Units_Converted);
    EXPECT_EQ(std::memcmp(&sections_before, &Pile_Section_Table, sizeof sections_before), 0);
    EXPECT_EQ(std::memcmp(&soil_before, &Soil_Property_Profile, sizeof soil_before), 0);
}
