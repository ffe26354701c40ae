// The moment-curvature report: thrust checks and their error blocks, the thrust-count lines and
// plot records of each thrust source, the step-table layouts, the warnings and the summaries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/report_io.h"
#include "section/curve_output.h"
#include "section/mc_report.h"
#include "testkit/mc_sections.h"
#include "testkit/text_checks.h"

namespace {

using namespace mc_test;
using section_test::Contains;
using section_test::Plot_Line;
using section_test::Section_Stage;

// Gives a reference to the global block, not a copy, so what it shows changes with the next
// Analyse. Its arrays are read from index 1 and, where they hold steps, with the step first and
// the thrust second: M[1][t] is the first moment of thrust t.
const Moment_Curvature_Work_Block& Work() { return Moment_Curvature_Work; }

// 24 x 24 in, f'c 4 ksi, four bars of 0.79 sq. in.: Pc = 0.85 x 4 x (576 - 3.16) + 60 x 3.16 =
// 2137.256 kips, Pt = -60 x 3.16 = -189.6 kips.
void Rectangle(double bar_area = 0.79) {
    // One bar_area goes to all four bars, so the capacities worked above hold only for the
    // default. With 0.05 the steel is 4 x 0.05 = 0.2 sq. in. and Pt shrinks to -60 x 0.2 = -12
    // kips, which limits the tensile thrusts a test may use.
    Rectangular_RC(1, 24.0, 24.0, 4.0,
                   {{-9.48, 9.48, bar_area}, {9.48, 9.48, bar_area}, {-9.48, -9.48, bar_area}, {9.48, -9.48, bar_area}},
                   60.0, 29000.0);
}

// True when `block` stands in `lines` as consecutive lines.
using varno_test::Has_Block;

// Builds the dashed rules under the table headings, one piece per column. A count of zero or less
// gives an empty string.
std::string Repeat(const std::string& piece, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += piece;
    return s;
}

// ---- thrusts outside the capacities ----------------------------------------------------------------

struct Capacity_Error_Case {
    // Also becomes the suffix of the generated test name, so it must be unique in the table and
    // hold only letters, digits and underscores.
    const char* name;
    bool lrfd;
    double thrust;  // the second thrust of the list
    // The lines special to this error. The test puts two blank lines before them and the common
    // solution and ending lines after them.
    std::vector<std::string> block;
    // The expected Error_Word, which is 200 plus the error number printed in the block: 24 gives
    // 224.
    int code;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Capacity_Error_Case& c, std::ostream* os) { *os << c.name; }

// Each case breaks one limit: 3000 lies above 2137.256 and -500 below -189.6. The first thrust of
// the list is 0 and passes, so the messages must name load case no. 2. The label padding differs
// from case to case and has to match the report exactly.
const Capacity_Error_Case kCapacityErrors[] = {
    {"compression",
     false,
     3000.0,
     {"**** Runtime Error No. 24 ****", "",
      "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in compression.",
      "          Axial thrust load                  =        3000.000 kips    ",
      "          Nominal axial compressive capacity =        2137.256 kips    "},
     224},
    {"tension",
     false,
     -500.0,
     {"**** Runtime Error No. 25 ****", "",
      "Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in tension.",
      "          Axial thrust load              =        -500.000 kips    ",
      "          Nominal axial tensile capacity =        -189.600 kips    "},
     225},
    {"lrfd_compression",
     true,
     3000.0,
     {"**** Runtime Error No. 26 ****", "",
      "Problem:  The axial thrust loading for LRFD load case no. 2 exceeds the nominal axial compression capacity.",
      "          Factored axial thrust loading      =        3000.000 kips    ",
      "          Nominal axial compression capacity =        2137.256 kips    "},
     226},
    {"lrfd_tension",
     true,
     -500.0,
     {"**** Runtime Error No. 27 ****", "",
      "Problem:  The axial thrust load for LRFD load case no. 2 exceeds the nominal axial tension capacity.",
      "          Factored axial thrust load     =        -500.000 kips    ",
      "          Nominal axial tensile capacity =        -189.600 kips    "},
     227},
};

class Capacity_Errors : public ::testing::TestWithParam<Capacity_Error_Case> {};

// Runs a section with one good and one bad thrust, then checks three outcomes: the error code, the
// complete block in the report, and that neither a curve table nor a plot record was written.
TEST_P(Capacity_Errors, BlockEndsTheSectionBeforeAnyMarch) {
    const Capacity_Error_Case& c = GetParam();
    Section_Stage stage(1, 3);
    // The flag selects the wording and the number of the error, 24 and 25 without LRFD, 26 and 27
    // with it. It has to be set before Analyse, which runs the checks.
    Run_Options.ib_UseLRFD = c.lrfd;
    Rectangle();
    Thrust_Rows(1, {0.0, c.thrust});
    Analyse(1);
    stage.Close();
    EXPECT_EQ(Error_Word, c.code);
    std::vector<std::string> block = {"", ""};
    block.insert(block.end(), c.block.begin(), c.block.end());
    // Only the last digit of the run id varies, since the codes 224 to 227 end in 4 to 7: 224 % 10
    // = 4 gives RUN00024. A case whose error number lies outside 20 to 29 would need another
    // prefix as well.
    const char id = static_cast<char>('0' + c.code % 10);
    block.insert(block.end(),
                 {"", "Solution: Change the properties of the section to increase the axial structural capacity.", "",
                  "", "", std::string("Varno ended prematurely due to runtime error number RUN0002") + id});
    EXPECT_TRUE(Has_Block(stage.report, block));
    EXPECT_FALSE(Contains(stage.report, "Axial Thrust Force ="));  // no march
    // In a run that passes, the first plot record is the thrust count. An empty plot therefore
    // shows that the section ended before even that was written.
    EXPECT_TRUE(stage.plot.empty());
    EXPECT_TRUE(stage.messages.empty() || !Contains(stage.messages, "Runtime Error No. 2"));  // report only
}

INSTANTIATE_TEST_SUITE_P(Cases, Capacity_Errors, ::testing::ValuesIn(kCapacityErrors),
                         [](const ::testing::TestParamInfo<Capacity_Error_Case>& i) {
                             return std::string(i.param.name);
                         });

TEST(MC_Report, ThrustsEqualToTheCapacitiesPassTheChecks) {
    Section_Stage stage(1, 3);
    Rectangle();
    Thrust_Rows(1, {-189.6, 0.0});
    // The capacity is stored as the same literal as the thrust, so the two are exactly equal. A
    // value summed over the bars could differ in the last bit and would then no longer test the
    // boundary itself. Equality must pass; only a thrust beyond the capacity is an error.
    Section_Slice_Arrays.Nominal_Tension_Capacity = -189.6;
    Analyse(1);
    EXPECT_EQ(Error_Word, 0);
}

// ---- where the thrusts came from ---------------------------------------------------------------------

TEST(MC_Report, ThrustCountLineAndPlotRecordFollowTheSourceOfTheThrusts) {
    struct Row {
        // Handed to Section_Stage as its second argument. With 3 the thrusts are reported as
        // coming from the pile-head loadings, with 2 as coming from the input data.
        int analysis;
        bool lrfd;
        std::string count_line, plot_label;
    };
    const Row rows[] = {
        {3, false, "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 2",
         "Line 3a : Number of axial thrusts for conventional analysis"},
        {3, true, "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = 2",
         "Line 3c : Number of axial thrusts for LRFD analyses"},
        {2, false, "Number of Axial Thrust Force Values Determined from Input Data = 2",
         "Line 3d : Number of axial thrusts for EI-only computations"},
    };
    for (const Row& r : rows) {
        // Each row gets its own stage, so plot[0] and plot[1] below are the first records of that
        // row's run and not of an earlier one.
        Section_Stage stage(1, r.analysis);
        Run_Options.ib_UseLRFD = r.lrfd;
        Rectangle();
        Thrust_Rows(1, {0.0, 100.0});
        Analyse(1);
        stage.Close();
        ASSERT_EQ(Error_Word, 0);
        EXPECT_TRUE(Has_Block(stage.report, {r.count_line, "", "   Number     Axial Thrust Force",
                                             "                   kips", "   ------     ------------------",
                                             "      1                0.000", "      2              100.000"}))
            << r.count_line;
        EXPECT_EQ(stage.plot[0], Plot_Line("    2", r.plot_label));
        // One curve header per thrust, the nominal moment in in-kips.
        EXPECT_EQ(stage.plot[1], Plot_Line(Fmt_I(Work().NPTS[1], 5) + std::string(10, ' ') + Fmt_ES(0.0, 15, 7) +
                                               Fmt_ES(Work().Mn[1], 15, 7),
                                           "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment "
                                           "Cap. (in-kips), Section 1, Thrust 1"));
        // The work block keeps moments in in-kips and the tables keep them in in-lb, hence the
        // factor 1000: 5000 in-kips would be stored as 5.0e6. The table index is section first,
        // then thrust.
        EXPECT_DOUBLE_EQ(Moment_EI_Tables.MN[1][2], 1000.0 * Work().Mn[2]);
    }
}

// An analysis of type 2 does not stop at a thrust outside the capacities, as type 3 does; it drops
// the row and goes on. Here 5000 exceeds 2000 and goes, while 100 and -50 stay.
TEST(MC_Report, BendingPropertiesOnlyDropsThrustsOutsideTheCapacitiesAndNamesFilesByTheKeptRows) {
    Section_Stage stage(1, 2);
    Rectangle();
    Section_Slice_Arrays.Nominal_Compression_Capacity = 2000.0;
    Section_Slice_Arrays.Nominal_Tension_Capacity = -300.0;
    Thrust_Rows(1, {100.0, 5000.0, -50.0});
    Analyse(1);
    ASSERT_EQ(Error_Word, 0);
    // Has to follow Analyse, because the files are written from the curves it computed.
    Write_Moment_Curvature_Files(1);
    stage.Close();

    // The kept rows close up in their input order, so -50 moves from row 3 to row 2. Curves,
    // tables and file numbers all use this new numbering.
    EXPECT_EQ(Moment_EI_Tables.Section_Thrust_Count[1], 2);
    EXPECT_EQ(Moment_EI_Tables.Section_Thrust[1][1], 100.0);
    EXPECT_EQ(Moment_EI_Tables.Section_Thrust[1][2], -50.0);
    EXPECT_TRUE(
        Has_Block(stage.report,
                  {"", "The following computations were performed only for the axial thrust values in the valid range.",
                   "", "", "Input Axial Thrust Forces:", "--------------------------", "",
                   "Number of Axial Thrust Force Values Determined from Input Data = 2", ""}));
    EXPECT_EQ(stage.plot[0], Plot_Line("    2", "Line 3d : Number of axial thrusts for EI-only computations"));
    // Files 1 and 2 hold the kept rows; the moment in in-lb, then the curvature, each ES15.8.
    for (int t = 1; t <= 2; ++t) {
        const std::vector<std::string> file = stage.File(t);
        ASSERT_EQ(static_cast<int>(file.size()), Work().NPTS[t]);
        EXPECT_EQ(file[0], Fmt_ES(1000.0 * Work().M[1][t], 15, 8) + Fmt_ES(Work().Phi[1][t], 15, 8));
    }
    // Three thrusts were entered but two were kept, so a third file would mean that the files were
    // numbered by the input rows.
    EXPECT_FALSE(varno_test::File_Exists(stage.dir.file("mc3.txt")));
}

// ---- step table layouts ------------------------------------------------------------------------------

TEST(MC_Report, NarrowTableHasFourWideColumnsAndTheRunMessages) {
    Section_Stage stage(1, 3);
    Run_Options.ib_PrintNarrowReport = true;
    Steel_Pipe(1, 24.0, 0.5, 36.0, 29000.0);
    Thrust_Rows(1, {0.0});
    Analyse(1);
    stage.Close();
    ASSERT_EQ(Error_Word, 0);
    // Each text centred in 16 columns (3 blanks before, 3 after), then a gap of 3.
    auto cells = [](std::initializer_list<const char*> texts, const char* last) {
        std::string s;
        for (const char* t : texts) s += std::string("   ") + t + "      ";
        return s + last;
    };
    EXPECT_TRUE(Has_Block(stage.report, {"Axial Thrust Force =      0.000 kips    ", "",
                                         cells({"  Bending ", "  Bending ", "  Bending ", " Depth to "}, "Run"),
                                         cells({" Curvature", "  Moment  ", " Stiffness", "  N Axis  "}, "Msg"),
                                         cells({"  rad/in. ", "  in-kip  ", "  kip-in2 ", "    in    "}, "   "),
                                         Repeat(std::string(16, '-') + "   ", 4) + "---"}));
    std::string row;
    for (double v : {Work().Phi[1][1], Work().M[1][1], Work().EI[1][1], Work().NA[1][1]})
        row += Fmt_Real_Adaptive(v, 16) + "   ";
    // The row already ends with the gap after its fourth column; the three further blanks are the
    // message column, empty because nothing has yielded at the first step.
    EXPECT_TRUE(Contains(stage.report, row + "   "));
}

TEST(MC_Report, WidePipeTableShowsTheWallStressUnderMaxTotal) {
    Section_Stage stage(1, 3);
    Steel_Pipe(1, 24.0, 0.5, 36.0, 29000.0);
    Thrust_Rows(1, {0.0});
    Analyse(1);
    stage.Close();
    ASSERT_EQ(Error_Word, 0);
    // Centred in 13 columns: 2 blanks before, 1 after, then a gap of 1.
    auto cells = [](std::initializer_list<const char*> texts, const char* last) {
        std::string s;
        for (const char* t : texts) s += std::string("  ") + t + "  ";
        return s + last;
    };
    EXPECT_TRUE(
        Has_Block(stage.report, {cells({"  Bending ", "  Bending ", "  Bending ", " Depth to ", " Max Total"}, "Run"),
                                 cells({" Curvature", "  Moment  ", " Stiffness", "  N Axis  ", "  Stress  "}, "Msg"),
                                 cells({"  rad/in. ", "  in-kip  ", "  kip-in2 ", "    in    ", "    ksi   "}, "   "),
                                 Repeat(std::string(13, '-') + " ", 5) + "---"}));
    // The last step has yielded: its wall stress is Fy.
    const int n = Work().NPTS[1];
    // An exact comparison is right here, because the elastic-perfectly-plastic law returns the
    // yield stress itself once the strain is past yield.
    EXPECT_EQ(Work().Sigma_Casing[n][1], 36.0);
    EXPECT_EQ(std::string(Work().Letters[n][1]), " Y ");
    EXPECT_TRUE(
        Has_Block(stage.report, {"", "Definition of Run Messages:", "", "   Y = part of pipe section has yielded."}));
    // The pipe holds no concrete, so the section on concrete properties must be left out
    // altogether.
    EXPECT_FALSE(Contains(stage.report, "Concrete Properties:"));
}

TEST(MC_Report, SummaryOnlyKeepsTheSummaryAndDropsTheMarch) {
    Section_Stage stage(1, 3);
    Run_Options.ib_PrintSummaryOnly = true;
    // The light reinforcement is deliberate: this section at thrust 0 runs to 150 values and would
    // raise the warning in a full report. With stronger bars the warning could be absent for
    // another reason and the check would prove nothing.
    Rectangle(0.05);
    Thrust_Rows(1, {0.0});
    Analyse(1);
    stage.Close();
    ASSERT_EQ(Error_Word, 0);
    for (const char* absent :
         {"Definitions of Run Messages and Notes:", "Axial Thrust Force =", "Curvature", "Warning: 150 values"})
        EXPECT_FALSE(Contains(stage.report, absent)) << absent;
    EXPECT_TRUE(Contains(stage.report, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1"));
    EXPECT_TRUE(Contains(stage.report, "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff."));
    // The warning must be neither printed nor counted, so the counter is checked as well as the
    // text.
    EXPECT_EQ(Warning_Registry.Warning_Counter[305], 0);
}

// ---- warnings and summary ----------------------------------------------------------------------------

TEST(MC_Report, AnUnderReinforcedSectionRunsAllStepsAndWarnsForCompressionOnly) {
    Section_Stage stage(1, 3);
    Rectangle(0.05);  // 0.2 sq. in. of steel in a 576 sq. in. section
    // The tensile thrust has to stay inside the small capacity of 0.2 x 60 = 12 kips; at -5 it
    // passes the check and its curve is computed.
    Thrust_Rows(1, {0.0, -5.0});
    Analyse(1);
    stage.Close();
    ASSERT_EQ(Error_Word, 0);
    ASSERT_EQ(Work().NPTS[1], 150);
    // The last curvature is 1927 x 1.25e-6 = 0.00240875 rad/in. As 150 steps reach 1927
    // increments, the steps cannot all be a single increment long.
    EXPECT_NEAR(Work().Phi[150][1], 1927.0 * 1.25e-6, 1e-15);
    EXPECT_TRUE(
        Has_Block(stage.report, {"", "Warning: 150 values were calculated for moment-curvature for axial thrust 1.", "",
                                 "This usually indicates that the pile is too weak or is under-reinforced,",
                                 "where all reinforcing steel has yielded.",
                                 "The input data should be examined and the amount of steel reinforcement ",
                                 "should be increased if necessary.", ""}));
    // The tensile thrust marches as far without a warning.
    EXPECT_EQ(Work().NPTS[2], 150);
    EXPECT_FALSE(Contains(stage.report, "for axial thrust 2."));
    // Both curves reach 150 values but the count is 1, so the warning belongs to thrust 1 alone. A
    // thrust of exactly 0 still warns.
    EXPECT_EQ(Warning_Registry.Warning_Counter[305], 1);
}

TEST(MC_Report, ConcreteSummaryListsEveryThrustAndThreeFactoredGroups) {
    Section_Stage stage(1, 3);
    Rectangle();
    Thrust_Rows(1, {0.0, 200.0});
    Analyse(1);
    stage.Close();
    ASSERT_EQ(Error_Word, 0);
    std::vector<std::string> summary = {"Moment values interpolated at maximum compressive strain = 0.003",
                                        "or maximum developed moment if pile fails at smaller strains.",
                                        "",
                                        " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.",
                                        "  No.              kips                 in-kip               Strain",
                                        " ----         ----------------     ------------------     ------------"};
    // The expected rows are formatted from the work block, so this checks the layout and the
    // choice of values, not the moments themselves.
    for (int t = 1; t <= 2; ++t)
        summary.push_back(Fmt_I(t, 4) + Fmt_F(Work().MC_Thrust[t], 22, 3) + Fmt_F(Work().Mn[t], 22, 3) +
                          Fmt_F(Work().Eps_Mn[t], 21, 8));
    EXPECT_TRUE(Has_Block(stage.report, summary));

    std::vector<std::string> factored = {"-----  ------------  ------------  ------------  ------------  ------------"};
    // Each factor scales thrust and moment alike: 200 kips appears as 130 under 0.65. The
    // stiffness is read at the factored moment but from the curve of the unfactored thrust t, as
    // no curve is computed for the reduced thrust.
    for (double phi : {0.65, 0.70, 0.75}) {
        // A line holding one blank, not an empty one, parts the groups, so it goes before the
        // second and third only. Comparing doubles with != is exact here because both sides are
        // the same literal.
        if (phi != 0.65) factored.push_back(" ");
        for (int t = 1; t <= 2; ++t)
            factored.push_back(
                Fmt_I(t, 4) + "      " + Fmt_F(phi, 5, 2) + "      " + Fmt_Real_Adaptive(Work().Mn[t], 12) + "  " +
                Fmt_Real_Adaptive(phi * Work().MC_Thrust[t], 12) + "  " + Fmt_Real_Adaptive(phi * Work().Mn[t], 12) +
                "  " + Fmt_Real_Adaptive(Interpolate_EI_At_Moment(t, phi * Work().Mn[t]), 12));
    }
    factored.insert(factored.end(), {"", ""});
    EXPECT_TRUE(Has_Block(stage.report, factored));
    EXPECT_EQ(stage.report.back(), "");
}

TEST(MC_Report, ConcretePropertiesShowTheLawsParametersInPsi) {
    Section_Stage stage(1, 3);
    Rectangle();
    Thrust_Rows(1, {0.0});
    Analyse(1);
    stage.Close();
    const Section_Slice_Arrays_Block& w = Section_Slice_Arrays;
    // Pads the label to 55 columns so that the equals signs line up; resize would cut a longer
    // label. A value without a unit ends right after its 12 columns, with no trailing blank.
    auto line = [](const std::string& label, double v, const std::string& unit) {
        std::string s = label;
        s.resize(55, ' ');
        return s + "= " + Fmt_Real_Adaptive(v, 12) + (unit.empty() ? "" : " " + unit);
    };
    // The block holds stresses in ksi and the report shows psi, hence the factor 1000. Tension is
    // negative, so the rupture line prints about -474.342, while the two strains have no unit and
    // are printed as stored.
    EXPECT_TRUE(
        Has_Block(stage.report, {"", "Concrete Properties:", "--------------------", "",
                                 line("Compressive Strength of Concrete", 4000.0, "psi"),
                                 // 57000 sqrt(4000) psi
                                 line("Modulus of Elasticity of Concrete", 57000.0 * std::sqrt(4000.0), "psi"),
                                 line("Modulus of Rupture of Concrete", w.Concrete_Tensile_Strength * 1000.0, "psi"),
                                 line("Compression Strain at Peak Stress", w.Concrete_Peak_Strain, ""),
                                 line("Tensile Strain at Fracture of Concrete", w.Concrete_Cracking_Strain, ""),
                                 line("Maximum Coarse Aggregate Size", 0.75, "in")}));
    EXPECT_NEAR(w.Concrete_Tensile_Strength, -0.474342, 1e-6);  // -7.5 sqrt(4000) psi
}

}  // namespace
