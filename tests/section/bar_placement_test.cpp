// Bars on a circle: placement, the checks of the circle input, the clear spacing and the bar report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/report_io.h"
#include "model/blocks.h"
#include "section/bar_placement.h"
#include "tests/output_files_fixture.h"
#include "testkit/text_checks.h"

namespace {

// Checks how bars are placed on a circle, how the gaps between them are measured and how they are
// reported. Placement writes the coordinate arrays handed to it, which the bundle spacing then
// reads, so placement has to run first. The clear-spacing and report routines take no bar
// arguments: they read the shared Section_Slice_Arrays block, which the tests fill directly.
// Errors show in two places, the global Error_Word and the text written to the output files. The
// report text is examined after Close, so a test makes its calls, closes, then compares.
constexpr double kPi = 3.141592653589793;
// An absolute tolerance. Coordinates here reach 17.5, where neighbouring doubles lie about 3.6e-15
// apart, so 1e-12 leaves room for the rounding of sine and cosine and nothing more.
constexpr double kTol = 1e-12;

using varno_test::Has_Block;

// Gives each test reset global blocks, a zero Error_Word, US units and open output files. The
// arrays count bars from 1, which is why they hold kMaxBars + 1 values and slot 0 is not used.
class Bar_Placement : public varno_test::Output_Files_Test {
protected:
    void SetUp() override {
        Reset_All_Blocks();
        varno_test::Set_Run_Codes();
        Error_Word = 0;
        // Has to follow Reset_All_Blocks, which would otherwise wipe the choice of units. 1 gives
        // inches in the bar report; the SI test sets 2 after this has run.
        Run_Options.IUNITS = 1;
        Open();
        // A sentinel that shows whether the placement touched the arrays.
        for (int i = 1; i <= kMaxBars; ++i) x[i] = y[i] = 7.0;
    }
    double x[kMaxBars + 1] = {};
    double y[kMaxBars + 1] = {};
};

// An expected bar in polar form. The tests turn it into x = r cos(angle), y = r sin(angle), so an
// angle slightly below zero is a bar just under the positive X axis.
struct Bar {
    int number;
    double r;      // radius of the bar centre
    double angle;  // radians from the positive X axis
};

// D = 36, cover = 3, db = 1 throughout: R = (36 - 1)/2 - 3 = 14.5, alpha = db / R = 1/14.5 rad.
TEST_F(Bar_Placement, BundlesOfOneTwoAndThreeBarsOnTheCircle) {
    const double R = 14.5;
    // The angle whose arc, not chord, is one bar diameter. The two outer bars of a bundle sit at
    // plus and minus alpha / 2 about its axis, so their centres are 2 x 14.5 x sin(1/29) = 0.9998
    // apart in a straight line.
    const double alpha = 1.0 / 14.5;
    // The height of an equilateral triangle of side db is sqrt(3)/2 = 0.866 for db = 1, so the
    // third bar nests behind the outer two at a radius of about 13.634.
    const double R3 = 14.5 - 0.8660254037844386;  // third bar of a bundle, pointing to the centre
    // Each row lists a selection of its bars. Numbers run bundle by bundle: bundle k, counted from
    // 0, lies at the angle 2 pi k / n and holds bars k m + 1 to k m + m. With n = 2 and m = 3, bar
    // 6 is the third bar of the bundle at pi.
    struct Case {
        int n, m;
        std::vector<Bar> bars;
    } cases[] = {
        {8, 1, {{1, R, 0.0}, {2, R, kPi / 4}, {3, R, kPi / 2}, {5, R, kPi}, {8, R, 7 * kPi / 4}}},
        {4,
         2,
         {{1, R, -alpha / 2},
          {2, R, alpha / 2},
          {3, R, kPi / 2 - alpha / 2},
          {4, R, kPi / 2 + alpha / 2},
          {8, R, 3 * kPi / 2 + alpha / 2}}},
        {2, 3, {{1, R, -alpha / 2}, {2, R, alpha / 2}, {3, R3, 0.0}, {4, R, kPi - alpha / 2}, {6, R3, kPi}}},
        {1, 3, {{1, R, -alpha / 2}, {2, R, alpha / 2}, {3, R3, 0.0}}},
    };
    // The arrays are not refilled between rows, so each row starts from the bars of the one
    // before. The row 2 x 3 fills six slots after a row that filled eight, and slot 7 must lose
    // its old value.
    for (const Case& c : cases) {
        double db = 1.0;
        bool placed = false;
        Compute_Rebar_Circle_Positions(x, y, 36.0, 3.0, db, c.n, c.m, placed);
        EXPECT_TRUE(placed);
        EXPECT_EQ(Error_Word, 0);
        for (const Bar& b : c.bars) {
            EXPECT_NEAR(x[b.number], b.r * std::cos(b.angle), kTol) << c.n << "x" << c.m << " bar " << b.number;
            EXPECT_NEAR(y[b.number], b.r * std::sin(b.angle), kTol) << c.n << "x" << c.m << " bar " << b.number;
        }
        // Every slot past the last bar is cleared.
        EXPECT_EQ(x[c.n * c.m + 1], 0.0);
        // The very last slot held the sentinel 7.0 before the first row, so a zero here shows that
        // clearing runs to the end of the array and does not stop just past the bars.
        EXPECT_EQ(y[kMaxBars], 0.0);
    }
}

// With one bundle of one or two bars the circle radius is not used: a single bar goes to the
// origin and a pair straddles it along X. One bundle of three does stay on the circle, as the last
// row of the previous test shows. These values are compared exactly.
TEST_F(Bar_Placement, SingleBundlesOfOneAndTwoBarsSitAtTheCentre) {
    double db = 1.0;
    bool placed = false;
    Compute_Rebar_Circle_Positions(x, y, 36.0, 3.0, db, 1, 1, placed);
    EXPECT_TRUE(placed);
    EXPECT_EQ(x[1], 0.0);
    EXPECT_EQ(y[1], 0.0);
    Compute_Rebar_Circle_Positions(x, y, 36.0, 3.0, db, 1, 2, placed);
    EXPECT_EQ(x[1], -0.5);  // -db/2
    EXPECT_EQ(x[2], 0.5);
    EXPECT_EQ(y[1], 0.0);
    EXPECT_EQ(y[2], 0.0);
}

TEST_F(Bar_Placement, ErrorsThatStopPlaceNothing) {
    // Each row is meant to trip one check. The row without a pile diameter also sets db to 0,
    // since a bar of 1 would be wider than the pile as well. In the row of 303 bars, 101 bundles
    // and 3 bars per bundle are each within their own limits, and just their product is too large.
    struct Case {
        const char* name;
        double D, cover, db;
        int n, m;
        int code;
        std::string heading;
        std::string problem;
    } cases[] = {
        {"bar wider than pile", 36.0, 3.0, 40.0, 8, 1, 239, "**** RUNTIME ERROR NO. 39 ****",
         "Problem:  Input rebar diameter is greater than pile diameter."},
        {"no pile diameter", 0.0, 3.0, 0.0, 8, 1, 240, "**** RUNTIME ERROR NO. 40 ****",
         "Problem:  Input pile diameter is less than zero."},
        {"no bundle", 36.0, 3.0, 1.0, 0, 1, 242, "**** RUNTIME ERROR NO. 42 ****",
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {"301 bundles", 36.0, 3.0, 1.0, 301, 1, 242, "**** RUNTIME ERROR NO. 42 ****",
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {"bundles of four", 36.0, 3.0, 1.0, 8, 4, 243, "**** RUNTIME ERROR NO. 43 ****",
         "Problem:  Number of bars per bundle is less than zero or greater than 3."},
        {"bundles of none", 36.0, 3.0, 1.0, 8, 0, 243, "**** RUNTIME ERROR NO. 43 ****",
         "Problem:  Number of bars per bundle is less than zero or greater than 3."},
        // 101 bundles of 3 would fill slots 1..303 of the 300-bar arrays.
        {"303 bars", 36.0, 3.0, 1.0, 101, 3, 191, "**** Input Data Error No. 91 ****",
         "Problem:  A circle of 101 bundles of 3 bars holds 303 bars,"},
    };
    for (const Case& c : cases) {
        // Run again for every row: it clears Error_Word, restores the sentinel 7.0 and reopens the
        // files that the previous row closed.
        SetUp();
        double db = c.db;
        // Starts as true so that a false afterwards must have been written by the call.
        bool placed = true;
        Compute_Rebar_Circle_Positions(x, y, c.D, c.cover, db, c.n, c.m, placed);
        EXPECT_FALSE(placed) << c.name;
        EXPECT_EQ(Error_Word, c.code) << c.name;
        // The sentinel in the first and last slots shows that a refused circle leaves the arrays
        // as they were, without even clearing them.
        EXPECT_EQ(x[1], 7.0) << c.name;
        EXPECT_EQ(y[kMaxBars], 7.0) << c.name;
        Close();
        EXPECT_TRUE(Has_Block(report, {c.heading, "", c.problem})) << c.name;
    }
}

// Unlike the errors above, these two set Error_Word and write their block but let placement go on,
// so a caller that looks at the placed flag alone does not learn of them.
TEST_F(Bar_Placement, CoverAndRadiusErrorsAreRecordedAndTheBarsStillPlaced) {
    // Cover 0: error 41, and the bars lie on R = (36 - 1)/2 = 17.5.
    double db = 1.0;
    bool placed = false;
    Compute_Rebar_Circle_Positions(x, y, 36.0, 0.0, db, 4, 1, placed);
    EXPECT_TRUE(placed);
    EXPECT_EQ(Error_Word, 241);
    EXPECT_NEAR(x[1], 17.5, kTol);
    EXPECT_NEAR(y[2], 17.5, kTol);
    // D = 4, cover 2, db 1: R = 1.5 - 2 = -0.5, error 44; alpha = 0 and the bars land across the centre.
    Error_Word = 0;
    // A negative radius puts a bar on the far side of the centre: the bundle at angle 0 lands at x
    // = -0.5 and the one at pi at x = +0.5. With alpha = 0 both bars of a bundle share one
    // position.
    Compute_Rebar_Circle_Positions(x, y, 4.0, 2.0, db, 2, 2, placed);
    EXPECT_TRUE(placed);
    EXPECT_EQ(Error_Word, 244);
    EXPECT_NEAR(x[1], -0.5, kTol);
    EXPECT_NEAR(x[2], -0.5, kTol);
    EXPECT_NEAR(x[3], 0.5, kTol);
    // Both in one call (D = db = 1, cover 0: R = 0): the word keeps the last.
    Error_Word = 0;
    Compute_Rebar_Circle_Positions(x, y, 1.0, 0.0, db, 2, 1, placed);
    EXPECT_EQ(Error_Word, 244);
    Close();
    const std::vector<std::string> block41 = {"**** RUNTIME ERROR NO. 41 ****", "",
                                              "Problem:  Clear cover over rebar is less than zero.",
                                              "Solution: Correct pile geometry data.", ""};
    EXPECT_TRUE(Has_Block(report, block41));
    EXPECT_TRUE(Has_Block(report, {"**** RUNTIME ERROR NO. 44 ****", "",
                                   "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                                   "Solution: Correct pile geometry data.", ""}));
    // The placement's blocks go to the report only.
    EXPECT_FALSE(Has_Block(messages, block41));
}

// The diameter is passed by reference and corrected in the caller's variable, before the radius is
// worked out: 36/2 - 3 = 15, where -150 would have given 93 - 3 = 90.
TEST_F(Bar_Placement, AnAbsurdBarDiameterIsTakenAsNone) {
    double db = -150.0;
    bool placed = false;
    Compute_Rebar_Circle_Positions(x, y, 36.0, 3.0, db, 4, 1, placed);
    EXPECT_EQ(db, 0.0);
    EXPECT_NEAR(x[1], 15.0, kTol);  // R = 36/2 - 3
}

TEST_F(Bar_Placement, EdgeSpacingOfNeighbouringBundles) {
    // R = 14.5, db = 1. Single bars 90 degrees apart: chord 14.5 sqrt(2), less one diameter. Pairs and
    // triples: the facing outer bars are pi/2 - alpha apart.
    const double alpha = 1.0 / 14.5;
    // A chord is 2 R sin(angle / 2). Here it is 29 x sin(0.7509) = 19.787, so the clear gap is
    // 18.787, against 19.506 for single bars. The third bar of a triple lies further in and does
    // not change the gap.
    const double pair_chord = 2.0 * 14.5 * std::sin((kPi / 2 - alpha) / 2);
    struct Case {
        int n, m;
        double spacing;
    } cases[] = {
        {4, 1, 14.5 * std::sqrt(2.0) - 1.0},
        {4, 2, pair_chord - 1.0},
        {4, 3, pair_chord - 1.0},
        {1, 2, 0.0},  // one bundle has no neighbour
        {1, 1, 0.0},
    };
    for (const Case& c : cases) {
        double db = 1.0;
        bool placed = false;
        Compute_Rebar_Circle_Positions(x, y, 36.0, 3.0, db, c.n, c.m, placed);
        EXPECT_NEAR(Bundle_Edge_Spacing(x, y, c.n, c.m, db), c.spacing, 1e-12) << c.n << "x" << c.m;
    }
}

// Bars of the working section, all of diameter 1.
void Working_Bars(std::initializer_list<std::pair<double, double>> centres) {
    // Fills the shared working section that the spacing and report routines read. The count is
    // raised before each write, so the first centre becomes bar 1.
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    w.Bar_Count = 0;
    for (const auto& c : centres) {
        ++w.Bar_Count;
        w.Bar_X[w.Bar_Count] = c.first;
        w.Bar_Y[w.Bar_Count] = c.second;
        w.Bar_Diameter[w.Bar_Count] = 1.0;
        w.Bar_Area[w.Bar_Count] = 0.79;
    }
}

TEST_F(Bar_Placement, ClearSpacingIgnoresTouchingBars) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> bars;
        double smin;
        int a, b;
    } cases[] = {
        // Clear spacings: (1,2) 2, (1,3) 3, (2,3) 5 - 1 = 4.
        {"three bars", {{0, 0}, {3, 0}, {0, 4}}, 2.0, 1, 2},
        // Bars 1 and 2 touch (centres one diameter apart); the smallest other spacing is (2,3).
        {"a bundle", {{0, 0}, {1, 0}, {4, 0}}, 2.0, 2, 3},
        // Equal spacings: the first pair reached stays.
        {"a tie", {{0, 0}, {3, 0}, {6, 0}}, 2.0, 1, 2},
        // Two separate bars 0.00005 apart count as touching; nothing else: s(1, 2).
        {"all touching", {{0, 0}, {1.00005, 0}}, 0.00005, 1, 2},
        {"one bar", {{0, 0}}, 0.0, 1, 1},
    };
    for (const Case& c : cases) {
        // Resetting the count is enough to drop the previous row's bars, though their coordinates
        // stay in the arrays. The row of two touching bars follows one of three, and a stale bar 3
        // would change its answer.
        Section_Slice_Arrays.Bar_Count = 0;
        for (const auto& p : c.bars) {
            const int i = ++Section_Slice_Arrays.Bar_Count;
            Section_Slice_Arrays.Bar_X[i] = p.first;
            Section_Slice_Arrays.Bar_Y[i] = p.second;
            Section_Slice_Arrays.Bar_Diameter[i] = 1.0;
        }
        // Values that no row expects, so the outputs must be written even for a single bar, which
        // reports a spacing of 0 between bar 1 and itself.
        double smin = -1.0;
        int a = -1, b = -1;
        Compute_Rebar_Clear_Spacing(smin, a, b);
        EXPECT_NEAR(smin, c.smin, 1e-12) << c.name;
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
    }
}

TEST_F(Bar_Placement, BarReportOfACircleInUSUnits) {
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Working_Bars({{14.5, 0.0}, {-14.5, 1e-6}});
    // This flag selects the note that the positions were computed, and makes the table print
    // Single_Bar_Area for every bar.
    w.b_Rebar_In_Circle = true;
    w.Single_Bar_Area = 0.79;
    w.Bar_Area[2] = 0.5;  // the circle's single bar area is printed instead
    w.Max_Aggregate_Size = 0.75;
    Write_Rebar_Positions();
    Close();
    // Clear spacing 29 - 1 = 28 (the y of 1e-6 changes nothing at three decimals); 28 / 0.75 = 37.33.
    const std::vector<std::string> expected = {
        "Reinforcing Bar Dimensions and Positions Used in Computations:",
        "",
        "     Bar          Bar Diam.      Bar Area          X              Y     ",
        "    Number         inches         sq. in.        inches         inches  ",
        "  ----------     ----------     ----------     ----------     ----------",
        "      1            1.000000       0.790000      14.500000        0.00000",
        "      2            1.000000       0.790000     -14.500000        0.00000",
        "",
        "",
        "NOTE: The positions of the above rebars were computed by Varno",
        "",
        "Minimum spacing between any two bars not equal to zero = 28.000 inches",
        "between bars 1 and 2.",
        "",
        "Ratio of bar spacing to maximum aggregate size = 37.33",
        "",
    };
    // Compares the whole report, so column widths, blank lines and their order are all fixed by
    // this test.
    EXPECT_EQ(report, expected);
}

TEST_F(Bar_Placement, BarReportOfInputBarsInSIUnits) {
    // Changes the headings to meters, the area column from six decimals to seven, and the spacing
    // line to millimeters, while the coordinates stay in meters. With the circle flag off, each
    // bar prints its own area.
    Run_Options.IUNITS = 2;
    Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    Working_Bars({{0.0, 0.0}, {0.0254 + 1.0, 0.0}});
    w.Bar_Area[1] = 0.000491;
    w.Bar_Area[2] = 0.0005;
    w.b_Rebar_In_Circle = false;
    w.Max_Aggregate_Size = 0.0;  // no ratio line
    Write_Rebar_Positions();
    Close();
    // Clear spacing 0.0254 m, printed as 25.40 mm in F6.2.
    const std::vector<std::string> expected = {
        "Reinforcing Bar Dimensions and Positions Used in Computations:",
        "",
        "     Bar          Bar Diam.      Bar Area          X              Y     ",
        "    Number         meters         sq. m.         meters         meters  ",
        "  ----------     ----------     ----------     ----------     ----------",
        "      1            1.000000      0.0004910        0.00000        0.00000",
        "      2            1.000000      0.0005000       1.025400        0.00000",
        "",
        "",
        "NOTE: The positions of the above rebars were input by the user",
        "",
        "Minimum spacing between any two bars not equal to zero =  25.40 millimeters",
        "between bars 1 and 2.",
        "",
    };
    EXPECT_EQ(report, expected);
}

TEST_F(Bar_Placement, OneBarHasNoSpacingLines) {
    Working_Bars({{0.0, 0.0}});
    // An aggregate size is given so that the missing ratio line comes from there being one bar,
    // not from a size of 0.
    Section_Slice_Arrays.Max_Aggregate_Size = 0.75;
    Write_Rebar_Positions();
    Close();
    // The ten lines are the title, a blank, three heading lines, one bar, two blanks, the note and
    // a closing blank. The size is asserted first because the next checks index into the report.
    ASSERT_EQ(report.size(), 10u);
    EXPECT_EQ(report[8], "NOTE: The positions of the above rebars were input by the user");
    EXPECT_EQ(report[9], "");
}

// No bar is entered, so the count is what the reset in SetUp left. The routine then writes
// nothing, not even the title.
TEST_F(Bar_Placement, NoBarsNoReport) {
    Write_Rebar_Positions();
    Close();
    EXPECT_TRUE(report.empty());
}

}  // namespace
