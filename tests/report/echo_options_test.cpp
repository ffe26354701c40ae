// Options echo (the tolerance reset of the input completion) and elastic section lines.
#include "tests/report/echo_fixture.h"

namespace {

using namespace echo_test;

// Checks two parts of the report, the run options and the elastic pile sections, by filling the
// global input tables and comparing the text the echo routines write. A test calls Start with a
// unit system code and an optional decimal-comma flag, sets its input, runs the echo and calls
// Finish before it looks at report. That order is needed because the tables are shared between
// passes, and the loops expect a fresh report and fresh tables from each Start. Expected lines are
// compared character by character, so blanks count.
class Options_Echo : public Echo_Test {};

// The tolerance line shows the value read; the note names the one the iteration uses instead, in
// both unit systems (2.54e-8 m = 0.000001 in x 0.0254 m/in).
TEST_F(Options_Echo, ToleranceNotAboveZeroIsReset) {
    // Both branches of the reset appear in each unit system: a tolerance of exactly 0 prints as
    // "0", a negative one in exponent form. The last row, 0.01, lies above zero and must pass
    // through unchanged and without a note.
    struct Case {
        int units;
        double tolerance;
        double reset_to;
        const char* note;  // nullptr: none
    } const cases[] = {
        {1, 0.0, 0.000001, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
        {1, -1.0, 0.000001,
         "(Specified convergence tolerance of -1.0000E+00 reset by program to 0.000001 inches)"},
        {2, 0.0, 2.54e-8, "(Specified convergence tolerance of 0 reset by program to 2.54E-8 meters)"},
        {2, -1.0, 2.54e-8, "(Specified convergence tolerance of -1.0000E+00 reset by program to 2.54E-8 meters)"},
        {1, 0.01, 0.01, nullptr}};
    // Several runs share one test body, so a note left over from the pass before would make the
    // last row fail.
    for (const Case& c : cases) {
        Start(c.units);
        Run_Options.Convergence_Tolerance = c.tolerance;
        // The completion has to come before the echo, because it replaces the tolerance and the
        // note reports that replacement. With -1.0 in US units the field holds 0.000001 once this
        // call returns.
        Complete_Input();
        Echo_Program_Options();
        Finish();
        // The comparison is exact, not approximate: the stored value must be the same double as
        // the literal in the table, for example 2.54e-8 for units 2.
        EXPECT_EQ(Run_Options.Convergence_Tolerance, c.reset_to);
        // The search uses just the opening words that the four notes share, so a note with a
        // different value or unit still counts as present. That is what lets the 0.01 row prove
        // that no such note was written.
        const bool noted = varno_test::Contains(report, "(Specified convergence tolerance of ");
        EXPECT_EQ(noted, c.note != nullptr) << c.units << " " << c.tolerance;
        if (c.note != nullptr) {
            EXPECT_TRUE(Has(report, c.note)) << c.note;
        }
    }
}

// Analysis type 2 shortens the echo: the iteration controls and the loading block are left out,
// and the units and output options remain.
TEST_F(Options_Echo, BendingPropertiesOnlyRun) {
    Start(1, true);
    Run_Options.i_Analysis_Type = 2;
    // Input completion is not called in this test, so the tolerance is given a positive value by
    // hand.
    Run_Options.Convergence_Tolerance = 1e-5;
    Echo_Program_Options();
    Finish();
    // Comparison starts at the sixth line, after the report's opening lines. From there to the end
    // the match is exact, so a missing or extra blank line at the bottom fails as well.
    const Lines body(report.begin() + 5, report.end());
    EXPECT_EQ(body, (Lines{"Computational Options:", " - Compute nonlinear bending properties of pile only",
                           "Engineering Units Used for Data Input and Computations:",
                           " - US Customary System Units (pounds, feet, inches)", "",
                           "Output Options:", " - Output files use decimal commas to denote decimal symbols.",
                           " - Print using wide report formats", "", "", ""}));
}

// Every switch on, cyclic loading, decimal commas: each line worded by its option, the cycle count
// line followed directly by the p-y modifier line.
TEST_F(Options_Echo, FullAnalysisWithEverySwitchOn) {
    // The second argument turns on decimal commas, which is why the expected cells read 1,0000E-05
    // and 100,0000 while the whole numbers 100 and 60 look the same as ever.
    Start(1, true);
    Run_Options_Block& o = Run_Options;
    o.i_Iterations_Limit = 100;
    o.Convergence_Tolerance = 1e-5;
    o.Max_Deflection_Limit = 100.0;
    o.i_Number_Pile_Increments = 60;
    o.ib_Cyclic_Loading = true;
    // The count is stored as a double but shown as the whole number 100. The blank after "cycles"
    // belongs to the expected line.
    o.Number_Of_Cycles = 100.0;
    o.ib_UsePYModifiers = true;
    // Of the paired switches this one selects the "multiple distributed lateral loads" wording,
    // while the soil movement switch below selects the "one lateral soil movement profile"
    // wording.
    o.ib_DistLoad_All = true;
    o.ib_SoilMovement_One = true;
    // The chained assignment sets four independent switches; each of them adds one line of its own
    // to the loading block, in a fixed order that does not depend on the order here.
    o.ib_UseTipShear = o.ib_ComputeKmatrix = o.ib_ComputePushover = o.ib_ComputePileBuckling = true;
    // Summary-only output takes two report lines, the second indented by three blanks as a
    // continuation of the first.
    o.ib_PrintSummaryOnly = true;
    o.i_PrintPYCurves = 1;
    // The narrow format changes the last option line and adds the bracketed note about omitted
    // information below it.
    o.ib_PrintNarrowReport = true;
    Echo_Program_Options();
    Finish();
    const Lines body(report.begin() + 5, report.end());
    // One list comparison checks the wording, the order and the blank lines between blocks
    // together. A new option line in the echo has to be added here at its exact place.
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

// Runs the same H-pile through both elastic types, so that a difference between the two reports
// comes from the type alone: type 12 adds stiffness and shear capacity lines that type 11 leaves
// out.
TEST_F(Options_Echo, StrongHPileLines) {
    for (int type : {11, 12}) {
        Start(1);
        // Sections are counted from 1, so slot 1 is the first section. The reference is taken
        // after Start and then points into the global table that the echo reads.
        Pile_Section_Record& s = Pile_Section_Table.Section[1];
        s.i_Section_Type = type;
        s.i_Shape = 4;
        // An H-pile has a single "Moment of Inertia" line instead of one for the top and one for
        // the bottom, so both ends get the same value.
        s.Inertia_Top = s.Inertia_Bottom = 1000.0;
        s.Elastic_Modulus = 29000000.0;
        Echo_Elastic_Section(1);
        Finish();
        // The number cell is 12 characters wide. A value of exactly 1000 still has six decimals,
        // while 29000000 on the modulus line is written without decimals and keeps its point.
        EXPECT_TRUE(Has(report, At56("   Moment of Inertia", "=  1000.000000 in^4")));
        EXPECT_TRUE(Has(report, At56("   Elastic Modulus", "=    29000000. psi")));
        // 1000 x 29000000 = 2.9e10, above 999 999 999: exponent form.
        EXPECT_EQ(Has(report, At56("   Top Elastic Bending Stiffness", "=   2.9000E+10 lbs-in^2")), type == 12);
        // Comparing the search result with type == 12 checks two things at once: the line is there
        // for type 12 and absent for type 11.
        EXPECT_EQ(Has(report, At56("   Shear Capacity at bottom of section", "= not given")), type == 12);
        // The shape must be the very first line, as this routine writes no title before it. The
        // two types pad the text differently, with one blank after the equals sign for type 11 and
        // three for type 12.
        EXPECT_EQ(report.front(),
                  At56("   Cross-sectional Shape", type == 11 ? "= Strong H-Pile" : "=   Strong H-Pile"));
    }
}

// Every shape of both elastic types: the shape line, then each value line's label and unit (US
// customary: L ft, l in, A sq. in, I in^4, E psi, E' lbs/in^2, K lbs-in^2, M in-lb, V lbs).
TEST_F(Options_Echo, ElasticShapeLabelsAndUnits) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The order of the pairs is the order of the report lines, and the lists below are cut from
    // this one by position. Inserting a row here shifts the indices used for round and pipe.
    const Pairs rect = {{"   Length of section", "ft"},
                        {"   Width of top of section", "in"},
                        {"   Width of bottom of section", "in"},
                        {"   Top Section Depth", "in"},
                        {"   Bottom Section Depth", "in"},
                        {"   Top Area", "sq. in"},
                        {"   Bottom Area", "sq. in"},
                        {"   Moment of Inertia at Top", "in^4"},
                        {"   Moment of Inertia at Bottom", "in^4"},
                        {"   Elastic Modulus", "psi"}};
    Pairs round = rect;
    // Removes positions 3 and 4, the two section depth rows, because a round pile is described by
    // its width alone. That leaves 8 of the 10 rows.
    round.erase(round.begin() + 3, round.begin() + 5);
    Pairs pipe = rect;
    // The wall thickness rows take the places of the two depth rows. The unit stays "in", so
    // replacing the label is enough and the list keeps 10 rows.
    pipe[3].first = "   Wall Thickness at Top";
    pipe[4].first = "   Wall Thickness at Bottom";
    // H-piles have one value per property instead of a top and bottom pair, which gives 8 rows,
    // the same number as the round pile but with different labels.
    const Pairs h_pile = {{"   Length of section", "ft"},   {"   Flange Width", "in"},    {"   Section Depth", "in"},
                          {"   Flange Thickness", "in"},    {"   Web Thickness", "in"},   {"   Section Area", "sq. in"},
                          {"   Moment of Inertia", "in^4"}, {"   Elastic Modulus", "psi"}};
    // These are the type 11 rows of a pole in a drilled hole, with the modulus in lbs/in^2. The
    // spelling of the labels has to match the report exactly, including "Area of pole area".
    const Pairs pole = {{"   Length of section", "ft"},
                        {"   Diameter of drilled hole", "in"},
                        {"   Diameter of pole at top of section", "in"},
                        {"   Diameter of pole at bottom of section", "in"},
                        {"   Area of pole at top of section", "sq. in"},
                        {"   Area of pole area at bottom of section", "sq. in"},
                        {"   Moment of inertia of pole at top of section", "in^4"},
                        {"   Moment of inertia of pole at bottom of section", "in^4"},
                        {"   Elastic modulus of pole", "lbs/in^2"},
                        {"   Computed EI at top of section", "lbs-in^2"},
                        {"   Computed EI at bottom of section", "lbs-in^2"}};
    // Type 12 adds these rows after the geometry rows. The last two are reused by position for the
    // H-pile list that follows.
    const Pairs capacity = {{"   Plastic Moment Capacity at Top", "in-lb"},
                            {"   Plastic Moment Capacity at Bottom", "in-lb"},
                            {"   Top Elastic Bending Stiffness", "lbs-in^2"},
                            {"   Bot Elastic Bending Stiffness", "lbs-in^2"}};
    // An H-pile shows a single plastic moment row but still has separate top and bottom stiffness
    // rows.
    const Pairs h_capacity = {{"   Plastic Moment Capacity", "in-lb"}, capacity[2], capacity[3]};
    Pairs pole12 = pole;
    // Position 8 is the elastic modulus row, which type 12 labels psi where type 11 writes
    // lbs/in^2.
    pole12[8].second = "psi";
    // The plastic moment rows of a pole follow its two computed EI rows and start with a small
    // "moment", so they are written out here instead of being taken from the capacity list.
    pole12.push_back({"   Plastic moment capacity at top of section", "in-lb"});
    pole12.push_back({"   Plastic moment capacity at bottom of section", "in-lb"});
    const Pairs shear = {{"   Shear Capacity at top of section", "lbs"},
                         {"   Shear Capacity at bottom of section", "lbs"}};
    // Puts the lists one after another in argument order, which must be the order of the report.
    // For a rectangle of type 12 this gives 10 + 4 + 2 = 16 rows.
    auto join = [](std::initializer_list<Pairs> parts) {
        Pairs all;
        for (const Pairs& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // The shape line is kept whole for each row because its blanks, its wording and even the
    // capital S vary between the types: shape 2 is "Circular Pile" for type 11 and "Circular" for
    // type 12.
    struct Case {
        int type, shape;
        std::string shape_line;
        Pairs lines;
    } const cases[] = {
        {11, 1, At56("   Cross-sectional shape", "=     rectangular"), rect},
        {11, 2, At56("   Cross-sectional Shape", "=   Circular Pile"), round},
        {11, 3, At56("   Cross-sectional Shape", "=   Circular Pipe"), pipe},
        {11, 4, At56("   Cross-sectional Shape", "= Strong H-Pile"), h_pile},
        {11, 5, At56("   Cross-sectional Shape", "=   Weak H-Pile"), h_pile},
        {11, 6, At56("   Cross-sectional Shape", "= Embedded Pole"), pole},
        {12, 1, At56("   Cross-sectional Shape", "=     rectangular"), join({rect, capacity, shear})},
        {12, 2, At56("   Cross-sectional Shape", "=        Circular"), join({round, capacity, shear})},
        {12, 3, At56("   Cross-sectional Shape", "=   Circular Pipe"), join({pipe, capacity, shear})},
        {12, 4, At56("   Cross-sectional Shape", "=   Strong H-Pile"), join({h_pile, h_capacity, shear})},
        {12, 5, At56("   Cross-sectional Shape", "=     Weak H-Pile"), join({h_pile, h_capacity, shear})},
        {12, 6, At56("   Cross-sectional Shape", "=   Embedded Pole"), join({pole12, shear})},
    };
    for (const Case& c : cases) {
        Start(1);
        // Type and shape are the sole inputs set, so the dimensions stay at zero and each value
        // cell reads 0.0000. The test is therefore about labels and units, not about numbers.
        Pile_Section_Table.Section[1].i_Section_Type = c.type;
        Pile_Section_Table.Section[1].i_Shape = c.shape;
        Echo_Elastic_Section(1);
        Finish();
        // This has to be an assertion that stops the test, since the lines below index report up
        // to the expected count. The extra 1 is the shape line at index 0.
        ASSERT_EQ(report.size(), c.lines.size() + 1) << c.type << "/" << c.shape;
        EXPECT_EQ(report[0], c.shape_line) << c.type << "/" << c.shape;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            // Label, "= " in column 56, a cell of 12 (columns 58-69), a blank, the unit from column 71;
            // a shear capacity left at 0 was not given.
            const bool shear_line = c.lines[i].second == "lbs" && c.lines[i].first.find("Shear") != std::string::npos;
            // The shift by 1 skips the shape line. The unit must equal "lbs" exactly for a shear
            // row, so stiffness rows in "lbs-in^2" keep their zero cell.
            EXPECT_EQ(report[i + 1], shear_line ? At56(c.lines[i].first, "= not given")
                                                : At56(c.lines[i].first, "=       0.0000 " + c.lines[i].second))
                << c.type << "/" << c.shape;
        }
    }
}

// Covers the pole's modulus unit for type 11, and a shape number outside 1 to 6 for type 12, where
// the two shear lines must still close the block.
TEST_F(Options_Echo, EmbeddedPoleModulusUnitAndUnknownShape) {
    Start(1);
    Pile_Section_Table.Section[1].i_Section_Type = 11;
    Pile_Section_Table.Section[1].i_Shape = 6;
    Pile_Section_Table.Section[2].i_Section_Type = 12;
    Pile_Section_Table.Section[2].i_Shape = 7;
    // Both sections go into the same report, and the second call comes last, so the final lines
    // belong to section 2.
    Echo_Elastic_Section(1);
    Echo_Elastic_Section(2);
    Finish();
    EXPECT_TRUE(Has(report, At56("   Elastic modulus of pole", "=       0.0000 lbs/in^2")));
    // Just the last two lines are compared. They can be told apart from section 1 because type 11
    // writes no shear capacity lines.
    EXPECT_EQ(Lines(report.end() - 2, report.end()),
              (Lines{At56("   Shear Capacity at top of section", "= not given"),
                     At56("   Shear Capacity at bottom of section", "= not given")}));
}

}  // namespace
