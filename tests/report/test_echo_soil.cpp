// Soil layering echo and soil summary: completion of the layer tops, criterion blocks and notes,
// liquefied-sand depth warning, unit-weight check, summary columns.
#include "tests/report/test_echo_fixture.h"

namespace {

using namespace echo_test;

// Checks the echo of the soil profile: the layer tops it completes, the block written for a
// layer's criterion, the notes and warnings, and the summary table with its choice of columns.
// Most tests call Start, describe the profile through Layer, adjust single properties, then call
// Echo_Soil_Layers and Finish before reading the report, the messages or the changed layer table.
// The constants are the p-y type codes that select each layer's criterion.
constexpr int kSoftClay = 1, kSand = 5, kLiqSand = 7, kMassRock = 16, kFrozen = 18;

class Soil_Echo : public Echo_Test {
protected:
    // Layers count from 1, and each one owns two property points: 2L - 1 at its top and 2L at its
    // bottom, so layer 3 uses points 5 and 6. The unit weight of 100 lies inside the 20 to 140 pcf
    // limits and keeps that warning out of unrelated tests. A test that wants another weight must
    // set it after this call, which overwrites both points.
    void Layer(int L, int type, double top, double bottom) {
        Soil_Layer_Table.i_SoilLayer_py_Type[L] = type;
        Soil_Layer_Table.XLayerTop[L] = top;
        Soil_Layer_Table.XLayerBottom[L] = bottom;
        Soil_Property_Profile.Effective_Unit_Weight[2 * L - 1] = 100.0;
        Soil_Property_Profile.Effective_Unit_Weight[2 * L] = 100.0;
        // The count grows to the highest layer number given, and the point count follows as twice
        // that number.
        if (L > Soil_Layer_Table.i_Number_of_Layers) Soil_Layer_Table.i_Number_of_Layers = L;
        Soil_Property_Profile.Unit_Weight_Point_Count = 2 * Soil_Layer_Table.i_Number_of_Layers;
    }
};

// Tops 0, 5, 12 and bottoms 4, 12, 20: the echo closes the gap and sets the slot after the last layer.
TEST_F(Soil_Echo, LayerTopsFollowTheLayerAbove) {
    Start(1);
    Layer(1, kSand, 0.0, 4.0);
    Layer(2, kFrozen, 5.0, 12.0);
    Layer(3, kSand, 12.0, 20.0);
    // The profile ends at 20 ft and the pile at 25 ft, so the distance below the tip is echoed as
    // 20 - 25 = -5.
    Pile_Section_Table.Total_Pile_Length = 25.0;
    Echo_Soil_Layers();
    Finish();
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[1], 0.0);
    // Layer 2 was entered with its top at 5 ft; the echo moves it up to the bottom of layer 1.
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[2], 4.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[3], 12.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[4], 20.0);
    EXPECT_TRUE(Has(report, "The soil profile is modelled using 3 layers"));
    EXPECT_FALSE(Has(report, "Layer 2"));  // a frozen-soil layer writes no block
    EXPECT_TRUE(Has(report, "Layer 3 is sand, p-y criteria by Reese et al., 1974"));
    EXPECT_TRUE(Has(report, " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)"));
    // Closing the gap between the layers counts as no error.
    EXPECT_EQ(Error_Word, 0);
}

// Runs the same clay with and without an Epsilon-50 at its top. A zero at the top is enough for
// the note, although the bottom has 0.02.
TEST_F(Soil_Echo, SoftClayBlockAndDefaultNote) {
    const std::string note = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
    for (double eps_top : {0.0, 0.01}) {
        Start(1);
        Layer(1, kSoftClay, 0.0, 10.0);
        Pile_Section_Table.Total_Pile_Length = 10.0;
        Soil_Property_Profile.Cohesion[1] = 500.0;
        Soil_Property_Profile.Cohesion[2] = 600.0;
        Soil_Property_Profile.Epsilon_50[1] = eps_top;
        Soil_Property_Profile.Epsilon_50[2] = 0.02;
        Echo_Soil_Layers();
        Finish();
        const Lines block = {"Layer 1 is soft clay, p-y criteria by Matlock, 1970",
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
        // Must hold before the lines after the block are taken, since npos cannot serve as a
        // position.
        ASSERT_NE(at, std::string::npos);
        // Takes the three lines that follow the block: the note and two empty lines when the
        // default applies, otherwise the depth of the lowest layer between empty lines.
        const Lines after(report.begin() + static_cast<long>(at + block.size()),
                          report.begin() + static_cast<long>(at + block.size() + 3));
        if (eps_top == 0.0)
            EXPECT_EQ(after, (Lines{note, "", ""}));
        else
            EXPECT_EQ(after, (Lines{"", " (Depth of the lowest soil layer extends 0.000 ft below the pile tip)", ""}));
    }
}

// The limit is 6 m below the ground surface, 19.68503937007874 ft; only a deeper bottom warns.
TEST_F(Soil_Echo, LiquefiedSandDepthWarning) {
    // 6 m divided by 0.3048 m per foot.
    const double limit = 19.68503937007874;
    // These depths are measured from the ground surface, not from the pile head. Both the limit
    // itself and a value barely above it are tried, to fix on which side equality falls.
    for (double bottom : {limit, limit + 1e-9}) {
        Start(1);
        // The layer starts at the ground surface, 2 ft down. Adding 2 to the limit is exact in
        // double precision, because both numbers lie between 16 and 32, so rounding does not shift
        // the boundary case.
        Layer(1, kLiqSand, 2.0, 2.0 + bottom);
        Soil_Layer_Table.Ground_Surface_Depth = 2.0;
        Echo_Soil_Layers();
        Finish();
        const bool deeper = bottom > limit;
        EXPECT_EQ(Has(report, "             for using the p-y criteria for liquefied sand."), deeper);
        // The counter must agree with the text: one warning for the deeper bottom, none at the
        // limit.
        EXPECT_EQ(Warning_Registry.Warning_Counter[354], deeper ? 1 : 0);
    }
}

// Puts the two weights exactly on the limits and expects the warning. The message file gets the
// short form, compared as a whole, while the report also states the smallest and largest weight
// entered.
TEST_F(Soil_Echo, UnitWeightWarningAtTheLimits) {
    Start(1);
    Layer(1, kSand, 0.0, 10.0);
    Soil_Property_Profile.Effective_Unit_Weight[1] = 20.0;   // at the lower limit
    Soil_Property_Profile.Effective_Unit_Weight[2] = 140.0;  // at the upper limit
    Echo_Soil_Layers();
    Finish();
    EXPECT_EQ(messages, (Lines{"", "**** Warning - Possible Input Data Error ****", "",
                               "Values entered for effective unit weights of soil were outside the limits of ",
                               "20 pcf or 140 pcf.", "", "This data may be erroneous. Please check your data.", ""}));
    EXPECT_NE(Find(report, {"20 pcf to 140 pcf.", "", "The minimum input value for effective unit weight = 20.00 pcf",
                            "", "The maximum input value for effective unit weight = 140.00 pcf", "",
                            "This data may be erroneous. Please check your data.", ""}),
              std::string::npos);
}

// A column appears when the criterion of at least one layer uses it; a layer without that property
// shows "--" there. Each layer takes two rows, top and bottom. An Epsilon-50 or k left at 0 reads
// "default", so the sand shows "default" at its top and 100 at its bottom.
TEST_F(Soil_Echo, SummaryShowsTheColumnsOfTheCriteriaPresent) {
    Start(1);
    Layer(1, kSoftClay, 0.0, 10.0);
    Layer(2, kSand, 10.0, 20.0);
    Soil_Property_Profile.Cohesion[1] = 500.0;
    Soil_Property_Profile.Cohesion[2] = 500.0;
    // Indices 3 and 4 are the top and bottom points of layer 2.
    Soil_Property_Profile.Friction_Angle[3] = 30.0;
    Soil_Property_Profile.Friction_Angle[4] = 32.0;
    // Indexed by layer, not by property point: 2 is the sand layer.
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
    // The title has 32 characters, so 24 blanks centre it in 80 columns.
    EXPECT_TRUE(Has(report, std::string(24, ' ') + "Summary of Input Soil Properties"));
}

TEST_F(Soil_Echo, SummaryRockGroupAndNames) {
    Start(1);
    Layer(1, kFrozen, 0.0, 10.0);
    Layer(2, kMassRock, 10.0, 20.0);
    // Sets both points of layer 2, its top and its bottom.
    Soil_Property_Profile.i_Rock_Type[3] = Soil_Property_Profile.i_Rock_Type[4] = 35;
    Pile_Section_Table.Total_Pile_Length = 20.0;
    Echo_Soil_Layers();
    Finish();
    // Shown: 3 (qu), 8 (rock mass modulus), 9 (GSI) and the group 13-15, which every layer fills.
    const std::string gap = "   ", dash = "    --    ", zero = "      0.00", hundred = "  100.0000";
    // The frozen layer shows "--" in the three rock columns but zeros, not dashes, in the group
    // that every layer fills.
    const std::string frozen = "  1     " + std::string("      Frozen       ") + gap + zero + gap + hundred + gap +
                               dash + gap + dash + gap + dash + gap + zero + gap + zero + gap + zero;
    // The modulus cell is one phrase split over the two rows, "Internally" at the top and
    // "Computed" at the bottom.
    const std::string rock1 = "  2     " + std::string("      Massive      ") + gap + "   10.0000" + gap + hundred + gap +
                              zero + gap + "Internally" + gap + zero + gap + zero + gap + "   32.0000" + gap + zero;
    const std::string rock2 = std::string(8, ' ') + "       Rock        " + gap + "   20.0000" + gap + hundred + gap +
                              zero + gap + " Computed " + gap + zero + gap + zero + gap + "   32.0000" + gap + zero;
    EXPECT_NE(Find(report, {frozen}), std::string::npos);
    EXPECT_NE(Find(report, {rock1, rock2}), std::string::npos);
}

// The layer is still echoed, but the wide table is left out and the report ends with an empty
// line.
TEST_F(Soil_Echo, NarrowReportLeavesTheSummaryOut) {
    Start(1);
    Layer(1, kSand, 0.0, 10.0);
    Run_Options.ib_PrintNarrowReport = true;
    Echo_Soil_Layers();
    Finish();
    EXPECT_FALSE(Has(report, std::string(24, ' ') + "Summary of Input Soil Properties"));
    EXPECT_EQ(report.back(), "");
}

// Each name line is 19 characters wide and is written without a line end, so the four calls share
// one line. Type 17 gives two filled fields; types 0 and 99 give 19 blanks each, the 38 in the
// expected text. The brackets make the width of the blank fields visible to the comparison.
TEST_F(Soil_Echo, DisplayNamesOfUnknownTypesAreBlank) {
    Start(1);
    Out_Text(Report_File, "[");
    Write_Soil_Name_Line1(17);
    Write_Soil_Name_Line2(17);
    Write_Soil_Name_Line1(0);
    Write_Soil_Name_Line2(99);
    Out_Line(Report_File, "]");
    Finish();
    EXPECT_EQ(report.front(), "[ Hybrid Liquefied  " + std::string("       Sand        ") + std::string(38, ' ') + "]");
}

}  // namespace
