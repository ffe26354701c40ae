// Whole runs through the run entry of piles whose bending stiffness comes from the moment-curvature
// analysis: a reinforced drilled shaft, a steel pipe and a prestressed square pile under lateral
// load, and a run limited to bending properties.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testkit/section_setup.h"

namespace {

using section_test::Contains;
using section_test::Plot_Line;
using varno_test::Read_Lines;
using varno_test::Temp_Dir;

std::string Example_Shaft() {
    std::string text;
    EXPECT_TRUE(varno_test::Read_File(varno_test::Source_Path("examples/drilled_shaft_us.dat"), text));
    return text;
}

// The example with its SECTIONS block (and, when given, its LOADING block) replaced.
std::string With_Section(const std::string& section_lines, const std::string& loading = "") {
    std::string text = Example_Shaft();
    const std::size_t a = text.find("SECTIONS\n"), b = text.find("SOIL LAYERS\n");
    text.replace(a, b - a, "SECTIONS\n1\n1\n" + section_lines);
    if (!loading.empty()) {
        const std::size_t l = text.find("LOADING\n");
        text.replace(l, text.find("END\n", l) - l, loading);
    }
    return text;
}

int Run_Pile(const Temp_Dir& dir, const std::string& input, int mc_names) {
    std::string names;
    for (int k = 1; k <= mc_names; ++k) names += dir.file("mc" + std::to_string(k) + ".txt") + "\n";
    return varno_test::Run_Input_Text(input, 1, dir.path, {"case", names}).result;
}

struct Pile_Case {
    const char* name;
    std::string input;
    std::string dimension_title;
    std::string thrust_line;  // the preamble of the one thrust
    bool concrete;
};

std::vector<Pile_Case> Pile_Cases() {
    const std::string concrete =
        "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
    return {
        {"drilled_shaft", Example_Shaft(),
         "Dimensions and Properties of Drilled Shaft (Bored Pile):", "Axial Thrust Force =    100.000 kips    ", true},
        {"steel_pipe", With_Section("4\n60.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n"),
         "Dimensions and Properties of Steel Pipe Pile:", "Axial Thrust Force =    100.000 kips    ", false},
        // 24 in square, 1 in chamfer, f'c 6 ksi, twelve 0.5 in PCI 270 strands on pattern 1, 347 kips
        // initial prestress with 20 % loss.
        {"prestressed_square",
         With_Section("7\n60.0\n0.0\n24.0\n1.0\n6000.0\n0.75\n" + concrete +
                          "Autoposition strands\n1\n3\n12\n347000.0\n0.2\n2.0\n1\n",
                      "LOADING\n3\n1 1 20000.0 0.0 50000.0 1\n2 1 40000.0 0.0 50000.0 1\n3 2 30000.0 0.0 50000.0 1\n"),
         "Dimensions of Square Prestressed Pile Section:", "Axial Thrust Force =     50.000 kips    ", true},
    };
}

TEST(Moment_Curvature_Through_Lgo, LaterallyLoadedPilesReadTheirStiffnessFromTheCurves) {
    for (const Pile_Case& c : Pile_Cases()) {
        Temp_Dir dir;
        ASSERT_EQ(Run_Pile(dir, c.input, 1), 0) << c.name;
        const std::vector<std::string> report = Read_Lines(dir.file("case.out"));
        // The section's blocks in the order of the analysis.
        const std::vector<std::string> in_order = {
            c.dimension_title,
            c.concrete ? "Concrete Properties:" : "Nominal Axial Tensile Capacity",
            "Number of Axial Thrust Force Values Determined from Pile-head Loadings = 1",
            c.concrete ? "Definitions of Run Messages and Notes:" : "Definition of Run Messages:",
            c.thrust_line,
            "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section 1",
            "Pile-head deflection",
        };
        std::size_t at = 0;
        for (const std::string& text : in_order) {
            while (at < report.size() && report[at].find(text) == std::string::npos) ++at;
            EXPECT_LT(at, report.size()) << c.name << ": " << text;
        }

        const int npts = Moment_EI_Tables.NPTS[1][1];
        ASSERT_GT(npts, 10) << c.name;
        const std::vector<std::string> plot = Read_Lines(dir.file("case.plot"));
        EXPECT_TRUE(Contains(plot, Plot_Line("    1", "Line 3a : Number of axial thrusts for conventional analysis")))
            << c.name;
        EXPECT_TRUE(Contains(plot, "Line 5acd : ")) << c.name;
        EXPECT_EQ(static_cast<int>(Read_Lines(dir.file("mc1.txt")).size()), npts) << c.name;

        // The nodes of the last case: a concrete pile has cracked where the moment is largest, so
        // its stiffness there has fallen well below the first point of its curve (kip-in2 to lb-in2).
        double smallest = Pile_Node_Arrays.Node_EI[1];
        for (int i = 2; i <= Pile_Solution_State.Node_Count; ++i)
            smallest = std::min(smallest, Pile_Node_Arrays.Node_EI[i]);
        const double initial = 1000.0 * Moment_EI_Tables.EI[1][1][1];
        if (c.concrete) {
            EXPECT_LT(smallest, 0.9 * initial) << c.name;
        } else {
            EXPECT_LE(smallest, initial * (1.0 + 1e-12)) << c.name;
        }
        EXPECT_GT(smallest, 0.0) << c.name;
    }
}

TEST(Moment_Curvature_Through_Lgo, BendingPropertiesOnlyKeepTheThrustsTheShaftCanCarry) {
    // Shaft capacities: Pc = 0.85 x 4 x (1017.9 - 12) + 60 x 12 = 4140 kips, Pt = -720 kips.
    std::string input = Example_Shaft();
    input.replace(input.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    input.replace(input.find("LOADING\n"), std::string::npos,
                  "AXIAL THRUST LOADS\n3\n1 100000.0\n2 5000000.0\n3 -50000.0\nEND\n");
    Temp_Dir dir;
    ASSERT_EQ(Run_Pile(dir, input, 3), 0);
    const std::vector<std::string> report = Read_Lines(dir.file("case.out"));
    EXPECT_TRUE(Contains(
        report, "The following computations were performed only for the axial thrust values in the valid range."));
    EXPECT_TRUE(Contains(report, "Number of Axial Thrust Force Values Determined from Input Data = 2"));
    EXPECT_TRUE(Contains(report, "Axial Thrust Force =    -50.000 kips    "));
    EXPECT_FALSE(Contains(report, "Axial Thrust Force =   5000.000 kips    "));
    const std::vector<std::string> plot = Read_Lines(dir.file("case.plot"));
    EXPECT_TRUE(Contains(plot, Plot_Line("    2", "Line 3d : Number of axial thrusts for EI-only computations")));
    EXPECT_EQ(static_cast<int>(Read_Lines(dir.file("mc2.txt")).size()), Moment_EI_Tables.NPTS[1][2]);
    EXPECT_FALSE(varno_test::File_Exists(dir.file("mc3.txt")));
}

// "ComputeInteraction YES" names a design code and changes nothing of the analysis: the same file
// without it is the independent answer. The plot file holds every result and no option echo.
TEST(Moment_Curvature_Through_Lgo, InteractionOptionLeavesTheAnalysisAsItIs) {
    std::string pile;
    ASSERT_TRUE(varno_test::Read_File(varno_test::Source_Path("examples/elastic_pile_us.dat"), pile));
    // 90 kips at the free head: the elastic-plastic top section reaches its plastic moment and the
    // pile cannot carry the load (runtime error 9 without the option).
    std::string overloaded = pile;
    overloaded.replace(overloaded.find("2 1 40000.0"), 11, "2 1 90000.0");
    std::string ei_only = Example_Shaft();
    ei_only.replace(ei_only.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    const struct {
        const char* name;
        std::string input;
        int result;
    } cases[] = {
        {"drilled_shaft", Example_Shaft(), 0},
        {"elastic_plastic_overloaded", overloaded, 209},
        {"ei_only_shaft", ei_only, 0},
    };
    for (const auto& c : cases) {
        std::string with_option = c.input;
        with_option.replace(with_option.find("ComputeInteraction NO"), 21, "ComputeInteraction YES\nACI318");
        Temp_Dir plain_dir, option_dir;
        EXPECT_EQ(Run_Pile(plain_dir, c.input, 1), c.result) << c.name;
        const int thrusts = Axial_Thrust_List.Axial_Thrust_Count;
        EXPECT_EQ(thrusts, 1) << c.name;  // every case of the examples carries 100 kips
        EXPECT_EQ(Run_Pile(option_dir, with_option, 1), c.result) << c.name;
        EXPECT_EQ(Axial_Thrust_List.Axial_Thrust_Count, thrusts) << c.name;
        EXPECT_EQ(Read_Lines(option_dir.file("case.plot")), Read_Lines(plain_dir.file("case.plot"))) << c.name;
        EXPECT_EQ(Read_Lines(option_dir.file("mc1.txt")), Read_Lines(plain_dir.file("mc1.txt"))) << c.name;
        // The report says where the thrusts came from: the load cases, as without the option.
        const std::string from = "Axial thrust force values were determined from pile-head loading conditions";
        EXPECT_TRUE(Contains(Read_Lines(option_dir.file("case.out")), from)) << c.name;
    }
}

}  // namespace
