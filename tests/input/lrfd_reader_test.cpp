// The LRFD LOADS and LRFD FACTORS AND CASES sections: what they store and their input errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/blocks.h"
#include "model/text_field.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

// An EI-only frame, so a complete read ends without an error of its own.
std::string With_Frame(const std::string& sections) {
    return "VARNOP8\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" + sections + "END\n";
}

// After the count, a group line ends with its number of distributed-load points. Group 1 gives 0
// and has none; group 2 gives 3, so the three lines that follow are its points: number, depth,
// load.
const char kTwoGroups[] =
    "LRFD LOADS\n"
    "2\n"
    "1 1 5000.0 0.0 80000.0 0\n"
    "2 5 15000.0 -200.0 0.0 3\n"
    "1 0.0 50.0\n"
    "2 10.0 50.0\n"
    "3 20.0 0.0\n";

// 16 values and the name line per combination.
std::string Combination(int c, const std::string& factors, const std::string& phi, const std::string& name) {
    // `factors` must hold 13 values and `phi` two, moment before shear: with the combination
    // number that makes the 16. Nothing here checks the counts, and `name` goes out unchanged, so
    // its leading blanks reach the reader.
    return std::to_string(c) + " " + factors + " " + phi + "\n" + name + "\n";
}
// Only the first factor is nonzero, so the sum is 1.25 and the combination does not raise error
// 72. Cases built on it can test the resistance factors alone.
const std::string kFactorsDL = "1.25 0 0 0 0 0 0 0 0 0 0 0 0";

}  // namespace

// One input covers both sections. The second combination is faulty on purpose: its values must
// still be stored after the error is raised, which the checks on index 2 show.
TEST(LRFD_Reader, StoresGroupsPointsAndCombinations) {
    // The std::string conversion is needed because two character arrays cannot be joined with +.
    const std::string text = With_Frame(std::string(kTwoGroups) + "LRFD FACTORS AND CASES\n2\n" +
                                        Combination(1, kFactorsDL, "0.9 0.0", "  Strength I") +
                                        Combination(2, "0.9 0 0 0 1.4 0 0 0 0 0 0 0 0.5", "-1.0 0.8", "Wind"));
    const Run_Output run = Read_Text(text);
    // A result is 100 plus the input error number, here error 73. ASSERT stops the test on another
    // result, as the stored values would then say little.
    ASSERT_EQ(run.result, 173);  // combination 2 has a moment factor below zero
    // The blocks are global and are read after the run; groups, points, factors and combinations
    // all count from 1.
    const LRFD_Loading_Groups_Block& G = LRFD_Loading_Groups;
    EXPECT_EQ(G.LRFD_Group_Count, 2);
    EXPECT_EQ(G.LRFD_Load_Type[2], 5);
    EXPECT_EQ(G.LRFD_Moment[2], -200.0);
    EXPECT_EQ(G.LRFD_Dist_Count[1], 0);
    EXPECT_EQ(G.LRFD_Dist_Count[2], 3);
    // Depths stay as read (feet); only the unit scaling after the echo turns them into inches.
    EXPECT_EQ(G.LRFD_Dist_Depth[2][3], 20.0);
    // The group comes first, then the point: point 2 of group 2 is the line "2 10.0 50.0".
    EXPECT_EQ(G.LRFD_Dist_Load[2][2], 50.0);

    const LRFD_Combinations_Block& C = LRFD_Combinations;
    EXPECT_EQ(C.LRFD_Combination_Count, 2);
    EXPECT_EQ(C.LRFD_Load_Factor[1][1], 1.25);
    // Here the factor comes first and the combination second, the reverse of the group arrays'
    // order. 1.4 is the fifth factor of combination 2, and 0.5 below is its thirteenth and last.
    EXPECT_EQ(C.LRFD_Load_Factor[5][2], 1.4);
    EXPECT_EQ(C.LRFD_Load_Factor[13][2], 0.5);
    EXPECT_EQ(C.LRFD_Phi_Moment[1], 0.9);
    // Resistance factors that are not positive become 0.75; only the moment factor is an error.
    EXPECT_EQ(C.LRFD_Phi_Shear[1], 0.75);
    EXPECT_EQ(C.LRFD_Phi_Moment[2], 0.75);
    EXPECT_EQ(C.LRFD_Phi_Shear[2], 0.8);
    // The name line is taken whole, leading blanks included.
    EXPECT_EQ(std::string(Field(C.LRFD_Combination_Name[1])), "  Strength I");
    EXPECT_EQ(std::string(Field(C.LRFD_Combination_Name[2])), "Wind");
    EXPECT_TRUE(Contains(run.message, "Reading LRFD unfactored load data"));
    EXPECT_TRUE(Contains(run.message, "Reading LRFD load and resistance factor data "));
}

// 100 points is the upper limit; the error table below holds the refused 101. Each load is twice
// its depth, so swapped columns or a shifted index would show: point 100 has depth 100.0 and load
// 200.0.
TEST(LRFD_Reader, HundredPointsFitTheGroup) {
    std::string points;
    for (int p = 1; p <= 100; ++p)
        points += std::to_string(p) + " " + std::to_string(p) + ".0 " + std::to_string(2 * p) + ".0\n";
    const std::string text = With_Frame("LRFD LOADS\n1\n1 1 0.0 0.0 0.0 100\n" + points +
                                        "LRFD FACTORS AND CASES\n1\n" + Combination(1, kFactorsDL, "0.9 0.9", "One"));
    const Run_Output run = Read_Text(text);
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(LRFD_Loading_Groups.LRFD_Dist_Depth[1][100], 100.0);
    EXPECT_EQ(LRFD_Loading_Groups.LRFD_Dist_Load[1][100], 200.0);
}

struct LRFD_Error_Case {
    const char* name;
    std::string sections;
    // The expected run result, 100 above the error number in the block: 198 goes with error 98.
    int code;
    // Some cases list the whole block with its surrounding blank lines, others just the lines that
    // tell them apart from a similar case.
    std::vector<std::string> block;  // the report lines of the error block
};

std::vector<LRFD_Error_Case> LRFD_Error_Cases() {
    const std::string factors = "LRFD FACTORS AND CASES\n";
    return {
        {"groups_0",
         "LRFD LOADS\n0\n",
         198,
         {"", "", "***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is 0",
          "This is outside of the valid range to 1 to 100", "          (line 7 of the input data file).", "", ""}},
        {"groups_101",
         "LRFD LOADS\n101\n",
         198,
         {"***** Input Data Error No. 98 *****", "", "Number of LRFD loads specified is 101"}},
        {"group_numbers_1_3",
         "LRFD LOADS\n2\n1 1 0.0 0.0 0.0 0\n3 1 0.0 0.0 0.0 0\n",
         197,
         {"", "", "***** Input Data Error No. 97 *****", "", "Input appears to be out-of-order for LRFD loading", "",
          "Input load number is 3 and the expected load number is 2", "          (line 9 of the input data file).", "",
          ""}},
        {"point_numbers_1_1",
         "LRFD LOADS\n1\n1 1 0.0 0.0 0.0 2\n1 0.0 1.0\n1 5.0 1.0\n",
         196,
         {"", "", "***** Input Data Error No. 96 *****", "",
          "Input appears to be out-of-order for LRFD distributed load 1", "", "Input distributed load point is 1",
          " and the expected point number is 2", "          (line 10 of the input data file).", "", ""}},
        {"one_point",
         "LRFD LOADS\n2\n1 1 0.0 0.0 0.0 0\n2 1 0.0 0.0 0.0 1\n1 0.0 1.0\n",
         195,
         {"", "", "***** Input Data Error No. 95 *****", "",
          "Number of distributed load points for LRFD load number 2 is outside of the valid range of 0 or 2 to 100.",
          "", "The input number of distributed load points is 1", "          (line 9 of the input data file).", "",
          ""}},
        {"points_101",
         "LRFD LOADS\n1\n1 1 0.0 0.0 0.0 101\n",
         195,
         {"The input number of distributed load points is 101"}},
        {"points_negative",
         "LRFD LOADS\n1\n1 1 0.0 0.0 0.0 -2\n",
         195,
         {"The input number of distributed load points is -2"}},
        {"combinations_0",
         factors + "0\n",
         194,
         {"", "", "***** Input Data Error No. 94 *****", "",
          "Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
          "Number of LRFD load combinations input is 0", "          (line 7 of the input data file).", "", ""}},
        {"combinations_101", factors + "101\n", 194, {"Number of LRFD load combinations input is 101"}},
        // 1.25 - 1.25 = 0: no load at all; with a moment factor of 0 as well only error 72 is raised.
        {"factors_sum_zero",
         factors + "1\n" + Combination(1, "1.25 -1.25 0 0 0 0 0 0 0 0 0 0 0", "0.0 0.9", "None"),
         172,
         {"", "", "***** Input Data Error No. 72 *****", "", "All input load factors for LRFD analysis are zero.", "",
          "The number of the LRFD load combination in error is 1", "          (line 8 of the input data file).", "",
          ""}},
        {"moment_factor_zero",
         factors + "1\n" + Combination(1, kFactorsDL, "0.0 0.9", "Zero phi"),
         173,
         {"", "", "***** Input Data Error No. 73 *****", "",
          "The LRFD resistance factor for moment is less than or equal to zero.", "",
          "The number of the LRFD load combination in error is 1", "          (line 8 of the input data file).", "",
          ""}},
    };
}

// The checks are EXPECTs labelled with the case name, so one failing case does not hide the rest.
TEST(LRFD_Reader, InputErrors) {
    for (const LRFD_Error_Case& c : LRFD_Error_Cases()) {
        const Run_Output run = Read_Text(With_Frame(c.sections));
        EXPECT_EQ(run.result, c.code) << c.name;
        EXPECT_TRUE(Has_Block(run.report, c.block)) << c.name;
        char id[16];
        // The closing message pads the error number to five digits: code 198 gives "INP00098".
        std::snprintf(id, sizeof id, "INP%05d", c.code - 100);
        EXPECT_TRUE(Contains(run.report, std::string("Varno ended prematurely due to input error number ") + id))
            << c.name;
        // The run-message file holds the same block.
        EXPECT_TRUE(Has_Block(run.message, c.block)) << c.name;
    }
}

// Combination 1 has all factors zero but a valid moment factor, so it raises only error 72;
// combination 3 has a load but a moment factor of -0.5, so it raises only 73.
TEST(LRFD_Reader, FactorErrorsNameEveryFaultyCombinationAndReadOn) {
    // Combinations 1 and 3 are faulty; 2 and 4 are read all the same.
    const std::string text =
        With_Frame("LRFD FACTORS AND CASES\n4\n" + Combination(1, "0 0 0 0 0 0 0 0 0 0 0 0 0", "0.9 0.9", "First") +
                   Combination(2, kFactorsDL, "0.9 0.9", "Second") + Combination(3, kFactorsDL, "-0.5 0.9", "Third") +
                   Combination(4, kFactorsDL, "0.8 0.9", "Fourth"));
    const Run_Output run = Read_Text(text);
    // The result holds a single code, so error 72 shows only in the report, which the next checks
    // search for both.
    EXPECT_EQ(run.result, 173);  // the last error raised
    EXPECT_TRUE(Contains(run.report, "***** Input Data Error No. 72 *****"));
    EXPECT_TRUE(Contains(run.report, "***** Input Data Error No. 73 *****"));
    EXPECT_TRUE(Has_Block(run.report, {"The number of the LRFD load combination in error is 1"}));
    EXPECT_TRUE(Has_Block(run.report, {"The number of the LRFD load combination in error is 3"}));
    // Combination 4 comes after both faults; its stored name and factor show that reading went on
    // to the end of the section.
    EXPECT_EQ(std::string(Field(LRFD_Combinations.LRFD_Combination_Name[4])), "Fourth");
    EXPECT_EQ(LRFD_Combinations.LRFD_Phi_Moment[4], 0.8);
}
