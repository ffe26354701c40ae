// A soil layer too thin to hold a node of the mesh: the run goes on with a warning that names the
// layer, its thickness and the number of pile increments that would put a node in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testkit/run_support.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A 24 ft elastic pipe pile in soft clay over sand, with a soft-clay seam from 10.0 ft to
// `seam_bottom` ft between them.
std::string Seam_Input(int increments, const char* seam_bottom) {
    return std::string(
               "VARNOP8\nTITLE\nElastic pile through a thin soft-clay seam\n\n\n\n\n"
               "OPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\nUsePYModifiers NO\n"
               "UseTipShear NO\nUseDistributedLoading NO\nUseSoilMovement NO\nComputeKmatrix NO\n"
               "ComputePushover NO\nComputePileBuckling NO\nNumberPileIncrements\n") +
           std::to_string(increments) +
           "\nIterationsLimit\n100\nMaxDeflectionLimit\n100.0\nConvergenceTolerance\n1.0E-5\n"
           "PrintPYCurves NO\nPrintSummaryOnly YES\nPrintNarrowReport NO\nComputeShearCapacity NO\n"
           "ComputeInteraction NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n24.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.91\n36.91\n2843.2\n2843.2\n"
           "SOIL LAYERS\n3\n1 0.0 10.0\n50.0 400.0 0.02\n50.0 400.0 0.02\n1 10.0 " +
           seam_bottom + "\n50.0 300.0 0.02\n50.0 300.0 0.02\n5 " + seam_bottom +
           " 30.0\n57.6 32.0 60.0\n57.6 32.0 60.0\n"
           "LOADING\n1\n1 1 10000.0 0.0 0.0 1\nEND\n";
}

// Nodes every 24 ft / n. With 40 increments (0.6 ft) the nodes at 9.6 and 10.2 ft straddle the
// seam 10.0-10.1 ft. Counted by hand, a node k 24 / n lies in [10.0, 10.1) when k / n lies in
// [0.41667, 0.42083): n = 41 (k 17.08 .. 17.25) and n = 42 (k 17.5 .. 17.68) hold no integer k,
// n = 43 holds k = 18 (10.047 ft). With the most increments the input allows, 500 (0.048 ft), the
// nodes at 9.984 and 10.032 ft straddle a seam 10.0-10.01 ft, and no larger count exists.
TEST(Thin_Layer, RunGoesOnWithAWarningThatNamesTheLayer) {
    struct Row {
        const char* name;
        int increments;
        const char* seam_bottom;
        std::vector<std::string> block;  // the warning block after its title, line by line
    };
    const Row rows[] = {
        {"40 increments",
         40,
         "10.1",
         {"Soil layer 2 is too thin to contain a nodal point: it has no p-y spring.",
          "The thickness of layer 2 is 0.100 ft and the pile increment length is 0.600 ft.",
          "The current number of pile increments is 40.",
          "Increasing the pile increments to 43 puts a nodal point in layer 2."}},
        {"500 increments",
         500,
         "10.01",
         {"Soil layer 2 is too thin to contain a nodal point: it has no p-y spring.",
          "The thickness of layer 2 is 0.010 ft and the pile increment length is 0.048 ft.",
          "The current number of pile increments is 500.",
          "No larger number of pile increments, up to 500, puts a nodal point in layer 2:",
          "combine the layer with an adjacent layer."}},
    };
    for (const Row& r : rows) {
        const varno_test::Run_Output run = varno_test::Run_Input_Text(Seam_Input(r.increments, r.seam_bottom));
        EXPECT_EQ(run.result, -361) << r.name << "\n" << run.report;
        std::string block = "\n**** Warning - Possible Modelling Error ****\n\n";
        for (const std::string& line : r.block) block += line + "\n";
        EXPECT_TRUE(Contains(run.report, block)) << r.name;
        EXPECT_TRUE(Contains(run.message, block)) << r.name;
        EXPECT_TRUE(Contains(run.report, "The analysis ended normally.")) << r.name;
        EXPECT_TRUE(Contains(run.report,
                             "The following warning was reported 1 times\n\n\n"
                             "**** Warning - Possible Modelling Error ****\n\n"
                             "One or more soil layers were too thin to contain a nodal point of the pile.\n"))
            << r.name;
    }
}

// The count the warning names is the mesh's: with 43 increments the seam holds a node, and no
// layer is without one.
TEST(Thin_Layer, CountNamedByTheWarningPutsANodeInTheLayer) {
    const varno_test::Run_Output run = varno_test::Run_Input_Text(Seam_Input(43, "10.1"));
    EXPECT_EQ(run.result, 0) << run.report;
    EXPECT_FALSE(Contains(run.report, "too thin"));
}

}  // namespace
