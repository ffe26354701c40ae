// A test of a routine that writes to the engine's output files: the report, the plot file and the
// run-message file in a fresh folder, and their lines once the routine has run.
#pragma once

#include <gtest/gtest.h>

#include "testkit/run_support.h"

namespace varno_test {

class Output_Files_Test : public testing::Test, protected Output_Files {
protected:
    void Open(bool comma = false) { ASSERT_TRUE(Output_Files::Open(comma)); }
    void TearDown() override {
        if (Output_Files_Open()) Close();
    }
};

}  // namespace varno_test
