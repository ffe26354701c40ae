// Options echo (tolerance reset) and elastic section lines.
#include "tests/report/test_echo_fixture.h"

namespace {

using namespace echo_test;

class Options_Echo : public Echo_Test {};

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
        EXPECT_EQ(Run_Options.Convergence_Tolerance, c.reset_to);
        EXPECT_EQ(Has(report, note), c.note);
    }
}

TEST_F(Options_Echo, BendingPropertiesOnlyRun) {
    Start(1, true);
    Run_Options.i_Analysis_Type = 2;
    Run_Options.Convergence_Tolerance = 1e-5;
    Echo_Program_Options();
    Finish();
    const Lines body(report.begin() + 5, report.end());
    EXPECT_EQ(body, (Lines{"Computational Options:", " - Compute nonlinear bending properties of pile only",
                           "Engineering Units Used for Data Input and Computations:",
                           " - US Customary System Units (pounds, feet, inches)", "", "Output Options:",
                           " - Output files use decimal commas to denote decimal symbols.",
                           " - Print using wide report formats", "", "", ""}));
}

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
        EXPECT_EQ(Has(report, At56("   Shear Capacity at bottom of section", "=       0.0000 lbs")), type == 12);
        EXPECT_EQ(report.front(), At56("   Cross-sectional Shape", type == 11 ? "= Strong H-Pile" : "=   Strong H-Pile"));
    }
}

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
    EXPECT_EQ(Lines(report.end() - 2, report.end()),
              (Lines{At56("   Shear Capacity at top of section", "=       0.0000 lbs"),
                     At56("   Shear Capacity at bottom of section", "=       0.0000 lbs")}));
}

}  // namespace
