// Every warning block a run writes sets a warning result and is named in the warning summary, and
// the report shows every value the run used, in a form that fits its cell.
#include <gtest/gtest.h>

#include <string>

#include "testkit/run_support.h"
#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

const std::string kSand = "5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";

std::string SI(std::string file) {
    file.replace(file.find("Units USCS\n"), 11, "Units SI\n");
    return file;
}

// examples/elastic_pile_si.dat with `from` replaced by `to`.
std::string SI_Example_With(const std::string& from, const std::string& to) {
    std::string file;
    varno_test::Read_File(varno_test::Source_Path("examples/elastic_pile_si.dat"), file);
    const std::size_t at = file.find(from);
    if (at != std::string::npos) file.replace(at, from.size(), to);
    return file;
}

// Hybrid liquefied sand from 5 to 19 ft between API sands, its curve printed at 18 ft. Its bottom
// lies above the 6 m (19.69 ft) the criteria were calibrated to, so the echo warns of nothing; but
// at 130 pcf the vertical stress at 18 ft, 5 x 60 + 13 x 130 = 1990 psf, divided by 63.66 pcf is a
// normalized depth of 31.3 ft = 9.5 m, beyond 6 m: the printed curve warns.
std::string Deep_Normalized_Curve() {
    std::string file = Base_With("END OPTIONS\n", "PrintPYCurves YES\nEND OPTIONS\n");
    const std::string layers = "SOIL LAYERS\n1\n" + kSand;
    file.replace(file.find(layers), layers.size(),
                 "SOIL LAYERS\n3\n6 0.0 5.0\n60 32 60\n60 32 60\n17 5.0 19.0\n130 10 0 0\n130 12 0 0\n"
                 "6 19.0 40.0\n60 36 90\n60 36 90\n");
    file.replace(file.rfind("END\n"), 4, "DEPTHS OF PRINTED P-Y CURVES\n1\n1 18.0\nEND\n");
    return file;
}

TEST(Warning_Blocks, EveryBlockSetsTheResult) {
    struct Case {
        const char* name;
        std::string file;
        int result;                // old: 0, the run "ended normally"
        std::string summary_line;  // a line of the warning's text in the summary
    };
    const Case cases[] = {
        // 450 pcf lies above the 140 pcf of the usual range.
        {"unit weight 450 pcf", Base_With(kSand, "5 0.0 40.0\n450.0 32.0 90.0\n450.0 32.0 90.0\n"), -370,
         "20 pcf to 140 pcf (3.15 kN/m3 to 22 kN/m3). The warning written with the soil"},
        // The SI example with 30 kN/m3, above the 22 kN/m3 of the usual range, in its top layer.
        {"unit weight 30 kN/m3", SI_Example_With("6 0.0 6.0\n18.0 34.0 22000.0\n18.0 34.0 22000.0\n",
                                                 "6 0.0 6.0\n30.0 34.0 22000.0\n30.0 34.0 22000.0\n"),
         -370, "20 pcf to 140 pcf (3.15 kN/m3 to 22 kN/m3). The warning written with the soil"},
        {"printed curve of liquefied sand deeper than 6 m", Deep_Normalized_Curve(), -371,
         "than the maximum depth of 6.0 meters recommended by Rollins et al. (2005), the"},
    };
    for (const Case& c : cases) {
        const Run_Output run = Run_Engine(c.file);
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_TRUE(Contains(run.report, "Summary of Warning Messages")) << c.name;
        EXPECT_TRUE(Contains(run.report, c.summary_line)) << c.name;
    }
    // Inside the range, no warning.
    EXPECT_EQ(Run_Engine(Base_With(kSand, "5 0.0 40.0\n139.0 32.0 90.0\n139.0 32.0 90.0\n")).result, 0);
}

// Values the reader accepts were printed as asterisks where their Fw.d cell is too narrow.
TEST(Shown_Values, TooWideForTheCellTakeTheExponentForm) {
    struct Case {
        const char* name;
        std::string file;
        std::string shown;  // the report line (or its start) that shows the value
    };
    std::string tip = Base_With("END OPTIONS\n", "UseTipShear YES\nEND OPTIONS\n");
    tip.insert(tip.find("LOADING\n"), "TIP SHEAR\n2\n1 0.0 0.0\n2 0.5 1.0E18\n");
    // An LRFD combination of 1000 x the dead load. (A resistance factor above 1, which its F5.3 cell
    // could not show either, is refused at its line: the field table's rows.)
    std::string lrfd = Base_With("END OPTIONS\n", "UseLRFD YES\nEND OPTIONS\n");
    lrfd.replace(lrfd.find("LOADING\n1\n1 1 10000.0 0.0 0.0 1\n"), 32,
                 "LRFD LOADS\n1\n1 1 10.0 0.0 0.0 0\nLRFD FACTORS AND CASES\n1\n"
                 "1 1000.0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nHeavy dead load\n");
    // Loading type 4: the pile head is pushed 20000 in, with the excess-deflection limit above it.
    std::string pushed = Base_With("MaxDeflectionLimit\n100.0\n", "MaxDeflectionLimit\n1.0E6\n");
    pushed.replace(pushed.find("1 1 10000.0 0.0 0.0 1\n"), 22, "1 4 20000.0 0.0 0.0 0\n");
    // An SI pile of one section 6.1E+06 m long in soil that reaches below it.
    std::string deep = SI(Base_With("11\n40.0\n2\n", "11\n6.1E6\n2\n"));
    deep.replace(deep.find("5 0.0 40.0\n"), 11, "5 0.0 6.2E6\n");
    const Case cases[] = {
        // F10.3 of 1E+18 lb: old "**********".
        {"tip shear force 1E+18 lb", tip, "   2          0.500           1.000E+18"},
        // F5.2 of the load factor: old "*****".
        {"load factor 1000", lrfd, "Factored Load =  1000.00"},
        // F15.10 of the specified 20000 in: old "***************".
        {"pile-head deflection 20000 in", pushed, "Maximum pile-head deflection = 2.00000000E+04 inches"},
        // F10.3 of the pile section's bottom depth in the diameter table: old "**********".
        {"section depth 6.1E+06 m", deep, "  2         6.100E+06             24.00"},
        // A value the input gave is shown in full however small: 0.032209 mm^4 is 3.2209E-14 m^4,
        // and the smallest e50 taken, 1.0E-30. Old: both "0.0000", like the noise of a solution.
        {"SI inertia 0.032209 mm^4", SI(Base_With("1017.9\n1017.9\n", "0.032209\n0.032209\n")),
         "   Moment of Inertia at Top                            =   3.2209E-14 m^4"},
        {"e50 1.0E-30", Base_With(kSand, "1 0.0 40.0\n50.0 400.0 1.0E-30\n50.0 400.0 0.02\n"),
         "   Epsilon-50 at top of layer                          =   1.0000E-30"},
    };
    for (const Case& c : cases) {
        const Run_Output run = Run_Engine(c.file);
        bool found = false;
        for (const std::string& line : run.report) found = found || line.rfind(c.shown, 0) == 0;
        EXPECT_TRUE(found) << c.name << ": " << c.shown;
    }
}

}  // namespace
