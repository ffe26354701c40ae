// Whole runs whose report lines must say what they show: the tolerance the iteration uses, where the
// thrusts of a bending-only run come from, what the shear-capacity option does, a pile-head value
// too large for its fixed form, and the distributed-load column under soil movement.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/blocks.h"
#include "testkit/expect_output.h"
#include "testkit/run_support.h"
#include "testkit/text_checks.h"

using namespace varno_test;

namespace {

// An SI tolerance of -1 read before the "Units" line escaped the unit system's bounds and ran with
// 2.54E-8 m. The unit system holds for the whole file: the tolerance is refused, naming both lines.
TEST(Report_Labels, SiToleranceReadBeforeTheUnitsIsRefused) {
    const Run_Output run = Run_Input_Text(Edited_Example(
        "examples/elastic_pile_si.dat",
        {{"Units SI\n", "ConvergenceTolerance\n-1.0\nUnits SI\n"}, {"ConvergenceTolerance\n2.54E-7\n", ""}}));
    EXPECT_EQ(run.result, 192);
    EXPECT_TRUE(Contains(run.report, "yet option line \"ConvergenceTolerance\" on line 9 of the input data file comes "
                                     "before it\n"))
        << run.report;
    EXPECT_FALSE(Contains(run.report, "reset by program"));
}

// The same in a bending-only run, which iterates nothing: the order is refused all the same, and
// no note of a tolerance is written.
TEST(Report_Labels, BendingOnlyRunHasNoToleranceNote) {
    const Run_Output run = Run_Input_Text(
        Edited_Example("examples/user_curves_ei_only.dat", {{"OPTIONS\nUnits USCS\n", "OPTIONS\nConvergenceTolerance\n0\nUnits USCS\n"}}));
    EXPECT_EQ(run.result, 192);
    EXPECT_FALSE(Contains(run.report, "convergence tolerance")) << run.report;
}

// The thrusts of a bending-only run come from the section read last: AXIAL THRUST LOADS or LOADING.
TEST(Report_Labels, BendingOnlyThrustsNameTheirSection) {
    struct Case {
        const char* name;
        const char* loading;  // what replaces the LOADING section of the example
        const char* line;
    } const cases[] = {
        {"axial thrust loads", "AXIAL THRUST LOADS\n2\n1 0.0\n2 100000.0\n",
         "Axial thrust force values were determined from the AXIAL THRUST LOADS section"},
        {"load cases", "LOADING\n1\n1 1 30000.0 0.0 100000.0 1\n",
         "Axial thrust force values were determined from pile-head loading conditions"},
    };
    for (const Case& c : cases) {
        const Run_Output run =
            Run_Input_Text(Edited_Example("examples/drilled_shaft_us.dat",
                                          {{"ComputeEIOnly NO", "ComputeEIOnly YES"},
                                           {"LOADING\n3\n1 1 30000.0 0.0 100000.0 1\n2 1 60000.0 0.0 100000.0 1\n"
                                            "3 2 40000.0 0.0 100000.0 1\n",
                                            c.loading}}));
        ASSERT_EQ(run.result, 0) << c.name << run.report;
        EXPECT_TRUE(Contains(run.report, std::string("\n") + c.line + "\n")) << c.name;
    }
}

// "ComputeShearCapacity YES" computes nothing: the options echo says so, and a section whose shear
// capacity the input leaves at 0 shows that none was given.
TEST(Report_Labels, ShearCapacityOptionAndMissingCapacity) {
    const Run_Output run = Run_Input_Text(Edited_Example(
        "examples/drilled_shaft_us.dat", {{"ComputeShearCapacity NO", "ComputeShearCapacity YES"}}));
    ASSERT_EQ(run.result, 0) << run.report;
    EXPECT_TRUE(Contains(run.report,
                         "\n - Shear capacity computation requested: no shear capacity is computed; the\n"
                         "   shear capacities given with the pile sections are used as entered\n"));
    std::string line = "   Shear capacity of section";
    line.resize(55, ' ');
    EXPECT_TRUE(Contains(run.report, "\n" + line + "= not given\n")) << run.report;
}

// A rotational stiffness of 1e10 in-lb/rad needs 13 columns in F12.1: the exponent form shows it.
TEST(Report_Labels, LargeRotationalStiffnessIsShown) {
    const Run_Output run = Run_Input_Text(Edited_Example(
        "examples/elastic_pile_us.dat", {{"3 2 30000.0 0.0 100000.0 1", "3 3 30000.0 1.0E10 100000.0 1"}}));
    ASSERT_EQ(run.result, 0) << run.report;
    std::string line = "Rotational stiffness    ";
    line.resize(55, ' ');
    EXPECT_TRUE(Contains(run.report, "\n" + line + "=    1.000E+10 in-lb/rad\n")) << run.report;
    EXPECT_FALSE(Contains(run.report, "*****"));
}

// The last cell of every row of the node tables of a run.
std::vector<double> Distributed_Load_Cells(const std::string& report) {
    std::vector<double> cells;
    bool in_table = false;
    for (const std::string& row : Split_Lines(report)) {
        if (row.rfind("----------", 0) == 0 && row.size() > 100) {
            in_table = true;
            continue;
        }
        if (!in_table) continue;
        std::istringstream fields(row);
        std::vector<double> values;
        double v;
        while (fields >> v) values.push_back(v);
        if (values.size() != 10) {
            in_table = false;
            continue;
        }
        cells.push_back(values.back());
    }
    return cells;
}

// Under a soil movement of 1 in everywhere and no distributed load, the "Distrib. Lat. Load" column
// holds 0 at every node: the soil's pull Es ys belongs to the soil reaction, not to the load given.
TEST(Report_Labels, DistributedLoadColumnUnderSoilMovement) {
    const Run_Output run = Run_Input_Text(
        Edited_Example("examples/elastic_pile_us.dat", {{"UseSoilMovement NO", "UseSoilMovement ONE"},
                                                        {"\nEND\n", "\nSOIL MOVEMENTS\n2\n1 0.0 1.0\n2 60.0 1.0\nEND\n"}}));
    ASSERT_EQ(run.result, 0) << run.report;
    const std::vector<double> cells = Distributed_Load_Cells(run.report);
    ASSERT_EQ(cells.size(), 3u * 21u);  // three cases, every 5th of 101 nodes
    for (double q : cells) EXPECT_EQ(q, 0.0);
}

}  // namespace
