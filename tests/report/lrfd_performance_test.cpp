// LRFD performance tables, the greatest-response report and the LRFD summary of pile responses.
#include <string>
#include <vector>

#include "report/lrfd_performance.h"
#include "report/results_report.h"
#include "report_fixture.h"

namespace {

using report_test::Find_Block;
using report_test::Has_Line;

// Expected numbers go through the same formatter as the report, at the table's cell width of 12,
// so a mismatch points to a wrong value, column or order and not to the choice of digits.
std::string Cell(double value) { return Fmt_Real_Adaptive(value, 12); }
// A ten-character text centred in a cell of 12: one blank on each side.
std::string Centred(const std::string& text10) { return " " + text10 + " "; }
// Matches the gap of 4 blanks that NarrowMomentTableVerdictsAndCount passes as the last argument
// of Write_LRFD_Performance; the tests that pass 1 join their cells with a single blank instead.
const std::string kGap = "    ";

// Two combinations on a two-section pile (US run), nodes 1..3 in section 1, 4..5 in section 2.
// Section 1: elastic-plastic rectangle, not tapered, plastic moment 1e6 in-lb at every node, shear
// capacity 100000 lb. Section 2: user bending curves (type 13), no shear capacity; nominal moment
// capacity 2e6 at thrust 1 and 1.5e6 at thrust 2. Combination 1 (thrust 1): phiM 0.9, phiV 0.8;
// combination 2 (thrust 2): phiM 0.75, phiV 0.8.
//
// Moment fractions by hand: (1,1) 450000 / (0.9 x 1e6) = 0.5 Pass; (1,2) 1.8e6 / (0.9 x 2e6) = 1.0
// FAIL; (2,1) 749925 / (0.75 x 1e6) = 0.9999 Pass; (2,2) moments all 0, fraction 0 Pass.
// Shear fractions: (1,1) 85000 / (0.8 x 100000) = 1.0625 FAIL; (2,1) 40000 / 80000 = 0.5 Pass;
// section 2 has no shear capacity: N/A.
class LRFD_Performance : public report_test::Report_Files {
protected:
    // Fills the global run blocks that the report routines read. Their arrays are used from index
    // 1, and results are indexed by combination first and section second.
    void SetUp() override {
        // The blocks outlast a single test, so the reset has to come before the first value is
        // set; a later reset could undo the data below.
        report_test::Reset_Run(1);
        Run_Options.ib_UseLRFD = true;
        Run_State.Load_Case_Count = 2;
        Pile_Section_Table_Block& T = Pile_Section_Table;
        T.i_Number_of_Sections = 2;
        T.Section[1].i_Section_Type = 12;
        T.Section[1].i_Shape = 1;
        T.Section[1].Shear_Capacity = 100000.0;
        T.Section[1].b_Shear_Capacity_Given = true;
        T.Section[2].i_Section_Type = 13;
        Section_Node_Ranges.Section_First_Node[1] = 1;
        Section_Node_Ranges.Section_Last_Node[1] = 3;
        Section_Node_Ranges.Section_First_Node[2] = 4;
        Section_Node_Ranges.Section_Last_Node[2] = 5;
        for (int n = 1; n <= 5; ++n) {
            // Nodes lie 120 in apart with node 1 at the head, so node 3 is at 240 in, which the
            // shear report shows as 20.00 ft.
            Pile_Node_Arrays.Node_X[n] = 120.0 * (n - 1);
            // Section 2 gets no plastic moment at its nodes, because its capacity comes from the
            // nominal moments by section and thrust set below.
            Pile_Node_Arrays.Node_Plastic_Moment[n] = n <= 3 ? 1.0e6 : 0.0;
        }
        Moment_EI_Tables.MN[2][1] = 2.0e6;
        Moment_EI_Tables.MN[2][2] = 1.5e6;

        LRFD_Combinations_Block& C = LRFD_Combinations;
        // The leading 0 only fills index 0, so that the factor of combination i stands at
        // phi_m[i].
        const double phi_m[] = {0, 0.9, 0.75};
        for (int i = 1; i <= 2; ++i) {
            // Combination i uses thrust i, which selects the nominal moment of section 2: 0.9 x
            // 2e6 = 1.8e6 for combination 1 and 0.75 x 1.5e6 = 1.125e6 for combination 2.
            C.LRFD_Combination_Thrust_Index[i] = i;
            C.LRFD_Phi_Moment[i] = phi_m[i];
            C.LRFD_Phi_Shear[i] = 0.8;
            Set_Field(C.LRFD_Combination_Name[i], i == 1 ? "Strength I" : "Service");
            C.Factored_Horizontal_Force[i] = 10000.0 * i;
            C.Factored_Moment[i] = 0.0;
            C.Factored_Vertical_Force[i] = 50000.0 * i;
        }
        Load_Case_Results_Block& r = Load_Case_Results;
        r.LC_Section_Max_Moment[1][1] = 450000.0;
        r.LC_Section_Max_Moment_Node[1][1] = 2;
        // The negative sign is deliberate: the table has to print the moment with its sign, while
        // the fraction is taken from its magnitude, 1.8e6 / 1.8e6 = 1.0.
        r.LC_Section_Max_Moment[1][2] = -1.8e6;
        r.LC_Section_Max_Moment_Node[1][2] = 4;
        // Just under the factored capacity of 750000, so it must pass, while the exact 1.0 of cell
        // (1, 2) must fail. Together the two cells pin the limit: a fraction equal to 1 is already
        // a failure. Cell (2, 2) is not set at all, and its row is expected to show a moment of 0.
        r.LC_Section_Max_Moment[2][1] = 749925.0;
        r.LC_Section_Max_Moment_Node[2][1] = 3;
        r.LC_Section_Max_Shear[1][1] = -85000.0;
        r.LC_Section_Max_Shear_Node[1][1] = 1;
        // A shear force in the section without shear capacity: the force must still be printed,
        // but it must not lead to a fraction or a verdict.
        r.LC_Section_Max_Shear[1][2] = 5000.0;
        r.LC_Section_Max_Shear_Node[1][2] = 4;
        r.LC_Section_Max_Shear[2][1] = 40000.0;
        r.LC_Section_Max_Shear_Node[2][1] = 2;
        for (int i = 1; i <= 2; ++i) {
            r.LC_Head_Deflection[i] = 0.25 * i;
            r.LC_Head_Rotation[i] = -0.001 * i;
            r.LC_Max_Moment[i] = 1.0e6;
            r.LC_Max_Shear[i] = 20000.0;
            r.LC_Case_Reported[i] = true;
        }
        // Opening comes last here, but a test may still change the blocks afterwards, since the
        // tables are written only when the test calls a Write routine. Each test then calls Close
        // before it looks at the report lines.
        Open();
    }
};

TEST_F(LRFD_Performance, NarrowMomentTableVerdictsAndCount) {
    // Entry p names the column printed at position p; index 0 is unused and the zeros at the end
    // leave positions empty. Here 3, 4, 5 and 7 are the moment factor, factored capacity, moment
    // and verdict.
    const int columns[kLRFDColumnPositions + 1] = {0, 1, 2, 3, 4, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Write_LRFD_Performance(columns, 12, 4);
    Close();
    const std::string phi09 = Centred("   0.90   "), phi075 = Centred("   0.75   ");
    // The combination number appears only on the first row of its group, so the row for section 2
    // starts with blanks.
    const std::vector<std::string> rows = {"  1 " + kGap + "   1   " + kGap + phi09 + kGap + Cell(900000.0) + kGap +
                                               Cell(450000.0) + kGap + Centred("   Pass   "),
                                           "    " + kGap + "   2   " + kGap + phi09 + kGap + Cell(1.8e6) + kGap +
                                               Cell(-1.8e6) + kGap + Centred("   FAIL   "),
                                           "  2 " + kGap + "   1   " + kGap + phi075 + kGap + Cell(750000.0) + kGap +
                                               Cell(749925.0) + kGap + Centred("   Pass   "),
                                           "    " + kGap + "   2   " + kGap + phi075 + kGap + Cell(1.125e6) + kGap +
                                               Cell(0.0) + kGap + Centred("   Pass   "),
                                           "",
                                           "1 LRFD load combinations have failed."};
    EXPECT_NE(Find_Block(report, rows), std::string::npos);
    EXPECT_NE(
        Find_Block(report, {" No." + kGap + "  No.  " + kGap + Centred("for Moment") + kGap + Centred("of Section") +
                                kGap + Centred("in Section") + kGap + Centred("of Section"),
                            "    " + kGap + "       " + kGap + Centred("          ") + kGap + Centred("  in-lbs  ") +
                                kGap + Centred("  in-lbs  ") + kGap + Centred("          "),
                            "----" + kGap + "-------" + kGap + std::string(12, '-') + kGap + std::string(12, '-') +
                                kGap + std::string(12, '-') + kGap + std::string(12, '-')}),
        std::string::npos);
    // Only the moment of cell (1, 2) is counted. The shear of cell (1, 1) is over its capacity
    // too, but this table has no shear columns.
    EXPECT_EQ(LRFD_Section_Results.Failure_Count, 1);
    EXPECT_EQ(Warning_Registry.Warning_Counter[400], 1);
}

TEST_F(LRFD_Performance, ShearVerdictsAndNotApplicableWithoutCapacity) {
    // Columns need not be in numerical order: 12, 13, 8, 14 and 15 give the shear factor, factored
    // capacity, force, fraction and verdict, with the force placed after the capacity.
    const int columns[kLRFDColumnPositions + 1] = {0, 1, 2, 12, 13, 8, 14, 15, 0, 0, 0, 0, 0, 0, 0, 0};
    Write_LRFD_Performance(columns, 12, 1);
    Close();
    const std::string phi = Centred("   0.80   "), na = Centred("    N/A   ");
    EXPECT_NE(Find_Block(report, {"  1 " + std::string(" ") + "   1   " + " " + phi + " " + Cell(80000.0) + " " +
                                      Cell(-85000.0) + " " + Cell(1.0625) + " " + Centred("   FAIL   "),
                                  "    " + std::string(" ") + "   2   " + " " + phi + " " + Cell(0.0) + " " +
                                      Cell(5000.0) + " " + na + " " + na}),
              std::string::npos);
    // The moment FAIL of cell (1, 2) counts as well: both evaluations run whatever the columns.
    EXPECT_TRUE(Has_Line(report, "1 LRFD load combinations have failed."));
    // Without a capacity the stored fraction stays 0 instead of becoming a quotient with a zero
    // divisor; the table shows N/A for it.
    EXPECT_EQ(LRFD_Section_Results.Shear_Fraction[1][2], 0.0);
    // The moment fraction is worked out even though no moment column was asked for.
    EXPECT_DOUBLE_EQ(LRFD_Section_Results.Moment_Fraction[1][2], 1.0);
}

TEST_F(LRFD_Performance, GreatestResponses) {
    // All fifteen columns, so both the moment and the shear verdicts are in the table.
    const int columns[kLRFDColumnPositions + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
    Write_LRFD_Performance(columns, 12, 1);
    // Called after Write_LRFD_Performance, which works out the section results; the tests keep the
    // two calls in this order.
    Write_LRFD_Greatest_Response();
    Close();
    // The number counts failed verdicts, not distinct combinations: the moment of cell (1, 2) and
    // the shear of cell (1, 1) both belong to combination 1, yet the line says 2.
    EXPECT_TRUE(Has_Line(report, "2 LRFD load combinations have failed."));
    EXPECT_EQ(Warning_Registry.Warning_Counter[400], 2);
    // Moment: cell (1, 2) with the fraction 1.0; no tapered section, so the report stops after the
    // section. Shear: cell (1, 1), node 1 at the head.
    EXPECT_NE(
        Find_Block(
            report,
            {"", "", "The load case and pile section with the greatest level of developed moment ", "capacity:", "",
             "LRFD Load Case No.                    = 1", "Pile Section No.                      = 2", "", "",
             "The load case and pile section with the greatest level of developed shear ", "capacity:", "",
             "LRFD Load Case No.                    = 1", "Pile Section No.                      = 1",
             "Node Number of Maximum Shear Force    = 1", "Depth of Maximum Developed Shear      = 0.00 ft",
             "Maximum Developed Shear Force         = -85000.00 lbs",
             "Factored Shear Capacity at Node       = 80000.00 lbs", "Fraction of Allowable Shear Capacity  = 1.0625"}),
        std::string::npos);
}

TEST_F(LRFD_Performance, ShearReportNamesTheNodeOfTheLargestShear) {
    // Combination 2 loads section 1 to 96000 at node 3 (240 in): fraction 1.2, the greatest.
    Load_Case_Results.LC_Section_Max_Shear[2][1] = 96000.0;
    // The node has to be changed along with the force, since SetUp placed the largest shear of
    // this cell at node 2.
    Load_Case_Results.LC_Section_Max_Shear_Node[2][1] = 3;
    // The fraction column alone is enough here; the greatest-response report must give the node,
    // depth and force although the table does not print them. The new fraction, 96000 / 80000 =
    // 1.2, overtakes the 1.0625 of cell (1, 1).
    const int columns[kLRFDColumnPositions + 1] = {0, 1, 2, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Write_LRFD_Performance(columns, 12, 1);
    Write_LRFD_Greatest_Response();
    Close();
    EXPECT_NE(Find_Block(report, {"Node Number of Maximum Shear Force    = 3",
                                  "Depth of Maximum Developed Shear      = 20.00 ft",
                                  "Maximum Developed Shear Force         = 96000.00 lbs"}),
              std::string::npos);
}

TEST_F(LRFD_Performance, TaperedElasticPlasticSectionGovernsAtItsNode) {
    // Section 1 tapered: plastic moments 1e6, 2e6, 4e6 down the section; node moments of
    // combination 1: 500000, 800000, 1.2e6. Ratios M / (0.9 Mp): 0.556, 0.444, 0.333: node 1 governs,
    // with capacity 900000 and fraction 500000 / 900000.
    Pile_Section_Table.Section[1].b_Tapered = true;
    const double mp[] = {0, 1.0e6, 2.0e6, 4.0e6}, m[] = {0, 500000.0, 800000.0, 1.2e6};
    for (int n = 1; n <= 3; ++n) {
        Pile_Node_Arrays.Node_Plastic_Moment[n] = mp[n];
        // The section maximum for this cell is still 450000 at node 2 from SetUp, so the expected
        // node 1 with 500000 can only come from comparing the node moments with the capacity at
        // each node. The largest moment, at node 3, does not govern.
        Load_Case_Results.LC_Node_Moment[1][n] = m[n];
        Pile_Node_Arrays.Node_Shear_Capacity[n] = 100000.0;
    }
    // Section 2 stays below: combination 1 there 0.5 of its capacity.
    Load_Case_Results.LC_Section_Max_Moment[1][2] = 900000.0;
    // Clears the 749925 from SetUp, whose fraction of 0.9999 would otherwise compete with the
    // 0.5556 this test wants reported as the greatest.
    Load_Case_Results.LC_Section_Max_Moment[2][1] = 0.0;
    const int columns[kLRFDColumnPositions + 1] = {0, 1, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Write_LRFD_Performance(columns, 12, 1);
    Write_LRFD_Greatest_Response();
    Close();
    EXPECT_EQ(LRFD_Section_Results.Moment_Node[1][1], 1);
    EXPECT_DOUBLE_EQ(LRFD_Section_Results.Moment_Capacity[1][1], 900000.0);
    EXPECT_NE(Find_Block(report, {"LRFD Load Case No.                    = 1",
                                  "Pile Section No.                      = 1  (Note this section is tapered)",
                                  "Node Number of Max. Developed Moment  = 1",
                                  "Depth of Maximum Developed Moment     = 0.00 ft",
                                  "Maximum Developed Bending Moment      = 500000. in-lbs",
                                  "Factored Moment Capacity at Node      = 900000. in-lbs",
                                  "Fraction of Allowable Moment Capacity = 0.5556"}),
              std::string::npos);
}

TEST_F(LRFD_Performance, ElasticSectionNeverFails) {
    // An elastic section has no limit, so its capacities read Infinite and its fractions and
    // verdicts N/A. This differs from section 2 as SetUp leaves it, where a missing shear capacity
    // prints as 0. The moment of 1.8e6, a failure for type 13, no longer counts.
    Pile_Section_Table.Section[2].i_Section_Type = 11;
    const int columns[kLRFDColumnPositions + 1] = {0, 1, 2, 4, 6, 7, 13, 14, 15, 0, 0, 0, 0, 0, 0, 0};
    Write_LRFD_Performance(columns, 12, 1);
    Close();
    const std::string inf = Centred(" Infinite "), na = Centred("    N/A   ");
    EXPECT_NE(Find_Block(report, {"    " + std::string(" ") + "   2   " + " " + inf + " " + na + " " + na + " " + inf +
                                  " " + na + " " + na}),
              std::string::npos);
    // Only the shear of cell (1, 1) fails now.
    EXPECT_TRUE(Has_Line(report, "1 LRFD load combinations have failed."));
}

// The summary of an LRFD run: the fixed heading, one row per combination, then the performance
// section; a narrow report splits the performance into a moment and a shear table.
TEST_F(LRFD_Performance, NarrowSummaryAndSplitTables) {
    // Set before the summary is written, as it selects both the short row layout and the split of
    // the performance table. The summary routine writes the performance section itself, so the
    // test makes no separate call for it.
    Run_Options.ib_PrintNarrowReport = true;
    Write_Pile_Head_Summary();
    Close();
    EXPECT_NE(Find_Block(report, {"                         Maximum        Maximum                 ",
                                  "Load     Pile-head       Moment          Shear        Pile-Head ",
                                  "Case    Deflection       in Pile        in Pile       Rotation  ",
                                  " No.      inches         in-lbs           lbs          radians  ",
                                  "----   ------------   ------------   ------------   ------------",
                                  "  1   " + Fmt_Real_Adaptive(0.25, 13) + "  " + Fmt_Real_Adaptive(1.0e6, 13) + "  " +
                                      Fmt_Real_Adaptive(20000.0, 13) + "  " + Fmt_Real_Adaptive(-0.001, 13)}),
              std::string::npos);
    // The larger of the two head deflections, 0.25 x 2 = 0.5 in of combination 2.
    EXPECT_TRUE(Has_Line(report, "Maximum pile-head deflection = 0.5000000000 inches"));
    EXPECT_NE(
        Find_Block(report, {"", std::string(80, '-'), "                    LRFD Performance by Load Case Combination",
                            std::string(80, '-'), ""}),
        std::string::npos);
    // Moment table (moment FAIL of (1, 2)), a blank line, shear table (shear FAIL of (1, 1)).
    const std::size_t first = Find_Block(report, {"", "1 LRFD load combinations have failed.", ""});
    // Must stop the test on failure, because the position is used below to build an iterator, and
    // npos would point outside the report.
    ASSERT_NE(first, std::string::npos);
    // Skips the blank line and the message of the first table but keeps the blank line after them,
    // so the second search cannot find the same message again.
    const std::vector<std::string> rest(report.begin() + static_cast<long>(first) + 2, report.end());
    EXPECT_NE(Find_Block(rest, {"", "1 LRFD load combinations have failed."}), std::string::npos);
    // Each table prints its own count of 1, while the warning counter adds up over both tables.
    EXPECT_EQ(Warning_Registry.Warning_Counter[400], 2);
}

// Relies on the narrow option being off after the reset in SetUp. Wide rows use cells of 14
// characters and put the factored shear, moment and thrust ahead of the responses; for combination
// 2 these are 10000 x 2 = 20000, 0 and 50000 x 2 = 100000.
TEST_F(LRFD_Performance, WideSummaryRowsCarryTheFactoredHeadLoads) {
    Write_Pile_Head_Summary();
    Close();
    EXPECT_NE(Find_Block(report, {" No.        lbs            in-lbs          lbs           inches            in-lbs   "
                                  "       lbs            radians   ",
                                  "----  --------------  --------------  --------------  --------------  "
                                  "--------------  --------------  --------------"}),
              std::string::npos);
    // Combination 2: factored shear, moment and thrust, then the responses.
    EXPECT_TRUE(Has_Line(report, "  2   " + Fmt_Real_Adaptive(20000.0, 14) + "  " + Fmt_Real_Adaptive(0.0, 14) + "  " +
                                     Fmt_Real_Adaptive(100000.0, 14) + "  " + Fmt_Real_Adaptive(0.5, 14) + "  " +
                                     Fmt_Real_Adaptive(1.0e6, 14) + "  " + Fmt_Real_Adaptive(20000.0, 14) + "  " +
                                     Fmt_Real_Adaptive(-0.002, 14)));
}

}  // namespace
