// Input that is read and then not used, or changed, says so in the report: the concrete tensile
// strength and stress-strain curve (warning 386), a gap between soil layers closed by the layer
// below, and "UseSoilMovement ALL" under LRFD without load cases (refused). Warnings about a soil
// layer's values are written and counted once per layer, however many nodes and passes meet them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/run_support.h"
#include "testkit/text_checks.h"

namespace {

using varno_test::Contains;
using varno_test::Has_Block;
using varno_test::Run_Input_Text;
using varno_test::Run_Output;
using varno_test::Split_Lines;

std::string Example(const std::string& name) {
    std::string text;
    EXPECT_TRUE(varno_test::Read_File(varno_test::Source_Path("examples/" + name), text)) << name;
    return text;
}

// `text` with its one occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

int Count_Of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// ---- concrete input that the analysis does not use ----------------------------------------------

// The drilled-shaft example with its two concrete option lines replaced. The example itself raises
// no warning, so warning 386 alone decides the run's result.
TEST(Unused_Input, ConcreteTensileStrengthAndCurveAreNamedForTheSection) {
    const std::string kDefaults =
        "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
    const std::string kTensile = "Override concrete tensile strength\n600.0\n";
    const std::string kCurve = "Input stress-strain curve for concrete\n3\n1 0.0 0.0\n2 0.001 3000.0\n3 0.003 4000.0\n";
    // The example's concrete option lines are its lines 44 and 45: the tensile strength's value is
    // line 45, a curve after it runs from its option line 46 to its third point, line 50; a curve
    // alone from line 45 to line 49.
    const std::vector<std::string> kTensileLines = {
        "         - the tensile strength given on line 45 of the input data file,",
        "           600.000000 psi: the analysis takes the modulus of rupture of f'c,",
        "           7.5 sqrt(f'c) in psi (4 sqrt(f'c) in the moment-curvature analysis of",
        "           prestressed sections);"};
    const auto curve_lines = [](int first, int last) {
        return std::vector<std::string>{"         - the stress-strain curve given on lines " + std::to_string(first) +
                                            " to " + std::to_string(last) + " of the input data",
                                        "           file, of 3 points: the analysis takes its own concrete law, a",
                                        "           parabola rising to f'c at the strain 1.7 f'c / Ec."};
    };
    struct Row {
        const char* name;
        std::string concrete_lines;
        bool tensile, curve;
    };
    const Row rows[] = {
        {"both as the engine has them", kDefaults, false, false},
        {"tensile strength given", kTensile + "Use internal stress-strain curve for concrete\n", true, false},
        {"curve given", "Use default concrete tensile strength\n" + kCurve, false, true},
        {"both given", kTensile + kCurve, true, true},
    };
    for (const Row& r : rows) {
        const Run_Output run = Run_Input_Text(Replaced(Example("drilled_shaft_us.dat"), kDefaults, r.concrete_lines));
        const bool warned = r.tensile || r.curve;
        EXPECT_EQ(run.result, warned ? -386 : 0) << r.name;
        const std::vector<std::string> report = Split_Lines(run.report);
        std::vector<std::string> block = {"", "Warning: Concrete input of pile section 1 is read and not used:"};
        if (r.tensile) block.insert(block.end(), kTensileLines.begin(), kTensileLines.end());
        if (r.curve) {
            const std::vector<std::string> lines = r.tensile ? curve_lines(46, 50) : curve_lines(45, 49);
            block.insert(block.end(), lines.begin(), lines.end());
        }
        block.push_back("");
        EXPECT_EQ(Has_Block(report, block), warned) << r.name << "\n" << run.report;
        EXPECT_EQ(Count_Of(run.report, "is read and not used:"), warned ? 1 : 0) << r.name;
        EXPECT_EQ(Contains(run.report,
                           "The following warning was reported 1 times\n\n\n"
                           "**** Warning - Unused Input ****\n\n"
                           "A concrete tensile strength (\"Override concrete tensile strength\") or a"),
                  warned)
            << r.name;
    }
}

// ---- a gap between soil layers -------------------------------------------------------------------

// The golden input's layer 2 is given from 11 ft below a layer 1 that ends at 10 ft: the echo shows
// the layer from 10 ft and says that it was given from 11 ft.
TEST(Unused_Input, ClosedGapIsNotedInTheLayersBlock) {
    std::string input;
    ASSERT_TRUE(varno_test::Read_File(varno_test::Source_Path("tests/report/data/golden_us_layer_gap.dat"), input));
    struct Row {
        const char* name;
        const char* layer_2_line;
        bool gap;
    };
    const Row rows[] = {{"gap of 1 ft", "1 11.0 20.0\n", true}, {"no gap", "1 10.0 20.0\n", false}};
    for (const Row& r : rows) {
        const Run_Output run = Run_Input_Text(Replaced(input, "1 11.0 20.0\n", r.layer_2_line));
        EXPECT_EQ(run.result, 0) << r.name << "\n" << run.report;
        const std::vector<std::string> report = Split_Lines(run.report);
        const std::vector<std::string> block = {
            "Layer 2 is soft clay, p-y criteria by Matlock, 1970",
            "",
            "   NOTE: The top of this layer is given at 11.0000 ft, below the bottom of layer 1.",
            "         The gap is closed: the layer is taken from the bottom of layer 1,",
            "         with the values given at its top.",
            "",
            "   Distance from top of pile to top of layer           =    10.000000 ft"};
        EXPECT_EQ(Has_Block(report, block), r.gap) << r.name << "\n" << run.report;
        EXPECT_EQ(Contains(run.report, "NOTE: The top of this layer"), r.gap) << r.name;
        EXPECT_EQ(Contains(run.message, "Soil layer 2 is given from 11.0000 ft"), r.gap) << r.name;
    }
}

// ---- soil movements per load case under LRFD -----------------------------------------------------

// The LRFD example has no section LOADING: "UseSoilMovement ALL" would read no profile and move no
// soil, whether the file gives the section SOIL MOVEMENTS (its profile lines then follow no case) or
// not (the option then asks for a section the file does not give). "UseSoilMovement ONE" gives every
// combination one profile, and runs.
TEST(Unused_Input, SoilMovementPerCaseUnderLrfdWithoutLoadCasesIsRefused) {
    const std::string example = Example("lrfd_pile_us.dat");
    const std::string profile = "SOIL MOVEMENTS\n2\n1 0.0 0.5\n2 10.0 0.0\n";
    struct Row {
        const char* name;
        const char* option;
        bool section;
        const char* before;  // where the refusal says the file was read to
    };
    const Row rows[] = {
        {"ALL without the section", "UseSoilMovement ALL", false, nullptr},
        {"ALL with the section", "UseSoilMovement ALL", true,
         "          before the section \"SOIL MOVEMENTS\" (line 93 of the input data file):"},
        {"ONE with the section", "UseSoilMovement ONE", true, nullptr},
    };
    for (const Row& r : rows) {
        std::string input = Replaced(example, "UseSoilMovement NO\n", std::string(r.option) + "\n");
        if (r.section) input = Replaced(input, "\nEND\n", "\n" + profile + "END\n");
        const Run_Output run = Run_Input_Text(input);
        if (!r.section) {
            EXPECT_EQ(run.result, 192) << r.name << "\n" << run.report;
            EXPECT_TRUE(Contains(run.report, "Problem:  \"UseSoilMovement ALL\" (line 16 of the input data file) asks for"))
                << r.name;
            continue;
        }
        if (r.before == nullptr) {
            EXPECT_LE(run.result, 0) << r.name << "\n" << run.report;
            EXPECT_TRUE(Contains(run.report, "Lateral Soil Movements Applied to All Load Cases")) << r.name;
            continue;
        }
        EXPECT_EQ(run.result, 192) << r.name << "\n" << run.report;
        const std::vector<std::string> block = {
            "**** Input Data Error No. 92 ****",
            "",
            "Problem:  \"UseSoilMovement ALL\" (line 16 of the input data file) gives one",
            "          soil-movement profile per load case of \"LOADING\", and no load case was read",
            r.before,
            "          no profile would be read, and no soil movement would act.",
            "Solution: Write \"LOADING\" before \"SOIL MOVEMENTS\", or give one profile for every load",
            "          case (every LRFD load combination) with \"UseSoilMovement ONE\"."};
        EXPECT_TRUE(Has_Block(Split_Lines(run.report), block)) << r.name << "\n" << run.report;
        EXPECT_TRUE(Has_Block(Split_Lines(run.message), block)) << r.name;
    }
}

// ---- warnings about a layer's values -------------------------------------------------------------

// Two Reese sand layers with a friction angle of 50 degrees (outside 20 to 48) under three load cases:
// every node of both layers meets the angle at every pass, and each layer is one warning: one
// run-message block that names it, and a count of 2 in the summary, which names both layers.
TEST(Unused_Input, LayerWarningIsWrittenAndCountedOncePerLayer) {
    const std::string input =
        "VARNOP8\nTITLE\nElastic pile in two sand layers with a friction angle of 50 degrees\n\n\n\n\n"
        "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
        "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
        "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n40\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\nPrintPYCurves NO\nPrintSummaryOnly YES\n"
        "PrintNarrowReport NO\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n30.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2843.2\n2843.2\n"
        "SOIL LAYERS\n2\n5 0.0 12.0\n60.0 50.0 90.0\n60.0 50.0 90.0\n5 12.0 40.0\n62.0 50.0 125.0\n"
        "62.0 50.0 125.0\n"
        "LOADING\n3\n1 1 10000.0 0.0 0.0 0\n2 1 20000.0 0.0 0.0 0\n3 1 30000.0 0.0 0.0 0\nEND\n";
    const Run_Output run = Run_Input_Text(input);
    EXPECT_EQ(run.result, -302) << run.report;
    EXPECT_EQ(Count_Of(run.message, "An unreasonable value for friction angle was input for a Reese sand layer."), 2);
    EXPECT_TRUE(
        Contains(run.message, "The warning concerns soil layer 1, given on lines 50 to 51 of the input data file.\n"));
    EXPECT_TRUE(
        Contains(run.message, "The warning concerns soil layer 2, given on lines 53 to 54 of the input data file.\n"));
    EXPECT_TRUE(Contains(run.report, "The following warning was reported 2 times\n"));
    // Each layer with the lines that gave its values (its top and bottom lines).
    EXPECT_TRUE(Contains(run.report,
                         "Reported for soil layer 1, given on lines 50 to 51 of the input data file.\n"
                         "Reported for soil layer 2, given on lines 53 to 54 of the input data file.\n"))
        << run.report;
    EXPECT_EQ(Count_Of(run.report, "The following warning was reported"), 1);
}

}  // namespace
