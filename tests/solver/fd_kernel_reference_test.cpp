// The bare finite-difference solver of bench/ is the yardstick of the engine's speed only if it
// solves the same problem: it must reach the head deflection the engine reaches on the same input.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/blocks.h"
#include "testkit/run_support.h"

using namespace varno_test;

namespace {

double Kernel_Head_Deflection(int increments, int cases) {
    const std::string command =
        std::string(VARNO_FD_KERNEL) + " " + std::to_string(increments) + " " + std::to_string(cases);
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return -1.0;
    double y = -1.0;
    int passes = 0;
    if (std::fscanf(pipe, "head deflection %lf in after %d passes", &y, &passes) != 2) y = -1.0;
    pclose(pipe);
    return y;
}

TEST(FdKernelReference, ReachesTheEnginesHeadDeflectionOnTheSmallBenchmarkInput) {
    std::string input;
    ASSERT_TRUE(Read_File(Source_Path("bench/inputs/api_sand_1_case.dat"), input));
    const Run_Output out = Run_Input_Text(input);
    ASSERT_EQ(out.result, 0) << out.message;
    const double engine = Pile_Node_Arrays.Node_Y[1];
    const double kernel = Kernel_Head_Deflection(100, 1);
    ASSERT_GT(kernel, 0.0);
    // Both stop once no node moved more than the tolerance of 1e-10 in.
    EXPECT_NEAR(kernel, engine, 1e-9);
}

}  // namespace
