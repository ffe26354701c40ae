// Rock layer blocks and the Hoek-Brown constant that the massive-rock criterion reads.
#include "soil/hoek_brown_rock_types.h"
#include "tests/report/echo_fixture.h"

namespace {

using namespace echo_test;

// These are the layer type codes that the tests store in the layer table; the echo chooses its
// block and title by them.
constexpr int kMassRock = 16, kWeakRock = 8, kSand = 5;

// Checks rock layers from the rock type code through to the report: the lookup of class, name and
// mi, the storing of mi by the input completion, and the blocks for massive and weak rock. Layers
// builds a stack of layers and Rock_Type gives one of them its code, both working on the global
// soil tables, so they are called after Start. Each layer owns two property points, 2L - 1 at its
// top and 2L at its bottom, and the tests read and write at those indices.
class Rock_Echo : public Echo_Test {
protected:
    // Layers of 10 ft each from the ground surface at the pile head.
    void Layers(std::initializer_list<int> types) {
        // Starts at 0 and is raised before use, so the first layer lands in slot 1 and the final
        // value is the number of layers.
        int L = 0;
        for (int type : types) {
            ++L;
            Soil_Layer_Table.i_SoilLayer_py_Type[L] = type;
            // Layer L runs from 10(L - 1) to 10L, so layer 3 reaches from 20 to 30 and adjoining
            // layers share a boundary without a gap.
            Soil_Layer_Table.XLayerTop[L] = 10.0 * (L - 1);
            Soil_Layer_Table.XLayerBottom[L] = 10.0 * L;
            Soil_Property_Profile.Effective_Unit_Weight[2 * L - 1] = 100.0;
            Soil_Property_Profile.Effective_Unit_Weight[2 * L] = 100.0;
        }
        Soil_Layer_Table.i_Number_of_Layers = L;
        // The point count must match the two points per layer: three layers need 6.
        Soil_Property_Profile.Unit_Weight_Point_Count = 2 * L;
        // The pile ends exactly at the bottom of the lowest layer.
        Pile_Section_Table.Total_Pile_Length = 10.0 * L;
    }
    void Rock_Type(int L, int code) {
        // The code is stored at both ends of the layer; for layer 2 these are points 3 and 4.
        Soil_Property_Profile.i_Rock_Type[2 * L - 1] = code;
        Soil_Property_Profile.i_Rock_Type[2 * L] = code;
    }
};

TEST_F(Rock_Echo, RockTypeTableHoldsClassNameAndMi) {
    // The codes sit at the edges of the classes, such as 15 and 16 where sedimentary rock ends and
    // metamorphic rock begins, with 39 as an extra igneous row.
    struct Case {
        int code;
        const char* rock_class;
        const char* name;
        double mi;
    } const cases[] = {
        {1, "sedimentary", "anhydrite", 12},      {15, "sedimentary", "sparitic limestones", 10},
        {16, "metamorphic", "amphibolites", 26},  {25, "metamorphic", "slates", 7},
        {26, "igneous", "agglomerate", 19},       {35, "igneous", "granite", 32},
        {39, "igneous", "perioditite", 25},       {42, "igneous", "tuff", 13},
        {43, "unclassified", "user-defined", 4},  // user codes: mi = code - 39
        {71, "unclassified", "user-defined", 32},
    };
    for (const Case& c : cases) {
        const Hoek_Brown_Rock_Type* row = Find_Hoek_Brown_Rock_Type(c.code);
        // The test must stop on a null row, because the checks below read through the pointer.
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_STREQ(row->rock_class, c.rock_class) << c.code;
        EXPECT_STREQ(row->name, c.name) << c.code;
        EXPECT_EQ(row->mi, c.mi) << c.code;
    }
    // Tries the values directly outside the valid range, 0 and 72, and two further away. The
    // lookup answers each with a null pointer.
    for (int code : {0, -1, 72, 1000}) EXPECT_EQ(Find_Hoek_Brown_Rock_Type(code), nullptr) << code;
}

// Two massive-rock layers below a sand layer: the input completion gives each its own mi at its own
// two points, and the echo names it.
TEST_F(Rock_Echo, StoresMiOfEachMassiveRockLayer) {
    Start(1);
    // With sand as layer 1, the rock layers own points 3 to 6, so a value stored by layer number
    // instead of point number would land in the wrong place.
    Layers({kSand, kMassRock, kMassRock});
    Rock_Type(2, 35);
    Rock_Type(3, 43);
    Soil_Property_Profile.Hoek_Brown_mi[1] = -7;  // untouched: not massive rock
    // The completion looks up mi for each rock layer and writes it to both of the layer's points:
    // code 35 gives 32 at points 3 and 4, code 43 gives 43 - 39 = 4 at points 5 and 6.
    Complete_Input();
    Echo_Soil_Layers();
    Finish();
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[1], -7);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[3], 32);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[4], 32);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[5], 4);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[6], 4);
    // A named rock is followed by a comma before "Hoek-Brown"; the user-defined text on the next
    // line has a capital U and no comma.
    EXPECT_TRUE(Has(report, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"));
    EXPECT_TRUE(Has(report, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"));
}

TEST_F(Rock_Echo, MassiveRockBlockLines) {
    Start(1);
    Layers({kMassRock});
    Rock_Type(1, 1);
    Soil_Property_Profile_Block& p = Soil_Property_Profile;
    // Top and bottom strengths differ, so the two lines can be told apart in the expected block.
    p.Rock_Compressive_Strength[1] = 5000;
    p.Rock_Compressive_Strength[2] = 6000;
    p.Poisson_Ratio[1] = p.Poisson_Ratio[2] = 0.25;
    p.Intact_Rock_Modulus[1] = p.Intact_Rock_Modulus[2] = 2.0e6;
    p.Geologic_Strength_Index[1] = p.Geologic_Strength_Index[2] = 50;
    // The echo runs without the completion here and still prints mi = 12 for code 1.
    Echo_Soil_Layers();
    Finish();
    // Strength and modulus have a line for each end, but the Geologic Strength Index has one for
    // the whole layer. The rock mass modulus is left at zero, which selects option 1.
    const Lines expected = {
        "Layer 1 is massive rock, p-y criteria by Liang et al., 2009",
        "",
        At56("   Distance from top of pile to top of layer", "=       0.0000 ft"),
        At56("   Distance from top of pile to bottom of layer", "=    10.000000 ft"),
        At56("   Effective unit weight at top of layer", "=   100.000000 pcf"),
        At56("   Effective unit weight at bottom of layer", "=   100.000000 pcf"),
        At56("   Uniaxial compressive strength at top of layer", "=        5000. psi"),
        At56("   Uniaxial compressive strength at bottom of layer", "=        6000. psi"),
        At56("   Poisson's ratio at top of layer", "=     0.250000"),  // no unit: no blank after the cell
        At56("   Poisson's ratio at bottom of layer", "=     0.250000"),
        At56("   Option 1: Intact rock modulus at top of layer", "=     2000000. psi"),
        At56("             Intact rock modulus at bottom of layer", "=     2000000. psi"),
        At56("   Option 1: Geologic Strength Index for layer ", "=    50.000000"),
        At56("   Option 2: Rock mass modulus at top of layer", "=       0.0000 psi"),
        At56("             Rock mass modulus at bottom of layer", "=       0.0000 psi"),
        "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
        "            in massive rock.",
        "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12",
        "",
        "",
    };
    EXPECT_NE(Find(report, expected), std::string::npos);
}

// Any positive rock mass modulus, however small, selects the input value.
TEST_F(Rock_Echo, PositiveRockMassModulusSelectsOption2) {
    Start(1);
    Layers({kMassRock});
    Rock_Type(1, 35);
    // The value is set at the top point alone, and the bottom stays at zero.
    Soil_Property_Profile.Rock_Mass_Modulus[1] = 1e-9;
    Echo_Soil_Layers();
    Finish();
    EXPECT_TRUE(Has(report, "   Option 2 will use the input value of rock mass modulus to compute the p-y curve "));
    // The two option texts exclude each other, so the option 1 sentence must be gone as well.
    EXPECT_FALSE(Has(report, "   Option 1 will be used to compute values of rock mass modulus for the p-y curve "));
}

// A code outside 1..71 has no mi: input error 92 naming the layer, message file first.
TEST_F(Rock_Echo, UnknownRockTypeIsInputError92) {
    Start(1);
    Layers({kSand, kMassRock});
    // 72 is the first code above the valid range, given to layer 2 so that the message has to name
    // a layer other than the first.
    Rock_Type(2, 72);
    Echo_Soil_Layers();
    Finish();
    // 100 plus the error number 92.
    EXPECT_EQ(Error_Word, 192);
    const Lines block = {"",
                         "**** Input Data Error No. 92 ****",
                         "",
                         "Problem:  The rock type code 72 of massive rock layer 2 is not a valid code.",
                         "Solution: Specify a rock type code from 1 to 71 for this layer.",
                         ""};
    EXPECT_NE(Find(messages, block), std::string::npos);
    // The same block must also be found in the report. Its position is not checked, because the
    // layer blocks come before it.
    const std::size_t at = Find(report, block);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(Find(report, {"Varno ended prematurely due to input error number INP00092"}), std::string::npos);
    EXPECT_FALSE(Has(report, "   The rock type is"));
    // The echo goes on after the error: the summary is still written.
    EXPECT_TRUE(Has(report, std::string(24, ' ') + "Summary of Input Soil Properties"));
}

TEST_F(Rock_Echo, WeakRockBlockShowsKrmWithoutUnit) {
    Start(2);
    Layers({kWeakRock});
    Soil_Property_Profile_Block& p = Soil_Property_Profile;
    // For weak rock the uniaxial compressive strength is read from the cohesion array, so these
    // values appear on the strength lines.
    p.Cohesion[1] = 2000;
    p.Cohesion[2] = 3000;
    // The initial modulus comes from the layer's k values. These arrays have one entry per layer,
    // so the index is the layer number and not a point number.
    p.Layer_K_Top[1] = 500000;
    p.Layer_K_Bottom[1] = 600000;
    p.Rock_RQD[1] = 50;
    p.Rock_RQD[2] = 60;
    p.K_rm[1] = p.K_rm[2] = 0.0005;
    // The layer routine is called directly, without the profile heading around it, which is why
    // the layer title is the first report line.
    Echo_Weak_Rock_Layer(1);
    Finish();
    // The k rm cells show seven decimals and end right after the number, whereas the RQD cells
    // have six and are followed by a percent sign.
    const Lines expected = {
        At56("   Uniaxial compressive strength at top of layer", "=        2000. kPa"),
        At56("   Uniaxial compressive strength at bottom of layer", "=        3000. kPa"),
        At56("   Initial modulus of rock at top of layer", "=      500000. kPa"),
        At56("   Initial modulus of rock at bottom of layer", "=      600000. kPa"),
        At56("   RQD of rock at top of layer", "=    50.000000 %"),
        At56("   RQD of rock at bottom of layer", "=    60.000000 %"),
        At56("   k rm of rock at top of layer", "=    0.0005000"),
        At56("   k rm of rock at bottom of layer", "=    0.0005000"),
        "",
        "",
    };
    EXPECT_NE(Find(report, expected), std::string::npos);
    EXPECT_EQ(report.front(), "Layer 1 is weak rock, p-y criteria by Reese, 1997");
}

}  // namespace
