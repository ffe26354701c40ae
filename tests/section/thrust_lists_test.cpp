// Thrust rows of the section stage: one list per section, file numbering, and the refusal of
// user-curve thrusts that differ from the list the other sections are analysed for.
#include <gtest/gtest.h>

#include "section/thrust_lists.h"
#include "testkit/section_setup.h"

namespace {

using namespace section_test;

std::vector<double> Rows(int s) {
    return std::vector<double>(Moment_EI_Tables.Section_Thrust[s] + 1,
                               Moment_EI_Tables.Section_Thrust[s] + 1 + Moment_EI_Tables.Section_Thrust_Count[s]);
}

// Thrusts 100, 5000 and -50 kips; section 1 carries -300 to 2000 kips, section 2 -10 to 6000 kips.
TEST(Thrust_Rows, EachSectionFiltersItsOwnCopyOfTheStageList) {
    Section_Stage stage(1, 2);
    stage.Thrusts({100.0, 5000.0, -50.0});
    for (int s = 1; s <= 3; ++s) Elastic(s, 11, 2, 1.0, 1.0, 0.0, 1.0);
    ASSERT_TRUE(Begin_Section_Stage());

    Use_Stage_Thrusts(1);
    EXPECT_EQ(Filter_Section_Thrusts(1, -300.0, 2000.0), 1);
    EXPECT_EQ(Rows(1), (std::vector<double>{100.0, -50.0}));
    Use_Stage_Thrusts(2);
    EXPECT_EQ(Filter_Section_Thrusts(2, -10.0, 6000.0), 1);
    EXPECT_EQ(Rows(2), (std::vector<double>{100.0, 5000.0}));
    Use_Stage_Thrusts(3);
    // A thrust equal to a capacity has no curve either.
    EXPECT_EQ(Filter_Section_Thrusts(3, -50.0, 5000.0), 2);
    EXPECT_EQ(Rows(3), (std::vector<double>{100.0}));

    // Files follow the rows of the sections before: section 1 rows 1-2, section 2 rows 3-4, section 3 row 5.
    EXPECT_EQ(MC_File_Entry(1, 2), 2);
    EXPECT_EQ(MC_File_Entry(2, 1), 3);
    EXPECT_EQ(MC_File_Entry(3, 1), 5);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 3);
}

TEST(Thrust_Rows, NumberingEqualsSectionTimesCountWithoutDrops) {
    Section_Stage stage(2, 2);
    stage.Thrusts({-10.0, 0.0, 10.0});
    for (int s = 1; s <= 4; ++s) Elastic(s, 11, 2, 1.0, 1.0, 0.0, 1.0);
    ASSERT_TRUE(Begin_Section_Stage());
    for (int s = 1; s <= 4; ++s) {
        Use_Stage_Thrusts(s);
        for (int t = 1; t <= 3; ++t) EXPECT_EQ(MC_File_Entry(s, t), (s - 1) * 3 + t);
    }
}

// Three sections of a run limited to bending properties, three thrusts: nine files in order.
TEST(Thrust_Rows, ElasticSectionsWriteOneFilePerRow) {
    Section_Stage stage(2, 2);
    stage.Thrusts({-10.0, 0.0, 10.0});
    Elastic(1, 11, 2, 1.0e6, 1.0, 0.0, 5.0);
    Pile_Section_Record& r = Elastic(2, 12, 4, 1.0e6, 1.0, 5.0, 10.0);
    r.Plastic_Moment_Top = 1000.0;
    Elastic(3, 11, 2, 2.0e6, 1.0, 10.0, 15.0);
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(stage.File(k).size(), 150u) << k;
    EXPECT_FALSE(varno_test::File_Exists(stage.dir.file("mc10.txt")));
    // Section 2, row 1: Mp 1000 kN-m over EI 1e6 kN-m2 -> first point at 1e-5 rad/m and 10 kN-m.
    EXPECT_EQ(stage.File(4)[0], " 1.00000000E+01 1.00000000E-05");
    // Section 3, row 3: M(150) = 1500 x 2e6.
    EXPECT_EQ(stage.File(9)[149], " 3.00000000E+09 1.50000000E+03");
}

// A full run of an elastic section above a user-curve section: with no section whose curve depends
// on the thrust, the curve thrusts become every section's rows and the solver's list.
TEST(Thrust_Rows, UserCurveThrustsServeElasticSections) {
    Section_Stage stage(2, 3);
    stage.Thrusts({50.0});
    Elastic(1, 11, 2, 1.0e6, 1.0, 0.0, 5.0);
    Pile_Section_Record& r = User(2);
    Curve(r, 0.0, {{0.0, 10.0}, {5.0, 10.0}});
    Curve(r, 100.0, {{0.0, 10.0}, {5.0, 10.0}});
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(Rows(1), (std::vector<double>{0.0, 100.0}));
    EXPECT_EQ(Moment_EI_Tables.NPTS[1][2], 150);
    EXPECT_EQ(Rows(2), (std::vector<double>{0.0, 100.0}));
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, 2);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Values[2], 100.0);
    EXPECT_EQ(stage.plot[0], Plot_Line("    2", "Line 3e : Number of axial thrusts for elastic section"));
}

TEST(Thrust_Rows, UnderLrfdTheFactoredThrustsAreTheStageList) {
    Section_Stage stage(2, 3);
    stage.Thrusts({1.0, 2.0, 3.0});
    Run_Options.ib_UseLRFD = true;
    LRFD_Combinations.LRFD_Unique_Thrust_Count = 2;
    LRFD_Combinations.LRFD_Unique_Thrusts[1] = 10.0;
    LRFD_Combinations.LRFD_Unique_Thrusts[2] = 20.0;
    Elastic(1, 11, 2, 1.0e6, 1.0, 0.0, 5.0);
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(Rows(1), (std::vector<double>{10.0, 20.0}));
}

TEST(Thrust_Rows, EIOnlyRunUnderLrfdKeepsTheListRead) {
    // No combinations are formed without a full analysis: the groups' thrusts stay the list.
    Section_Stage stage(2, 2);
    stage.Thrusts({1.0, 2.0, 3.0});
    Run_Options.ib_UseLRFD = true;
    Elastic(1, 11, 2, 1.0e6, 1.0, 0.0, 5.0);
    stage.Run();

    ASSERT_EQ(Error_Word, 0);
    EXPECT_EQ(Rows(1), (std::vector<double>{1.0, 2.0, 3.0}));
}

struct Mixing_Case {
    const char* name;
    bool lrfd;
    int other_type;             // section 1: 13 with thrusts 0 and 100 kN; section 2 of this type
    double other_curve_thrust;  // second thrust of section 2's curves when it is a user-curve section
};

// Test names and failure messages show the case by its name.
void PrintTo(const Mixing_Case& c, std::ostream* os) { *os << c.name; }

// The list the other sections are analysed for is 0 and 50 kN (LRFD: the factored thrusts 0, 50).
const Mixing_Case kMixing[] = {
    {"moment_curvature_section", false, 1, 0.0},
    {"steel_pipe_section", false, 4, 0.0},
    {"lrfd_combinations", true, 11, 0.0},
    {"second_user_section", false, 13, 50.0},
};

class Mixed_Thrusts : public ::testing::TestWithParam<Mixing_Case> {};

TEST_P(Mixed_Thrusts, AreRefusedBeforeAnySectionIsAnalysed) {
    const Mixing_Case& c = GetParam();
    Section_Stage stage(2, 3);
    stage.Thrusts({0.0, 50.0});
    Run_Options.ib_UseLRFD = c.lrfd;
    LRFD_Combinations.LRFD_Unique_Thrust_Count = 2;
    LRFD_Combinations.LRFD_Unique_Thrusts[2] = 50.0;
    Pile_Section_Record& first = User(1);
    Curve(first, 0.0, {{0.0, 10.0}, {5.0, 10.0}});
    Curve(first, 100.0, {{0.0, 10.0}, {5.0, 10.0}});
    Pile_Section_Record& second = c.other_type == 13 ? User(2) : Elastic(2, c.other_type, 2, 1.0, 1.0, 5.0, 10.0);
    if (c.other_type == 13) {
        Curve(second, 0.0, {{0.0, 10.0}, {5.0, 10.0}});
        Curve(second, c.other_curve_thrust, {{0.0, 10.0}, {5.0, 10.0}});
    }
    stage.Run();

    EXPECT_EQ(Error_Word, 192);
    const int refused = c.other_type == 13 ? 2 : 1;
    EXPECT_TRUE(
        Contains(stage.report, "Problem:  The axial thrusts of the user-defined bending curves of pile section " +
                                   std::to_string(refused) +
                                   " differ from the axial thrusts for which the other pile sections are analyzed."));
    // The message names the thrusts the other sections are analysed for (this run is SI): the
    // list, or the first user-curve section's thrusts when that section set the list.
    EXPECT_TRUE(Contains(stage.report, std::string("          Those axial thrusts are ") +
                                           (c.other_type == 13 ? "0, 100 kN." : "0, 50 kN.")));
    EXPECT_TRUE(stage.plot.empty());
    EXPECT_EQ(Moment_EI_Tables.NPTS[1][1], 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, Mixed_Thrusts, ::testing::ValuesIn(kMixing),
                         [](const auto& info) { return std::string(info.param.name); });

// Curve thrusts equal to the list (US: 50 000 lb is 50 kips) pass the stage check.
TEST(Thrust_Rows, MatchingCurveThrustsPass) {
    Section_Stage stage(1, 3);
    stage.Thrusts({0.0, 50.0});
    Pile_Section_Record& r = User(1);
    Curve(r, 0.0, {{0.0, 10.0}, {5.0, 10.0}});
    Curve(r, 50000.0, {{0.0, 10.0}, {5.0, 10.0}});
    Elastic(2, 1, 2, 1.0, 1.0, 5.0, 10.0);
    EXPECT_TRUE(Begin_Section_Stage());
    EXPECT_EQ(Error_Word, 0);
}

}  // namespace
