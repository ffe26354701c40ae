// Input that used to pass the reader and end in wrong numbers, non-finite results or an internal
// error: each case is the US example with one line changed, and each must end with an input error
// that names what is wrong and where, before any result is written.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

// The example with line `number` (1-based) replaced by `text`.
std::string Example_With_Line(int number, const std::string& text) {
    std::string input;
    EXPECT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), input));
    std::vector<std::string> lines = Split_Lines(input);
    EXPECT_GE(static_cast<int>(lines.size()), number);
    lines[number - 1] = text;
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace

TEST(AbsurdInput, EndsWithAnInputErrorNamingTheValueAndItsLine) {
    // Line numbers of examples/elastic_pile_us.dat: 41 the bottom shear capacity, 44 and 45 the
    // plastic moments, 50 and 51 the areas, 52 the top inertia of section 1; 70 the top values of
    // soil layer 1, 72 and 75 the layer lines of layers 2 and 3.
    struct Case {
        int line;
        const char* text;
        const char* problem;
        const char* where;
    };
    const Case cases[] = {
        // The bottom plastic moment is checked like the top one.
        {45, "-5",
         "Problem:  In section \"SECTIONS\" the plastic moment capacity at the bottom of section 1 is -5 in-lb, which "
         "is not "
         "valid",
         "          (line 45 of the input data file)."},
        {44, "0",
         "Problem:  In section \"SECTIONS\" the plastic moment capacity at the top of section 1 is 0 in-lb, which is "
         "not "
         "valid",
         "          (line 44 of the input data file)."},
        {50, "0",
         "Problem:  In section \"SECTIONS\" the cross-section area at the top of section 1 is 0 in^2, which is not "
         "valid",
         "          (line 50 of the input data file)."},
        {51, "-3",
         "Problem:  In section \"SECTIONS\" the cross-section area at the bottom of section 1 is -3 in^2, which is not "
         "valid",
         "          (line 51 of the input data file)."},
        // A negative shear capacity is no longer shown as 0.
        {41, "-5",
         "Problem:  In section \"SECTIONS\" the shear capacity at the bottom of section 1 is -5 lb, which is not valid",
         "          (line 41 of the input data file)."},
        // E x I = Infinity in the echo and different top results.
        {52, "1e308", "Problem:  In section \"SECTIONS\", line 52 of the input data file holds \"1e308\",",
         "          a magnitude outside 1.0E-30 to 1.0E+18 that no quantity of a pile or its soil takes."},
        // -Infinity soil springs in the result table.
        {70, "50.0 1e308 0.02", "Problem:  In section \"SOIL LAYERS\", line 70 of the input data file holds \"1e308\",",
         "          Line 70: \"50.0 1e308 0.02\""},
        {75, "3 35.0 1e308", "Problem:  In section \"SOIL LAYERS\", line 75 of the input data file holds \"1e308\",",
         "          Line 75: \"3 35.0 1e308\""},
        // Overlapping layers used to end in internal error 999 with the report going on after it.
        {72, "5 5.0 35.0",
         "Problem:  The top of soil layer 2 (5 ft) lies above the bottom of layer 1 (10 ft): the layers overlap",
         "          (line 72 of the input data file)."},
        {25, "1.0000001E18", "Problem:  In section \"OPTIONS\", line 25 of the input data file holds \"1.0000001E18\",",
         "          a magnitude outside 1.0E-30 to 1.0E+18 that no quantity of a pile or its soil takes."},
        // P / A = Infinity in the stress column of a run that ended normally.
        {50, "1e-300", "Problem:  In section \"SECTIONS\", line 50 of the input data file holds \"1e-300\",",
         "          a magnitude outside 1.0E-30 to 1.0E+18 that no quantity of a pile or its soil takes."},
        {25, "9.9E-31", "Problem:  In section \"OPTIONS\", line 25 of the input data file holds \"9.9E-31\",",
         "          Line 25: \"9.9E-31\""},
        {75, "3 70.0 35.0", "Problem:  The bottom of soil layer 3 (35 ft) lies above its top (70 ft)",
         "          (line 75 of the input data file)."},
        // The dimensions of an elastic section (46 and 47 the pipe's diameters, 48 and 49 its walls):
        // a tapered pipe's inertia comes from them, and a wall beyond the radius made it negative.
        {46, "0",
         "Problem:  In section \"SECTIONS\" the width or diameter at the top of section 1 is 0 in, which is not valid",
         "          (line 46 of the input data file)."},
        {49, "-0.5",
         "Problem:  In section \"SECTIONS\" the depth or wall thickness at the bottom of section 1 is -0.5 in, which "
         "is "
         "not valid",
         "          (line 49 of the input data file)."},
        {48, "12.5",
         "Problem:  In section \"SECTIONS\" the wall thickness at the top of section 1 is 12.5 in, which is not valid",
         "          (line 48 of the input data file)."},
        {49, "13",
         "Problem:  In section \"SECTIONS\" the wall thickness at the bottom of section 1 is 13 in, which is not valid",
         "          (line 49 of the input data file)."},
    };
    for (const Case& c : cases) {
        const Run_Output run = Run_Input_Text(Example_With_Line(c.line, c.text), 1, "", kOneMcName);
        EXPECT_EQ(run.result, 192) << c.text;
        EXPECT_TRUE(Contains(run.report, std::string("**** Input Data Error No. 92 ****\n\n") + c.problem + "\n"))
            << c.text << "\n"
            << run.report.substr(run.report.size() > 2000 ? run.report.size() - 2000 : 0);
        EXPECT_TRUE(Contains(run.report, c.where)) << c.text;
        EXPECT_FALSE(Contains(run.report, "Infinity")) << c.text;
        EXPECT_FALSE(Contains(run.report, "RUN00999")) << c.text;
        // The closing line is the last line of the report.
        const std::string end = "The analysis ended due to input error No. 92.\n\n";
        ASSERT_GE(run.report.size(), end.size());
        EXPECT_EQ(run.report.substr(run.report.size() - end.size()), end) << c.text;
    }
}

// Values at the edges of what the reader takes: 1e18 and 1e-30 pass the magnitude check, and a gap
// between layers is closed by the run.
TEST(AbsurdInput, LimitsThatStillPass) {
    struct Case {
        int line;
        const char* text;
    };
    const Case cases[] = {
        {70, "50.0 400.0 0.02"},     // unchanged
        {25, "1.0E18"},              // the largest magnitude taken, as the excess-deflection limit
        {70, "50.0 400.0 1.0E-30"},  // the smallest nonzero magnitude taken, as epsilon-50
        {72, "5 12.0 35.0"},         // a gap of 2 ft under layer 1
        {41, "0.0"},                 // no shear capacity given
    };
    for (const Case& c : cases) {
        const Run_Output run = Run_Input_Text(Example_With_Line(c.line, c.text), 1, "", kOneMcName);
        EXPECT_LE(run.result, 0) << c.text;
        EXPECT_TRUE(Contains(run.report, "The analysis ended normally.")) << c.text;
    }
    // A pipe wall of half the diameter at the top (line 48): a solid bar there, whose area and
    // inertia (pi/4 24^2 = 452.39 in^2, pi/64 24^4 = 16286 in^4, lines 50 and 52) the pipe, tapered
    // to its 0.5 in wall at the bottom, takes from its shape.
    std::string solid_top = Example_With_Line(48, "12.0");
    for (const auto& [line, text] : {std::pair<int, const char*>{50, "452.39"}, {52, "16286.0"}}) {
        std::vector<std::string> lines = Split_Lines(solid_top);
        lines[static_cast<std::size_t>(line - 1)] = text;
        solid_top.clear();
        for (const std::string& l : lines) solid_top += l + "\n";
    }
    const Run_Output run = Run_Input_Text(solid_top, 1, "", kOneMcName);
    EXPECT_LE(run.result, 0);
    EXPECT_TRUE(Contains(run.report, "The analysis ended normally."));
}

// An input file cut short ends with input error 90, whose block names the section being read
// when the file ended and the last line read.
TEST(AbsurdInput, ATruncatedFileNamesTheSectionThatEndedEarly) {
    std::string input;
    ASSERT_TRUE(Read_File(Source_Path("examples/elastic_pile_us.dat"), input));
    const std::vector<std::string> lines = Split_Lines(input);
    struct Case {
        int kept;  // lines kept from the head of the example
        const char* problem;
    };
    const Case cases[] = {
        {20, "Problem:  The input data file ends after line 20 while section \"OPTIONS\" is being read;"},
        {50, "Problem:  The input data file ends after line 50 while section \"SECTIONS\" is being read;"},
        {71, "Problem:  The input data file ends after line 71 while section \"SOIL LAYERS\" is being read;"},
        {80, "Problem:  The input data file ends after line 80 while section \"LOADING\" is being read;"},
        {82, "Problem:  The input data file ends after line 82 without the line END."},
    };
    for (const Case& c : cases) {
        std::string cut;
        for (int k = 0; k < c.kept; ++k) cut += lines[k] + "\n";
        const Run_Output run = Run_Input_Text(cut, 1, "", kOneMcName);
        EXPECT_EQ(run.result, 190) << c.kept;
        EXPECT_TRUE(Contains(run.report, std::string("**** Input Data Error No. 90 ****\n\n") + c.problem + "\n"))
            << c.kept << "\n"
            << run.report.substr(run.report.size() > 800 ? run.report.size() - 800 : 0);
    }
}
