// Echoes of the analysis controls: stiffness-matrix and push-over controls, slope and batter,
// soil-movement units and per-case distributed loads.
#include "tests/report/echo_fixture.h"

namespace {

using namespace echo_test;

// Every test here takes the same path: Start with a unit system, fill the global control blocks,
// call one echo routine, Finish, then compare the lines in report as a whole.
class Controls_Echo : public Echo_Test {};

// Method 2 adds the two maximum lines; methods 0 and 1 go straight to the number of points.
TEST_F(Controls_Echo, StiffnessMethodLines) {
    struct Case {
        int method;
        // Holds everything expected after the skipped heading lines, trailing blank lines
        // included, so an extra or missing blank line fails the comparison too.
        Lines expected;
    } const cases[] = {
        {2,
         {"  Computation Method 2 - Use user-specified maximum pile-head displacements", "",
          At56("  - Maximum pile-head displacement", "=     0.500000 in"),  // 0.001 < v <= 1000: 6 decimals
          At56("  - Maximum pile-head rotation", "=     0.010000 radians"),
          At56("  Number of K-matrix points to generate", "=           10"),
          At56("  Point distribution method", "= arithmetic distribution"), "", "", ""}},
        {0,
         {"  Computation Method 0 - Use loads from Load Case 1", "",
          At56("  Number of K-matrix points to generate", "=           10"),
          At56("  Point distribution method", "= arithmetic distribution"), "", "", ""}},
    };
    for (const Case& c : cases) {
        // Settings are assigned again after Start on each pass, so neither method's result depends
        // on values the other pass left behind.
        Start(1);
        Stiffness_Control.Kmatrix_Method = c.method;
        Stiffness_Control.Kmatrix_Points = 10;
        Stiffness_Control.Kmatrix_Distribution = 1;
        // Both maxima are nonzero for method 0 as well, so their absence from its expected lines
        // comes from the method and not from empty values.
        Stiffness_Control.Kmatrix_Max_Displacement = 0.5;
        Stiffness_Control.Kmatrix_Max_Rotation = 0.01;
        Echo_Stiffness_Control();
        Finish();
        // The first five lines are left out, which puts the line naming the computation method at
        // index 0 of the comparison.
        EXPECT_EQ(Lines(report.begin() + 5, report.end()), c.expected) << "method " << c.method;
    }
}

// A user list of deflections replaces the number of points and the deflection range.
TEST_F(Controls_Echo, PushoverUserDeflections) {
    Start(1);
    Pushover_Control.Pushover_Fixity = 1;
    // Method 2 is the choice that makes the echo list the deflections one by one.
    Pushover_Control.Pushover_Method = 2;
    // Must equal the number of entries filled below, since it is both the count printed in the
    // sentence and the number of table rows.
    Pushover_Control.Pushover_Points = 2;
    // Entries start at index 1, and that index is the point number printed: entry 1 gives the row
    // "1 ... 0.100000".
    Pushover_Control.Pushover_Deflections[1] = 0.1;
    Pushover_Control.Pushover_Deflections[2] = 0.5;
    Echo_Pushover_Control();
    Finish();
    const Lines expected = {At56("Pile-head fixity condition", "= fixed head"),
                            "",
                            "  Number of user-defined pushover displacement values = 2",
                            "",
                            "     Point          Displacement",
                            "      No." + std::string(16, ' ') + "in",  // length text from column 26
                            "  ------------      ------------",
                            "        1" + std::string(11, ' ') + "    0.100000",  // I9, 11 blanks, cell of 12
                            "        2" + std::string(11, ' ') + "    0.500000",
                            "",
                            "",
                            ""};
    EXPECT_EQ(Lines(report.begin() + 5, report.end()), expected);
}

// 0.1 rad x 180 / pi = 5.7296 degrees, shown with 3 decimals.
TEST_F(Controls_Echo, SlopeInDegreesAndRadians) {
    Start(1);
    // Only the slope is given; the batter is not assigned, and its two lines are still expected,
    // with 0.000.
    Batter_And_Slope.Ground_Slope_Angle = 0.1;
    Echo_Slope_And_Batter();
    Finish();
    const Lines expected = {At56("Ground Slope Angle", "=        5.730 degrees"),
                            At56("", "=        0.100 radians"),
                            "",
                            At56("Pile Batter Angle", "=        0.000 degrees"),
                            At56("", "=        0.000 radians"),
                            "",
                            ""};
    EXPECT_EQ(Lines(report.begin() + 5, report.end()), expected);
}

// Units row: the long-length text from column 16 and the length text from column 31, both at
// their full widths (2 and 3 characters).
TEST_F(Controls_Echo, SoilMovementUnitsRow) {
    struct Case {
        int units;
        // Includes the padding blanks: " No." and 11 blanks fill columns 1 to 15, "ft" and 13
        // blanks fill 16 to 30, and "in " ends at 33. Trimming the row would break the match.
        std::string row;
    } const cases[] = {
        {1, " No." + std::string(11, ' ') + "ft" + std::string(13, ' ') + "in "},
        {2, " No." + std::string(11, ' ') + "m " + std::string(13, ' ') + "m  "},
    };
    for (const Case& c : cases) {
        Start(c.units);
        // The single profile sits at first index 0 of the arrays below, while its points are
        // numbered from 1 in the second index.
        Run_Options.ib_SoilMovement_One = true;
        Soil_Movement_Profile.Soil_Movement_Count[0] = 1;
        // The same 2.50000 and 0.12500 are expected for both unit systems, so the echo prints the
        // input unconverted and only the units row changes.
        Soil_Movement_Profile.Soil_Movement_Depth[0][1] = 2.5;
        Soil_Movement_Profile.Soil_Movement_Value[0][1] = 0.125;
        Echo_Soil_Movements();
        Finish();
        const Lines expected = {"Profile of soil movement with depth defined using 1 points",
                                "",
                                "Point       Depth X     Soil Movement",
                                c.row,
                                "-----     ----------    -------------",
                                "  1" + std::string(2, ' ') + "        2.50000" + "        0.12500",  // I3, 2x, 2F15.5
                                "",
                                "",
                                ""};
        EXPECT_EQ(Lines(report.begin() + 5, report.end()), expected) << "units " << c.units;
    }
}

// A per-case profile of two points shows its count alone; one of three points its table.
TEST_F(Controls_Echo, PerCaseDistributedLoads) {
    Start(1);
    Run_Options.ib_DistLoad_All = true;
    Load_Case_Table.Number_Of_Load_Cases = 2;
    Distributed_Load_Table_Block& d = Distributed_Load_Table;
    // Case 1 gets a count but no depths or loads, as its expected output is just the sentence with
    // the count.
    d.Dist_Load_Count[1] = 2;
    d.Dist_Load_Count[2] = 3;
    // The leading 0 in each list is padding, so that i serves both these lists and the tables,
    // whose points start at 1.
    const double depth[] = {0, 0.0, 5.0, 10.0}, load[] = {0, 10.0, 20.0, 0.0};
    for (int i = 1; i <= 3; ++i) {
        // First index is the load case, second the point: i = 2 stores depth 5.0 and load 20.0,
        // printed as the second row for case 2.
        d.Dist_Load_Depth[2][i] = depth[i];
        d.Dist_Load_Value[2][i] = load[i];
    }
    Echo_Distributed_Loads();
    Finish();
    const Lines expected = {
        "",
        std::string(80, '-'),
        std::string(14, ' ') + "Distributed Lateral Loading for Individual Load Cases",  // 41 - 53/2 = column 15
        std::string(80, '-'),
        "",
        "Distributed lateral load intensity for Load Case 1 defined using 2 points",
        "",
        "Distributed lateral load intensity for Load Case 2 defined using 3 points",
        "",
        "Point           Depth X            Dist. Load",
        " No." + std::string(15, ' ') + "in" + std::string(16, ' ') + "lb/in",  // columns 20 and 38
        "-----          ----------          ----------",
        "  1" + R("0.000", 20) + R("10.000", 20),
        "  2" + R("5.000", 20) + R("20.000", 20),
        "  3" + R("10.000", 20) + R("0.000", 20),
        "",
        "",
        "",
        "",
    };
    // Unlike the other tests, this one compares from the very first line, so the ruled section
    // heading is checked as well.
    EXPECT_EQ(report, expected);
}

}  // namespace
