// A soil modulus that is not finite never reaches the node arrays: the run ends with runtime
// error 63, whose block names the layer, the node and its depth, once however many nodes follow.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/report_io.h"
#include "model/blocks.h"
#include "soil/py_frame.h"
#include "tests/output_files_fixture.h"

using namespace varno_test;

class Spring_Guard : public Output_Files_Test {};

TEST_F(Spring_Guard, AnInfiniteModulusIsRuntimeError63) {
    Reset_All_Blocks();
    Set_Unit_Labels(1);
    Open();
    Pile_Node_Arrays.Node_Es[7] = 12.5;
    PY_Point pt{};
    pt.layer = 2;
    pt.index = 7;
    pt.z = 144.0;
    Store_PY_Modulus(pt, HUGE_VAL, false);
    pt.index = 8;
    Store_PY_Modulus(pt, -HUGE_VAL, false);
    EXPECT_EQ(Error_Word, 263);
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[7], 12.5);  // the last finite modulus stays
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[8], 0.0);
    // A finite modulus is stored as before.
    pt.index = 9;
    Store_PY_Modulus(pt, 3.0e4, false);
    EXPECT_EQ(Pile_Node_Arrays.Node_Es[9], 3.0e4);
    Close();
    int titles = 0;
    for (const std::string& l : report) titles += l == "**** Runtime Error No. 63 ****";
    EXPECT_EQ(titles, 1);
    bool named = false;
    for (size_t k = 0; k + 1 < report.size(); ++k)
        named |= report[k] == "Problem:  The p-y curve of soil layer 2 gives a soil modulus that is" &&
                 report[k + 1] == "          not finite at node 7, 144.0000 in below the pile head.";
    std::string all;
    for (const std::string& l : report) all += l + "\n";
    EXPECT_TRUE(named) << all;
}
