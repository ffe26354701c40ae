// Pile structural properties echo: the overall data and diameter table, section blocks, the
// completion of user bending curves, and input error 27.
#include <cmath>

#include "tests/report/echo_fixture.h"

namespace {

using namespace echo_test;

// Checks the pile part of the report, from the overall data and the diameter table to the section
// blocks and user bending curves. One_Section fills the section table and the diameter profile
// with matching values, and a test then changes the fields it is about. Tests of user curves call
// Complete_Input before the echo, since the completion works out the third quantity from the two
// that were entered. Results are read after Finish, from the report and message lines and from the
// global tables.
class Pile_Echo : public Echo_Test {
protected:
    // One section of the given type, diameter and length, with its two profile points.
    void One_Section(int type, double diameter, double length) {
        // Section count and total length are set along with the section itself, because the report
        // prints them above the section blocks.
        Pile_Section_Table.i_Number_of_Sections = 1;
        Pile_Section_Table.Total_Pile_Length = length;
        Pile_Section_Record& s = Pile_Section_Table.Section[1];
        s.i_Section_Type = type;
        s.Section_Length = length;
        s.Section_Diameter = diameter;
        // The profile is separate from the section record and has its own diameters. Two points
        // with the same width, at depth 0 and at the full length, describe a pile of constant
        // diameter; counting starts at 1.
        Pile_Property_Profile.Profile_Point_Count = 2;
        Pile_Property_Profile.Profile_Depth[1] = 0.0;
        Pile_Property_Profile.Profile_Depth[2] = length;
        Pile_Property_Profile.Profile_Width[1] = diameter;
        Pile_Property_Profile.Profile_Width[2] = diameter;
    }
};

// A drilled shaft of 36 in and 60 ft: the whole section as a reader would check it.
TEST_F(Pile_Echo, UsDrilledShaft) {
    Start(1);
    One_Section(1, 36.0, 60.0);
    // A negative capacity prints as "= not given", the same text that the other tests expect for a
    // capacity left at zero.
    Pile_Section_Table.Section[1].Shear_Capacity = -5.0;  // not given: shown as 0
    Echo_Pile_Sections();
    Finish();
    // The full report is listed, from the first blank line to the last. The underline of 46 dashes
    // is as long as the title above it, so a change to that title needs a change to the count.
    const Lines expected = {
        "",
        std::string(80, '-'),
        std::string(21, ' ') + "Pile Structural Properties and Geometry",  // 41 - 39/2 = column 22
        std::string(80, '-'),
        "",
        At56("Number of pile sections defined ", "=            1"),
        At56("Total length of pile ", "=       60.000 ft"),
        At56("Depth of ground surface below top of pile", "=       0.0000 ft"),
        "",
        "Pile diameters used for p-y curve computations are defined using 2 points.",
        "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile. A summary of values of pile diameter vs. depth follows.",
        "",
        "            Depth Below           Pile    ",
        "Point        Pile Head          Diameter  ",
        " No.            feet             inches   ",
        "-----      -------------     -------------",
        "  1             0.000           36.0000",  // I3, 8 blanks, F10.3, 5 blanks, F13.4
        "  2            60.000           36.0000",
        "",
        "",
        "Input Structural Properties for Pile Sections:",
        std::string(46, '-'),
        "",
        "Pile Section No. 1:",
        "",
        "   Section 1 is a round drilled shaft, bored pile, or CIDH pile",
        At56("   Length of section", "=    60.000000 ft"),
        At56("   Shaft Diameter", "=    36.000000 in"),
        At56("   Shear capacity of section", "= not given"),
        "",
        "",
        "",
    };
    EXPECT_EQ(report, expected);
    EXPECT_EQ(Error_Word, 0);
    // The section counter is left one past the last section: with one section it goes from 1 to 2.
    EXPECT_EQ(Run_State.Current_Section, 2);
}

// In SI units the diameter is entered in metres and the table shows millimetres, 0.9 becoming
// 900.00, while the section block keeps 0.900000 m.
TEST_F(Pile_Echo, SiDiametersInMillimetresInTheTable) {
    Start(2);
    One_Section(2, 0.9, 20.0);
    Echo_Pile_Sections();
    Finish();
    EXPECT_TRUE(Has(report, "               meters         millimeters "));
    EXPECT_TRUE(Has(report, "  1             0.000            900.00"));
    EXPECT_TRUE(Has(report, At56("   Casing outside diameter", "=     0.900000 m")));
    EXPECT_TRUE(Has(report, At56("Total length of pile ", "=       20.000 m ")));  // unit at full width
}

TEST_F(Pile_Echo, TypeTextsAndDimensionLines) {
    // Each list is a run of consecutive report lines, so a row also proves that nothing stands
    // between them. Type 0 goes straight from length to shear capacity, and the micropile block
    // has a blank line directly after its width.
    struct Case {
        int type;
        bool filled_core;
        std::vector<std::string> lines;
    } const cases[] = {
        {0,
         false,
         {"   Section 1 is a rectangular concrete pile", At56("   Length of section", "=    30.000000 ft"),
          At56("   Shear capacity of section", "= not given")}},
        {3,
         true,
         {"   Section 1 is a drilled shaft with casing and concrete-filled core",
          At56("   Length of section", "=    30.000000 ft"), At56("   Section Diameter", "=    24.000000 in")}},
        {3, false, {"   Section 1 is a drilled shaft with casing and void core"}},
        {8,
         false,
         {"   Section 1 is a square prestressed concrete pile with void",
          At56("   Length of section", "=    30.000000 ft"), At56("   Pile Width", "=    24.000000 in"),
          At56("   Void Diameter", "=    12.000000 in"), At56("   Corner Chamfer", "=     1.500000 in"),
          At56("   Shear capacity of section", "= not given")}},
        {14,
         false,
         {At56("   Section type", "= Micropile"), At56("   Length of section", "=    30.000000 ft"),
          At56("   Section Width", "=    24.000000 in"), ""}},
    };
    for (const Case& c : cases) {
        Start(1);
        One_Section(c.type, 24.0, 30.0);
        // For type 3 this flag decides the wording of the title, "concrete-filled core" or "void
        // core", which is why that type has two rows.
        Pile_Section_Table.Section[1].b_FillCoreWithConcrete = c.filled_core;
        // Void and chamfer are set for every type but expected in the type 8 list alone. The type
        // 0 list, with no room for them between its lines, shows that they are not printed there.
        Pile_Section_Table.Section[1].Void_Diameter = 12.0;
        Pile_Section_Table.Section[1].Corner_Chamfer = 1.5;
        Echo_Pile_Sections();
        Finish();
        EXPECT_NE(Find(report, c.lines), std::string::npos) << "type " << c.type;
    }
}

// Moment-versus-curvature input, completed before the echo: EI = M / phi; a first point at the origin takes the second EI;
// a zero curvature further down keeps EI 0.
TEST_F(Pile_Echo, CompletesMomentCurvatureCurve) {
    Start(1);
    One_Section(13, 36.0, 60.0);
    Pile_Section_Record& s = Pile_Section_Table.Section[1];
    // This flag tells the completion that moment and curvature were entered, so EI is the quantity
    // to be worked out.
    s.b_Moment_Curvature_Input = true;
    // The second index of the curve arrays is the thrust number and the first is the point number.
    // Each thrust has its own point count.
    s.i_Number_of_Thrusts = 2;
    s.User_Curve_Thrust[1] = 1500.0;
    s.i_Number_of_Points[1] = 4;
    // The leading 0 is a filler so that the indices run from 1 like the curve arrays. Points 1 to
    // 4 are the origin, an ordinary point, a moment with zero curvature, and zero moment with a
    // curvature.
    const double m[] = {0, 0, 2.0e6, 4.0e6, 0};
    const double phi[] = {0, 0, 1.0e-4, 0.0, 4.0e-4};
    for (int i = 1; i <= 4; ++i) {
        s.User_Curve_Moment[i][1] = m[i];
        s.User_Curve_Curvature[i][1] = phi[i];
    }
    s.i_Number_of_Points[2] = 1;  // one point: nothing to copy from
    s.User_Curve_Moment[1][2] = 0.0;
    s.User_Curve_Curvature[1][2] = 0.0;
    // Runs before the echo because the report's EI column prints what the completion stores.
    Complete_Input();
    Echo_Pile_Sections();
    Finish();
    EXPECT_EQ(s.User_Curve_EI[1][1], 2.0e10);  // 2e6 / 1e-4, copied from point 2
    EXPECT_EQ(s.User_Curve_EI[2][1], 2.0e10);
    EXPECT_EQ(s.User_Curve_EI[3][1], 0.0);  // zero curvature
    EXPECT_EQ(s.User_Curve_EI[4][1], 0.0);  // 0 / 4e-4
    // The curve of thrust 2 has just the origin point, so there is no second EI to take over and
    // the value stays 0.
    EXPECT_EQ(s.User_Curve_EI[1][2], 0.0);
    // Lists one curve from its point count to its last row. Row 1 shows the copied EI of
    // 20000000000, and row 3 shows a zero EI beside a moment of 4000000.
    const Lines table = {
        At56("   Number of Moment-vs.-Curvature Points on Curve 1", "=               4"),
        "",
        "   Point         Bending Moment            Computed EI            Bending Curvature ",
        "    No.              in-lbs                   lb-in2                 radians/inch   ",
        "   -----      --------------------     --------------------     --------------------",
        // Cells of width 20: zero with 12 decimals, above 1000 without decimals, else 14 decimals.
        "      1             0.000000000000             20000000000.           0.000000000000",
        "      2                   2000000.             20000000000.         0.00010000000000",
        "      3                   4000000.           0.000000000000           0.000000000000",
        "      4             0.000000000000           0.000000000000         0.00040000000000",
    };
    EXPECT_NE(Find(report, table), std::string::npos);
    EXPECT_TRUE(Has(report, At56("   Axial Thrust Force No. (1)", "=        1500. lbs")));
    EXPECT_TRUE(Has(report, At56("   Number of axial thrust force values", "=            2")));
}

// Moment-versus-EI input, completed before the echo: phi = M / EI, and 0 (never infinity) where EI is 0.
TEST_F(Pile_Echo, CompletesMomentEICurve) {
    Start(2);
    One_Section(13, 0.9, 20.0);
    Pile_Section_Record& s = Pile_Section_Table.Section[1];
    // Moment and EI are the entered pair here, so the completion fills in the curvature instead.
    s.b_Moment_EI_Input = true;
    s.i_Number_of_Thrusts = 1;
    s.i_Number_of_Points[1] = 2;
    s.User_Curve_Moment[1][1] = 500.0;
    // A moment of 500 with EI 0 would divide by zero; the expected curvature is 0.
    s.User_Curve_EI[1][1] = 0.0;
    s.User_Curve_Moment[2][1] = 1000.0;
    s.User_Curve_EI[2][1] = 4.0e5;
    Complete_Input();
    Echo_Pile_Sections();
    Finish();
    EXPECT_EQ(s.User_Curve_Curvature[1][1], 0.0);
    // 1000 / 4.0e5 = 0.0025, compared exactly.
    EXPECT_EQ(s.User_Curve_Curvature[2][1], 0.0025);
    EXPECT_TRUE(std::isfinite(s.User_Curve_Curvature[1][1]));
    EXPECT_TRUE(Has(report, "    No.            kN-meters                 kN-m2                  radians/meter   "));
    // A moment of exactly 1000 still gets 14 decimals, because the form without decimals starts
    // above 1000. The EI of 400000 is above it and shows none.
    EXPECT_TRUE(Has(report, "      2        1000.00000000000000                  400000.         0.00250000000000"));
}

// A zero diameter: the block goes to the report first, then to the run-message file.
TEST_F(Pile_Echo, ZeroDiameterIsInputError27) {
    Start(1);
    One_Section(1, 36.0, 60.0);
    // Only the second of the two points is zero, so one bad diameter anywhere in the profile has
    // to raise the error.
    Pile_Property_Profile.Profile_Width[2] = 0.0;
    Echo_Pile_Sections();
    Finish();
    // The error word holds 100 plus the error number: 127 for number 27.
    EXPECT_EQ(Error_Word, 127);
    const Lines block = {"",
                         "**** Input Data Error No. 27 ****",
                         "",
                         "Problem:  Zero values for one of the following values were entered for ",
                         "          one or more values of pile diameter.",
                         "",
                         "Solution: NONE of these values may be zero. Correct the pile property ",
                         "          data in your input data.",
                         ""};
    // The message output must hold this block and nothing else, whereas the report has other lines
    // before it.
    EXPECT_EQ(messages, block);
    const std::size_t at = Find(report, block);
    ASSERT_NE(at, std::string::npos);
    // Takes whatever follows the block in the report. The cast gives the signed offset that
    // iterator arithmetic works with.
    const Lines tail(report.begin() + static_cast<long>(at + block.size()), report.end());
    // After the block come two blank lines and the closing message, so no section block is written
    // once this error is found. The number is padded to five digits.
    EXPECT_EQ(tail, (Lines{"", "", "Varno ended prematurely due to input error number INP00027"}));
}

}  // namespace
