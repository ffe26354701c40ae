// The keyword frame, option lines, and the bodies that depend on an option.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/errors.h"
#include "input/input_stream.h"
#include "input/reader.h"
#include "model/blocks.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

// Feeds `text` to one body reader, as the keyword loop would after its keyword line.
int Read_Body(void (*body)(), const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    Begin_Input(f, 0);
    Error_Word = 0;
    body();
    std::fclose(f);
    return Error_Word;
}

std::string With_Options(const std::string& options) { return Base_With("END OPTIONS\n", options + "END OPTIONS\n"); }

std::string Before_End(const std::string& file, const std::string& lines) {
    std::string text = file;
    text.replace(text.rfind("END\n"), 4, lines + "END\n");
    return text;
}

}  // namespace

TEST(Frame, TagAndEndAloneLacksTheUnitSystem) {
    Run_Output run = Read_Text("VARNOP8\nEND\n");
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Contains(run.report, "Problem:  The OPTIONS section does not give what the run needs:"));
    EXPECT_TRUE(Contains(run.report, "          - the unit system"));
}

TEST(Frame, BodyLinesOfAnOptionThatIsOffMeetTheKeywordLoop) {
    struct Case {
        const char* name;
        std::string file;
        const char* offending;
        int line;  // its line in the file: the base file ends with END on line 41
    } cases[] = {
        {"pushover off", Before_End(Base_File(), "PILE PUSHOVER ANALYSIS DATA\n0\n"), "0", 42},
        {"p-y depths off", Before_End(Base_File(), "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n"), "2", 42},
        {"soil movement off", Before_End(Base_File(), "SOIL MOVEMENTS\n2\n"), "2", 42},
        // The multiplier count is read whatever the option says; its points are not.
        {"multipliers off", Before_End(Base_File(), "GROUPEFF\n3\n1 0.0 1.0 1.0\n"), "1 0.0 1.0 1.0", 43},
        // Loading read before the distributed-load option: the profile count is left over.
        {"loading before options",
         "VARNOP8\nLOADING\n1\n1 1 100.0 0.0 0.0 1\nOPTIONS\nUseDistributedLoading ONE\nEND OPTIONS\n2\nEND\n", "2", 8},
    };
    for (const Case& c : cases) {
        Run_Output run = Read_Text(c.file);
        EXPECT_EQ(run.result, 199) << c.name;
        const std::string field = std::string(c.offending) + std::string(256 - std::string(c.offending).size(), ' ');
        const std::string named = "The following line, line " + std::to_string(c.line) +
                                  " of the input data file, is unrecognized or is out-of-order";
        EXPECT_TRUE(Has_Block(run.report, {named, "", field})) << c.name;
    }
    EXPECT_EQ(PY_Modifier_Table.PY_Modifier_Count, 0);  // the last case read no GROUPEFF
}

// Each option line sets its fields; an option comes once (a second line of it is refused).
TEST(Options, OptionLinesSetTheirFields) {
    std::string file = With_Options(
        "UseDistributedLoading ONE\n"
        "PrintSummaryOnly YES\n"  // consumes no value line
        "UsePYModifiers NO\n"
        "ComputeInteraction YES\nACI318\n"
        "Loading STATIC\n");
    // One distributed-load profile: its count follows the load cases.
    file.replace(file.find("1 1 10000.0 0.0 0.0 1\n"), 22, "1 1 10000.0 0.0 0.0 1\n0\n");
    Run_Output run = Read_Text(file);
    ASSERT_EQ(run.result, 0);
    EXPECT_EQ(Run_Options.IUNITS, 1);
    EXPECT_TRUE(Run_Options.ib_DistLoad_One);
    EXPECT_FALSE(Run_Options.ib_DistLoad_All);
    EXPECT_TRUE(Run_Options.ib_PrintSummaryOnly);
    EXPECT_EQ(PY_Modifier_Table.PY_Modifier_Count, 0);
    EXPECT_TRUE(Run_Options.ib_ComputeInteraction);
    EXPECT_EQ(Run_Options.i_Interaction_Code, 2);
    EXPECT_FALSE(Run_Options.ib_Cyclic_Loading);
    // The interaction option leaves the thrust list to the load cases: the one thrust of 0.
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 1);

    std::string twice = file;
    twice.replace(twice.find("UseDistributedLoading ONE\n"), 26,
                  "UseDistributedLoading ALL\nUseDistributedLoading ONE\n");
    EXPECT_EQ(Read_Text(twice).result, 192);
}

// A second OPTIONS section would override the first line by line: it is refused at its keyword,
// before any of its lines is read.
TEST(Options, SecondOptionsSectionIsRefusedUnread) {
    std::string file = Base_File();
    file.replace(file.find("SECTIONS"), 0, "OPTIONS\nIterationsLimit\n200\nEND OPTIONS\n");
    ASSERT_EQ(Read_Text(file).result, 192);
    EXPECT_EQ(Run_Options.i_Iterations_Limit, 100);
    EXPECT_EQ(Run_Options.i_Number_Pile_Increments, 100);
    EXPECT_EQ(Run_Options.IUNITS, 1);
}

TEST(Options, FailingValueStaysInTheBlock) {
    EXPECT_EQ(Read_Text(With_Options("NumberPileIncrements\n39\n")).result, 155);
    EXPECT_EQ(Run_Options.i_Number_Pile_Increments, 39);
}

TEST(Loads, DistributedLoadProfiles) {
    // One profile per case: the second case's count of 0 zeroes its first two points, profiles 1 and
    // 3 are read (depths in feet become inches).
    std::string all = With_Options("UseDistributedLoading ALL\n");
    all.replace(all.find("LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"), 32,
                "LOADING\n3\n1 1 1.0 0.0 0.0 1\n2 1 2.0 0.0 0.0 1\n3 1 3.0 0.0 0.0 1\n"
                "2\n1 0.0 5.0\n2 10.0 6.0\n0\n1\n1 2.5 7.0\n");
    ASSERT_EQ(Read_Text(all).result, 0);
    const Distributed_Load_Table_Block& D = Distributed_Load_Table;
    EXPECT_EQ(D.Dist_Load_Count[1], 2);
    EXPECT_EQ(D.Dist_Load_Depth[1][2], 120.0);
    EXPECT_EQ(D.Dist_Load_Count[2], 0);
    EXPECT_EQ(D.Dist_Load_Count[3], 1);
    EXPECT_EQ(D.Dist_Load_Depth[3][1], 30.0);
    EXPECT_EQ(D.Dist_Load_Value[3][1], 7.0);

    // A second LOADING would replace the profiles read: it is refused, and they stay.
    std::string twice = all;
    twice.replace(twice.rfind("END\n"), 4, "LOADING\n1\n1 1 1.0 0.0 0.0 1\n0\nEND\n");
    ASSERT_EQ(Read_Text(twice).result, 192);
    EXPECT_EQ(D.Dist_Load_Depth[1][2], 120.0);
    EXPECT_EQ(D.Dist_Load_Value[3][1], 7.0);
}

TEST(Loads, CountsBeyondProfileCapacity) {
    std::string file = With_Options("UseDistributedLoading ALL\n");
    file.replace(file.find("1 1 10000.0 0.0 0.0 1\n"), 22, "1 1 10000.0 0.0 0.0 1\n51\n");
    Run_Output run = Read_Text(file);
    EXPECT_EQ(run.result, 191);
    EXPECT_TRUE(Contains(run.report, "the number of points of the distributed-load profile of load case 1 is 51,"));
}

TEST(Loads, AxialThrustCountZeroBecomesOne) {
    ASSERT_EQ(Read_Text(Before_End(Base_File(), "AXIAL THRUST LOADS\n0\n")).result, 0);
    EXPECT_EQ(Load_Case_Table.Number_Of_Load_Cases, 1);
}

TEST(Sections, PipePileAndStackedDepths) {
    // The pipe of the steel pile section: 24 in outside, 0.5 in wall, 40 ft; then an elastic 15 ft.
    std::string file =
        Base_With("SECTIONS\n1\n1\n11\n40.0\n", "SECTIONS\n2\n1\n4\n10.0\n0\n24\n0.5\n36000\n29000000\n2\n11\n15.0\n");
    ASSERT_EQ(Read_Text(file).result, 0);
    const Pile_Property_Profile_Block& P = Pile_Property_Profile;
    const double pi = 3.141592653589793;
    EXPECT_DOUBLE_EQ(P.Profile_Inertia[1], pi / 64.0 * (24.0 * 24 * 24 * 24 - 23.0 * 23 * 23 * 23));  // 2549.4 in4
    EXPECT_DOUBLE_EQ(P.Profile_Area[2], pi / 4.0 * (24.0 * 24 - 23.0 * 23));                          // 36.91 in2
    EXPECT_EQ(P.Profile_Modulus[1], 29000000.0);
    EXPECT_FALSE(Pile_Section_Table.Section[1].b_Shear_Capacity_Given);
    EXPECT_EQ(Pile_Section_Table.Total_Pile_Length, 25.0);
    const double depth[] = {0, 0.0, 10.0, 10.0, 25.0};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(P.Profile_Depth[k], depth[k]) << k;
}

TEST(Sections, ElasticShapesReadTheirLineCounts) {
    // Type 11 and 12 take 7/9 lines for shape 2 and 7/8 for shape 4 after the shape line; a wrong
    // count would misread the next keyword as a number.
    struct Case {
        const char* lines;
    } cases[] = {
        {"11\n40.0\n2\n1\n2\n2\n3\n3\n4\n4\n"},     {"12\n40.0\n0\n0\n2\n1\n5\n5\n2\n2\n3\n3\n4\n4\n"},
        {"11\n40.0\n4\n1\n2\n3\n4\n5\n6\n7\n"},     {"12\n40.0\n0\n0\n5\n1\n9\n2\n3\n4\n5\n6\n7\n"},
        {"11\n40.0\n6\n1\n2\n2\n3\n3\n4\n4\n30\n"}, {"12\n40.0\n0\n0\n3\n1\n5\n5\n2\n2\n0.5\n0.5\n3\n3\n4\n4\n"},
    };
    for (const Case& c : cases) {
        std::string file = Base_With("11\n40.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n", c.lines);
        EXPECT_EQ(Read_Text(file).result, 0) << c.lines;
        EXPECT_EQ(Pile_Property_Profile.Profile_Modulus[2], 1.0) << c.lines;
    }
}

TEST(Optional_Controls, PushoverAndBuckling) {
    Reset_All_Blocks();
    Run_Options.ib_ComputePushover = true;
    // Method 2 with 4 points: eight lines, the list read one value per line.
    ASSERT_EQ(Read_Body(Read_Pushover_Data, "1\n2\n4\n0.1\n0.2\n0.4\n0.8\n500.0\n"), 0);
    EXPECT_EQ(Pushover_Control.Pushover_Points, 4);
    EXPECT_EQ(Pushover_Control.Pushover_Deflections[4], 0.8);
    EXPECT_EQ(Pushover_Control.Pushover_Axial_Thrust, 500.0);
    // Method 1: six lines.
    ASSERT_EQ(Read_Body(Read_Pushover_Data, "0\n1\n10\n2.0\n0.1\n300.0\n"), 0);
    EXPECT_EQ(Pushover_Control.Pushover_Max_Deflection, 2.0);
    EXPECT_EQ(Pushover_Control.Pushover_Min_Deflection, 0.1);
    EXPECT_EQ(Read_Body(Read_Pushover_Data, "0\n2\n102\n"), 191);
    EXPECT_EQ(Read_Body(Read_Pushover_Data, "3\n"), 192);
    EXPECT_EQ(Read_Body(Read_Pushover_Data, "0\n5\n"), 192);

    Run_Options.ib_ComputePileBuckling = true;
    ASSERT_EQ(Read_Body(Read_Buckling_Data, "1\n20\n100.0\n200.0\n0.0\n300.0\n1.0e6\n"), 0);
    EXPECT_EQ(Buckling_Control.Buckling_Fixity, 1);
    EXPECT_EQ(Buckling_Control.Buckling_Head_Moment, 200.0);  // read whatever the condition
    EXPECT_EQ(Buckling_Control.Buckling_Max_Compression, 1.0e6);
    EXPECT_EQ(Read_Body(Read_Buckling_Data, "3\n"), 192);
    // Above 101 loads: the notice, and the reading goes on with the 101 trials the tables hold.
    EXPECT_EQ(Read_Body(Read_Buckling_Data, "0\n150\n1\n2\n3\n4\n5\n"), 0);
    EXPECT_EQ(Buckling_Control.Buckling_Load_Count, 101);
    EXPECT_EQ(Buckling_Control.Buckling_Max_Compression, 5.0);

    Run_Options.ib_ComputeKmatrix = true;
    EXPECT_EQ(Read_Body(Read_Foundation_Stiffness_Data, "3\n10\n0\n"), 192);
    EXPECT_EQ(Read_Body(Read_Foundation_Stiffness_Data, "0\n10\n2\n"), 192);
    ASSERT_EQ(Read_Body(Read_Foundation_Stiffness_Data, "0\n10\n0\nNEXT\n"), 0);
    EXPECT_EQ(Stiffness_Control.Kmatrix_Points, 10);
}
