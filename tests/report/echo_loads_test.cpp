// Loading and output-depth echoes: the tip shear checks (error 50), the p-y output depth checks
// (errors 29 and 30) and the printing switch, the load-case rows; the cyclic range check (28).
#include "tests/report/echo_fixture.h"

namespace {

using namespace echo_test;

// Gives these tests the fixture's cycle. Start must come first because it clears the global blocks
// and Error_Word and opens both output files; values set before it would be lost. The test then
// fills the blocks and runs one echo routine. Finish closes the files and loads them into report
// and messages, so output lines can be checked only after it.
class Loads_Echo : public Echo_Test {};

// The first part of the expected error 50 block, kept apart from the tail because a line naming
// the bad point goes between them. Lines are compared character for character, so the trailing
// blank in the last one counts.
const Lines kError50Head = {"**** Input Data Error No. 50 ****", "",
                            "Problem:   The input data for shear resistance at the pile tip appears to be in "};
const Lines kError50Tail = {"", "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
                            "           increase in deflection and magnitude."};

TEST_F(Loads_Echo, TipShearCurveChecks) {
    // Points are numbered from 1 and the first one breaking a rule is reported. In 0.0, 0.5, 0.5
    // the third displacement only equals the second, so equality already fails and the message
    // names point 3. A list with one point or none is reported at point 1.
    struct Case {
        std::vector<double> displacements;
        int bad_point;  // 0: accepted
    } const cases[] = {
        {{0.0, 0.5, 1.0}, 0},
        {{0.1, 0.5}, 1},       // does not start at 0
        {{0.0, 0.5, 0.5}, 3},  // does not increase
        {{0.0}, 1},            // one point is no curve
        {{}, 1},
    };
    for (const Case& c : cases) {
        // A new Start for each case keeps the error code and curve points of the previous case
        // from leaking into this one.
        Start(1);
        Tip_Shear_Curve.Tip_Shear_Count = static_cast<int>(c.displacements.size());
        // The curve arrays are filled from index 1, so element i of the list goes to slot i + 1.
        // Forces run 0, 100, 200, which is why the accepted curve's third row shows 200.000.
        for (std::size_t i = 0; i < c.displacements.size(); ++i) {
            Tip_Shear_Curve.Tip_Displacement[i + 1] = c.displacements[i];
            Tip_Shear_Curve.Tip_Shear_Force[i + 1] = 100.0 * static_cast<double>(i);
        }
        Echo_Tip_Shear_Curve();
        Finish();
        if (c.bad_point == 0) {
            EXPECT_EQ(Error_Word, 0);
            EXPECT_TRUE(Has(report, "   3          1.000             200.000"));  // I4, 5x, F10.3, 10x, F10.3
            // The accepted report ends with three blank lines, so no error block or termination
            // line follows the table.
            EXPECT_EQ(Lines(report.end() - 3, report.end()), Lines(3, ""));
            continue;
        }
        // The error word is 100 plus the input error number, here 100 + 50. The other error tests
        // in this file follow the same rule.
        EXPECT_EQ(Error_Word, 150);
        Lines block = kError50Head;
        block.push_back("           error at point " + std::to_string(c.bad_point) + ".");
        block.insert(block.end(), kError50Tail.begin(), kError50Tail.end());
        // The message file must hold this block and nothing else, while the report also carries
        // the echo, so there the block is only searched for.
        EXPECT_EQ(messages, block) << c.bad_point;  // the run-message copy comes first
        EXPECT_NE(Find(report, block), std::string::npos) << c.bad_point;
        EXPECT_EQ(report.back(), "Varno ended prematurely due to input error number INP00050");
    }
}

// No points are entered, a case that ends in error 50, yet the heading must still be written. Unit
// system 2 puts m and kN in the columns.
TEST_F(Loads_Echo, TipShearHeading) {
    Start(2);
    Echo_Tip_Shear_Curve();
    Finish();
    EXPECT_NE(Find(report, {"Point     Displacement     Tip Shear Force", " No.           m                   kN",
                            "-----     ------------     ---------------"}),
              std::string::npos);
}

class PY_Depths : public Echo_Test {
protected:
    // Fills what the depth echo reads; call it after Start, which would clear these values. Ground
    // and output depths are both measured from the pile head, and the pile length serves as the
    // tip depth. The pre-increment puts the first depth in slot 1. The print option is held as an
    // integer and as a flag, and both are switched on.
    void Depths(double ground, double tip, std::initializer_list<double> depths) {
        Soil_Layer_Table.Ground_Surface_Depth = ground;
        Pile_Section_Table.Total_Pile_Length = tip;
        PY_Output_Depths.PY_Output_Count = static_cast<int>(depths.size());
        int j = 0;
        for (double d : depths) PY_Output_Depths.PY_Output_Depth[++j] = d;
        Run_Options.i_PrintPYCurves = 1;
        Run_Options.ib_PrintPYCurves = true;
    }
};

// Both limits are inclusive: 2.0 lies exactly at the ground and 50.0 exactly at the tip. The last
// column is the depth minus the ground depth, so 10.0 gives 10 - 2 = 8.000.
TEST_F(PY_Depths, DepthsAtGroundAndTipAreAccepted) {
    Start(1);
    Depths(2.0, 50.0, {2.0, 10.0, 50.0});
    Echo_PY_Output_Depths();
    Finish();
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Count, 3);
    const Lines table = {"Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
                         "(Note that load-transfer values are computeded at the specified depths and ",
                         "may differ from values computed at nodal points )",
                         "",
                         "",
                         "Depth      Depth Below Pile Head      Depth Below Ground Surface",
                         " No.                 ft                         ft",
                         "-----      ---------------------      --------------------------",
                         "  1                 2.000                      0.000",
                         "  2                10.000                      8.000",
                         "  3                50.000                     48.000",
                         "",
                         "Depth of ground surface below top of pile = 2.0000 ft",
                         "",
                         "",
                         ""};
    EXPECT_NE(Find(report, table), std::string::npos);
}

// The table takes the decimal comma; the ground depth line, formatted as text first, keeps its point.
TEST_F(PY_Depths, GroundDepthLineKeepsItsPointUnderDecimalCommas) {
    Start(1, true);
    Depths(2.5, 50.0, {10.0});
    Echo_PY_Output_Depths();
    Finish();
    EXPECT_TRUE(Has(report, "  1                10,000                      7,500"));
    EXPECT_TRUE(Has(report, "Depth of ground surface below top of pile = 2.5000 ft"));
}

// A count of zero is valid here, unlike the tip shear curve, where an empty list is an error.
TEST_F(PY_Depths, EmptyListEchoesNoDepth) {
    Start(1);
    Depths(0.0, 50.0, {});
    Echo_PY_Output_Depths();
    Finish();
    EXPECT_EQ(Error_Word, 0);
    EXPECT_TRUE(Has(report, "Lateral load-transfer (p-y) curves are computed and output at 0 depths."));
}

// 0.001 below the tip: error 30 naming the depth's position, message file first, decimal comma.
TEST_F(PY_Depths, DepthBelowTipIsInputError30) {
    Start(1, true);
    // The first depth is valid, so the message must name point 2. With two decimals 50.001 prints
    // as 50,00, which looks equal to the tip depth although the check rejects it.
    Depths(0.0, 50.0, {10.0, 50.001});
    Echo_PY_Output_Depths();
    Finish();
    EXPECT_EQ(Error_Word, 130);
    const Lines block = {"**** Input Data Error No. 30 ****",
                         "",
                         "",
                         "Problem:  Printing of a p-y curve was specified below the pile tip.",
                         "",
                         "",
                         "Solution:  Specify printing depths only for depths above the pile tip.",
                         "",
                         "",
                         "Input Point 2 at 50,00 ft was not printed because it is below the pile tip."};
    EXPECT_EQ(messages, block);
    EXPECT_NE(Find(report, block), std::string::npos);
    // One bad depth suppresses the whole table, including the row for the valid 10.0.
    EXPECT_FALSE(Has(report, "Depth      Depth Below Pile Head      Depth Below Ground Surface"));
}

TEST_F(PY_Depths, DepthAboveGroundIsInputError29) {
    for (double bad : {-1.0, 1.5}) {
        Start(1);
        // Covers a depth above the pile head (-1.0 with the ground at 0) and one below the head
        // but still above the ground (1.5 with the ground at 2.0). The second shows that the limit
        // is the ground depth and not zero.
        Depths(bad < 0 ? 0.0 : 2.0, 50.0, {bad});
        Echo_PY_Output_Depths();
        Finish();
        EXPECT_EQ(Error_Word, 129);
        // The extra parentheses around the list are needed because the preprocessor would
        // otherwise split the macro arguments at the commas inside the braces.
        EXPECT_EQ(messages,
                  (Lines{"**** Input Data Error No. 29 ****", "",
                         "Problem:  A depth above the ground surface was specified for the printing", "of a p-y curve.",
                         "", "Solution:  Specify a depth between the ground surface and pile tip.", ""}));
        // The report wording is laid out differently from the message file: the second problem
        // line is indented and "Solution:" is followed by one blank instead of two. The two
        // expected blocks therefore can't be shared.
        EXPECT_NE(Find(report, {"**** Input Data Error No. 29 ****", "",
                                "Problem:  A depth above the ground surface was specified for the printing ",
                                "          of a p-y curve.", "",
                                "Solution: Specify a depth between the ground surface and pile tip.", ""}),
                  std::string::npos);
    }
}

TEST_F(Loads_Echo, PileHeadLoadingRows) {
    Start(1);
    Load_Case_Table_Block& t = Load_Case_Table;
    t.Number_Of_Load_Cases = 3;
    t.Load_Type[1] = 1;
    t.Load_1[1] = 10000.0;
    t.Load_2[1] = 0.0;
    t.Case_Axial_Thrust[1] = 100000.0;
    t.ib_Top_Y_vs_Length[1] = true;
    // No thrust is set for this case, so the cleared value 0.0 is what its thrust cell prints. For
    // type 5 the two loads are shown as y in inches and S in in/in, where type 1 shows V and M.
    t.Load_Type[2] = 5;
    t.Load_1[2] = 0.25;
    t.Load_2[2] = 0.0;
    t.ib_Top_Y_vs_Length[2] = true;  // not possible for a deflection type
    t.Load_Type[3] = 9;              // unknown type: no row
    Echo_Pile_Head_Loading();
    Finish();
    // Columns 1-4 case, 5-19 type and "V = ", 20-31 cell, 32-38 unit, 39-42, 43-54 cell, 55-64 unit,
    // 65-79 thrust cell, 80-88 blanks, 89- study flag.
    const Lines rows = {
        "   1     1     V =       10000. lbs   M =       0.0000 in-lbs           100000.          Yes",
        "   2     5     y =     0.250000 in    S =       0.0000 in/in          0.0000000          N.A.",  // width 15:
                                                                                                          // zero with 7
                                                                                                          // decimals
        "",
        "V = shear force applied normal to pile axis",
    };
    // The rows must be consecutive, so the blank line straight after case 2 proves that type 9
    // printed nothing.
    EXPECT_NE(Find(report, rows), std::string::npos);
    // The count is echoed as entered, so it stays 3 although only two rows appear.
    EXPECT_TRUE(Has(report, "Number of loads specified = 3"));
}

TEST_F(Loads_Echo, CyclicRangeCheck) {
    struct Case {
        double cycles;
        bool error;
        const char* shown;
    } const cases[] = {{2.0, false, "2"}, {5000.0, false, "5000"}, {1.5, true, "1"}, {6000.0, true, "6000"}};
    for (const Case& c : cases) {
        Start(1);
        Run_Options.ib_Cyclic_Loading = true;
        Run_Options.Number_Of_Cycles = c.cycles;
        Echo_Cyclic_Loading();
        Finish();
        const std::string count = std::string("Number of cycles of loading = ") + c.shown;
        // Checked before the branch because the normal echo is expected even when the count is
        // then rejected.
        EXPECT_NE(Find(report, {"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                                count, ""}),
                  std::string::npos);
        if (!c.error) {
            EXPECT_EQ(Error_Word, 0) << c.cycles;
            EXPECT_TRUE(messages.empty());
            continue;
        }
        EXPECT_EQ(Error_Word, 128) << c.cycles;
        // The count line appears again inside the error block, and the same text, blank lines
        // included, goes to both files.
        const Lines block = {"",
                             "",
                             "**** Input Data Error No. 28 ****",
                             "",
                             "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                             "are outside the valid range of 2 to 5,000.",
                             "",
                             "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                             "or specify static loading.",
                             count,
                             "",
                             ""};
        EXPECT_EQ(messages, block);
        EXPECT_NE(Find(report, block), std::string::npos);
    }
}

TEST_F(Loads_Echo, BucklingControlLines) {
    Start(2);
    Buckling_Control.Buckling_Fixity = 1;
    Buckling_Control.Buckling_Load_Count = 20;
    Buckling_Control.Buckling_Head_Shear = 50.0;
    Buckling_Control.Buckling_Head_Slope = 0.0;
    Buckling_Control.Buckling_Max_Compression = 3000.0;
    Echo_Buckling_Control();
    Finish();
    const Lines lines = {"Pile-head fixity condition for pile buckling analysis  = shear and slope",
                         "Number of axial loads for buckling analysis            =           20",
                         "Pile-head shear force for buckling analysis            =    50.000000 kN",
                         "Pile-head slope for buckling analysis                  =       0.0000 radians",
                         "Maximum compression load for buckling analysis         =        3000. kN",
                         "",
                         "",
                         ""};
    EXPECT_NE(Find(report, lines), std::string::npos);
}

}  // namespace
