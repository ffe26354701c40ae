// Options echo (tolerance reset) and elastic section lines.
#include "tests/report/test_echo_fixture.h"

namespace {

using namespace echo_test;

// Checks the echo of the program options and of elastic pile sections against the exact report
// lines expected. Each round calls Start to begin a run, fills the global option or section
// blocks, calls one or more echo routines and then Finish, after which the report lines are
// compared. The echo also changes its input: a convergence tolerance that is not above zero is
// replaced in the option block itself, so that value is checked along with the text.
class Options_Echo : public Echo_Test {};

// Runs four tolerances through the echo. In unit system 1 both 0 and -1 become 1E-6 in and draw
// the same note, which says 0 in either case. In unit system 2 the replacement is 2.54E-8 m, which
// is 1E-6 x 0.0254, and this note in inches is absent. A positive tolerance such as 0.01 is kept.
TEST_F(Options_Echo, ToleranceNotAboveZeroIsReset) {
    struct Case {
        int units;
        double tolerance;
        double reset_to;
        bool note;
    } const cases[] = {{1, 0.0, 0.000001, true}, {1, -1.0, 0.000001, true}, {2, 0.0, 2.54e-8, false},
                       {1, 0.01, 0.01, false}};
    const std::string note = "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)";
    for (const Case& c : cases) {
        Start(c.units);
        Run_Options.Convergence_Tolerance = c.tolerance;
        Echo_Program_Options();
        Finish();
        // Compared exactly, so the replacement must be the very constant in the table and not a
        // value that rounds to it.
        EXPECT_EQ(Run_Options.Convergence_Tolerance, c.reset_to);
        EXPECT_EQ(Has(report, note), c.note);
    }
}

// With analysis type 2 the echo leaves out the analysis control and loading sections and keeps the
// units and output options. The true given to Start brings the decimal-comma line.
TEST_F(Options_Echo, BendingPropertiesOnlyRun) {
    Start(1, true);
    Run_Options.i_Analysis_Type = 2;
    // A tolerance above zero keeps the reset out of this test.
    Run_Options.Convergence_Tolerance = 1e-5;
    Echo_Program_Options();
    Finish();
    // Leaves out the first five lines of the report and compares everything after them, so an
    // extra, missing or reordered line fails the test.
    const Lines body(report.begin() + 5, report.end());
    EXPECT_EQ(body, (Lines{"Computational Options:", " - Compute nonlinear bending properties of pile only",
                           "Engineering Units Used for Data Input and Computations:",
                           " - US Customary System Units (pounds, feet, inches)", "", "Output Options:",
                           " - Output files use decimal commas to denote decimal symbols.",
                           " - Print using wide report formats", "", "", ""}));
}

// Every switch on, cyclic loading, decimal commas: each line worded by its option, the cycle count
// line followed directly by the p-y modifier line.
TEST_F(Options_Echo, FullAnalysisWithEverySwitchOn) {
    Start(1, true);
    // Refers to the global block, so every assignment below is seen by the echo.
    Run_Options_Block& o = Run_Options;
    o.i_Iterations_Limit = 100;
    o.Convergence_Tolerance = 1e-5;
    o.Max_Deflection_Limit = 100.0;
    o.i_Number_Pile_Increments = 60;
    o.ib_Cyclic_Loading = true;
    // Held as a floating-point number but echoed as a whole one, "100 cycles".
    o.Number_Of_Cycles = 100.0;
    o.ib_UsePYModifiers = true;
    // The two load switches differ on purpose in kind: "All" is worded as multiple distributed
    // loads, "One" on the next line as one soil movement profile.
    o.ib_DistLoad_All = true;
    o.ib_SoilMovement_One = true;
    o.ib_UseTipShear = o.ib_ComputeKmatrix = o.ib_ComputePushover = o.ib_ComputePileBuckling = true;
    o.ib_PrintSummaryOnly = true;
    o.i_PrintPYCurves = 1;
    // Besides naming the narrow format, this adds the note that some output is omitted.
    o.ib_PrintNarrowReport = true;
    Echo_Program_Options();
    Finish();
    const Lines body(report.begin() + 5, report.end());
    EXPECT_EQ(body, (Lines{"Computational Options:",
                           " - Use unfactored loads in computations (conventional analysis)",
                           "Engineering Units Used for Data Input and Computations:",
                           " - US Customary System Units (pounds, feet, inches)",
                           "",
                           "Analysis Control Options:",
                           At56(" - Maximum number of iterations allowed", "=          100"),
                           At56(" - Deflection tolerance for convergence", "=   1,0000E-05 in"),  // ES12.4
                           At56(" - Maximum allowable deflection", "=     100,0000 in"),          // F12.4
                           At56(" - Number of pile increments", "=           60"),
                           "",
                           "Loading Type and Number of Cycles of Loading:",
                           " - Cyclic loading specified",
                           At56(" - Number of cycles of loading", "=          100 cycles "),
                           " - Analysis uses p-y modification factors for p-y curves",
                           " - Analysis includes loading by multiple distributed lateral loads acting on pile",
                           " - Analysis includes loading by one lateral soil movement profile acting on pile",
                           " - Analysis includes tip shear resistance for short pile or shaft",
                           " - Compute pile-head foundation stiffness matrix  ",
                           " - Compute push-over analysis of pile for specified deflections",
                           " - Compute buckling analysis of pile for specified loading",
                           "",
                           "Output Options:",
                           " - Output files use decimal commas to denote decimal symbols.",
                           " - Report only summary tables of pile-head deflection, maximum bending moment,",
                           "   and maximum shear force in output report file.",
                           " - p-y curves computed and reported at user-specified depths",
                           " - Print using narrow report formats",
                           "   (Note: Some output information is omitted from the narrow report formats)",
                           "",
                           "",
                           ""}));
}

// Echoes the same H-pile as section type 11 and as type 12. Both show inertia and modulus; the
// bending stiffness and the shear capacity at the bottom appear for type 12 alone.
TEST_F(Options_Echo, StrongHPileLines) {
    for (int type : {11, 12}) {
        Start(1);
        Pile_Section_Record& s = Pile_Section_Table.Section[1];
        s.i_Section_Type = type;
        s.i_Shape = 4;
        s.Inertia_Top = s.Inertia_Bottom = 1000.0;
        s.Elastic_Modulus = 29000000.0;
        Echo_Elastic_Section(1);
        Finish();
        EXPECT_TRUE(Has(report, At56("   Moment of Inertia", "=  1000.000000 in^4")));
        EXPECT_TRUE(Has(report, At56("   Elastic Modulus", "=    29000000. psi")));
        // 1000 x 29000000 = 2.9e10, above 999 999 999: exponent form.
        EXPECT_EQ(Has(report, At56("   Top Elastic Bending Stiffness", "=   2.9000E+10 lbs-in^2")), type == 12);
        // The capacity is not set here, and type 12 still prints its line, with the value 0.
        EXPECT_EQ(Has(report, At56("   Shear Capacity at bottom of section", "=       0.0000 lbs")), type == 12);
        // The shape is the first line the routine writes, and the two types put a different number
        // of blanks after the equals sign.
        EXPECT_EQ(report.front(), At56("   Cross-sectional Shape", type == 11 ? "= Strong H-Pile" : "=   Strong H-Pile"));
    }
}

// Shape 6 labels the modulus as that of the pole and gives it in lbs/in^2, where the H-pile has
// psi. Section 2 carries a shape code without a name of its own.
TEST_F(Options_Echo, EmbeddedPoleModulusUnitAndUnknownShape) {
    Start(1);
    Pile_Section_Table.Section[1].i_Section_Type = 11;
    Pile_Section_Table.Section[1].i_Shape = 6;
    Pile_Section_Table.Section[2].i_Section_Type = 12;
    Pile_Section_Table.Section[2].i_Shape = 7;
    Echo_Elastic_Section(1);
    Echo_Elastic_Section(2);
    Finish();
    EXPECT_TRUE(Has(report, At56("   Elastic modulus of pole", "=       0.0000 lbs/in^2")));
    // Section 2 is echoed last, so the final two lines are its own: the shear capacities still
    // close the block for shape 7.
    EXPECT_EQ(Lines(report.end() - 2, report.end()),
              (Lines{At56("   Shear Capacity at top of section", "=       0.0000 lbs"),
                     At56("   Shear Capacity at bottom of section", "=       0.0000 lbs")}));
}

}  // namespace
