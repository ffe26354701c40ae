// Section driver: working constants, report unit texts, dispatch by section type and the
// moment-curvature files.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "testkit/section_setup.h"

namespace {

using namespace section_test;

TEST(Section_Driver, UnitTextsAreBlankPaddedToEightCharacters) {
    struct Row {
        int units;
        std::vector<std::string> texts;  // length, stress, force, curvature, area, inertia, moment, EI
    };
    const Row rows[] = {
        {1, {"in      ", "ksi     ", "kips    ", "rad/in  ", "sq. in. ", "in^4    ", "in-kip  ", "kip-in^2"}},
        {2, {"m       ", "kPa     ", "kN      ", "rad/m   ", "sq. m   ", "m^4     ", "kN-m    ", "kN-m^2  "}},
    };
    for (const Row& row : rows) {
        // Clearing the blocks for each row keeps labels set for one unit system from satisfying
        // the check of the next.
        Reset_All_Blocks();
        Run_Options.IUNITS = row.units;
        Set_Section_Working_Constants(1);
        const Section_Unit_Labels_Block& u = Section_Unit_Labels;
        // The comparison is on whole strings, so trailing blanks count: "m" padded with six blanks
        // instead of seven would fail.
        EXPECT_EQ((std::vector<std::string>{u.Length, u.Stress, u.Force, u.Curvature, u.Area, u.Inertia, u.Moment,
                                            u.Bending_Stiffness}),
                  row.texts);
        EXPECT_EQ(Section_Slice_Arrays.Unit_System, row.units);
    }
}

TEST(Section_Driver, WorkingConstantsAndGeometryVariant) {
    // Variant code by section type 0..13; type 14 keeps the previous code.
    const int variant[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 12, 13, 14, 14};
    // The reset stays outside the loop because type 14 has to find the code that type 13 left
    // behind.
    Reset_All_Blocks();
    Run_Options.IUNITS = 1;
    // Ascending order matters: type 13 sets code 14, and type 14 then expects that same 14. Types
    // 9 and 10 share codes 8 and 9 with types 7 and 8, so a code alone does not identify the
    // section type.
    for (int type = 0; type <= 14; ++type) {
        Pile_Section_Table.Section[1].i_Section_Type = type;
        Pile_Section_Table.Section[1].Concrete_Strength = 4000.0;
        Set_Section_Working_Constants(1);
        EXPECT_EQ(Section_Slice_Arrays.Geometry_Variant_Code, variant[type]) << type;
    }
    // These values are read once, after the loop, so they show the state left by the last call,
    // the one for type 14.
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    EXPECT_EQ(w.Slice_Count, 100);
    EXPECT_EQ(w.Slice_Count_Real, 100.0);
    EXPECT_EQ(w.Max_Curvature_Steps, 150);
    EXPECT_EQ(w.Pi, 3.141592653589793);
    EXPECT_EQ(w.Concrete_Model_Code, 2);
    EXPECT_EQ(w.Concrete_Strength, 4000.0);
    // A pile without a section count is analysed as one section.
    EXPECT_EQ(Pile_Section_Table.i_Number_of_Sections, 1);
}

TEST(Section_Driver, SectionNumberPastTheTableIsRefused) {
    Section_Stage stage(1, 3);
    // One past kMaxSections is the smallest number beyond the table, so this pins the upper edge
    // of the range check.
    Run_State.Current_Section = kMaxSections + 1;
    Compute_Section_Properties();
    EXPECT_EQ(Error_Word, 191);
}

// US elastic section, E x I = 1.0e6 lb-in2: the file holds M in in-lb (10 j x 1.0e6) and the curvature 10 j.
TEST(Moment_Curvature_Files, OneLinePerPointInPoundUnits) {
    Section_Stage stage(1, 2);
    stage.Thrusts({0.0});
    // With E x I = 1000 x 1000 = 1.0e6, point j = 1 gives curvature 10 and moment 1.0e7, and point
    // j = 150 gives 1500 and 1.5e9.
    Elastic(1, 11, 2, 1000.0, 1000.0, 0.0, 10.0);
    stage.Run();

    const std::vector<std::string> file = stage.File(1);
    // ASSERT stops the test here on a wrong count, since file[149] below would otherwise read past
    // the end of a shorter file.
    ASSERT_EQ(file.size(), 150u);
    EXPECT_EQ(file[0], " 1.00000000E+07 1.00000000E+01");
    EXPECT_EQ(file[149], " 1.50000000E+09 1.50000000E+03");
}

TEST(Moment_Curvature_Files, RowsWithoutAUsableNameAreNotedAndSkipped) {
    Section_Stage stage(2, 2);
    stage.Thrusts({0.0, 1.0, 2.0, 3.0});
    // Three names for four thrusts leaves the fourth without an entry. The next two lines then
    // spoil names 2 and 3, so each skipped row has a different cause.
    stage.File_Names(3);
    Set_Field(Run_File_Names.MC_File_Name[2], "   ");
    Set_Field(Run_File_Names.MC_File_Name[3], stage.dir.file("missing-folder/mc3.txt"));
    Elastic(1, 11, 2, 1.0e6, 1.0, 0.0, 10.0);
    stage.Run();

    // A skipped file is reported only as a message: the run raises no error, and thrust 1 still
    // gets its full 150 lines.
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(stage.File(1).size(), 150u);
    EXPECT_EQ(
        stage.messages,
        (std::vector<std::string>{
            "Moment-curvature file of section 1, axial thrust 2 was not written: its listed file name is blank.",
            "Moment-curvature file of section 1, axial thrust 3 was not written: file " +
                stage.dir.file("missing-folder/mc3.txt") + " could not be created: " + std::strerror(ENOENT) + ".",
            "Moment-curvature file of section 1, axial thrust 4 was not written: no file name is listed for it."}));
}

}  // namespace
