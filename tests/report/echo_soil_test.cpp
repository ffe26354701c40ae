// Soil layering echo and soil summary, after the input completion (layer tops, rock constants):
// criterion blocks and notes,
// liquefied-sand depth warning, unit-weight check, summary columns.
#include "tests/report/echo_fixture.h"

namespace {

using namespace echo_test;

// Layer type codes as the layer table stores them. They select the criterion block, its notes and
// the columns of the summary table.
constexpr int kSoftClay = 1, kSand = 5, kLiqSand = 7, kPiedmont = 10, kElasticSubgrade = 13, kUserPY = 14,
              kMassRock = 16, kHybridSand = 17, kFrozen = 18;

// Checks the soil part of the report: the block and notes of each layer, the depth and unit weight
// warnings, and the summary table at the end. Layer places one layer in the global tables, and a
// test then adds the properties its criterion uses, by point (2L - 1 top, 2L bottom) or, for k, by
// layer number. Complete_Input is called where a test depends on corrected layer tops or on stored
// rock constants, and it must come before the echo. Expectations are read after Finish.
class Soil_Echo : public Echo_Test {
protected:
    // Writes one layer with a unit weight of 100 at both ends. A test that needs another weight
    // has to set it after this call, or it would be overwritten.
    void Layer(int L, int type, double top, double bottom) {
        Soil_Layer_Table.i_SoilLayer_py_Type[L] = type;
        Soil_Layer_Table.XLayerTop[L] = top;
        Soil_Layer_Table.XLayerBottom[L] = bottom;
        Soil_Property_Profile.Effective_Unit_Weight[2 * L - 1] = 100.0;
        Soil_Property_Profile.Effective_Unit_Weight[2 * L] = 100.0;
        // The layer count can only grow here, so setting a lower layer again later does not
        // shorten the profile.
        if (L > Soil_Layer_Table.i_Number_of_Layers) Soil_Layer_Table.i_Number_of_Layers = L;
        // Depends on the count updated on the line above: after layer 3 there are 6 points.
        Soil_Property_Profile.Unit_Weight_Point_Count = 2 * Soil_Layer_Table.i_Number_of_Layers;
    }
};

// Tops 0, 5, 12 and bottoms 4, 12, 20: the input completion closes the gap and sets the slot after
// the last layer.
TEST_F(Soil_Echo, LayerTopsFollowTheLayerAbove) {
    Start(1);
    Layer(1, kSand, 0.0, 4.0);
    // Leaves a gap from 4 to 5 below layer 1, which the completion has to close by moving this top
    // up.
    Layer(2, kFrozen, 5.0, 12.0);
    Layer(3, kSand, 12.0, 20.0);
    Pile_Section_Table.Total_Pile_Length = 25.0;
    Complete_Input();
    Echo_Soil_Layers();
    Finish();
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[1], 0.0);
    // The top takes the bottom of the layer above, 4.0 instead of the 5.0 entered.
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[2], 4.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[3], 12.0);
    // With three layers, slot 4 takes the bottom of layer 3 as its top.
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[4], 20.0);
    EXPECT_TRUE(Has(report, "The soil profile is modelled using 3 layers"));
    EXPECT_FALSE(Has(report, "Layer 2"));  // a frozen-soil layer writes no block
    EXPECT_TRUE(Has(report, "Layer 3 is sand, p-y criteria by Reese et al., 1974"));
    // The figure is the lowest layer bottom less the pile length: 20 - 25 = -5.000. It is negative
    // because the pile is longer than the profile.
    EXPECT_TRUE(Has(report, " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)"));
    EXPECT_EQ(Error_Word, 0);
}

TEST_F(Soil_Echo, SoftClayBlockAndDefaultNote) {
    const std::string note = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
    // The zero pass must bring the note and the 0.01 pass must not, with the other inputs the
    // same.
    for (double eps_top : {0.0, 0.01}) {
        Start(1);
        Layer(1, kSoftClay, 0.0, 10.0);
        Pile_Section_Table.Total_Pile_Length = 10.0;
        Soil_Property_Profile.Cohesion[1] = 500.0;
        Soil_Property_Profile.Cohesion[2] = 600.0;
        Soil_Property_Profile.Epsilon_50[1] = eps_top;
        // The bottom value is never zero, so in the first pass the zero at the top is enough by
        // itself to bring the note.
        Soil_Property_Profile.Epsilon_50[2] = 0.02;
        Echo_Soil_Layers();
        Finish();
        // Ends with the blank line that closes the values, so the search position plus the block
        // size points at the first line after it.
        const Lines block = {
            "Layer 1 is soft clay, p-y criteria by Matlock, 1970",
            "",
            At56("   Distance from top of pile to top of layer", "=       0.0000 ft"),
            At56("   Distance from top of pile to bottom of layer", "=    10.000000 ft"),
            At56("   Effective unit weight at top of layer", "=   100.000000 pcf"),
            At56("   Effective unit weight at bottom of layer", "=   100.000000 pcf"),
            At56("   Undrained cohesion at top of layer", "=   500.000000 psf"),
            At56("   Undrained cohesion at bottom of layer", "=   600.000000 psf"),
            At56("   Epsilon-50 at top of layer", eps_top == 0.0 ? "=       0.0000 " : "=     0.010000 "),
            At56("   Epsilon-50 at bottom of layer", "=     0.020000 "),
            ""};
        const std::size_t at = Find(report, block);
        ASSERT_NE(at, std::string::npos);
        // Takes the three lines after the block, where the note would stand.
        const Lines after(report.begin() + static_cast<long>(at + block.size()),
                          report.begin() + static_cast<long>(at + block.size() + 3));
        // With the note, the note and two blank lines follow. Without it, one blank line leads
        // straight to the line about the lowest layer.
        if (eps_top == 0.0)
            EXPECT_EQ(after, (Lines{note, "", ""}));
        else
            EXPECT_EQ(after, (Lines{"", " (Depth of the lowest soil layer extends 0.000 ft below the pile tip)", ""}));
    }
}

// The limit is 6 m below the ground surface, 19.68503937007874 ft; only a deeper bottom warns.
TEST_F(Soil_Echo, LiquefiedSandDepthWarning) {
    const double limit = 19.68503937007874;
    // The first depth is the limit itself and the second lies just above it, so the comparison in
    // the echo must be a strict one.
    for (double bottom : {limit, limit + 1e-9}) {
        Start(1);
        // Top and ground surface are both at 2.0 below the pile head, so the layer bottom is 2.0
        // plus the tested depth. Measuring from the pile head instead would make the first case
        // warn too.
        Layer(1, kLiqSand, 2.0, 2.0 + bottom);
        Soil_Layer_Table.Ground_Surface_Depth = 2.0;
        Echo_Soil_Layers();
        Finish();
        const bool deeper = bottom > limit;
        EXPECT_EQ(Has(report, "             for using the p-y criteria for liquefied sand."), deeper);
        // The counter at index 354 must agree with the report text: 1 when the warning is written,
        // 0 when it is not.
        EXPECT_EQ(Warning_Registry.Warning_Counter[354], deeper ? 1 : 0);
    }
}

// Residual strength lines when either end has one, SPT lines otherwise; notes N3 (no SPT values),
// N4 (SPT and residual strength at both ends), N5 (epsilon-50 given).
TEST_F(Soil_Echo, HybridLiquefiedSandLinesAndNotes) {
    // The empty string at the end of each note is the blank line that follows it in the report, so
    // notes can be joined without extra separators.
    const Lines n3 = {"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                      "          so values of residual strength and epsilon-50 will be computed ",
                      "          from the correlations with the blow count given in the input ",
                      "          guide (docs/input.md, soil layers). ", ""};
    const Lines n4 = {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                      "          shear strength. In this case, the input values for residual shear ",
                      "          will be used in lieu of the values of SPT blowcount in computation ",
                      "          of the hybrid p-y curves for the liquefied sand. ", ""};
    const Lines n5 = {"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                      "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                      "          computing the hybrid p-y curves for liquefied sand. ", ""};
    // When both notes apply, the one on residual strength comes before the one on epsilon-50.
    Lines n4_n5 = n4;
    n4_n5.insert(n4_n5.end(), n5.begin(), n5.end());
    // Row 1 has residual strength at the bottom alone, so both residual lines appear, and its zero
    // blow counts bring N3. Row 2 has one blow count and no residual strength, giving the SPT
    // lines and no note. Row 3 fills both pairs and epsilon-50, so residual strength wins and N4
    // and N5 follow.
    struct Case {
        int units;
        double residual_top, residual_bottom, spt_top, spt_bottom, eps_top;
        Lines value_lines;  // after the four common lines
        Lines notes;        // after the block's empty line, before its closing one
    } const cases[] = {
        {1,
         0.0,
         30.0,
         0.0,
         0.0,
         0.0,
         {At56("   Residual Strength at top of layer   ", "=       0.0000 psf"),
          At56("   Residual Strength at bottom of layer", "=    30.000000 psf")},
         n3},
        {2,
         0.0,
         0.0,
         8.0,
         0.0,
         0.0,
         {At56("   SPT (N1)60-cs at top of layer   ", "=     8.000000 blows/0.3 m"),
          At56("   SPT (N1)60-cs at bottom of layer", "=       0.0000 blows/0.3 m")},
         {}},
        {1,
         10.0,
         20.0,
         8.0,
         12.0,
         0.01,
         {At56("   Residual Strength at top of layer   ", "=    10.000000 psf"),
          At56("   Residual Strength at bottom of layer", "=    20.000000 psf")},
         n4_n5},
    };
    // Counts the rows for the failure messages, so that a mismatch can be traced to its row in the
    // table.
    int row = 0;
    for (const Case& c : cases) {
        ++row;
        Start(c.units);
        Layer(1, kHybridSand, 0.0, 3.0);
        Pile_Section_Table.Total_Pile_Length = 3.0;
        Soil_Property_Profile_Block& p = Soil_Property_Profile;
        p.Effective_Unit_Weight[1] = p.Effective_Unit_Weight[2] = 10.0;
        p.Residual_Strength[1] = c.residual_top;
        p.Residual_Strength[2] = c.residual_bottom;
        p.SPT_Blowcount[1] = c.spt_top;
        p.SPT_Blowcount[2] = c.spt_bottom;
        p.Epsilon_50[1] = c.eps_top;
        Echo_Soil_Layers();
        Finish();
        // This first serves to find the title line; the same variable is then refilled with the
        // lines expected further down.
        Lines block = {"Layer 1 is hybrid liquefied sand, by Franke & Rollins, 2013"};
        const std::size_t at = Find(report, block);
        ASSERT_NE(at, std::string::npos) << row;
        block = c.value_lines;
        block.push_back(At56("   Epsilon-50 at top of layer", c.eps_top > 0 ? "=     0.010000 " : "=       0.0000 "));
        block.push_back(At56("   Epsilon-50 at bottom of layer", "=       0.0000 "));
        block.push_back("");
        // The notes go between the blank line that ends the values and the one that closes the
        // block. Row 2 has none, so its two blank lines follow each other.
        block.insert(block.end(), c.notes.begin(), c.notes.end());
        block.push_back("");
        // Skips 6 lines: the title, a blank line and the four lines common to the layers. The
        // minimum keeps the end of the slice inside the report, so a report that ends early shows
        // up as a mismatch.
        const Lines shown(report.begin() + static_cast<long>(at + 6),
                          report.begin() + static_cast<long>(std::min(report.size(), at + 6 + block.size())));
        EXPECT_EQ(shown, block) << row;
    }
}

// The depth warnings under liquefied sand send the user to the published source of each criterion,
// in both unit systems; no note names a document the project does not have.
TEST_F(Soil_Echo, LiquefiedSandWarningsCiteTheirSources) {
    // The same source text is broken into lines differently for each unit system, so each row
    // lists its own line breaks.
    struct Case {
        int type, units;
        double bottom;  // below the 6 m (19.685 ft) limit of both criteria
        Lines source;
    } const cases[] = {
        {kLiqSand, 1, 25.0,
         {"   Please consult Rollins et al. (2005), the source of the criteria, for ",
          "   background on the limitations on the use of the liquefied sand criteria."}},
        {kLiqSand, 2, 7.0,
         {"   Please consult Rollins et al. (2005), the source of the criteria, for ",
          "   background on the limitations on the use of the liquefied sand ", "   criteria."}},
        {kHybridSand, 1, 25.0,
         {"   Please consult Franke & Rollins (2013), the source of the model, for ",
          "   background on the limitations on the use of the hybrid liquefied ", "   sand model."}},
    };
    for (const Case& c : cases) {
        Start(c.units);
        Layer(1, c.type, 0.0, c.bottom);
        Pile_Section_Table.Total_Pile_Length = c.bottom;
        Echo_Soil_Layers();
        Finish();
        EXPECT_NE(Find(report, c.source), std::string::npos) << c.type << " " << c.units;
        // The phrase is searched for as part of any line, so it is caught within a longer sentence
        // too.
        EXPECT_FALSE(varno_test::Contains(report, "Technical Manual")) << c.type << " " << c.units;
        // The count is 1 in each of the three passes and not a running total, so the counters must
        // start from zero again with every Start.
        EXPECT_EQ(Warning_Registry.Warning_Counter[354], 1);
    }
}

// Each field test of a Piedmont layer is named with its own abbreviation.
TEST_F(Soil_Echo, PiedmontFieldTestsByTheirNames) {
    // The empty first entry lets the test type, 1 to 4, serve as the index.
    const char* const tests[] = {"", "Standard Penetration Test (SPT)", "Cone Penetration Test (CPT)",
                                 "Dilatometer Test (DMT)", "Pressuremeter Test (PMT)"};
    for (int type = 1; type <= 4; ++type) {
        Start(1);
        Layer(1, kPiedmont, 0.0, 10.0);
        // Top and bottom point get the same type, as the field test is stored for each point and
        // not for the layer.
        Soil_Property_Profile.i_Field_Test_Type[1] = Soil_Property_Profile.i_Field_Test_Type[2] = type;
        Pile_Section_Table.Total_Pile_Length = 10.0;
        Echo_Soil_Layers();
        Finish();
        EXPECT_TRUE(Has(report, std::string("   The type of field test is the ") + tests[type])) << type;
    }
}

// N2 needs k zero at both ends; a "User p-y" curve without points writes its title and headings.
TEST_F(Soil_Echo, SandKNoteAndEmptyUserCurves) {
    Start(1);
    Layer(1, kSand, 0.0, 10.0);
    // Top k stays at zero and bottom k is 100, so one end has a value and the note on default k
    // must not appear.
    Soil_Property_Profile.Layer_K_Bottom[1] = 100.0;
    Layer(2, kUserPY, 10.0, 20.0);
    // The curves are stored two to a layer, like the property points, so the curves of layer 2 are
    // numbers 3 and 4.
    User_PY_Curves.User_PY_Depth[3] = 10.0;
    User_PY_Curves.User_PY_Depth[4] = 20.0;
    Pile_Section_Table.Total_Pile_Length = 20.0;
    Echo_Soil_Layers();
    Finish();
    EXPECT_FALSE(Has(report, "   NOTE: Default values for subgrade k will be computed for this layer."));
    // The headings of an empty curve are followed directly by a blank line. The list runs on to
    // the line on the lowest layer, so it also fixes the blank lines between the two curves and
    // after them.
    const Lines user = {
        At56("   Effective unit weight at bottom of layer", "=   100.000000 pcf"),
        "",
        "",
        "",
        "User-specified p-y curve at top of layer 2 at depth = 10.0000 ft",
        "",
        "Point                y                     p     ",
        " No.              inches                lb/inch  ",
        "-----          ------------          ------------",
        "",
        "User-specified p-y curve at bottom of layer 2 at depth = 20.0000 ft",
        "",
        "Point                y                     p     ",
        " No.              inches                lb/inch  ",
        "-----          ------------          ------------",
        "",
        "",
        " (Depth of the lowest soil layer extends 0.000 ft below the pile tip)",
    };
    EXPECT_NE(Find(report, user), std::string::npos);
}

// With decimal commas, numbers turned into text first keep their point (the top curve's depth and
// the lowest-layer line); numbers written straight to the report take the comma.
TEST_F(Soil_Echo, DecimalCommaOnlyWhereNumbersAreWrittenDirectly) {
    Start(1, true);
    Layer(1, kUserPY, 0.0, 10.5);
    // The depths of the two curves take different routes to the report: the top one appears as
    // 0.2500 with a point, the bottom one as 10,5000 with a comma.
    User_PY_Curves.User_PY_Depth[1] = 0.25;
    User_PY_Curves.User_PY_Depth[2] = 10.5;
    Soil_Property_Profile.Effective_Unit_Weight[1] = 10.5;  // below 20 pcf: the minimum line
    // The layer ends at 10.5 and the pile at 10.0, which gives the 0.500 on the line about the
    // lowest layer.
    Pile_Section_Table.Total_Pile_Length = 10.0;
    Echo_Soil_Layers();
    Finish();
    EXPECT_TRUE(Has(report, "User-specified p-y curve at top of layer 1 at depth = 0.2500 ft"));
    EXPECT_TRUE(Has(report, "User-specified p-y curve at bottom of layer 1 at depth = 10,5000 ft"));
    EXPECT_TRUE(Has(report, " (Depth of the lowest soil layer extends 0.500 ft below the pile tip)"));
    EXPECT_TRUE(Has(report, "The minimum input value for effective unit weight = 10,50 pcf"));
    EXPECT_TRUE(Has(report, At56("   Distance from top of pile to bottom of layer", "=    10,500000 ft")));
}

TEST_F(Soil_Echo, UnitWeightWarningAtTheLimits) {
    Start(1);
    Layer(1, kSand, 0.0, 10.0);
    // Weights exactly at 20 and 140 already bring the warning, so the limits themselves count as
    // outside the accepted range.
    Soil_Property_Profile.Effective_Unit_Weight[1] = 20.0;   // at the lower limit
    Soil_Property_Profile.Effective_Unit_Weight[2] = 140.0;  // at the upper limit
    Echo_Soil_Layers();
    Finish();
    // The message output carries the short warning without the values found, and nothing else may
    // be written there.
    EXPECT_EQ(messages, (Lines{"", "**** Warning - Possible Input Data Error ****", "",
                               "Values entered for effective unit weights of soil were outside the limits of ",
                               "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""}));
    // The report version adds the minimum and maximum found over the points, here 20.00 and
    // 140.00.
    EXPECT_NE(Find(report, {"20 pcf to 140 pcf.", "", "The minimum input value for effective unit weight = 20.00 pcf",
                            "", "The maximum input value for effective unit weight = 140.00 pcf", "",
                            "This data may be erroneous. Please check your data.", ""}),
              std::string::npos);
}

TEST_F(Soil_Echo, SummaryShowsTheColumnsOfTheCriteriaPresent) {
    Start(1);
    Layer(1, kSoftClay, 0.0, 10.0);
    Layer(2, kSand, 10.0, 20.0);
    Soil_Property_Profile.Cohesion[1] = 500.0;
    Soil_Property_Profile.Cohesion[2] = 500.0;
    Soil_Property_Profile.Friction_Angle[3] = 30.0;
    Soil_Property_Profile.Friction_Angle[4] = 32.0;
    // k is indexed by layer, so this is the bottom of layer 2, while the friction angles of the
    // same layer sit at points 3 and 4.
    Soil_Property_Profile.Layer_K_Bottom[2] = 100.0;  // top k zero: computed by default
    Pile_Section_Table.Total_Pile_Length = 20.0;
    Echo_Soil_Layers();
    Finish();
    // Columns 1 (cohesion), 2 (friction), 5 (E50) and 7 (kpy): ten-character cells, three blanks after.
    const Lines table = {
        "Layer         Soil Type          Layer      Effective    Undrained    Angle of        E50                   ",
        "Layer           Name             Depth       Unit Wt.    Cohesion     Friction        or           kpy      ",
        " Num.     (p-y Curve Type)        ft           pcf          psf          deg.         krm          pci      ",
        "-----   -------------------   ----------   ----------   ----------   ----------   ----------   ----------   ",
        "  1            Soft                 0.00     100.0000     500.0000       --         default        --       ",
        "               Clay              10.0000     100.0000     500.0000       --         default        --       ",
        "  2            Sand              10.0000     100.0000       --          30.0000       --         default    ",
        "          (Reese, et al.)        20.0000     100.0000       --          32.0000       --         100.0000   ",
    };
    EXPECT_NE(Find(report, table), std::string::npos);
    EXPECT_TRUE(Has(report, std::string(24, ' ') + "Summary of Input Soil Properties"));
}

TEST_F(Soil_Echo, SummaryRockGroupAndNames) {
    Start(1);
    Layer(1, kFrozen, 0.0, 10.0);
    Layer(2, kMassRock, 10.0, 20.0);
    // Points 3 and 4 belong to layer 2. Code 35 is granite, whose mi of 32 is expected in the mi
    // column.
    Soil_Property_Profile.i_Rock_Type[3] = Soil_Property_Profile.i_Rock_Type[4] = 35;
    Pile_Section_Table.Total_Pile_Length = 20.0;
    // The mi column depends on the completion, which stores the constant looked up from the rock
    // type code.
    Complete_Input();
    Echo_Soil_Layers();
    Finish();
    // Shown: 3 (qu), 8 (rock mass modulus), 9 (GSI) and the group 13-15, which every layer fills.
    const std::string gap = "   ", dash = "    --    ", zero = "      0.00", hundred = "  100.0000";
    // The frozen layer shows dashes in the columns of other criteria but zeros in the last three,
    // because that group is printed as numbers for each layer.
    const std::string frozen = "  1     " + std::string("      Frozen       ") + gap + zero + gap + hundred + gap +
                               dash + gap + dash + gap + dash + gap + zero + gap + zero + gap + zero;
    // With no rock mass modulus entered, the column reads "Internally" on the top row and
    // "Computed" on the bottom row, one phrase split over the two.
    const std::string rock1 = "  2     " + std::string("      Massive      ") + gap + "   10.0000" + gap + hundred +
                              gap + zero + gap + "Internally" + gap + zero + gap + zero + gap + "   32.0000" + gap +
                              zero;
    // The second row of a layer has 8 blanks where the first has the layer number, which keeps the
    // columns in line.
    const std::string rock2 = std::string(8, ' ') + "       Rock        " + gap + "   20.0000" + gap + hundred + gap +
                              zero + gap + " Computed " + gap + zero + gap + zero + gap + "   32.0000" + gap + zero;
    EXPECT_NE(Find(report, {frozen}), std::string::npos);
    EXPECT_NE(Find(report, {rock1, rock2}), std::string::npos);
}

// A Piedmont point whose test type is not 1..4 leaves the 23 characters of the field-test group
// out, so the next column's cell moves left; a positive rock mass modulus shows over a blank cell.
TEST_F(Soil_Echo, SummaryFieldTestGroupAndRockMassModulus) {
    Start(1);
    Layer(1, kPiedmont, 0.0, 10.0);
    Soil_Property_Profile.i_Field_Test_Type[1] = 1;
    // 9 is not a known field test, so the bottom row loses the cells that the top row fills with
    // "SPT" and 12.0000.
    Soil_Property_Profile.i_Field_Test_Type[2] = 9;
    Soil_Property_Profile.SPT_Blowcount[1] = 12.0;
    Layer(2, kElasticSubgrade, 10.0, 20.0);
    Pile_Section_Table.Total_Pile_Length = 20.0;
    Echo_Soil_Layers();
    Finish();
    const std::string gap = "   ", dash = "    --    ", hundred = "  100.0000";
    // The missing group is 13 characters of test name plus 10 of value, the 23 by which the bottom
    // row is shorter. That is why two gaps stand side by side in it.
    const Lines piedmont = {
        "  1     " + std::string("     Piedmont      ") + gap + "      0.00" + gap + hundred + gap + "    SPT      " +
            "   12.0000" + gap + dash + gap,
        std::string(8, ' ') + "     Residual      " + gap + "   10.0000" + gap + hundred + gap + gap + dash + gap,
    };
    EXPECT_NE(Find(report, piedmont), std::string::npos);

    // Begins a second, independent run in the same test, now in SI units. The layer above must not
    // carry over into it.
    Start(2);
    Layer(1, kMassRock, 0.0, 10.0);
    // Replaces the 100 that Layer stores with a weight suited to SI units; the expected unit
    // weight column reads 20.0000.
    Soil_Property_Profile.Effective_Unit_Weight[1] = Soil_Property_Profile.Effective_Unit_Weight[2] = 20.0;
    Soil_Property_Profile.i_Rock_Type[1] = Soil_Property_Profile.i_Rock_Type[2] = 1;
    // Set at the top point alone. The top row then shows 500000. in place of "Internally", and the
    // bottom row has ten blanks in place of "Computed".
    Soil_Property_Profile.Rock_Mass_Modulus[1] = 500000.0;
    Pile_Section_Table.Total_Pile_Length = 10.0;
    Complete_Input();
    Echo_Soil_Layers();
    Finish();
    // Columns 3 (qu), 8 (rock mass modulus), 9 (GSI) and the group 13-15; mi of type 1 is 12.
    const std::string zero = "      0.00", twenty = "   20.0000";
    const Lines rock = {
        "  1     " + std::string("      Massive      ") + gap + zero + gap + twenty + gap + zero + gap + "   500000." +
            gap + zero + gap + zero + gap + "   12.0000" + gap + zero,
        std::string(8, ' ') + "       Rock        " + gap + "   10.0000" + gap + twenty + gap + zero + gap +
            std::string(10, ' ') + gap + zero + gap + zero + gap + "   12.0000" + gap + zero,
    };
    EXPECT_NE(Find(report, rock), std::string::npos);
}

TEST_F(Soil_Echo, NarrowReportLeavesTheSummaryOut) {
    Start(1);
    Layer(1, kSand, 0.0, 10.0);
    // The flag is set after Start and before the echo; it suppresses the summary table, whose
    // heading must not be found.
    Run_Options.ib_PrintNarrowReport = true;
    Echo_Soil_Layers();
    Finish();
    EXPECT_FALSE(Has(report, std::string(24, ' ') + "Summary of Input Soil Properties"));
    // With the table gone, the report still ends with a blank line.
    EXPECT_EQ(report.back(), "");
}

TEST_F(Soil_Echo, DisplayNamesOfUnknownTypesAreBlank) {
    Start(1);
    // The brackets mark both ends of the output, so that leading and trailing blanks can be
    // checked.
    Out_Text(Report_File, "[");
    // The name routines add no line break, so four calls build up one line. Type 17 gives its two
    // halves, each 19 characters wide.
    Write_Soil_Name_Line1(17);
    Write_Soil_Name_Line2(17);
    // Neither 0 nor 99 is a known type. Each still writes 19 blanks, so the columns after the name
    // would stay in place.
    Write_Soil_Name_Line1(0);
    Write_Soil_Name_Line2(99);
    Out_Line(Report_File, "]");
    Finish();
    // Two names of 19 characters and then 2 x 19 = 38 blanks stand between the brackets.
    EXPECT_EQ(report.front(), "[ Hybrid Liquefied  " + std::string("       Sand        ") + std::string(38, ' ') + "]");
}

}  // namespace
