// Golden runs: small complete input files of tests/report/data run through the run entry; the
// report, the plot file and the run-message file are compared line by line with reviewed copies in
// tests/report/data/golden.
//
// Every line is compared exactly except the date line of the report and the two run-time lines of
// the run-message file, which change from run to run. The run folder is a fresh temporary folder;
// its path, which the file list of the report and the run-message file shows, is replaced by
// "<run folder>" on both sides, and the trailing blanks of such a line (the narrow file list pads the
// path to 80 columns) are dropped, since their number follows the length of the temporary path.
//
// To regenerate the golden copies after a deliberate change of the output:
//
//     VARNO_UPDATE_GOLDEN=1 ./test_report --gtest_filter='Golden*'
//
// then review every changed line against what the report is meant to show before committing it:
// a golden file only guards what was right when it was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "testkit/run_support.h"

namespace {

using Lines = std::vector<std::string>;

constexpr char kRunFolderToken[] = "<run folder>";

struct Golden_Case {
    const char* name;   // golden copies tests/report/data/golden/<name>.out, .plot, .msg
    const char* input;  // input file tests/report/data/<input>.dat
    int decimal_mode;   // 1 decimal point, 2 decimal comma
    int result;         // the run's result code
    // The moment-curvature file names listed for the run, one per section and thrust in the order
    // the files are written: <input>_mc_sSS_tTTT.txt.
    int mc_sections = 1;
    int mc_thrusts = 3;
    const char* folder = "tests/report/data/";  // where the input file lies
    // Whether the first moment-curvature file (section 1, thrust 1) is compared too, with the
    // golden copy <name>.mc.
    bool compare_mc = false;
};

// Test names and failure messages show the case by its name.
void PrintTo(const Golden_Case& c, std::ostream* os) { *os << c.name; }

bool Updating() {
    const char* v = std::getenv("VARNO_UPDATE_GOLDEN");
    return v != nullptr && std::string(v) == "1";
}

using varno_test::Varies_Per_Run;

Lines Without_Run_Folder(Lines lines, const std::string& folder) {
    for (std::string& line : lines) {
        bool replaced = false;
        for (std::size_t at = line.find(folder); at != std::string::npos; at = line.find(folder, at)) {
            line.replace(at, folder.size(), kRunFolderToken);
            replaced = true;
        }
        if (replaced) line.erase(line.find_last_not_of(' ') + 1);
    }
    return lines;
}

void Write_Lines(const std::string& path, const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    varno_test::Write_File(path, text);
}

// Compares the produced file with its golden copy, or replaces the copy when updating.
void Compare_With_Golden(const Lines& produced, const std::string& golden_path) {
    if (Updating()) {
        Write_Lines(golden_path, produced);
        return;
    }
    ASSERT_TRUE(varno_test::File_Exists(golden_path)) << golden_path << " is missing";
    const Lines golden = varno_test::Read_Lines(golden_path);
    const std::size_t n = std::max(golden.size(), produced.size());
    int reported = 0;
    for (std::size_t i = 0; i < n && reported < 10; ++i) {
        const std::string want = i < golden.size() ? golden[i] : "<no line>";
        const std::string got = i < produced.size() ? produced[i] : "<no line>";
        if (want == got) continue;
        if (i < golden.size() && i < produced.size() && Varies_Per_Run(want) && Varies_Per_Run(got)) continue;
        ADD_FAILURE() << golden_path << " line " << i + 1 << "\n  golden:   [" << want << "]\n  produced: [" << got
                      << "]";
        ++reported;
    }
}

class Golden : public testing::TestWithParam<Golden_Case> {};

TEST_P(Golden, ReportPlotAndMessagesMatchTheReviewedCopies) {
    const Golden_Case& c = GetParam();
    // The run's files are named after the input file, so both decimal modes of one input show the
    // same file list.
    const std::string name = c.input;
    std::string input;
    ASSERT_TRUE(varno_test::Read_File(varno_test::Source_Path(c.folder + name + ".dat"), input));

    varno_test::Temp_Dir dir;
    std::string mc_names;
    for (int s = 1; s <= c.mc_sections; ++s)
        for (int t = 1; t <= c.mc_thrusts; ++t) {
            char suffix[48];  // room for any two ints, so the format cannot truncate
            std::snprintf(suffix, sizeof suffix, "_mc_s%02d_t%03d.txt\n", s, t);
            mc_names += name + suffix;
        }
    const varno_test::Run_Output run = varno_test::Run_Input_Text(input, c.decimal_mode, dir.path, {name, mc_names});
    EXPECT_EQ(run.result, c.result);

    const std::string golden = varno_test::Source_Path(std::string("tests/report/data/golden/") + c.name);
    const std::pair<const char*, const std::string*> files[] = {
        {".out", &run.report}, {".plot", &run.plot}, {".msg", &run.message}};
    for (const auto& [ext, text] : files) {
        const Lines produced = Without_Run_Folder(varno_test::Split_Lines(*text), dir.path);
        Compare_With_Golden(produced, golden + ext);
    }
    if (c.compare_mc) {
        std::string mc;
        ASSERT_TRUE(varno_test::Read_File(dir.path + "/" + name + "_mc_s01_t001.txt", mc));
        Compare_With_Golden(varno_test::Split_Lines(mc), golden + ".mc");
    }
}

const Golden_Case kCases[] = {
    // Soft clay over sand over stiff clay, three cases (the third fixed-head), p-y curves at two
    // depths; the soft clay's cohesion above 1250 psf registers warning 3041, the run's result.
    {"us_wide", "golden_us_wide", 1, -3041},
    // API sand over stiff clay with free water, a shear-and-moment and a deflection-and-slope case.
    {"si_narrow", "golden_si_narrow", 1, 0},
    // Summary tables only, with one distributed load profile for both cases.
    {"us_summary", "golden_us_summary", 1, 0},
    // The same run with decimal commas: the report and the run-message file take commas, the plot
    // file keeps its points.
    {"us_summary_comma", "golden_us_summary", 2, 0},
    // A 10 ft layer of every soil criterion the reader accepts, summary tables only: the echo
    // shows every layer block and every optional column of the soil summary, and every layer's
    // criterion takes part in the solution. The cemented silt lies above the Piedmont soil, since
    // a cohesion query has no rule on an interface with a Piedmont layer below it. The echo's
    // warning on the normalized depth of the liquefied sand is the run's result.
    {"us_all_criteria", "golden_us_all_criteria", 1, -354},
    // A second layer read 1 ft below the bottom of the first: the run takes it from 10 ft, in the
    // echo and in the strength profile alike, and says so in the run-message file; the layering
    // correction finds every interface and the run ends normally.
    {"us_layer_gap", "golden_us_layer_gap", 1, 0},
    // One pile through each of the six criteria of the rock, silt and liquefied-sand soils with
    // the p-y curves printed at two depths each.
    {"us_cemented_silt", "golden_us_cemented_silt", 1, 0},
    {"si_liquefied_sand", "golden_si_liquefied_sand", 1, -354},
    {"us_hybrid_liquefied_sand", "golden_us_hybrid_liquefied_sand", 1, -354},
    {"us_weak_rock", "golden_us_weak_rock", 1, 0},
    {"si_massive_rock", "golden_si_massive_rock", 1, 0},
    // Thirteen sections of 5 ft: the six elastic shapes as type 11, the same six as type 12 with
    // their moment and shear capacities (the circular pile without shear capacities), and one
    // section given by moment-curvature curves at two thrusts, which set the thrusts of all
    // sections. One free-head case, summary tables only. Two of the tapered type-12 sections give
    // a bottom plastic moment that differs from the one their top capacity scales to: warning 385.
    {"us_elastic_shapes", "golden_us_elastic_shapes", 1, -385, 13, 2},
    // The LRFD example: dead, live and wind groups (the wind also distributed over the top 10 ft)
    // and three combinations on the elastic-plastic over elastic pipe pile; every combination
    // passes.
    {"us_lrfd", "lrfd_pile_us", 1, 0, 2, 3, "examples/"},
    // Piles whose stiffness follows their moment-curvature curves, one thrust each: the
    // reinforced drilled shaft example, a nonlinear steel pipe in SI units and a prestressed
    // square pile with autopositioned strands.
    {"us_drilled_shaft", "drilled_shaft_us", 1, 0, 1, 1, "examples/", true},
    {"si_steel_pipe", "golden_si_steel_pipe", 1, 0, 1, 1, "tests/report/data/", true},
    {"us_prestressed_square", "golden_us_prestressed_square", 1, 0, 1, 1, "tests/report/data/", true},
};

INSTANTIATE_TEST_SUITE_P(Runs, Golden, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Golden_Case>& info) { return info.param.name; });

}  // namespace
