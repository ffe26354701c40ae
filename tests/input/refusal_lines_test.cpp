// Every refusal names the line of the input data file that holds the value refused (or says the
// file is empty), in the report and the run-message file alike. Line numbers are those of the base
// file (input_fixture.cpp): line 19 is END OPTIONS, 22 the first section's number, 35 the sand's
// layer line, 38 LOADING and 41 the final END; an option line added before END OPTIONS moves the
// lines after it down by one.
#include <gtest/gtest.h>

#include <string>

#include "tests/input/input_fixture.h"

using namespace input_test;

namespace {

const std::string kElastic = "11\n20.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n";
const std::string kOneSection = "SECTIONS\n1\n1\n11\n40.0\n2\n29000000.0\n24.0\n24.0\n113.1\n113.1\n1017.9\n1017.9\n";
const std::string kSand = "5 0.0 40.0\n62.6 32.0 90.0\n62.6 32.0 90.0\n";

// The base file with an option line added and `section` before the final END (from line 42).
std::string With_Option_And_Section(const std::string& option, const std::string& section) {
    std::string file = Base_With("END OPTIONS\n", option + "\nEND OPTIONS\n");
    file.replace(file.rfind("END\n"), 4, section + "END\n");
    return file;
}
// The base file with `section` before the final END (from line 41).
std::string With_Section_At_End(const std::string& section) {
    std::string file = Base_File();
    file.replace(file.rfind("END\n"), 4, section + "END\n");
    return file;
}
// The base file with an option line added and `section` before LOADING (from line 39).
std::string With_Option_Before_Loading(const std::string& option, const std::string& section) {
    std::string file = Base_With("END OPTIONS\n", option + "\nEND OPTIONS\n");
    file.insert(file.find("LOADING\n"), section);
    return file;
}
// The same file in SI units: its values are read as the same numbers in metres, millimetres, kN.
std::string SI(std::string file) {
    file.replace(file.find("Units USCS\n"), 11, "Units SI\n");
    return file;
}

// The file with every line ending in CR CR LF.
std::string Crcrlf(const std::string& file) {
    std::string out;
    for (char c : file) out += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
    return out;
}

struct Refusal {
    const char* name;
    std::string file;
    int result;
    std::string names_line;  // a line of the refusal, in both files
};

TEST(Refusal_Lines, NameTheLineInReportAndMessageFile) {
    const Refusal cases[] = {
        // Section 2 numbered 1 (line 33): old, the run-message file held no line.
        {"second section numbered 1", Base_With(kOneSection, "SECTIONS\n2\n1\n" + kElastic + "1\n" + kElastic), 199,
         "Expecting section number 2, but section number 1 was found (line 33 of the input data file)"},
        // The strand option line (line 32) with a capital S: old, the report only, no line.
        {"Autoposition Strands",
         Base_With(kOneSection,
                   "SECTIONS\n1\n1\n7\n40.0\n0.0\n24.0\n0.0\n6000.0\n0.75\nUse default concrete tensile strength\n"
                   "Use internal stress-strain curve for concrete\nAutoposition Strands\n1\n3\n4\n347000.0\n0.2\n2.0\n"
                   "1\n"),
         195, "          (line 32 of the input data file)."},
        // LRFD errors 95 and 97: old, the report only, no line.
        {"LRFD group of one distributed-load point",
         With_Section_At_End("LRFD LOADS\n1\n1 1 5000.0 0.0 0.0 1\n1 0.0 1.0\n"), 195,
         "          (line 43 of the input data file)."},
        {"LRFD groups numbered 1, 3", With_Section_At_End("LRFD LOADS\n2\n1 1 0.0 0.0 0.0 0\n3 1 0.0 0.0 0.0 0\n"), 197,
         "          (line 44 of the input data file)."},
        // One soil-movement point (count on line 43): old, no line.
        {"one soil-movement point", With_Option_And_Section("UseSoilMovement ONE", "SOIL MOVEMENTS\n1\n0.0 1.0\n"), 153,
         "          (line 43 of the input data file)."},
        // A massive rock of rock type 0 (its top group on line 36): old, no line.
        {"rock type 0",
         Base_With(kSand, "16 0.0 40.0\n130.0 5000.0 0 0.25 50.0 1.0E6 0.0\n130.0 5000.0 0 0.25 50.0 1.0E6 0.0\n"), 192,
         "          (soil layer 1 gives the rock type code 0 at its top, line 36 of the input data file)."},
        // A tip-shear curve starting at 0.1 in (point 1 on line 41): old, "error at point 1." alone.
        {"tip shear from 0.1 in",
         With_Option_Before_Loading("UseTipShear YES", "TIP SHEAR\n2\n1 0.1 0.0\n2 0.5 1000.0\n"), 150,
         "           error at point 1 (line 41 of the input data file)."},
        // A p-y curve asked for at 50 ft on the 40 ft pile, given first (line 44) and printed second.
        {"p-y depth below the tip",
         With_Option_And_Section("PrintPYCurves YES", "DEPTHS OF PRINTED P-Y CURVES\n2\n1 50.0\n2 10.0\n"), 130,
         "Input Point 2 at 50.00 ft (line 44 of the input data file) was not printed because it is below the pile "
         "tip."},
        // Soil to 30 ft under the 40 ft pile (line 35): old, "3.0000E+01" without unit or line.
        {"soil above the tip", Base_With("5 0.0 40.0\n", "5 0.0 30.0\n"), 118,
         "Problem: The depth at the bottom of the lowermost soil layer is   3.0000E+01 ft on line 35 of the input "
         "data file."},
        // Old: "The first line ... does not start with the tag VARNOP8." for both.
        {"blank lines only", "\n  \n\t\n", 193,
         "Problem:  The input data file is empty: it holds only blanks and line ends."},
        {"comments only", "# piles of the north abutment\n# to be filled in\n", 193,
         "          Line 1 holds \"# piles of the north abutment\"."},
        // A design code in lower case (line 20): old, the block named and showed the option line
        // "ComputeInteraction YES" above it.
        {"design code in lower case", With_Option_And_Section("ComputeInteraction YES\naci318", ""), 199,
         "The following line, line 20 of the input data file, is unrecognized or is out-of-order"},
        {"design code shown", With_Option_And_Section("ComputeInteraction YES\naci318", ""), 199,
         "aci318" + std::string(250, ' ')},
        // A file converted twice to CR LF ends its lines in CR CR LF: one CR is the line end, the other
        // stays. Old: the block showed "TITLE" followed by the bare carriage return, and a refused value
        // "40.0?".
        {"CR CR LF lines", Crcrlf(Base_File()), 199, "TITLE\\r" + std::string(249, ' ')},
        {"CR CR LF on a value line", Base_With("11\n40.0\n", "11\n40.0\r\r\n"), 190,
         "          Line 24: \"40.0\\r\""},
    };
    for (const Refusal& c : cases) {
        const Run_Output run = Run_Engine(c.file);
        EXPECT_EQ(run.result, c.result) << c.name;
        EXPECT_TRUE(Contains(run.report, c.names_line)) << c.name << ": report";
        EXPECT_TRUE(Contains(run.message, c.names_line)) << c.name << ": run-message file";
    }
}

// The tip of the pile is 40 ft down, in the unit of the file: the refusal of soil ending above it
// says so.
TEST(Refusal_Lines, SoilEndingAboveTheTipShowsUnits) {
    const Run_Output run = Run_Engine(SI(Base_With("5 0.0 40.0\n", "5 0.0 30.0\n")));
    ASSERT_EQ(run.result, 118);
    EXPECT_TRUE(Has_Block(run.message,
                          {"Problem: The depth at the bottom of the lowermost soil layer is   3.0000E+01 m on line 35 "
                           "of the input data file.",
                           "         This depth is higher than the tip of the pile at   4.0000E+01 m."}));
}

}  // namespace
