// The input echo driver: the checks 17 to 22 that compare input blocks with each other, and the
// input completion before it in every report mode; both are called as the run calls them.
#include <functional>
#include <string>
#include <vector>

#include "input/complete_input.h"
#include "report/echo.h"
#include "report_fixture.h"

namespace {

using report_test::Find_Block;
using report_test::Has_Line;

// A full US customary analysis whose blocks pass every check: a 50 ft pile in one soft clay layer
// from the ground surface at the pile head down to 60 ft.
void Valid_Full_Analysis(int units = 1) {
    report_test::Reset_Run(units);
    Run_Options.i_Analysis_Type = 3;
    Run_Options.Convergence_Tolerance = 1e-5;
    Pile_Property_Profile.Profile_Point_Count = 2;
    Pile_Property_Profile.Profile_Depth[2] = 50.0;
    Pile_Property_Profile.Profile_Width[1] = 24.0;
    Pile_Property_Profile.Profile_Width[2] = 24.0;
    Pile_Section_Table.Total_Pile_Length = 50.0;
    Soil_Layer_Table.i_Number_of_Layers = 1;
    Soil_Layer_Table.i_SoilLayer_py_Type[1] = 1;
    Soil_Layer_Table.XLayerTop[1] = 0.0;
    Soil_Layer_Table.XLayerBottom[1] = 60.0;
    Soil_Layer_Table.Ground_Surface_Depth = 0.0;
    Soil_Property_Profile.Unit_Weight_Point_Count = 2;
    Soil_Property_Profile.Unit_Weight_Depth[1] = 0.0;
    Soil_Property_Profile.Unit_Weight_Depth[2] = 60.0;
}

struct Check_Case {
    const char* name;
    std::function<void()> change;    // applied to the valid analysis
    int error;                       // expected Error_Word, 0 when the checks pass
    std::vector<std::string> block;  // lines expected in a row in the run-message file
};

// Test names and failure messages show the case by its name.
void PrintTo(const Check_Case& c, std::ostream* os) { *os << c.name; }

class Echo_Check : public report_test::Report_Files, public testing::WithParamInterface<Check_Case> {};

TEST_P(Echo_Check, RecordsTheFirstFailingCheck) {
    const Check_Case& c = GetParam();
    Valid_Full_Analysis();
    c.change();
    Open();
    Complete_Input();
    // The completion decides; the echo writes the block and records the error after its sections.
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(static_cast<int>(Input_Cross_Check.Failed_Check), c.error == 0 ? 0 : c.error - 100);
    Echo_Input_Data();
    Close();
    EXPECT_EQ(Error_Word, c.error);
    if (!c.block.empty()) {
        EXPECT_NE(Find_Block(messages, c.block), std::string::npos) << "block missing in the run-message file";
        EXPECT_NE(Find_Block(report, c.block), std::string::npos) << "block missing in the report";
    }
    if (c.error == 0) {
        EXPECT_TRUE(Has_Line(messages, "Output of input data completed"));
    } else {
        EXPECT_FALSE(Has_Line(messages, "Output of input data completed"));
        char id[16];
        std::snprintf(id, sizeof id, "INP%05d", c.error - 100);
        EXPECT_TRUE(Has_Line(report, std::string("Varno ended prematurely due to input error number ") + id));
    }
}

const Check_Case kCheckCases[] = {
    {"Passes", [] {}, 0, {}},
    // No SECTIONS section: the profile has no point.
    {"Error17NoSections",
     [] { Pile_Property_Profile.Profile_Point_Count = 0; },
     117,
     {"", "", "**** Input Data Error No. 17 ****", "",
      "The number of points to define the pile properties is 2 to 40, not the input value of 0", ""}},
    {"Error17TooManyPoints",
     [] { Pile_Property_Profile.Profile_Point_Count = 41; },
     117,
     {"**** Input Data Error No. 17 ****", "",
      "The number of points to define the pile properties is 2 to 40, not the input value of 41"}},
    // ES12.4 of 60 and 61: two blanks and 6.0000E+01, 6.1000E+01, in feet (no line: the layers are
    // not read from a file).
    {"Error18TipBelowSoil",
     [] { Pile_Section_Table.Total_Pile_Length = 61.0; },
     118,
     {"**** Input Data Error No. 18 ****", "",
      "Problem: The depth at the bottom of the lowermost soil layer is   6.0000E+01 ft.",
      "         This depth is higher than the tip of the pile at   6.1000E+01 ft.",
      "Solution: Increase the depth of the soil profile or shorten the pile length.", ""}},
    {"TipAtSoilBottomPasses", [] { Pile_Section_Table.Total_Pile_Length = 60.0; }, 0, {}},
    // F12.4 of 1 and 0.
    {"Error19UnitWeightBelowGround",
     [] { Soil_Property_Profile.Unit_Weight_Depth[1] = 1.0; },
     119,
     {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
      "is located at       1.0000 below the top of the pile.", "The ground surface is located at       0.0000.",
      "The first point for the effective unit weight should be located", "at the same elevation as the ground surface.",
      ""}},
    {"Error20UnitWeightAboveGround",
     [] { Soil_Property_Profile.Unit_Weight_Depth[1] = -1.5; },
     120,
     {"**** Input Data Error No. 20 ****", "", "Problem:  The first depth of the soil profile is located at -1.5000",
      "          below the top of the pile.", "          The ground surface is elevation is located at 0.0000.",
      "Solution: Correct the input data so that the first depth of the soil profile ",
      "          data is be located at the same elevation as the ground surface.", ""}},
    {"Error21ModifiersAboveGround",
     [] {
         Run_Options.ib_UsePYModifiers = true;
         Soil_Layer_Table.Ground_Surface_Depth = 2.0;
         Soil_Layer_Table.XLayerTop[1] = 2.0;
         Soil_Property_Profile.Unit_Weight_Depth[1] = 2.0;
         PY_Modifier_Table.PY_Modifier_Count = 2;
         PY_Modifier_Table.PY_Modifier_Depth[1] = 0.0;
         PY_Modifier_Table.PY_Modifier_Depth[2] = 60.0;
     },
     121,
     {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
      "          located at   0.0000E+00 below the top of the pile.",
      "          The ground surface is located at   2.0000E+00.",
      "Solution: Correct the input data so that the first depth for ",
      "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""}},
    {"ModifiersOffNoError21",
     [] {
         Run_Options.ib_UsePYModifiers = false;
         Soil_Layer_Table.Ground_Surface_Depth = 2.0;
         Soil_Layer_Table.XLayerTop[1] = 2.0;
         Soil_Property_Profile.Unit_Weight_Depth[1] = 2.0;
         PY_Modifier_Table.PY_Modifier_Depth[1] = 0.0;
     },
     0,
     {}},
    {"Error22OneCycle",
     [] {
         Run_Options.ib_Cyclic_Loading = true;
         Run_Options.Number_Of_Cycles = 1.0;
     },
     122,
     {"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
      "loading was specified as            1 (must range from 2 to 5000).", ""}},
    // A failed check still writes its block after an error of an echo section (here the rock type
    // outside the table, error 92), and its code is the one the run ends with.
    {"Error18AfterAnEchoSectionError",
     [] {
         Soil_Layer_Table.i_SoilLayer_py_Type[1] = 16;  // MassRock
         Soil_Property_Profile.i_Rock_Type[1] = 99;
         Pile_Section_Table.Total_Pile_Length = 61.0;
     },
     118,
     {"**** Input Data Error No. 18 ****", "",
      "Problem: The depth at the bottom of the lowermost soil layer is   6.0000E+01 ft."}},
    // An EI-only run stops after check 17: a pile longer than the soil profile is no error there.
    {"EIOnlySkipsSoilChecks",
     [] {
         Run_Options.i_Analysis_Type = 2;
         Pile_Section_Table.Total_Pile_Length = 100.0;
         Soil_Property_Profile.Unit_Weight_Depth[1] = 5.0;
     },
     0,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Checks, Echo_Check, testing::ValuesIn(kCheckCases),
                         [](const testing::TestParamInfo<Check_Case>& info) { return info.param.name; });

// With decimal commas the values of a check block take the comma in both files.
class Echo_Check_Comma : public report_test::Report_Files {};

TEST_F(Echo_Check_Comma, BlockNumbersFollowTheDecimalMode) {
    Valid_Full_Analysis();
    Pile_Section_Table.Total_Pile_Length = 61.0;
    Open(/*comma=*/true);
    Complete_Input();
    Echo_Input_Data();
    Close();
    EXPECT_EQ(Error_Word, 118);
    EXPECT_TRUE(Has_Line(messages, "         This depth is higher than the tip of the pile at   6,1000E+01 ft."));
    EXPECT_TRUE(Has_Line(report, "         This depth is higher than the tip of the pile at   6,1000E+01 ft."));
}

// ---- input completion ------------------------------------------------------------------------------
//
// The analysis reads values that only the echo sections complete. Every case runs the whole echo in
// each report mode, so a section that skipped its completion in some mode would show here.

struct Report_Mode {
    const char* name;
    int units;
    bool narrow;
    bool summary_only;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Report_Mode& c, std::ostream* os) { *os << c.name; }

const Report_Mode kModes[] = {
    {"WideUS", 1, false, false}, {"NarrowUS", 1, true, false},           {"SummaryOnlyUS", 1, false, true},
    {"WideSI", 2, false, false}, {"NarrowSummaryOnlySI", 2, true, true},
};

class Echo_Completion : public report_test::Report_Files, public testing::WithParamInterface<Report_Mode> {
protected:
    void SetUp() override {
        const Report_Mode& m = GetParam();
        Valid_Full_Analysis(m.units);
        Run_Options.ib_PrintNarrowReport = m.narrow;
        Run_Options.ib_PrintSummaryOnly = m.summary_only;
        Run_Options.ib_PrintFullReport = !m.summary_only;
    }
    void Run_Echo() {
        Open();
        Complete_Input();
        Echo_Input_Data();
        Close();
    }
    bool Is_SI() const { return GetParam().units == 2; }
};

TEST_P(Echo_Completion, ToleranceNotAboveZeroIsReset) {
    // 0.000001 in, or the same length in metres: 0.000001 * 0.0254 = 2.54e-8.
    const double reset = Is_SI() ? 2.54e-8 : 0.000001;
    struct Row {
        double given;
        double expected;
        bool ei_only;
    } rows[] = {{0.0, reset, false}, {-1.0, reset, false}, {0.0, reset, true}, {1e-4, 1e-4, false}};
    for (const Row& r : rows) {
        Valid_Full_Analysis(GetParam().units);
        Run_Options.i_Analysis_Type = r.ei_only ? 2 : 3;
        Run_Options.ib_PrintNarrowReport = GetParam().narrow;
        Run_Options.ib_PrintSummaryOnly = GetParam().summary_only;
        Run_Options.Convergence_Tolerance = r.given;
        Run_Echo();
        EXPECT_EQ(Error_Word, 0);
        EXPECT_EQ(Run_Options.Convergence_Tolerance, r.expected) << r.given << (r.ei_only ? " EI only" : "");
        // A full analysis names the tolerance it iterates with; an "EI only" run iterates nothing.
        const std::string note = std::string("(Specified convergence tolerance of ") +
                                 (r.given < 0.0 ? "-1.0000E+00" : "0") + " reset by program to " +
                                 (Is_SI() ? "2.54E-8 meters)" : "0.000001 inches)");
        EXPECT_EQ(Has_Line(report, note), r.given <= 0.0 && !r.ei_only) << r.given << (r.ei_only ? " EI only" : "");
        EXPECT_EQ(varno_test::Contains(report, "(Specified convergence tolerance"), r.given <= 0.0 && !r.ei_only);
    }
}

TEST_P(Echo_Completion, UserCurvesGetTheirMissingColumn) {
    Pile_Section_Table.i_Number_of_Sections = 2;
    Pile_Section_Record& ei_input = Pile_Section_Table.Section[1];
    ei_input.i_Section_Type = 13;
    ei_input.b_Moment_EI_Input = true;
    ei_input.i_Number_of_Thrusts = 1;
    ei_input.i_Number_of_Points[1] = 3;
    // M = 100, 300, 0 with EI = 1e4, 2e4, 0: curvature M / EI = 0.01, 0.015, and 0 where EI is 0.
    const double m1[] = {0, 100.0, 300.0, 0.0}, ei1[] = {0, 1e4, 2e4, 0.0};
    for (int i = 1; i <= 3; ++i) {
        ei_input.User_Curve_Moment[i][1] = m1[i];
        ei_input.User_Curve_EI[i][1] = ei1[i];
    }
    Pile_Section_Record& phi_input = Pile_Section_Table.Section[2];
    phi_input.i_Section_Type = 13;
    phi_input.b_Moment_Curvature_Input = true;
    phi_input.i_Number_of_Thrusts = 1;
    phi_input.i_Number_of_Points[1] = 4;
    // (0, 0), (200, 0.01), (300, 0), (400, 0.04): EI = M / phi = 20000, 0 at zero curvature, 10000;
    // the first point (0, 0) takes the second point's 20000.
    const double m2[] = {0, 0.0, 200.0, 300.0, 400.0}, phi2[] = {0, 0.0, 0.01, 0.0, 0.04};
    for (int i = 1; i <= 4; ++i) {
        phi_input.User_Curve_Moment[i][1] = m2[i];
        phi_input.User_Curve_Curvature[i][1] = phi2[i];
    }
    Run_Echo();
    EXPECT_EQ(Error_Word, 0);
    EXPECT_DOUBLE_EQ(ei_input.User_Curve_Curvature[1][1], 0.01);
    EXPECT_DOUBLE_EQ(ei_input.User_Curve_Curvature[2][1], 0.015);
    EXPECT_EQ(ei_input.User_Curve_Curvature[3][1], 0.0);
    EXPECT_DOUBLE_EQ(phi_input.User_Curve_EI[1][1], 20000.0);
    EXPECT_DOUBLE_EQ(phi_input.User_Curve_EI[2][1], 20000.0);
    EXPECT_EQ(phi_input.User_Curve_EI[3][1], 0.0);
    EXPECT_DOUBLE_EQ(phi_input.User_Curve_EI[4][1], 10000.0);
}

TEST_P(Echo_Completion, LayerTopsFollowTheLayerAbove) {
    Soil_Layer_Table.i_Number_of_Layers = 3;
    for (int L = 1; L <= 3; ++L) Soil_Layer_Table.i_SoilLayer_py_Type[L] = 1;
    Soil_Layer_Table.XLayerBottom[1] = 10.0;
    Soil_Layer_Table.XLayerBottom[2] = 25.0;
    Soil_Layer_Table.XLayerBottom[3] = 60.0;
    Run_Echo();
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[1], 0.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[2], 10.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[3], 25.0);
    EXPECT_EQ(Soil_Layer_Table.XLayerTop[4], 60.0);  // the slot past the last layer
}

TEST_P(Echo_Completion, HoekBrownConstantOfMassiveRockLayers) {
    Soil_Layer_Table.i_Number_of_Layers = 2;
    Soil_Layer_Table.XLayerBottom[1] = 30.0;
    Soil_Layer_Table.XLayerBottom[2] = 60.0;
    for (int L = 1; L <= 2; ++L) Soil_Layer_Table.i_SoilLayer_py_Type[L] = 16;  // MassRock
    Soil_Property_Profile.i_Rock_Type[1] = 35;                                  // granite, mi 32
    Soil_Property_Profile.i_Rock_Type[3] = 43;                                  // user-defined: 43 - 39 = 4
    Run_Echo();
    EXPECT_EQ(Error_Word, 0);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[1], 32.0);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[2], 32.0);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[3], 4.0);
    EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi[4], 4.0);
}

// A rock type outside the table leaves the criterion without mi: the run ends with input error 92.
TEST_P(Echo_Completion, RockTypeOutsideTheTableEndsTheRun) {
    Soil_Layer_Table.i_SoilLayer_py_Type[1] = 16;  // MassRock
    Soil_Property_Profile.i_Rock_Type[1] = 99;
    Run_Echo();
    EXPECT_EQ(Error_Word, 192);
    EXPECT_FALSE(Has_Line(messages, "Output of input data completed"));
}

// The bytes of a block, to show that the echo leaves it as the completion left it.
template <typename Block>
std::vector<unsigned char> Bytes_Of(const Block& block) {
    const auto* first = reinterpret_cast<const unsigned char*>(&block);
    return std::vector<unsigned char>(first, first + sizeof block);
}

// Under LRFD the completion forms the combinations and their thrust list; the echo only reports
// them. In an EI-only analysis the thrust list stays the one the reader built.
TEST_P(Echo_Completion, LRFDCombinationsAreFormedBeforeTheEcho) {
    for (const bool ei_only : {false, true}) {
        SetUp();
        Run_Options.i_Analysis_Type = ei_only ? 2 : 3;
        Run_Options.ib_UseLRFD = true;
        // One dead-load group H 1000, M 2000, V 50000 and one combination 1.5 DL.
        LRFD_Loading_Groups.LRFD_Group_Count = 1;
        LRFD_Loading_Groups.LRFD_Load_Type[1] = 1;
        LRFD_Loading_Groups.LRFD_Horizontal_Force[1] = 1000.0;
        LRFD_Loading_Groups.LRFD_Moment[1] = 2000.0;
        LRFD_Loading_Groups.LRFD_Axial_Force[1] = 50000.0;
        LRFD_Combinations.LRFD_Combination_Count = 1;
        LRFD_Combinations.LRFD_Load_Factor[1][1] = 1.5;
        LRFD_Combinations.LRFD_Phi_Moment[1] = 0.9;
        LRFD_Combinations.LRFD_Phi_Shear[1] = 0.9;
        Axial_Thrust_List.Axial_Thrust_Count = 1;
        Axial_Thrust_List.Axial_Thrust_Values[1] = 50.0;
        Open();
        Complete_Input();
        const std::vector<unsigned char> combinations = Bytes_Of(LRFD_Combinations);
        const std::vector<unsigned char> thrusts = Bytes_Of(Axial_Thrust_List);
        Echo_Input_Data();
        Close();
        EXPECT_EQ(Error_Word, 0);
        EXPECT_TRUE(Bytes_Of(LRFD_Combinations) == combinations) << "the echo changed the combinations";
        EXPECT_TRUE(Bytes_Of(Axial_Thrust_List) == thrusts) << "the echo changed the thrust list";
        // 1.5 x (1000, 2000, 50000); the thrust 75000 lb is 75 kips for the section analysis.
        const double thrust = ei_only ? 50.0 : (Is_SI() ? 75000.0 : 75.0);
        EXPECT_EQ(LRFD_Combinations.Factored_Horizontal_Force[1], ei_only ? 0.0 : 1500.0);
        EXPECT_EQ(LRFD_Combinations.Factored_Moment[1], ei_only ? 0.0 : 3000.0);
        EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 1);
        EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[1], thrust) << (ei_only ? "EI only" : "full");
        EXPECT_EQ(Has_Line(report, "Factored Vertical Force   =                 75000.00" +
                                       std::string(Is_SI() ? " kN" : " lbs")),
                  !ei_only);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Echo_Completion, testing::ValuesIn(kModes),
                         [](const testing::TestParamInfo<Report_Mode>& info) { return info.param.name; });

struct Depth_Case {
    const char* name;
    std::vector<double> depths;  // ground surface at 2 ft, pile 50 ft
    int error;
    int switch_after;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Depth_Case& c, std::ostream* os) { *os << c.name; }

// Requested p-y depths through the whole echo, in a wide and in a narrow summary-only report.
class PY_Depths : public report_test::Report_Files, public testing::WithParamInterface<std::tuple<Depth_Case, bool>> {};

TEST_P(PY_Depths, AcceptOrReject) {
    const Depth_Case& c = std::get<0>(GetParam());
    const bool narrow_summary = std::get<1>(GetParam());
    Valid_Full_Analysis();
    Run_Options.ib_PrintNarrowReport = narrow_summary;
    Run_Options.ib_PrintSummaryOnly = narrow_summary;
    Soil_Layer_Table.Ground_Surface_Depth = 2.0;
    Soil_Layer_Table.XLayerTop[1] = 2.0;
    Soil_Property_Profile.Unit_Weight_Depth[1] = 2.0;
    Run_Options.i_PrintPYCurves = 1;
    Run_Options.ib_PrintPYCurves = true;
    PY_Output_Depths.PY_Output_Count = static_cast<int>(c.depths.size());
    for (std::size_t j = 0; j < c.depths.size(); ++j) PY_Output_Depths.PY_Output_Depth[j + 1] = c.depths[j];
    Open();
    Complete_Input();
    Echo_Input_Data();
    Close();
    EXPECT_EQ(Error_Word, c.error);
    EXPECT_EQ(Run_Options.ib_PrintPYCurves, c.switch_after == 1);
}

const Depth_Case kDepthCases[] = {
    {"GroundAndTipAccepted", {2.0, 50.0}, 0, 1},
    {"EmptyListSwitchOff", {}, 0, 0},
    {"BelowTipIsError30", {10.0, 50.001}, 130, 0},
    {"AboveGroundIsError29", {1.0}, 129, 0},
};

INSTANTIATE_TEST_SUITE_P(Depths, PY_Depths, testing::Combine(testing::ValuesIn(kDepthCases), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<Depth_Case, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "NarrowSummary" : "Wide");
                         });

// Error 30 names the position of the depth in the list, in both files.
class PY_Depth_Error : public report_test::Report_Files {};

TEST_F(PY_Depth_Error, Error30NamesThePosition) {
    Valid_Full_Analysis();
    Run_Options.i_PrintPYCurves = 1;
    PY_Output_Depths.PY_Output_Count = 2;
    PY_Output_Depths.PY_Output_Depth[1] = 5.0;
    PY_Output_Depths.PY_Output_Depth[2] = 55.25;
    Open();
    Complete_Input();
    Echo_Input_Data();
    Close();
    EXPECT_EQ(Error_Word, 130);
    EXPECT_TRUE(Has_Line(report, "Input Point 2 at 55.25 ft was not printed because it is below the pile tip."));
    EXPECT_TRUE(Has_Line(messages, "Input Point 2 at 55.25 ft was not printed because it is below the pile tip."));
}

}  // namespace
