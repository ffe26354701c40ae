// The soil reaction of the load-case report under soil movements: one profile for all cases and one
// profile per case follow the same rule, -Es (y - s), each case with its own movements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "testkit/run_support.h"

namespace {

using varno_test::Run_Input_Text;
using varno_test::Run_Output;
using varno_test::Split_Lines;

// 1.5 in at the pile head, nothing from 20 ft down (US input: depths in ft, movements in in).
constexpr const char* kHeadMovement = "2\n1 0.0 1.5\n2 20.0 0.0\n";
constexpr const char* kNoMovement = "2\n1 0.0 0.0\n2 20.0 0.0\n";
// 10 lb/in over the top 20 ft of the pile.
constexpr const char* kDistributedLoad = "2\n1 0.0 10.0\n2 20.0 10.0\n";

constexpr int kNodes = 101;                   // 100 increments
constexpr double kSpacing = 60.0 * 12 / 100;  // in
constexpr int kPrintIncrement = 5;

// The three-case example pile, with `movement` as its soil-movement option and `profiles` as the
// body of its SOIL MOVEMENTS section; `load`, when given, is one distributed load for all cases.
std::string Example_Input(const char* movement, const std::string& profiles, const char* load = nullptr) {
    std::string text;
    EXPECT_TRUE(varno_test::Read_File(varno_test::Source_Path("examples/elastic_pile_us.dat"), text));
    auto replace = [&text](const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("UseSoilMovement NO", std::string("UseSoilMovement ") + movement);
    if (load) {
        replace("UseDistributedLoading NO", "UseDistributedLoading ONE");
        replace("3 2 30000.0 0.0 100000.0 1\n", std::string("3 2 30000.0 0.0 100000.0 1\n") + load);
    }
    if (!profiles.empty()) replace("\nEND\n", "\nSOIL MOVEMENTS\n" + profiles + "END\n");
    return text;
}

// The report of load case c, from its heading to the last line of its output summary.
std::string Case_Report(const std::string& report, int c) {
    const std::size_t from = report.find("for Lateral Loading for Load Case Number " + std::to_string(c) + "\n");
    const std::size_t summary = report.find("Number of zero deflection points", from);
    if (from == std::string::npos || summary == std::string::npos) return "";
    return report.substr(from, report.find('\n', summary) - from);
}

// The plot file's node records Line 10 of load case c.
std::vector<std::string> Case_Node_Records(const std::string& plot, int c) {
    std::vector<std::string> rows;
    for (const std::string& line : Split_Lines(plot))
        if (line.find("Line 10(") != std::string::npos) rows.push_back(line);
    if (rows.size() < static_cast<std::size_t>(c * kNodes)) return {};
    return std::vector<std::string>(rows.begin() + (c - 1) * kNodes, rows.begin() + c * kNodes);
}

std::vector<double> Numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> v;
    double d;
    while (in >> d) v.push_back(d);
    return v;
}

// The report's rows of load case c (every fifth node from node 1): their ten cells.
std::vector<std::vector<double>> Case_Table(const std::string& report, int c) {
    const std::vector<std::string> lines = Split_Lines(Case_Report(report, c));
    std::vector<std::vector<double>> rows;
    bool in_table = false;
    for (const std::string& line : lines) {
        if (in_table && line.empty()) break;
        if (in_table) rows.push_back(Numbers(line));
        if (line.rfind("---------- ----------", 0) == 0) in_table = true;
    }
    return rows;
}

}  // namespace

// The same profile given once for all cases and once for each case: the same results, in the
// report (the echo of the movements aside) and in the plot file.
TEST(Soil_Reaction, OneProfileForAllCasesAndOneForEachCaseAgree) {
    const Run_Output one = Run_Input_Text(Example_Input("ONE", kHeadMovement));
    const Run_Output all =
        Run_Input_Text(Example_Input("ALL", std::string(kHeadMovement) + kHeadMovement + kHeadMovement));
    ASSERT_EQ(one.result, 0) << one.report;
    ASSERT_EQ(all.result, 0) << all.report;
    const std::size_t results_one = one.report.find("Computed Values of Pile Loading and Deflection");
    const std::size_t results_all = all.report.find("Computed Values of Pile Loading and Deflection");
    ASSERT_NE(results_one, std::string::npos);
    ASSERT_NE(results_all, std::string::npos);
    EXPECT_EQ(one.report.substr(results_one), all.report.substr(results_all));
    EXPECT_EQ(one.plot, all.plot);
}

// Each case's reaction is -Es (y - s) with its own movements, s = 1.5 (1 - x / 20 ft) in above
// 20 ft: Es from the report's spring column (Es h, half of it at the head), y and p from Line 10.
// The soft clay and the sand both carry the movement in their load term. Case 2 moves the soil,
// cases 1 and 3 do not.
TEST(Soil_Reaction, EachCaseTakesItsOwnMovements) {
    const Run_Output run = Run_Input_Text(Example_Input("ALL", std::string(kNoMovement) + kHeadMovement + kNoMovement));
    ASSERT_EQ(run.result, 0) << run.report;
    struct Row {
        int c;
        bool moved;
    };
    for (const Row r : {Row{1, false}, Row{2, true}, Row{3, false}}) {
        const auto table = Case_Table(run.report, r.c);
        const auto records = Case_Node_Records(run.plot, r.c);
        ASSERT_EQ(records.size(), static_cast<std::size_t>(kNodes));
        ASSERT_GE(table.size(), 6u);
        // Nodes 1, 6, 11 (soft clay, 0-10 ft) and 21, 31 (sand, 10-35 ft).
        for (int row : {0, 1, 2, 4, 6}) {
            const int node = 1 + kPrintIncrement * row;
            const double x_ft = (node - 1) * kSpacing / 12.0;
            const double s = r.moved ? 1.5 * (1.0 - x_ft / 20.0) : 0.0;
            const double es = table[row][8] / kSpacing * (node == 1 ? 2.0 : 1.0);
            const std::vector<double> rec = Numbers(records[node - 1].substr(0, 104));
            ASSERT_EQ(rec.size(), 6u);
            const double y = rec[1], p = rec[4];
            // The spring column is printed to four significant digits or more (1315. for 1314.9).
            EXPECT_NEAR(p, -es * (y - s), 5e-4 * es * std::max(1.0, std::fabs(y - s)))
                << "case " << r.c << ", node " << node;
        }
    }
}

// A case whose soil does not move reports what a run without soil movement reports, also under a
// distributed load, which is applied load and no soil reaction: with one zero profile for all
// cases, and for the unmoved cases 1 and 2 beside a moved case 3 (the moved case comes last, so
// that each unmoved case starts from where the run without movement starts).
TEST(Soil_Reaction, UnmovedSoilReportsAsWithoutSoilMovement) {
    const Run_Output still = Run_Input_Text(Example_Input("NO", "", kDistributedLoad));
    ASSERT_EQ(still.result, 0) << still.report;
    struct Variant {
        const char* movement;
        std::string profiles;
        std::vector<int> unmoved_cases;
    };
    const Variant variants[] = {
        {"ONE", kNoMovement, {1, 2, 3}},
        {"ALL", std::string(kNoMovement) + kNoMovement + kHeadMovement, {1, 2}},
    };
    for (const Variant& v : variants) {
        const Run_Output run = Run_Input_Text(Example_Input(v.movement, v.profiles, kDistributedLoad));
        ASSERT_EQ(run.result, 0) << run.report;
        for (int c : v.unmoved_cases) {
            const std::string report = Case_Report(run.report, c);
            ASSERT_FALSE(report.empty()) << v.movement << ", case " << c;
            EXPECT_EQ(report, Case_Report(still.report, c)) << v.movement << ", case " << c;
            EXPECT_EQ(Case_Node_Records(run.plot, c), Case_Node_Records(still.plot, c)) << v.movement << ", case " << c;
        }
    }
}
